#pragma once

#include "scene/scene.h"
#include "scene/segment_clip.h"

#include <QWidget>
#include <optional>

namespace rotasi {

// Paints the five segments of the scene over whatever lies below; it takes no mouse
// events, so the pointer over a segment counts as being over what lies beneath.
class SceneView : public QWidget {
    Q_OBJECT
public:
    SceneView(const Scene& scene, QWidget* parent);

    // Repaints where the triangle was and where it is now, and tells a screen reader.
    void triangleMoved(const Scene::Triangle& before);

    // The triangle as a screen reader reads it: its three corners in Cartesian twips.
    QString triangleDescription() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The pixels a segment covers, clipped to what can show; empty when none can.
    QRect shownArea(const Line& line) const;
    std::optional<Segment> shownTwips(const Line& line) const;
    void describeTriangle();

    const Scene& scene_;
};

} // namespace rotasi
