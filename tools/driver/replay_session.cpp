#include "replay_session.h"

#include "record/log_text.h"
#include "runtime/number_text.h"
#include "ui/hint_bubble.h"
#include "ui/log/step_log.h"
#include "ui/log/step_model.h"
#include "ui/log/typeset_line.h"
#include "ui/overview/overview_window.h"
#include "ui/qr/qr_view.h"
#include "ui/rotasi.h"
#include "ui/scene_view.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

namespace rotasi {

namespace {

std::optional<int> pixelsOfTwips(const QString& twips)
{
    bool ok = false;
    const int value = twips.toInt(&ok);
    if (!ok) return std::nullopt;
    return value / kTwipsPerPixel;
}

// A pointer stands on whole pixels: a point between two is a mistake in the script,
// not something to round away.
std::optional<int> wholePixelsOfTwips(const QString& twips)
{
    bool ok = false;
    const int value = twips.toInt(&ok);
    if (!ok || value % kTwipsPerPixel != 0) return std::nullopt;
    return value / kTwipsPerPixel;
}

} // namespace

ReplaySession::ReplaySession(Rotasi& window, std::ostream& out)
    : window_(window)
    , out_(out)
    , driver_(window)
{
    window_.setFailureReporter([this](const QString&, const Failure& failure) {
        lastFailure_ = std::make_pair(failure.kind(), failure.box());
    });
}

std::optional<QString> ReplaySession::run(const QString& line)
{
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) return std::nullopt;

    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString command = line.left(blank);
    const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
    const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    if (command == QLatin1String("type")) {
        const qsizetype nameEnd = rest.indexOf(QLatin1Char(' '));
        return type(rest.left(nameEnd), nameEnd < 0 ? QString() : rest.mid(nameEnd + 1));
    }
    if (command == QLatin1String("select") && words.size() == 1) return select(words[0]);
    if (command == QLatin1String("click") && words.size() == 1) return click(words[0]);
    if (command == QLatin1String("key") && words.size() == 1) return key(words[0]);
    if (command == QLatin1String("move") && words.size() == 2) return move(words[0], words[1]);
    if (command == QLatin1String("resize") && words.size() == 2) return resize(words[0], words[1]);
    if (command == QLatin1String("grab") && !rest.isEmpty()) return grab(rest);
    if (command == QLatin1String("hint") && words.size() == 1) return hint(words[0]);
    if (command == QLatin1String("overview") && !rest.isEmpty()) return overview(rest);
    if (command == QLatin1String("link") && words.size() == 1) return link(words[0]);
    if (command == QLatin1String("qr") && !rest.isEmpty()) return qr(rest);
    if (command == QLatin1String("page") && words.size() == 1) return page(words[0]);
    if (command == QLatin1String("dump") && words.isEmpty()) {
        dump();
        return std::nullopt;
    }
    if (command == QLatin1String("steps") && words.isEmpty()) {
        steps();
        return std::nullopt;
    }
    if (command == QLatin1String("verdict") && words.isEmpty()) {
        printLine("verdict", window_.verdictLine());
        return std::nullopt;
    }
    if (command == QLatin1String("task") && words.isEmpty()) {
        printLine("task", window_.taskLine());
        return std::nullopt;
    }
    if ((command == QLatin1String("undo") || command == QLatin1String("redo")) && words.isEmpty()) {
        undoKey(command == QLatin1String("redo"));
        return std::nullopt;
    }
    return QStringLiteral("unknown command: %1").arg(line);
}

std::optional<QString> ReplaySession::type(const QString& name, const QString& text)
{
    if (!WindowDriver::isTextBox(name)) return QStringLiteral("no text box named '%1'").arg(name);
    driver_.type(name, text);
    return std::nullopt;
}

std::optional<QString> ReplaySession::select(const QString& name)
{
    if (!WindowDriver::isOptionButton(name))
        return QStringLiteral("no option button named '%1'").arg(name);
    driver_.click(name);
    return std::nullopt;
}

