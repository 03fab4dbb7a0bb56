#include "caption.h"

#include "runtime/number_text.h"

namespace rotasi {

std::string startupCaption(const Scene& scene)
{
    const Point origin = scene.origin();
    return numberText(origin.y) + "," + numberText(origin.x);
}

std::string pointerCaption(const Scene& scene, float x, float y)
{
    const float cx = scene.cartesianX(x);
    const float cy = scene.cartesianY(y);
    return "KoordinaT Form = " + numberText(x) + "," + numberText(y)
        + " ------ Koordinat Kartesius = " + numberText(cx) + "," + numberText(cy);
}

} // namespace rotasi
