#include "turn_about.h"

#include "mirror.h"

namespace rotasi {

void turnAbout(Scene& scene, const PanelView& panel)
{
    const Turn turn = turnAboutTurn(panel);
    const Planar centre = centreOf(panel);
    // The new x depends on both coordinates and on a, the new y on b: a failure in forming
    // one names the centre's box for that axis.
    moveEndpoints(scene, Store::WholeTwips, Box::txt_pa, Box::txt_pb, [&](Planar p) {
        const double dx = blamingBox(Box::txt_pa, [&] { return checkedSub(p.x, centre.x); });
        const double dy = blamingBox(Box::txt_pb, [&] { return checkedSub(p.y, centre.y); });
        const double x = blamingBox(Box::txt_pa, [&] {
            return checkedAdd(
                centre.x, checkedSub(checkedMul(dx, turn.cosine), checkedMul(dy, turn.sine)));
        });
        const double y = blamingBox(Box::txt_pb, [&] {
            return checkedAdd(
                centre.y, checkedAdd(checkedMul(dx, turn.sine), checkedMul(dy, turn.cosine)));
        });
        return Planar { x, y };
    });
}

Turn turnAboutTurn(const PanelView& panel)
{
    return blamingBox(
        Box::txt_sudut_p, [&] { return turnOfDegrees(Val(panel.text(Box::txt_sudut_p))); });
}

} // namespace rotasi
