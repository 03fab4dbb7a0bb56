#pragma once

// How an event flows: a click on a command button runs its handler slot here, which
// asks the core (transforms/, scene/) to rewrite the Scene, reading the control panel
// through a WidgetPanel; the SceneView then repaints from the Scene. A pointer move over
// Image1 or the bare window runs a read-out slot that writes the caption. A Failure from
// the core stops the click with the Scene unchanged and goes to the failure reporter.

#include "scene/scene.h"
#include "ui/widget_panel.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rotasi {

class Failure;
class PictureBox;
class SceneView;

class Rotasi : public QWidget {
    Q_OBJECT
public:
    // Receives the operation's name ("Skala") and what went wrong.
    using FailureReporter = std::function<void(const QString& operation, const Failure& failure)>;

    explicit Rotasi(QWidget* parent = nullptr);
    ~Rotasi() override;

    const Scene& scene() const { return scene_; }
    void setFailureReporter(FailureReporter reporter);

    // The message a person reads when an operation fails.
    static QString failureMessage(const QString& operation, const Failure& failure);
    // The title of that message.
    static QString failureTitle(const QString& operation);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void describeControls();
    void setTabOrder();
    void connectEvents();
    void showFailure(const QString& operation, const Failure& failure);
    // Runs one handler; a Failure goes to the reporter and the handler's effect is void.
    bool runHandler(const QString& operation, const std::function<void()>& handler);
    void changeTriangle(const QString& operation, const std::function<void()>& handler);

    void Form_Load();
    void Form_MouseMove(float x, float y);
    void Image1_MouseMove(float x, float y);
    void cmd_translasi_Click();
    void cmd_skala_Click();
    void cmd_rotasi_Click();
    void cmd_shear_Click();
    void cmd_refleksi_Click();
    void cmd_reset_Click();

    void showPointerCaption(float x, float y);

    Scene scene_;
    PictureBox* Image1 = nullptr;
    SceneView* sceneView_ = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmd_translasi = nullptr;
    QLineEdit* trx = nullptr;
    QLineEdit* try_ = nullptr;
    QPushButton* cmd_reset = nullptr;
    QPushButton* cmd_skala = nullptr;
    QLineEdit* sx = nullptr;
    QLineEdit* sy = nullptr;
    QPushButton* cmd_refleksi = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmd_rotasi = nullptr;
    QLineEdit* txt_sudut = nullptr;
    QPushButton* cmd_shear = nullptr;
    QLineEdit* txt_shx = nullptr;
    QLineEdit* txt_shy = nullptr;
    std::unique_ptr<WidgetPanel> panel_;
    FailureReporter reporter_;
};

} // namespace rotasi
