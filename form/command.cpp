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

} // namespace rotasi
