#include "scene_view.h"

#include "segment_clip.h"
#include "twips.h"

#include <QPainter>

namespace rotasi {

SceneView::SceneView(const Scene& scene, QWidget* parent)
    : QWidget(parent)
    , scene_(scene)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void SceneView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Line1 first, so the triangle's green covers the red axes where they cross.
    for (int number = 1; number <= 5; ++number) {
        const Line& line = scene_.line(number);
        // Clipped in twips, where the endpoints are still exact 32-bit values.
        const Segment inTwips { line.x1, line.y1, line.x2, line.y2 };
        const double margin = (line.borderWidth + 1.0) * kTwipsPerPixel;
        const Box2 visible { -margin, -margin, width() * double(kTwipsPerPixel) + margin,
            height() * double(kTwipsPerPixel) + margin };
        const std::optional<Segment> shown = clipSegment(inTwips, visible);
        if (!shown) continue;

        const QColor colour(line.borderColor.red, line.borderColor.green, line.borderColor.blue);
        painter.setPen(QPen(colour, line.borderWidth, Qt::SolidLine, Qt::SquareCap));
        const QPointF start(shown->x1 / kTwipsPerPixel, shown->y1 / kTwipsPerPixel);
        const QPointF end(shown->x2 / kTwipsPerPixel, shown->y2 / kTwipsPerPixel);
        if (start == end)
            painter.drawPoint(start);
        else
            painter.drawLine(start, end);
    }
}

} // namespace rotasi
