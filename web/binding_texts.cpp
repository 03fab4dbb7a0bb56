#include "binding_texts.h"

#include "runtime/language.h"

#include <utility>

namespace {

struct Texts {
    std::string room; // a text on its way in, see rotasi_room
    std::string out; // the last text handed out
};

Texts& texts()
{
    static Texts instance;
    return instance;
}

} // namespace

namespace rotasi {

std::string takeRoom()
{
    return std::exchange(texts().room, {});
}

const char* handOut(std::string text)
{
    texts().out = std::move(text);
    return texts().out.c_str();
}

} // namespace rotasi

extern "C" {

char* rotasi_room(std::uint32_t bytes)
{
    texts().room.assign(bytes, '\0');
    return texts().room.data();
}

const char* rotasi_interface_language()
{
    return rotasi::interfaceLanguage(rotasi::takeRoom());
}

} // extern "C"
