#pragma once

namespace rotasi {

class Session;

// Hands the session every sentence it fills in, translated into the installed language
// from the core's own tables: the window keeps no list of them.
void translateSentences(Session& session);

} // namespace rotasi
