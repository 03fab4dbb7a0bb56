#pragma once

namespace rotasi {

// The start-up benchmark's way to see when the pictures are ready, kept out of the
// library's interface: the program itself never sets it. When set, it is called on the
// decoding thread as each PendingPicture's decode ends, before the picture is handed over.
using DecodeFinishedHook = void (*)();
void setDecodeFinishedHook(DecodeFinishedHook hook);

} // namespace rotasi
