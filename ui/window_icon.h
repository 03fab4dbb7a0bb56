#pragma once

class QWidget;

namespace rotasi {

// Gives the window the program's icon once its first frame is painted: the icon's
// pictures are read then, off the path to the first frame. Pictures that are missing are
// left out; with none at all the window keeps the platform's default icon.
void setIconAfterFirstFrame(QWidget& window);

} // namespace rotasi
