#pragma once

#include "jpeg/pending_picture.h"
#include "twips.h"

namespace rotasi {

// The window's two stored pictures and where they are shown.
inline constexpr char kBackgroundResource[] = ":/pictures/background.jpg";
inline constexpr QRect kBackgroundRect
    = twipsRect(0, 0, kBackgroundSize.width, kBackgroundSize.height);
inline constexpr char kButtonPictureResource[] = ":/pictures/translasi.jpg";

// The size of the designed graphical button, which shows the second picture.
QSize pictureButtonSize();

// Starts decoding both pictures on the second core, at the size the background will be
// shown at the device pixel ratio the screen is expected to have. The program's first
// step: the decoding then overlaps making the application object and the controls.
void preloadPictures();

// Waits for the preloaded pictures still decoding and lets them go: for a program that
// ends before its window takes them. Ended while they decode, the program would tear down
// what the decoding thread still reads.
void dropPreloadedPictures();

// The picture preloaded for this resource at this size in device pixels (with this part
// kept), handed over once, or a decode started now when none was preloaded (or at another
// pixel ratio). Used from the user-interface thread only.
PendingPicture pendingPicture(const QString& resource, QSize deviceSize = {}, QSize keptPart = {});

} // namespace rotasi
