#include "panel_texts.h"

#include "source_text.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

namespace rotasi {

namespace {

// The placeholders are as short as can be: a box is 41 pixels wide. The x and y of a row
// are the same letters in every language; the row's button says which operation they feed.
// Each disambiguated by "<object name> <role>".
constexpr SourceText kTexts[] = {
    QT_TRANSLATE_NOOP3("Panel",
        "Transforms a triangle on Cartesian axes with the controls at the right.",
        "Rotasi description"),

    QT_TRANSLATE_NOOP3("Panel", "Cartesian plane", "Image1 name"),
    QT_TRANSLATE_NOOP3("Panel",
        "Graph paper behind the red X and Y axes. Moving the pointer over it shows its position "
        "in the window title.",
        "Image1 description"),

    //: The credit line shown at the bottom right.
    QT_TRANSLATE_NOOP3("Panel", "Geometry Team", "Label1 name"),
    QT_TRANSLATE_NOOP3("Panel", "Who made this program", "Label1 tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Who made this program.", "Label1 description"),

    QT_TRANSLATE_NOOP3("Panel",
        "Move the triangle x units right and y units up (one unit is 100 twips)",
        "cmd_translasi tooltip"),
    QT_TRANSLATE_NOOP3("Panel",
        "Moves the triangle by the two amounts beside it, in units of 100 twips.",
        "cmd_translasi description"),
    QT_TRANSLATE_NOOP3("Panel", "x", "trx placeholder"),
    QT_TRANSLATE_NOOP3(
        "Panel", "How far to move right, in units of 100 twips (negative: left)", "trx tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Translation x", "trx name"),
    QT_TRANSLATE_NOOP3("Panel",
        "How far to move the triangle right, in units of 100 twips. A negative number moves it "
        "left.",
        "trx description"),
    QT_TRANSLATE_NOOP3("Panel", "y", "try placeholder"),
    QT_TRANSLATE_NOOP3(
        "Panel", "How far to move up, in units of 100 twips (negative: down)", "try tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Translation y", "try name"),
    QT_TRANSLATE_NOOP3("Panel",
        "How far to move the triangle up, in units of 100 twips. A negative number moves it "
        "down.",
        "try description"),

    QT_TRANSLATE_NOOP3("Panel", "Put the triangle back where it started", "cmd_reset tooltip"),
    QT_TRANSLATE_NOOP3("Panel",
        "Puts the triangle back where it started. The boxes keep their numbers.",
        "cmd_reset description"),

    QT_TRANSLATE_NOOP3(
        "Panel", "Scale the triangle about the origin by the factors x and y", "cmd_skala tooltip"),
    QT_TRANSLATE_NOOP3("Panel",
        "Scales the triangle about the origin by the two factors beside it.",
        "cmd_skala description"),
    QT_TRANSLATE_NOOP3("Panel", "x", "sx placeholder"),
    QT_TRANSLATE_NOOP3("Panel", "Factor for widths, measured from the Y axis", "sx tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Scale factor x", "sx name"),
    QT_TRANSLATE_NOOP3(
        "Panel", "Factor for the triangle's width, measured from the Y axis.", "sx description"),
    QT_TRANSLATE_NOOP3("Panel", "y", "sy placeholder"),
    QT_TRANSLATE_NOOP3("Panel", "Factor for heights, measured from the X axis", "sy tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Scale factor y", "sy name"),
    QT_TRANSLATE_NOOP3(
        "Panel", "Factor for the triangle's height, measured from the X axis.", "sy description"),

    QT_TRANSLATE_NOOP3(
        "Panel", "Mirror the triangle about the axis chosen at the left", "cmd_refleksi tooltip"),
    QT_TRANSLATE_NOOP3("Panel",
        "Mirrors the triangle about the axis chosen beside it; with none chosen nothing happens.",
        "cmd_refleksi description"),
    QT_TRANSLATE_NOOP3("Panel", "Mirror about the X axis", "Option1 tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Mirror about the X axis", "Option1 name"),
    QT_TRANSLATE_NOOP3(
        "Panel", "Choose to mirror the triangle about the X axis.", "Option1 description"),
    QT_TRANSLATE_NOOP3("Panel", "Mirror about the Y axis", "Option2 tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Mirror about the Y axis", "Option2 name"),
    QT_TRANSLATE_NOOP3(
        "Panel", "Choose to mirror the triangle about the Y axis.", "Option2 description"),

    QT_TRANSLATE_NOOP3("Panel", "Turn the triangle about the origin by the angle at the left",
        "cmd_rotasi tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Turns the triangle about the origin by the angle beside it.",
        "cmd_rotasi description"),
    QT_TRANSLATE_NOOP3("Panel", "angle", "txt_sudut placeholder"),
    QT_TRANSLATE_NOOP3(
        "Panel", "Angle in degrees; a positive angle turns counter-clockwise", "txt_sudut tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Angle in degrees", "txt_sudut name"),
    QT_TRANSLATE_NOOP3("Panel",
        "Angle to turn the triangle, in degrees. A positive angle turns it counter-clockwise.",
        "txt_sudut description"),

    QT_TRANSLATE_NOOP3(
        "Panel", "Shear the triangle about the origin by the factors x and y", "cmd_shear tooltip"),
    QT_TRANSLATE_NOOP3("Panel",
        "Shears the triangle about the origin by the two factors beside it.",
        "cmd_shear description"),
    QT_TRANSLATE_NOOP3("Panel", "x", "txt_shx placeholder"),
    QT_TRANSLATE_NOOP3("Panel",
        "Each point moves right by this factor times its height above the X axis",
        "txt_shx tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Shear factor x", "txt_shx name"),
    QT_TRANSLATE_NOOP3("Panel",
        "Moves each point right by this factor times its height above the X axis.",
        "txt_shx description"),
    QT_TRANSLATE_NOOP3("Panel", "y", "txt_shy placeholder"),
    QT_TRANSLATE_NOOP3("Panel",
        "Each point moves up by this factor times its distance right of the Y axis",
        "txt_shy tooltip"),
    QT_TRANSLATE_NOOP3("Panel", "Shear factor y", "txt_shy name"),
    QT_TRANSLATE_NOOP3("Panel",
        "Moves each point up by this factor times its distance right of the Y axis.",
        "txt_shy description"),
};

QString translated(const SourceText& text)
{
    return translated("Panel", text);
}

void apply(QWidget& control, const QString& role, const QString& text)
{
    if (role == QLatin1String("placeholder")) {
        if (auto* box = qobject_cast<QLineEdit*>(&control)) box->setPlaceholderText(text);
    } else if (role == QLatin1String("tooltip")) {
        control.setToolTip(text);
    } else if (role == QLatin1String("name")) {
        control.setAccessibleName(text);
    } else if (role == QLatin1String("description")) {
        control.setAccessibleDescription(text);
    }
}

} // namespace

QString panelText(const QString& control, const QString& role)
{
    const QString wanted = control + QLatin1Char(' ') + role;
    for (const SourceText& text : kTexts) {
        if (wanted == QLatin1String(text.disambiguation)) return translated(text);
    }
    return {};
}

void describePanel(QWidget& window)
{
    for (const SourceText& text : kTexts) {
        const QString disambiguation = QString::fromLatin1(text.disambiguation);
        const QString name = disambiguation.section(QLatin1Char(' '), 0, 0);
        const QString role = disambiguation.section(QLatin1Char(' '), 1);
        QWidget* control = name == window.objectName() ? &window : window.findChild<QWidget*>(name);
        Q_ASSERT_X(control, "describePanel", text.disambiguation);
        if (control) apply(*control, role, translated(text));
    }
}

} // namespace rotasi
