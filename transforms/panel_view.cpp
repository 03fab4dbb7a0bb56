#include "panel_view.h"

namespace rotasi {

const char* boxName(Box box) noexcept
{
    switch (box) {
    case Box::trx:
        return "trx";
    case Box::try_:
        return "try";
    case Box::sx:
        return "sx";
    case Box::sy:
        return "sy";
    case Box::txt_sudut:
        return "txt_sudut";
    case Box::txt_shx:
        return "txt_shx";
    case Box::txt_shy:
        return "txt_shy";
    }
    return "";
}

} // namespace rotasi
