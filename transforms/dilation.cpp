#include "dilation.h"

#include "mirror.h"

namespace rotasi {

namespace {

// c + k (p - c) on one axis: the distance from the centre names the centre's box, its
// growth by k the factor's.
double dilated(double coordinate, double centre, double factor, Box centreBox)
{
    const double away = blamingBox(centreBox, [&] { return checkedSub(coordinate, centre); });
    const double grown = blamingBox(Box::txt_faktor, [&] { return checkedMul(factor, away); });
    return drawnSum({ { centre, centreBox }, { grown, Box::txt_faktor } });
}

} // namespace

void dilate(Scene& scene, const PanelView& panel)
{
    const double factor = boxNumber(panel, Box::txt_faktor);
    const Planar centre = centreOf(panel);
    moveEndpoints(scene, Store::NearestSingle, Box::txt_faktor, Box::txt_faktor, [&](Planar p) {
        return Planar { dilated(p.x, centre.x, factor, Box::txt_pa),
            dilated(p.y, centre.y, factor, Box::txt_pb) };
    });
}

} // namespace rotasi
