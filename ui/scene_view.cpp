#include "scene_view.h"

#include "form/design.h"
#include "runtime/number_text.h"
#include "scene/caption.h"
#include "task/outline.h"
#include "twips.h"

#include <QCoreApplication>
#include <QPainter>

namespace rotasi {

SceneView::SceneView(const Scene& scene, QWidget* parent)
    : QWidget(parent)
    , scene_(scene)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QCoreApplication::translate("Triangle", "Triangle", "name"));
    describeTriangle();
}

QString SceneView::triangleDescription() const
{
    const auto corners = triangleVertices(scene_);
    QStringList numbers;
    for (const Point& corner : corners) {
        numbers << QString::fromStdString(numberText(corner.x))
                << QString::fromStdString(numberText(corner.y));
    }
    //: The triangle's corners in Cartesian twips: the top vertex (%1, %2), the right-angle
    //: corner (%3, %4) and the far corner (%5, %6).
    return QCoreApplication::translate("Triangle", "(%1, %2), (%3, %4), (%5, %6)", "description")
        .arg(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

void SceneView::describeTriangle()
{
    setAccessibleDescription(triangleDescription());
}

std::optional<Segment> SceneView::shownTwips(const Line& line) const
{
    return shownPart(line, width() * double(kTwipsPerPixel), height() * double(kTwipsPerPixel));
}

QRect SceneView::shownArea(const Line& line) const
{
    const std::optional<Segment> shown = shownTwips(line);
    if (!shown) return {};
    const QRectF ends
        = QRectF(QPointF(shown->x1, shown->y1), QPointF(shown->x2, shown->y2)).normalized();
    const int pen = line.borderWidth + 1;
    return QRectF(ends.topLeft() / kTwipsPerPixel, ends.bottomRight() / kTwipsPerPixel)
        .toAlignedRect()
        .adjusted(-pen, -pen, pen, pen);
}

void SceneView::triangleMoved(const Scene::Triangle& before, bool paintNow)
{
    QRect changed;
    for (const Line& edge : before)
        changed |= shownArea(edge);
    for (const Line& edge : scene_.triangle())
        changed |= shownArea(edge);
    if (paintNow)
        repaint(changed);
    else
        update(changed);
    describeTriangle();
}

void SceneView::setTarget(const std::optional<Corners>& target)
{
    target_ = target;
    update();
}

namespace {

bool samePoint(const std::optional<Point>& one, const std::optional<Point>& other)
{
    return one.has_value() == other.has_value()
        && (!one || (one->x == other->x && one->y == other->y));
}

bool sameLine(const std::optional<Line>& one, const std::optional<Line>& other)
{
    return one.has_value() == other.has_value()
        && (!one
            || (one->x1 == other->x1 && one->y1 == other->y1 && one->x2 == other->x2
                && one->y2 == other->y2));
}

bool sameGuide(const std::optional<Guide>& one, const std::optional<Guide>& other)
{
    return one.has_value() == other.has_value()
        && (!one || (sameLine(one->line, other->line) && samePoint(one->centre, other->centre)));
}

} // namespace

void SceneView::setGuide(const std::optional<Guide>& guide)
{
    if (sameGuide(guide, guide_)) return;
    guide_ = guide;
    // A mirror line crosses the whole drawing.
    update();
}

void SceneView::paintLine(QPainter& painter, const Line& line, Qt::PenStyle style) const
{
    const std::optional<Segment> shown = shownTwips(line);
    if (!shown) return;
    const QColor colour(line.borderColor.red, line.borderColor.green, line.borderColor.blue);
    QPen pen(colour, line.borderWidth, style, Qt::SquareCap);
    if (style == Qt::CustomDashLine) {
        // In pen widths, as Qt counts a dash pattern.
        pen.setDashPattern(
            { qreal(kOutlineDash) / line.borderWidth, qreal(kOutlineGap) / line.borderWidth });
        pen.setCapStyle(Qt::FlatCap);
    }
    painter.setPen(pen);
    // A pen of width w covers the w x w pixels from the point on, wherever the point
    // lies: the line then sits on the same logical pixels at every scale factor.
    const QPointF penCentre(line.borderWidth / 2.0, line.borderWidth / 2.0);
    const QPointF start = QPointF(shown->x1, shown->y1) / kTwipsPerPixel + penCentre;
    const QPointF end = QPointF(shown->x2, shown->y2) / kTwipsPerPixel + penCentre;
    if (start == end)
        painter.drawPoint(start);
    else
        painter.drawLine(start, end);
}

void SceneView::paintTarget(QPainter& painter) const
{
    const Point origin = scene_.origin();
    for (const Line& edge : outlineLines(*target_, origin))
        paintLine(painter, edge, Qt::CustomDashLine);
    QFont font = painter.font();
    font.setPixelSize(kOutlineLabelPixels);
    painter.setFont(font);
    painter.setPen(QColor(kOutlineColour.red, kOutlineColour.green, kOutlineColour.blue));
    const auto labels = outlineLabels(*target_, origin);
    const QString names[] = { QStringLiteral("A′"), QStringLiteral("B′"), QStringLiteral("C′") };
    for (std::size_t corner = 0; corner < labels.size(); ++corner) {
        if (!outlineLabelShown(labels[corner], width() * kTwipsPerPixel, height() * kTwipsPerPixel))
            continue;
        const QPointF at = QPointF(labels[corner].x, labels[corner].y) / kTwipsPerPixel;
        painter.drawText(
            QRectF(at - QPointF(10, 8), QSizeF(20, 16)), Qt::AlignCenter, names[corner]);
    }
}

void SceneView::paintGuide(QPainter& painter) const
{
    const QColor colour(kGuideColour.red, kGuideColour.green, kGuideColour.blue);
    // On the pixel from the point on, as paintLine puts a one-pixel pen.
    const QPointF penCentre(0.5, 0.5);
    if (guide_->line) {
        if (const std::optional<Segment> shown = shownTwips(*guide_->line)) {
            QPen pen(colour, 1, Qt::CustomDashLine, Qt::FlatCap);
            pen.setDashPattern({ qreal(kGuideDashPixels), qreal(kGuideGapPixels) });
            painter.setPen(pen);
            painter.drawLine(QPointF(shown->x1, shown->y1) / kTwipsPerPixel + penCentre,
                QPointF(shown->x2, shown->y2) / kTwipsPerPixel + penCentre);
        }
    }
    if (guide_->centre) {
        const QPointF centre
            = QPointF(guide_->centre->x, guide_->centre->y) / kTwipsPerPixel + penCentre;
        // A centre far off the drawing shows no part of its ring.
        const qreal reach = kCentreMarkPixels + 1;
        if (!QRectF(rect()).adjusted(-reach, -reach, reach, reach).contains(centre)) return;
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, qreal(kCentreMarkPixels), qreal(kCentreMarkPixels));
    }
}

void SceneView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The axes, the task's outline and the last step's guide over them, then the triangle,
    // whose green covers the red axes where they cross.
    for (int number = 1; number <= 5; ++number) {
        if (number == 3 && target_) paintTarget(painter);
        if (number == 3 && guide_) paintGuide(painter);
        paintLine(painter, scene_.line(number), Qt::SolidLine);
    }
}

} // namespace rotasi
