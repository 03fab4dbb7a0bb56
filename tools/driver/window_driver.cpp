#include "window_driver.h"

#include "form/design.h"
#include "form/more_design.h"
#include "pointer.h"
#include "ui/more/more_panel.h"
#include "ui/rotasi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QtTest/QTest>

namespace rotasi {

namespace {

const Control* named(std::span<const Control> controls, const QString& name)
{
    for (const Control& control : controls) {
        if (name == QLatin1String(control.name)) return &control;
    }
    return nullptr;
}

// The control of this name, designed or of the second panel, if there is one.
const Control* designed(const QString& name)
{
    const Control* control = named(designControls(), name);
    return control ? control : named(morePanelControls(), name);
}

bool onMorePanel(const QString& name)
{
    return named(morePanelControls(), name) != nullptr;
}

} // namespace

WindowDriver::WindowDriver(Rotasi& window)
    : window_(window)
    , front_(&window)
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

// As a person would: F3 to the main window's focused control, which passes it on.
void WindowDriver::openMorePanel() const
{
    MorePanel* panel = window_.morePanel();
    if (panel && panel->isVisible()) return;
    QTest::keyClick(window_.focusWidget() ? window_.focusWidget() : &window_, Qt::Key_F3);
    panel = window_.morePanel();
    Q_ASSERT(panel);
    if (panel) (void)QTest::qWaitForWindowExposed(panel);
}

QWidget* WindowDriver::control(const QString& name)
{
    if (onMorePanel(name)) openMorePanel();
    QWidget* found = window_.findChild<QWidget*>(name);
    Q_ASSERT_X(found, "WindowDriver", qPrintable(name));
    if (!found) return found;
    front_ = found->window();
    // A click on another window makes it the active one, as the window manager does: the
    // keys that follow, Tab's way through a group of option buttons among them, go by it.
    if (QApplication::activeWindow() != front_) {
        front_->activateWindow();
        // Not qWaitForWindowActive: a window counts as active for it while a window of its
        // own (the second panel) is the active one.
        (void)QTest::qWaitFor([this] { return QApplication::activeWindow() == front_; }, 1000);
    }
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

    QWidget* target = front_->focusWidget() ? front_->focusWidget() : front_;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

void WindowDriver::move(QPoint clientPoint)
{
    movePointer(&window_, clientPoint);
}

} // namespace rotasi
