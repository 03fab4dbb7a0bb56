#include "rotasi.h"

#include "accessible_roles.h"
#include "control_widget.h"
#include "drawing_menu.h"
#include "form/design.h"
#include "form/more_design.h"
#include "log/step_log.h"
#include "messages.h"
#include "more/more_panel.h"
#include "more/more_texts.h"
#include "overview/overview_window.h"
#include "panel_controls.h"
#include "panel_texts.h"
#include "picture_box.h"
#include "picture_preload.h"
#include "runtime/failure.h"
#include "scene/caption.h"
#include "scene_view.h"
#include "session_texts.h"
#include "twips.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace rotasi {

namespace {

constexpr QSize kClientPixels { kClientSize.width / kTwipsPerPixel,
    kClientSize.height / kTwipsPerPixel };

bool sameTriangle(const Scene::Triangle& one, const Scene::Triangle& other)
{
    return std::equal(one.begin(), one.end(), other.begin(), [](const Line& a, const Line& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    });
}

} // namespace

Rotasi::Rotasi(QWidget* parent)
    : Rotasi(designControls(), parent)
{
}

Rotasi::Rotasi(std::span<const Control> controls, QWidget* parent)
    : QWidget(parent)
{
    installAccessibleRoles();
    translateSentences(session_);
    setObjectName(QStringLiteral("Rotasi"));
    setWindowTitle(QStringLiteral("form1"));
    resize(kClientPixels);
    setMouseTracking(true);
    reporter_ = [this](const QString& operation, const Failure& failure) {
        showFailure(operation, failure);
    };

    createControls(controls);
    describeControls();
    connectEvents();
    Form_Load();
    if (!tabOrder_.empty()) tabOrder_.front()->setFocus();
}

Rotasi::~Rotasi() = default;

void Rotasi::createControls(std::span<const Control> controls)
{
    // Created back to front: later siblings are stacked above earlier ones.
    Image1 = new PictureBox(QString::fromLatin1(kBackgroundResource), kBackgroundRect, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kBackgroundRect);
    Image1->setAttribute(Qt::WA_NoMousePropagation);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);

    sceneView_ = new SceneView(session_.scene(), this);
    sceneView_->setObjectName(QStringLiteral("scene"));
    sceneView_->setGeometry(rect());

    // The label lies below every control that takes the focus.
    std::array<QLineEdit*, kBoxCount> boxes {};
    std::array<QRadioButton*, kOptionCount> options {};
    for (const bool labels : { true, false }) {
        for (const Control& control : controls) {
            if ((control.kind == ControlKind::Label) != labels) continue;
            QWidget* widget = createControlWidget(control, *this);
            if (labels) continue;
            tabOrder_.push_back(widget);
            if (control.box && isDesignedBox(*control.box))
                boxes[static_cast<std::size_t>(*control.box)] = qobject_cast<QLineEdit*>(widget);
            if (control.option)
                options[static_cast<std::size_t>(*control.option)]
                    = qobject_cast<QRadioButton*>(widget);
            if (control.command) {
                commandButtons_.push_back({ qobject_cast<QAbstractButton*>(widget),
                    *control.command, QString::fromLatin1(control.caption) });
            }
        }
    }
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    controls_ = std::make_unique<PanelControls>(boxes, options);
}

void Rotasi::describeControls()
{
    describePanel(*this);
    // The window's accessible name stays unset: a screen reader then reads the caption,
    // the read-out included, as the window's name.
}

void Rotasi::connectEvents()
{
    connect(Image1, &PictureBox::mouseMoved, this,
        [this](QPointF at) { Image1_MouseMove(pointerTwips(at.x()), pointerTwips(at.y())); });
    connect(Image1, &QWidget::customContextMenuRequested, this, &Rotasi::showDrawingMenu);
    for (const CommandButton& clicked : commandButtons_)
        connectCommandButton(clicked);
}

void Rotasi::connectCommandButton(const CommandButton& button)
{
    // A copy: the second panel's buttons join the list later.
    connect(button.button, &QAbstractButton::clicked, this, [this, button] { cmd_Click(button); });
}

void Rotasi::setFailureReporter(FailureReporter reporter)
{
    reporter_ = std::move(reporter);
}

void Rotasi::showFailure(const QString& operation, const Failure& failure)
{
    // Over the second panel when its button failed: where the person is looking.
    QWidget* over = this;
    if (morePanel_ && morePanel_->isActiveWindow()) over = morePanel_;
    QMessageBox::warning(over, failureTitle(operation), failureText(session_, operation, failure));
}

bool Rotasi::runHandler(const QString& operation, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Failure& failure) {
        reporter_(operation, failure);
        return false;
    }
    return true;
}

void Rotasi::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove(pointerTwips(event->position().x()), pointerTwips(event->position().y()));
}

void Rotasi::resizeEvent(QResizeEvent*)
{
    // The segments are drawn wherever the window shows surface; nothing else moves.
    sceneView_->setGeometry(rect());
}

void Rotasi::showEvent(QShowEvent* event)
{
    // The focus frame shows from the start, as after Tab, not only once a key has moved
    // the focus: showing a window clears the mark that keyboard focus is in use.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::showEvent(event);
}

void Rotasi::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) translateSentences(session_);
    // The caption is the window's accessible name: a screen reader hears it change.
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    QWidget::changeEvent(event);
}

