#include "more_panel.h"

#include "form/more_design.h"
#include "more_texts.h"
#include "ui/rotasi.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <limits>

namespace rotasi {

namespace {

constexpr QSize kPanelPixels { kMorePanelSize.width / kTwipsPerPixel,
    kMorePanelSize.height / kTwipsPerPixel };

// Between the panel and the main window's frame.
constexpr int kGapPixels = 8;

} // namespace

MorePanel::MorePanel(Rotasi& window)
    : QWidget(&window, Qt::Window)
    , window_(window)
{
    setObjectName(QStringLiteral("more"));
    setWindowTitle(moreText("title"));
    setFixedSize(kPanelPixels);

    QWidget* previous = nullptr;
    for (const Control& control : morePanelControls()) {
        QWidget* widget = createControl(control);
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            first_ = widget;
        previous = widget;
    }
}

QWidget* MorePanel::createControl(const Control& control)
{
    const QString caption = moreText(control.name);
    QWidget* widget = nullptr;
    if (control.kind == ControlKind::Text) {
        auto* box = new QLineEdit(this);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setPlaceholderText(caption);
        // The placeholder goes as soon as the box holds a number; its name stays.
        box->setAccessibleName(caption);
        if (control.box && !isDesignedBox(*control.box))
            boxes_[static_cast<std::size_t>(*control.box) - kBoxCount] = box;
        widget = box;
    } else if (control.kind == ControlKind::Label) {
        widget = new QLabel(caption, this);
    } else {
        // Return on a focused button clicks it, as Space does, as on the designed panel.
        auto* button = new QPushButton(caption, this);
        button->setAutoDefault(true);
        if (control.command) buttons_.push_back({ button, *control.command, caption });
        widget = button;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setGeometry(twipsRect(control.place));
    return widget;
}

void MorePanel::showBeside()
{
    if (!isVisible()) {
        // Left of the main window, where the log of steps does not stand; right of it where
        // the screen has no room on the left.
        const QRect main = window_.frameGeometry();
        QPoint at(main.left() - kGapPixels - width(), main.top());
        if (const QScreen* screen = window_.screen()) {
            const QRect room = screen->availableGeometry();
            if (at.x() < room.left())
                at.setX(qMax(room.left(), qMin(main.right() + kGapPixels, room.right() - width())));
        }
        move(at);
        if (first_) first_->setFocus();
    }
    show();
    raise();
    // Asked of its window directly: activateWindow() takes a window of the main one for
    // active while the main one is, and would leave the keyboard there.
    if (QWindow* handle = windowHandle()) handle->requestActivate();
}

void MorePanel::keyPressEvent(QKeyEvent* event)
{
    if (!window_.runShortcut(*event)) QWidget::keyPressEvent(event);
}

} // namespace rotasi
