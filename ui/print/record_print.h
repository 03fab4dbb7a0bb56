#pragma once

#include <QString>

class QPagedPaintDevice;

namespace rotasi {

class Rotasi;

// A student's record on paper: the title and the name typed beside Send steps (if any),
// the task, the drawing with the task's outline as the window shows it, the verdict, and
// the log's table (a row a step, set as the log sets it) with the composition below it.
bool printRecord(QPagedPaintDevice& device, const Rotasi& window, const QString& name);

} // namespace rotasi
