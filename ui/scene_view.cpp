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
        const Segment inTwips { line.x1, line.y1, line.x2, line.y2 };
        const Segment inPixels { inTwips.x1 / kTwipsPerPixel, inTwips.y1 / kTwipsPerPixel,
            inTwips.x2 / kTwipsPerPixel, inTwips.y2 / kTwipsPerPixel };
        const double margin = line.borderWidth + 1.0;
        const Box2 visible { -margin, -margin, width() + margin, height() + margin };
        const std::optional<Segment> shown = clipSegment(inPixels, visible);
        if (!shown) continue;

        const QColor colour(line.borderColor.red, line.borderColor.green, line.borderColor.blue);
        painter.setPen(QPen(colour, line.borderWidth, Qt::SolidLine, Qt::SquareCap));
        const QPointF start(shown->x1, shown->y1);
        const QPointF end(shown->x2, shown->y2);
        if (start == end)
            painter.drawPoint(start);
        else
            painter.drawLine(start, end);
    }
}

} // namespace rotasi
