#include "rotasi.h"

#include "accessible_roles.h"
#include "panel_texts.h"
#include "picture_box.h"
#include "picture_button.h"
#include "picture_preload.h"
#include "runtime/failure.h"
#include "scene/caption.h"
#include "scene_view.h"
#include "transforms/reflection.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/translation.h"
#include "twips.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace rotasi {

namespace {

constexpr QSize kClientSize { 11025 / kTwipsPerPixel, 6420 / kTwipsPerPixel };
const QColor kTextBoxGrey(224, 224, 224);

// Controls keep their pointer moves to themselves: over a control no read-out runs.
template <typename Control> Control* placed(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    control->setAttribute(Qt::WA_NoMousePropagation);
    return control;
}

void paintBack(QWidget* control, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

float twipsOf(qreal pixels)
{
    return static_cast<float>(pixels * kTwipsPerPixel);
}

} // namespace

Rotasi::Rotasi(QWidget* parent)
    : QWidget(parent)
{
    installAccessibleRoles();
    setObjectName(QStringLiteral("Rotasi"));
    setWindowTitle(QStringLiteral("form1"));
    resize(kClientSize);
    setMouseTracking(true);
    reporter_ = [this](const QString& operation, const Failure& failure) {
        showFailure(operation, failure);
    };

    createControls();
    describeControls();
    setTabOrder();
    connectEvents();
    Form_Load();
    cmd_translasi->setFocus();
}

Rotasi::~Rotasi() = default;

void Rotasi::createControls()
{
    // Created back to front: later siblings are stacked above earlier ones.
    Image1 = placed(new PictureBox(QString::fromLatin1(kBackgroundResource), kBackgroundRect, this),
        "Image1", kBackgroundRect);

    sceneView_ = new SceneView(scene_, this);
    sceneView_->setObjectName(QStringLiteral("scene"));
    sceneView_->setGeometry(rect());

    // The credit line is what a screen reader reads for it too.
    Label1 = placed(new QLabel(panelText(QStringLiteral("Label1"), QStringLiteral("name")), this),
        "Label1", twipsRect(9480, 5880, 1455, 255));
    Label1->setAutoFillBackground(true);
    paintBack(Label1, QPalette::Window, Qt::black);
    paintBack(Label1, QPalette::WindowText, QColor(0, 0, 255));

    const auto textBox = [this](const char* name, QRect geometry, QColor back) {
        auto* box = placed(new QLineEdit(this), name, geometry);
        box->setMaxLength(std::numeric_limits<int>::max());
        paintBack(box, QPalette::Base, back);
        return box;
    };
    const auto button = [this](const char* name, const char* caption, QRect geometry) {
        auto* pushButton
            = placed(new QPushButton(QString::fromLatin1(caption), this), name, geometry);
        // Return on a focused button clicks it, as Space does.
        pushButton->setAutoDefault(true);
        return pushButton;
    };
    const auto option = [this](const char* name, const char* caption, QRect geometry) {
        auto* radio = placed(new QRadioButton(QString::fromLatin1(caption), this), name, geometry);
        radio->setAutoFillBackground(true);
        paintBack(radio, radio->backgroundRole(), kTextBoxGrey);
        return radio;
    };

    cmd_translasi = placed(
        new PictureButton(QStringLiteral("Translasi"), QString::fromLatin1(kButtonPictureResource),
            QColor(128, 255, 255), kButtonRect, this),
        "cmd_translasi", kButtonRect);
    cmd_translasi->setAutoDefault(true);
    trx = textBox("trx", twipsRect(8280, 240, 615, 375), QColor(192, 192, 192));
    try_ = textBox("try", twipsRect(9120, 240, 615, 375), kTextBoxGrey);
    cmd_reset = button("cmd_reset", "resset", twipsRect(9720, 3600, 1095, 375));
    // Its red back colour is kept with the design but a standard push button does not show it.
    cmd_skala = button("cmd_skala", "Skala", twipsRect(9840, 840, 975, 375));
    sx = textBox("sx", twipsRect(8280, 840, 615, 375), kTextBoxGrey);
    sy = textBox("sy", twipsRect(9120, 840, 615, 375), kTextBoxGrey);
    cmd_refleksi = button("cmd_refleksi", "Refleksi", twipsRect(9840, 1320, 975, 375));
    Option1 = option("Option1", "X", twipsRect(8280, 1320, 495, 375));
    Option2 = option("Option2", "Y", twipsRect(9120, 1320, 495, 375));
    cmd_rotasi = button("cmd_rotasi", "Rotasi", twipsRect(9840, 1800, 975, 375));
    txt_sudut = textBox("txt_sudut", twipsRect(9120, 1800, 615, 375), kTextBoxGrey);
    cmd_shear = button("cmd_shear", "shear", twipsRect(9840, 2400, 975, 375));
    txt_shx = textBox("txt_shx", twipsRect(8280, 2400, 615, 375), kTextBoxGrey);
    txt_shy = textBox("txt_shy", twipsRect(9120, 2400, 615, 375), kTextBoxGrey);

    panel_ = std::make_unique<WidgetPanel>(
        std::array<const QLineEdit*, 7> { trx, try_, sx, sy, txt_sudut, txt_shx, txt_shy },
        std::array<const QRadioButton*, 2> { Option1, Option2 });
}

void Rotasi::describeControls()
{
    describePanel(*this);
    // The window's accessible name stays unset: a screen reader then reads the caption,
    // the read-out included, as the window's name.
}

void Rotasi::setTabOrder()
{
    const QWidget* order[] = { cmd_translasi, trx, try_, cmd_reset, cmd_skala, sx, sy, cmd_refleksi,
        Option1, Option2, cmd_rotasi, txt_sudut, cmd_shear, txt_shx, txt_shy };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void Rotasi::connectEvents()
{
    connect(Image1, &PictureBox::mouseMoved, this,
        [this](QPointF at) { Image1_MouseMove(twipsOf(at.x()), twipsOf(at.y())); });
    connect(cmd_translasi, &QPushButton::clicked, this, &Rotasi::cmd_translasi_Click);
    connect(cmd_skala, &QPushButton::clicked, this, &Rotasi::cmd_skala_Click);
    connect(cmd_rotasi, &QPushButton::clicked, this, &Rotasi::cmd_rotasi_Click);
    connect(cmd_shear, &QPushButton::clicked, this, &Rotasi::cmd_shear_Click);
    connect(cmd_refleksi, &QPushButton::clicked, this, &Rotasi::cmd_refleksi_Click);
    connect(cmd_reset, &QPushButton::clicked, this, &Rotasi::cmd_reset_Click);
}

void Rotasi::setFailureReporter(FailureReporter reporter)
{
    reporter_ = std::move(reporter);
}

namespace {

// The cause of a failure in plain words, by the kind's short name.
struct Cause {
    const char* source;
    const char* kind;
};
constexpr Cause kCauses[] = {
    QT_TRANSLATE_NOOP3("Failure", "a number is too large", "overflow"),
    QT_TRANSLATE_NOOP3("Failure", "a calculation has no valid result", "invalid"),
    QT_TRANSLATE_NOOP3("Failure", "a division by zero", "division-by-zero"),
};

QString causeText(FailureKind kind)
{
    for (const Cause& cause : kCauses) {
        if (qstrcmp(cause.kind, kindName(kind)) == 0)
            return QCoreApplication::translate("Failure", cause.source, cause.kind);
    }
    return QString::fromUtf8(kindName(kind));
}

} // namespace

QString Rotasi::failureMessage(const QString& operation, const Failure& failure)
{
    const QString cause = causeText(failure.kind());
    if (failure.box().empty()) {
        //: %1 is the operation's button caption, %2 the cause.
        return QCoreApplication::translate(
            "Failure", "%1 could not be done: %2. The triangle was not changed.", "message")
            .arg(operation, cause);
    }
    const QString box
        = panelText(QString::fromStdString(failure.box()), QStringLiteral("placeholder"));
    //: %1 is the operation's button caption, %2 the box's placeholder, %3 the cause.
    return QCoreApplication::translate("Failure",
        "%1 could not be done with the number in box “%2”: %3. The triangle was not "
        "changed.",
        "message with box")
        .arg(operation, box, cause);
}

QString Rotasi::failureTitle(const QString& operation)
{
    //: %1 is the operation's button caption.
    return QCoreApplication::translate("Failure", "%1 could not be done", "title").arg(operation);
}

void Rotasi::showFailure(const QString& operation, const Failure& failure)
{
    QMessageBox::warning(this, failureTitle(operation), failureMessage(operation, failure));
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

void Rotasi::changeTriangle(const QString& operation, const std::function<void()>& handler)
{
    const Scene::Triangle before = scene_.triangle();
    if (runHandler(operation, handler)) sceneView_->triangleMoved(before);
}

void Rotasi::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove(twipsOf(event->position().x()), twipsOf(event->position().y()));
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
    // The caption is the window's accessible name: a screen reader hears it change.
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    QWidget::changeEvent(event);
}

void Rotasi::Form_Load()
{
    setWindowTitle(QString::fromStdString(startupCaption(scene_)));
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
    runHandler(QCoreApplication::translate("Failure", "Pointer read-out", "read-out"),
        [&] { setWindowTitle(QString::fromStdString(pointerCaption(scene_, x, y))); });
}

void Rotasi::cmd_translasi_Click()
{
    changeTriangle(QStringLiteral("Translasi"), [this] { translate(scene_, *panel_); });
}

void Rotasi::cmd_skala_Click()
{
    changeTriangle(QStringLiteral("Skala"), [this] { scale(scene_, *panel_); });
}

void Rotasi::cmd_rotasi_Click()
{
    changeTriangle(QStringLiteral("Rotasi"), [this] { rotate(scene_, *panel_); });
}

void Rotasi::cmd_shear_Click()
{
    changeTriangle(QStringLiteral("shear"), [this] { shear(scene_, *panel_); });
}

void Rotasi::cmd_refleksi_Click()
{
    changeTriangle(QStringLiteral("Refleksi"), [this] { reflect(scene_, *panel_); });
}

void Rotasi::cmd_reset_Click()
{
    changeTriangle(QStringLiteral("resset"), [this] { scene_.reset(); });
}

} // namespace rotasi
