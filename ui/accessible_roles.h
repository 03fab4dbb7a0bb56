#pragma once

namespace rotasi {

// Gives the window and its drawing the roles a screen reader expects: the window is a
// frame read by its caption, the drawing a picture read by its name and description
// (Qt would present both as bare panels), and a box's hint a tooltip. Installing twice
// does nothing more.
void installAccessibleRoles();

} // namespace rotasi
