#include "command.h"

#include "scene/scene.h"
#include "transforms/reflection.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/translation.h"

namespace rotasi {

void runCommand(Command command, Scene& scene, const PanelView& panel)
{
    switch (command) {
    case Command::Translasi:
        return translate(scene, panel);
    case Command::Skala:
        return scale(scene, panel);
    case Command::Refleksi:
        return reflect(scene, panel);
    case Command::Rotasi:
        return rotate(scene, panel);
    case Command::Shear:
        return shear(scene, panel);
    case Command::Reset:
        return scene.reset();
    }
}

std::span<const Box> commandBoxes(Command command)
{
    static constexpr Box translation[] = { Box::trx, Box::try_ };
    static constexpr Box scaling[] = { Box::sx, Box::sy };
    static constexpr Box rotation[] = { Box::txt_sudut };
    static constexpr Box shear[] = { Box::txt_shx, Box::txt_shy };
    switch (command) {
    case Command::Translasi:
        return translation;
    case Command::Skala:
        return scaling;
    case Command::Rotasi:
        return rotation;
    case Command::Shear:
        return shear;
    case Command::Refleksi:
    case Command::Reset:
        break;
    }
    return {};
}

} // namespace rotasi
