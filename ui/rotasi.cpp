#include "rotasi.h"

#include "accessible_roles.h"
#include "form/design.h"
#include "form/more_design.h"
#include "hint_bubble.h"
#include "log/step_log.h"
#include "log/step_texts.h"
#include "messages.h"
#include "more/more_panel.h"
#include "more/more_texts.h"
#include "overview/overview_texts.h"
#include "overview/overview_window.h"
#include "panel_texts.h"
#include "picture_box.h"
#include "picture_button.h"
#include "picture_preload.h"
#include "runtime/failure.h"
#include "scene/caption.h"
#include "scene_view.h"
#include "session_texts.h"
#include "twips.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace rotasi {

namespace {

constexpr QSize kClientPixels { kClientSize.width / kTwipsPerPixel,
    kClientSize.height / kTwipsPerPixel };

QColor colourOf(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void paintBack(QWidget* control, QPalette::ColorRole role, std::optional<Rgb> colour)
{
    if (!colour) return;
    QPalette palette = control->palette();
    palette.setColor(role, colourOf(*colour));
    control->setPalette(palette);
}

QWidget* textBox(const Control& control, QWidget* window)
{
    auto* box = new QLineEdit(window);
    box->setMaxLength(std::numeric_limits<int>::max());
    paintBack(box, QPalette::Base, control.back);
    return box;
}

// Return on a focused button clicks it, as Space does. Command buttons are standard push
// buttons in the default button colours; only the graphical one shows its back colour.
QWidget* commandButton(const Control& control, QWidget* window)
{
    const QString caption = QString::fromLatin1(control.caption);
    QPushButton* button = control.kind == ControlKind::PictureButton
        ? new PictureButton(caption, QString::fromLatin1(kButtonPictureResource),
            colourOf(control.back.value_or(Rgb {})), twipsRect(control.place), window)
        : new QPushButton(caption, window);
    button->setAutoDefault(true);
    return button;
}

QWidget* optionButton(const Control& control, QWidget* window)
{
    auto* radio = new QRadioButton(QString::fromLatin1(control.caption), window);
    radio->setAutoFillBackground(true);
    paintBack(radio, radio->backgroundRole(), control.back);
    return radio;
}

// The credit line is what a screen reader reads for it too.
QWidget* label(const Control& control, QWidget* window)
{
    auto* credit
        = new QLabel(panelText(QString::fromLatin1(control.name), QStringLiteral("name")), window);
    credit->setAutoFillBackground(true);
    paintBack(credit, QPalette::Window, control.back);
    paintBack(credit, QPalette::WindowText, control.fore);
    return credit;
}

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
    , pageAddress_(QStringLiteral(ROTASI_PAGE_ADDRESS))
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
    std::array<const QRadioButton*, kOptionCount> options {};
    for (const bool labels : { true, false }) {
        for (const Control& control : controls) {
            if ((control.kind == ControlKind::Label) != labels) continue;
            QWidget* widget = createControl(control);
            if (labels) continue;
            tabOrder_.push_back(widget);
            if (control.box)
                boxes_[static_cast<std::size_t>(*control.box)] = qobject_cast<QLineEdit*>(widget);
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
    std::array<const QLineEdit*, kBoxCount> boxes {};
    std::copy(boxes_.begin(), boxes_.begin() + kBoxCount, boxes.begin());
    panel_ = std::make_unique<WidgetPanel>(boxes, options);
}

// Controls keep their pointer moves to themselves: over a control no read-out runs.
QWidget* Rotasi::createControl(const Control& control)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::PictureButton:
    case ControlKind::Button:
        widget = commandButton(control, this);
        break;
    case ControlKind::Text:
        widget = textBox(control, this);
        break;
    case ControlKind::Option:
        widget = optionButton(control, this);
        break;
    case ControlKind::Label:
        widget = label(control, this);
        break;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setGeometry(twipsRect(control.place));
    widget->setAttribute(Qt::WA_NoMousePropagation);
    return widget;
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

void Rotasi::showHints(Command command)
{
    std::array<bool, kAllBoxCount> read {};
    for (const Box box : commandBoxes(command))
        read[static_cast<std::size_t>(box)] = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QString hint = read[i] && boxes_[i]
            ? QString::fromStdString(session_.boxHint(boxes_[i]->text().toStdString()))
            : QString();
        // Made when first needed: most sessions never show one. It lies over the panel
        // that holds its box.
        if (!hints_[i] && !hint.isEmpty())
            hints_[i] = new HintBubble(*boxes_[i], *boxes_[i]->parentWidget());
        if (hints_[i]) hints_[i]->showHint(hint);
    }
}

void Rotasi::cmd_Click(const CommandButton& clicked)
{
    // The hints say how the boxes were read; the click runs the same either way.
    showHints(clicked.command);
    const Scene::Triangle before = session_.scene().triangle();
    if (const std::optional<Failure> failure = session_.click(clicked.command, *panel_))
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
    std::array<const QLineEdit*, kMoreBoxCount> more {};
    for (std::size_t i = 0; i < kMoreBoxCount; ++i) {
        boxes_[kBoxCount + i] = morePanel_->boxes()[i];
        more[i] = boxes_[kBoxCount + i];
    }
    panel_->setMoreBoxes(more);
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
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("drawing_menu"));
    menu.addAction(StepTexts::title(), QKeySequence(Qt::Key_F2), this, &Rotasi::showSteps);
    menu.addAction(moreText("title"), QKeySequence(Qt::Key_F3), this, &Rotasi::showMorePanel);
    menu.addAction(OverviewTexts::title(), this, [this] { showOverview(); });
    menu.addAction(StepTexts::undo(), QKeySequence::Undo, this, &Rotasi::undo)
        ->setEnabled(session_.record().canUndo());
    menu.addAction(StepTexts::redo(), QKeySequence::Redo, this, &Rotasi::redo)
        ->setEnabled(session_.record().canRedo());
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
    for (std::size_t box = 0; box < kBoxCount; ++box) {
        if (opened.boxes[box] && boxes_[box])
            boxes_[box]->setText(QString::fromStdString(*opened.boxes[box]));
    }
    if (opened.option) {
        const QString name = QString::fromLatin1(optionName(*opened.option));
        if (auto* option = findChild<QRadioButton*>(name)) option->setChecked(true);
    }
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
    for (QLineEdit* box : boxes_) {
        if (box) box->clear();
    }
    // A hint says how a box was read for the steps now gone.
    for (HintBubble* hint : hints_) {
        if (hint) hint->showHint(QString());
    }
    for (QRadioButton* option : findChildren<QRadioButton*>()) {
        // Unchecked one by one: the two options are exclusive.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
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

QString Rotasi::taskLink(bool withSteps, const QString& name) const
{
    const std::optional<std::string> query = session_.taskQuery(withSteps, name.toStdString());
    if (!query) return {};
    return pageAddress_ + QLatin1Char('?') + QString::fromStdString(*query);
}

bool Rotasi::isPageAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.hasQuery() && !url.hasFragment();
}

bool Rotasi::setPageAddress(const QString& address)
{
    if (!isPageAddress(address)) return false;
    pageAddress_ = address;
    return true;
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