std::optional<QString> ReplaySession::click(const QString& name)
{
    if (!WindowDriver::isCommandButton(name))
        return QStringLiteral("no command button named '%1'").arg(name);
    driver_.click(name);
    return std::nullopt;
}

std::optional<QString> ReplaySession::key(const QString& name)
{
    static const QHash<QString, Qt::Key> keys { { "Tab", Qt::Key_Tab }, { "Space", Qt::Key_Space },
        { "Return", Qt::Key_Return } };
    if (!keys.contains(name)) return QStringLiteral("no key named '%1'").arg(name);
    driver_.key(keys.value(name));
    return std::nullopt;
}

std::optional<QString> ReplaySession::move(const QString& x, const QString& y)
{
    const auto px = wholePixelsOfTwips(x);
    const auto py = wholePixelsOfTwips(y);
    if (!px || !py)
        return QStringLiteral("move needs two whole numbers of twips, each a multiple of %1 "
                              "(one pixel): %2 %3")
            .arg(kTwipsPerPixel)
            .arg(x, y);
    driver_.move(QPoint(*px, *py));
    return std::nullopt;
}

std::optional<QString> ReplaySession::resize(const QString& width, const QString& height)
{
    const auto pw = pixelsOfTwips(width);
    const auto ph = pixelsOfTwips(height);
    if (!pw || !ph || *pw < 1 || *ph < 1)
        return QStringLiteral("resize needs two positive whole numbers of twips");
    window_.resize(*pw, *ph);
    QCoreApplication::processEvents();
    return std::nullopt;
}

std::optional<QString> ReplaySession::grab(const QString& file)
{
    if (!window_.grab().save(file, "PNG")) return QStringLiteral("could not write '%1'").arg(file);
    return std::nullopt;
}

std::optional<QString> ReplaySession::hint(const QString& box)
{
    if (!WindowDriver::isTextBox(box)) return QStringLiteral("no text box named '%1'").arg(box);
    const auto* bubble = window_.findChild<const HintBubble*>(HintBubble::nameFor(box));
    out_ << "hint " << box.toStdString() << ' '
         << (bubble && bubble->isVisible() ? bubble->text().toStdString() : "none") << '\n';
    out_.flush();
    return std::nullopt;
}

std::optional<QString> ReplaySession::overview(const QString& file)
{
    window_.showOverview({ file });
    const OverviewWindow& shown = *window_.overviewWindow();
    // A read is bounded: even 20 MB take a few seconds.
    if (!QTest::qWaitFor([&] { return !shown.isReading(); }, 120000))
        return QStringLiteral("the overview of '%1' was not read").arg(file);
    for (const OverviewTask& task : shown.overview().tasks) {
        out_ << "task " << task.target << '\n';
        for (const OverviewRow& row : task.rows)
            out_ << "row " << row.name << " | " << row.latest.steps << " | " << row.latest.verdict
                 << '\n';
    }
    out_.flush();
    return std::nullopt;
}

std::optional<QString> ReplaySession::link(const QString& kind)
{
    const bool steps = kind == QLatin1String("steps");
    if (!steps && kind != QLatin1String("task"))
        return QStringLiteral("link needs 'task' or 'steps': %1").arg(kind);
    window_.showSteps();
    const StepLog& log = *window_.stepLog();
    QTest::mouseClick(log.findChild<QPushButton*>(steps ? QStringLiteral("steps_send_steps")
                                                        : QStringLiteral("steps_make_task")),
        Qt::LeftButton);
    const auto* field = log.findChild<const QLineEdit*>(QStringLiteral("steps_link"));
    const QString made = field->isVisible() ? field->text() : QString();
    printLine("link", made.mid(made.indexOf(QLatin1Char('?')) + 1));
    return std::nullopt;
}

