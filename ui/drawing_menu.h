#pragma once

#include <QMenu>

namespace rotasi {

class Rotasi;

// The drawing's menu, on a right click over the picture: the log of steps (F2), the second
// panel (F3), the class overview, and undo and redo as far as the record allows.
class DrawingMenu : public QMenu {
    Q_OBJECT
public:
    explicit DrawingMenu(Rotasi& window);
};

} // namespace rotasi
