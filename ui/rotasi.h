#pragma once

// How an event flows: the controls are built from the core's design table (form/); a
// click on a command button runs cmd_Click here, which asks the core's Session (the
// student's whole state) to run the command, reading the panel's boxes and options
// (PanelControls), and to keep the step; the SceneView then repaints from the Scene (with
// the mirror line or centre the step leaves), and the log of steps, if open, follows. The
// second panel (F3, the drawing's menu) is a window of its own whose buttons take the same
// path. A pointer move over Image1 or the bare window runs a read-out slot that writes the
// caption. A Failure from the core stops the click with the Scene unchanged and goes to the
// failure reporter. Undo and redo (Ctrl+Z, Ctrl+Shift+Z outside a text box, the drawing's
// menu, the log) put back a triangle the record kept. The class overview (the drawing's
// menu, rotasi --rekap) reads a teacher's chat in the core and opens a student's link here.

#include "form/control.h"
#include "session/session.h"
#include "ui/task_links.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAbstractButton;
class QPainter;

namespace rotasi {

class Failure;
class PictureBox;
class MorePanel;
class OverviewWindow;
class PanelControls;
class SceneView;
class StepLog;

class Rotasi : public QWidget {
    Q_OBJECT
public:
    // Receives the operation's name ("Skala") and what went wrong.
    using FailureReporter = std::function<void(const QString& operation, const Failure& failure)>;

    explicit Rotasi(QWidget* parent = nullptr);
    // The window with other controls than the designed ones, for tests.
    explicit Rotasi(std::span<const Control> controls, QWidget* parent = nullptr);
    ~Rotasi() override;

    const Session& session() const { return session_; }
    const Scene& scene() const { return session_.scene(); }
    const StepRecord& record() const { return session_.record(); }
    void setFailureReporter(FailureReporter reporter);

    // The last step undone, or the last one undone redone; nothing when there is none.
    void undo();
    void redo();
    // Opens the log of steps beside the window (F2), made when first asked for.
    void showSteps();
    // The log of steps, or null until it is first opened.
    StepLog* stepLog() const { return stepLog_; }
    // Opens the second panel, "More transformations" (F3), made when first asked for.
    void showMorePanel();
    // The second panel, or null until it is first opened.
    MorePanel* morePanel() const { return morePanel_; }
    // Opens the class overview, made when first asked for, and reads the files given
    // (joined) into it.
    void showOverview(const QStringList& files = {});
    // The class overview, or null until it is first opened.
    OverviewWindow* overviewWindow() const { return overview_; }
    // Runs the window's own keys (undo, redo, F2, F3) from any of its windows; false for
    // any other key.
    bool runShortcut(const QKeyEvent& event);

    // Opens a teacher's link, or its query alone: fills the boxes, and with a task replays
    // its steps (stopping, as a click would, at one that fails), draws its target and opens
    // the log with the verdict. A task that cannot be read is left out, and the log says so.
    void openLink(const QString& link);
    // Opens a link as in a new window: the steps, the task, the start, the boxes and the
    // option as at start, then the link (a student's replay from the class overview).
    void openLinkAfresh(const QString& link);
    const std::optional<Task>& task() const { return session_.task(); }
    // The task in one sentence, why a link's task was left out, or nothing.
    QString taskLine() const;
    // How the triangle stands against the task's target, or nothing without one.
    QString verdictLine() const;
    // The links the window hands out, and the page's address they start with.
    TaskLinks& links() { return links_; }
    const TaskLinks& links() const { return links_; }

    // The drawing as the window shows it, the task's outline and the guide with it, without
    // the controls: its size in pixels, and painted from the painter's origin (for paper).
    QSize drawingSize() const;
    void paintDrawing(QPainter& painter) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // Ctrl+Z, Ctrl+Shift+Z (or Ctrl+Y) and F2 reach the window only from a control that
    // does not take them: a text box keeps Ctrl+Z for its own typing.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct CommandButton {
        QAbstractButton* button;
        Command command;
        QString caption;
    };

    void createControls(std::span<const Control> controls);
    void makeMorePanel();
    void describeControls();
    void connectEvents();
    void connectCommandButton(const CommandButton& button);
    void showFailure(const QString& operation, const Failure& failure);
    // Runs one handler; a Failure goes to the reporter and the handler's effect is void.
    bool runHandler(const QString& operation, const std::function<void()>& handler);

    // The handlers keep the names the window was designed with (control, underscore, event),
    // so that each reads as the event of the design that runs it.
    void Form_Load();
    void Form_MouseMove(float x, float y);
    void Image1_MouseMove(float x, float y);
    // The click of every command button: its command runs on the scene.
    void cmd_Click(const CommandButton& clicked);

    void showPointerCaption(float x, float y);
    // The drawing's menu, at a point of Image1.
    void showDrawingMenu(QPoint at);
    // The triangle moved (a click, an undo, a redo): repaint, tell a screen reader, and
    // the log.
    void triangleChanged(const Scene::Triangle& before);
    // The caption of the command button that runs a command, the second panel's translated
    // whether it is made or not.
    QString captionOf(Command command) const;

    Session session_;
    TaskLinks links_ { session_ };
    StepLog* stepLog_ = nullptr;
    MorePanel* morePanel_ = nullptr;
    OverviewWindow* overview_ = nullptr;
    PictureBox* Image1 = nullptr;
    SceneView* sceneView_ = nullptr;
    std::vector<QWidget*> tabOrder_;
    std::vector<CommandButton> commandButtons_;
    std::unique_ptr<PanelControls> controls_;
    FailureReporter reporter_;
};

} // namespace rotasi