void Rotasi::Form_Load()
{
    setWindowTitle(QString::fromStdString(startupCaption(session_.scene())));
}

void Rotasi::Form_MouseMove(float x, float y)
{
    showPointerCaption(x, y);
}

void Rotasi::Image1_MouseMove(float x, float y)
{
    showPointerCaption(x, y);
}

void Rotasi::showPointerCaption(float x, float y)
{
    runHandler(readOutName(),
        [&] { setWindowTitle(QString::fromStdString(pointerCaption(session_.scene(), x, y))); });
}

void Rotasi::cmd_Click(const CommandButton& clicked)
{
    // The hints say how the boxes were read; the click runs the same either way.
    controls_->showHints(clicked.command, session_);
    const Scene::Triangle before = session_.scene().triangle();
    if (const std::optional<Failure> failure = session_.click(clicked.command, controls_->view()))
        reporter_(clicked.caption, *failure);
    else
        triangleChanged(before);
}

void Rotasi::undo()
{
    const Scene::Triangle before = session_.scene().triangle();
    session_.undo();
    triangleChanged(before);
}

void Rotasi::redo()
{
    const Scene::Triangle before = session_.scene().triangle();
    session_.redo();
    triangleChanged(before);
}

void Rotasi::triangleChanged(const Scene::Triangle& before)
{
    // With the log shown, the drawing is painted first and the log follows: the frame the
    // click brings does not wait for the log's table.
    const bool logShown = stepLog_ && stepLog_->isVisible();
    sceneView_->setGuide(session_.guide());
    sceneView_->triangleMoved(before, logShown);
    if (stepLog_) stepLog_->follow();
}

void Rotasi::showSteps()
{
    if (stepLog_)
        stepLog_->follow();
    else
        stepLog_ = new StepLog(*this);
    stepLog_->showBeside();
}

void Rotasi::showMorePanel()
{
    if (!morePanel_) makeMorePanel();
    morePanel_->showBeside();
}

void Rotasi::makeMorePanel()
{
    morePanel_ = new MorePanel(*this);
    controls_->setMoreBoxes(morePanel_->boxes());
    for (const MorePanel::Button& button : morePanel_->buttons()) {
        commandButtons_.push_back({ button.button, button.command, button.caption });
        connectCommandButton(commandButtons_.back());
    }
}

void Rotasi::showOverview(const QStringList& files)
{
    if (!overview_) overview_ = new OverviewWindow(*this);
    overview_->showBeside();
    if (!files.isEmpty()) overview_->readFiles(files);
}

bool Rotasi::runShortcut(const QKeyEvent& event)
{
    const bool plain = event.modifiers() == Qt::NoModifier;
    if (event.matches(QKeySequence::Undo))
        undo();
    else if (event.matches(QKeySequence::Redo)
        || (event.key() == Qt::Key_Y && event.modifiers() == Qt::ControlModifier))
        redo();
    else if (event.key() == Qt::Key_F2 && plain)
        showSteps();
    else if (event.key() == Qt::Key_F3 && plain)
        showMorePanel();
    else
        return false;
    return true;
}

void Rotasi::keyPressEvent(QKeyEvent* event)
{
    if (!runShortcut(*event)) QWidget::keyPressEvent(event);
}

void Rotasi::showDrawingMenu(QPoint at)
{
    DrawingMenu menu(*this);
    menu.exec(Image1->mapToGlobal(at));
}

QString Rotasi::captionOf(Command command) const
{
    for (const CommandButton& button : commandButtons_) {
        if (button.command == command) return button.caption;
    }
    for (const Control& control : morePanelControls()) {
        if (control.command == command) return moreText(control.name);
    }
    return {};
}

void Rotasi::openLink(const QString& text)
{
    const Scene::Triangle before = session_.scene().triangle();
    const OpenedLink opened = session_.openLink(text.toStdString());
    controls_->fill(opened);
    // A start triangle moves it even where the link has no task.
    if (session_.task() || !sameTriangle(before, session_.scene().triangle())) {
        if (session_.task()) sceneView_->setTarget(session_.target());
        sceneView_->setGuide(session_.guide());
        sceneView_->triangleMoved(before);
    }
    if (!opened.showsTask) return;
    if (session_.task() && opened.stop)
        reporter_(captionOf(opened.stop->command), opened.stop->failure);
    showSteps();
}

void Rotasi::openLinkAfresh(const QString& link)
{
    const Scene::Triangle before = session_.scene().triangle();
    session_.startAnew();
    controls_->clear();
    sceneView_->setTarget(std::nullopt);
    triangleChanged(before);
    openLink(link);
}

QString Rotasi::taskLine() const
{
    return QString::fromStdString(session_.taskLine());
}

QString Rotasi::verdictLine() const
{
    return QString::fromStdString(session_.verdictLine());
}

QSize Rotasi::drawingSize() const
{
    return size();
}

void Rotasi::paintDrawing(QPainter& painter) const
{
    // The picture box and the segments over it, as they are stacked; no control.
    Image1->render(&painter, Image1->pos(), QRegion(), QWidget::DrawWindowBackground);
    sceneView_->render(&painter, sceneView_->pos(), QRegion(), QWidget::RenderFlags());
}

} // namespace rotasi
