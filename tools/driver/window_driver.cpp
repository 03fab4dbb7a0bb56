#include "window_driver.h"

#include "form/design.h"
#include "pointer.h"
#include "ui/rotasi.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QtTest/QTest>

namespace rotasi {

namespace {

// The designed control of this name, if there is one.
const Control* designed(const QString& name)
{
    for (const Control& control : designControls()) {
        if (name == QLatin1String(control.name)) return &control;
    }
    return nullptr;
}

} // namespace

WindowDriver::WindowDriver(Rotasi& window)
    : window_(window)
{
}

bool WindowDriver::isTextBox(const QString& name)
{
    const Control* control = designed(name);
    return control && control->box;
}

bool WindowDriver::isCommandButton(const QString& name)
{
    const Control* control = designed(name);
    return control && control->command;
}

bool WindowDriver::isOptionButton(const QString& name)
{
    const Control* control = designed(name);
    return control && control->option;
}

QWidget* WindowDriver::control(const QString& name) const
{
    QWidget* found = window_.findChild<QWidget*>(name);
    Q_ASSERT_X(found, "WindowDriver", qPrintable(name));
    return found;
}

void WindowDriver::clearBox(QWidget* box)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

void WindowDriver::type(const QString& box, const QString& text)
{
    QWidget* edit = control(box);
    clearBox(edit);
    // One key press per user-perceived character, as a keyboard or an input method
    // delivers it: printable ASCII through its own key, anything else (other scripts'
    // digits, accented letters, direction marks, surrogate pairs) as the key event's text.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end >= 0;
         start = end, end = graphemes.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        const char16_t first = character.front().unicode();
        if (character.size() == 1 && first >= u' ' && first <= u'~')
            QTest::keyClick(edit, static_cast<char>(first));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void WindowDriver::paste(const QString& box, const QString& text)
{
    QWidget* edit = control(box);
    clearBox(edit);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void WindowDriver::click(const QString& button)
{
    QTest::mouseClick(control(button), Qt::LeftButton);
}

void WindowDriver::key(int key)
{
    QWidget* target = window_.focusWidget() ? window_.focusWidget() : &window_;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

void WindowDriver::move(QPoint clientPoint)
{
    movePointer(&window_, clientPoint);
}

} // namespace rotasi
