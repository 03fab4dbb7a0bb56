#include "command.h"

#include "scene/scene.h"
#include "transforms/dilation.h"
#include "transforms/matrix_map.h"
#include "transforms/mirror.h"
#include "transforms/reflection.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/start_triangle.h"
#include "transforms/translation.h"
#include "transforms/turn_about.h"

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
    case Command::MirrorYX:
        return mirrorInYEqualsX(scene, panel);
    case Command::MirrorYMinusX:
        return mirrorInYEqualsMinusX(scene, panel);
    case Command::MirrorX:
        return mirrorInVertical(scene, panel);
    case Command::MirrorY:
        return mirrorInHorizontal(scene, panel);
    case Command::MirrorPoint:
        return mirrorInPoint(scene, panel);
    case Command::RotateAbout:
        return turnAbout(scene, panel);
    case Command::Dilate:
        return dilate(scene, panel);
    case Command::Matrix:
        return applyMatrix(scene, panel);
    case Command::Inverse:
        return applyInverse(scene, panel);
    case Command::Start:
        return scene.setStart(startTriangle(scene, panel));
    }
}

std::span<const Box> commandBoxes(Command command)
{
    static constexpr Box translation[] = { Box::trx, Box::try_ };
    static constexpr Box scaling[] = { Box::sx, Box::sy };
    static constexpr Box rotation[] = { Box::txt_sudut };
    static constexpr Box shear[] = { Box::txt_shx, Box::txt_shy };
    static constexpr Box vertical[] = { Box::txt_h };
    static constexpr Box horizontal[] = { Box::txt_k };
    static constexpr Box point[] = { Box::txt_pa, Box::txt_pb };
    // The angle and the factor first, as a link writes them: rotasi:THETA@A,B.
    static constexpr Box turn[] = { Box::txt_sudut_p, Box::txt_pa, Box::txt_pb };
    static constexpr Box dilation[] = { Box::txt_faktor, Box::txt_pa, Box::txt_pb };
    static constexpr Box matrix[]
        = { Box::txt_ma, Box::txt_mb, Box::txt_mc, Box::txt_md, Box::txt_me, Box::txt_mf };
    static constexpr Box start[]
        = { Box::txt_ax, Box::txt_ay, Box::txt_bx, Box::txt_by, Box::txt_cx, Box::txt_cy };
    switch (command) {
    case Command::Translasi:
        return translation;
    case Command::Skala:
        return scaling;
    case Command::Rotasi:
        return rotation;
    case Command::Shear:
        return shear;
    case Command::MirrorX:
        return vertical;
    case Command::MirrorY:
        return horizontal;
    case Command::MirrorPoint:
        return point;
    case Command::RotateAbout:
        return turn;
    case Command::Dilate:
        return dilation;
    case Command::Matrix:
    case Command::Inverse:
        return matrix;
    case Command::Start:
        return start;
    case Command::Refleksi:
    case Command::Reset:
    case Command::MirrorYX:
    case Command::MirrorYMinusX:
        break;
    }
    return {};
}

} // namespace rotasi
