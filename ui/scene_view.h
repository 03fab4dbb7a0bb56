#pragma once

#include "scene/scene.h"

#include <QWidget>

namespace rotasi {

// Paints the five segments of the scene over whatever lies below; it takes no mouse
// events, so the pointer over a segment counts as being over what lies beneath.
class SceneView : public QWidget {
    Q_OBJECT
public:
    SceneView(const Scene& scene, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Scene& scene_;
};

} // namespace rotasi
