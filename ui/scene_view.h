#pragma once

#include "record/step.h"
#include "scene/scene.h"
#include "scene/segment_clip.h"
#include "session/guide.h"

#include <QWidget>
#include <optional>

class QPainter;

namespace rotasi {

// Paints the five segments of the scene over whatever lies below; it takes no mouse
// events, so the pointer over a segment counts as being over what lies beneath.
class SceneView : public QWidget {
    Q_OBJECT
public:
    SceneView(const Scene& scene, QWidget* parent);

    // Repaints where the triangle was and where it is now (at once, or with the next
    // frame), and tells a screen reader.
    void triangleMoved(const Scene::Triangle& before, bool paintNow = false);

    // The triangle as a screen reader reads it: its three corners in Cartesian twips.
    QString triangleDescription() const;

    // A task's target, drawn as a dashed outline with its corners' labels in the same
    // paint as the triangle; none, the designed drawing alone.
    void setTarget(const std::optional<Corners>& target);

    // The mirror line or the centre the last step left (Session::guide()), drawn dashed
    // across the whole drawing or as a small ring, between the axes and the triangle; none,
    // the designed drawing alone.
    void setGuide(const std::optional<Guide>& guide);
    const std::optional<Guide>& guide() const { return guide_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The pixels a segment covers, clipped to what can show; empty when none can.
    QRect shownArea(const Line& line) const;
    std::optional<Segment> shownTwips(const Line& line) const;
    void describeTriangle();
    void paintLine(QPainter& painter, const Line& line, Qt::PenStyle style) const;
    void paintTarget(QPainter& painter) const;
    void paintGuide(QPainter& painter) const;

    const Scene& scene_;
    std::optional<Corners> target_;
    std::optional<Guide> guide_;
};

} // namespace rotasi
