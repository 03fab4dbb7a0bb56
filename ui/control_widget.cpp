#include "control_widget.h"

#include "form/control.h"
#include "panel_texts.h"
#include "picture_button.h"
#include "picture_preload.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace rotasi {

namespace {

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

QWidget* widgetOfKind(const Control& control, QWidget* window)
{
    switch (control.kind) {
    case ControlKind::PictureButton:
    case ControlKind::Button:
        return commandButton(control, window);
    case ControlKind::Text:
        return textBox(control, window);
    case ControlKind::Option:
        return optionButton(control, window);
    case ControlKind::Label:
        return label(control, window);
    }
    return nullptr;
}

} // namespace

QWidget* createControlWidget(const Control& control, QWidget& window)
{
    QWidget* widget = widgetOfKind(control, &window);
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setGeometry(twipsRect(control.place));
    widget->setAttribute(Qt::WA_NoMousePropagation);
    return widget;
}

} // namespace rotasi