std::optional<QString> ReplaySession::qr(const QString& file)
{
    const StepLog* log = window_.stepLog();
    auto* code = log ? log->findChild<QrView*>(QStringLiteral("steps_qr_code")) : nullptr;
    // The log lays the code out with the next round of events.
    QCoreApplication::processEvents();
    if (!code || !code->isVisible() || !code->code())
        return QStringLiteral("no QR code is shown: make a link with a page address first");
    if (!code->grab().save(file, "PNG")) return QStringLiteral("could not write '%1'").arg(file);
    return std::nullopt;
}

std::optional<QString> ReplaySession::page(const QString& address)
{
    if (!window_.links().setPageAddress(address))
        return QStringLiteral("not a whole page address: %1").arg(address);
    return std::nullopt;
}

void ReplaySession::dump()
{
    for (int number = 1; number <= 5; ++number) {
        const Line& line = window_.scene().line(number);
        out_ << "Line" << number << ' ' << numberText(line.x1) << ' ' << numberText(line.y1) << ' '
             << numberText(line.x2) << ' ' << numberText(line.y2) << '\n';
    }
    dumpGuide();
    out_ << "caption " << window_.windowTitle().toStdString() << '\n';
    const QWidget* focused = driver_.front().focusWidget();
    out_ << "focus " << (focused ? focused->objectName().toStdString() : "none") << '\n';
    out_ << "failure ";
    if (!lastFailure_)
        out_ << "none";
    else if (lastFailure_->second.empty())
        out_ << kindName(lastFailure_->first);
    else
        out_ << kindName(lastFailure_->first) << ' ' << lastFailure_->second;
    out_ << '\n';
    out_.flush();
    lastFailure_.reset();
}

// The guide as the drawing shows it, in window twips; nothing without one.
void ReplaySession::dumpGuide()
{
    const auto* view = window_.findChild<const SceneView*>(QStringLiteral("scene"));
    if (!view || !view->guide()) return;
    const Guide& guide = *view->guide();
    if (guide.line) {
        out_ << "guide line " << numberText(guide.line->x1) << ' ' << numberText(guide.line->y1)
             << ' ' << numberText(guide.line->x2) << ' ' << numberText(guide.line->y2) << '\n';
    }
    if (guide.centre)
        out_ << "guide centre " << numberText(guide.centre->x) << ' ' << numberText(guide.centre->y)
             << '\n';
}

// The log as its table shows it: the open log's own model and composition line, or, with
// the log not yet opened, a model of the same kind over the window's session. Read as
// shown, true minus signs and no-break spaces given back in ASCII.
void ReplaySession::steps()
{
    const StepLog* log = window_.stepLog();
    const auto* table = log ? log->findChild<QTableView*>(QStringLiteral("steps_table")) : nullptr;
    std::optional<StepModel> unopened;
    if (!table) unopened.emplace(window_.session(), nullptr);
    const QAbstractItemModel& model = table ? *table->model() : *unopened;
    const auto cell = [&](int row, StepColumn column) {
        const QModelIndex index = model.index(row, static_cast<int>(column));
        return plainText(index.data(StepModel::ShownRole).toString().toStdString());
    };
    for (int row = 0; row < model.rowCount(); ++row) {
        out_ << "step " << cell(row, StepColumn::Number) << " | "
             << cell(row, StepColumn::Operation) << " | " << cell(row, StepColumn::Map) << " | "
             << cell(row, StepColumn::CornerA) << ' ' << cell(row, StepColumn::CornerB) << ' '
             << cell(row, StepColumn::CornerC) << '\n';
    }
    const auto* composition
        = log ? log->findChild<TypesetLine*>(QStringLiteral("steps_composition")) : nullptr;
    out_ << "composition "
         << (composition ? plainText(composition->shownText().toStdString())
                         : window_.session().compositionLine())
         << '\n';
    out_.flush();
}

void ReplaySession::undoKey(bool redo)
{
    QTest::keyClick(
        &window_, Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

void ReplaySession::open(const QString& query)
{
    window_.openLink(query);
}

void ReplaySession::printLine(const char* name, const QString& text)
{
    out_ << name << ' ' << (text.isEmpty() ? std::string("none") : text.toStdString()) << '\n';
    out_.flush();
}

} // namespace rotasi
