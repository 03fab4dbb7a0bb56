#include "messages.h"

#include "panel_texts.h"
#include "runtime/failure.h"
#include "runtime/failure_message.h"
#include "runtime/hint_message.h"
#include "source_text.h"

#include <QCoreApplication>
#include <string>

namespace rotasi {

namespace {

// The cause of a failure in plain words, disambiguated by the kind's short name.
constexpr SourceText kCauses[] = {
    QT_TRANSLATE_NOOP3("Failure", "a number is too large", "overflow"),
    QT_TRANSLATE_NOOP3("Failure", "a calculation has no valid result", "invalid"),
    QT_TRANSLATE_NOOP3("Failure", "a division by zero", "division-by-zero"),
};

QString causeText(FailureKind kind)
{
    for (const SourceText& cause : kCauses) {
        if (qstrcmp(cause.disambiguation, kindName(kind)) == 0) return translated("Failure", cause);
    }
    return QString::fromUtf8(kindName(kind));
}

} // namespace

QString failureText(const QString& operation, const Failure& failure)
{
    //: %1 is the operation's button caption, %2 the cause.
    const QString plain = QCoreApplication::translate(
        "Failure", "%1 could not be done: %2. The triangle was not changed.", "message");
    //: %1 is the operation's button caption, %2 the box's placeholder, %3 the cause.
    const QString withBox = QCoreApplication::translate("Failure",
        "%1 could not be done with the number in box “%2”: %3. The triangle was not "
        "changed.",
        "message with box");
    const QString box = failure.box().empty()
        ? QString()
        : panelText(QString::fromStdString(failure.box()), QStringLiteral("placeholder"));
    return QString::fromStdString(failureMessage({ plain.toStdString(), withBox.toStdString() },
        operation.toStdString(), box.toStdString(), causeText(failure.kind()).toStdString()));
}

QString failureTitle(const QString& operation)
{
    //: %1 is the operation's button caption.
    return QCoreApplication::translate("Failure", "%1 could not be done", "title").arg(operation);
}

QString readOutName()
{
    return QCoreApplication::translate("Failure", "Pointer read-out", "read-out");
}

QString hintText(const QString& boxText)
{
    //: %1 is the number as read, %2 the number as typed with a decimal comma, %3 the same
    //: number with a decimal point.
    const QString decimalComma
        = QCoreApplication::translate("Hint", "Read as %1. To mean %2, type %3.", "decimal comma");
    //: %1 is the number as read, %2 what follows it in the box.
    const QString trailing
        = QCoreApplication::translate("Hint", "Read as %1; “%2” is ignored.", "trailing text");
    const QString noNumber = QCoreApplication::translate(
        "Hint", "Read as 0: the text does not begin with a number.", "no number");
    //: %1 is a number found further on in the box, or the value of a fraction sign.
    const QString noNumberMeant = QCoreApplication::translate("Hint",
        "Read as 0: the text does not begin with a number. Type just the number, such as %1.",
        "no number, one further on");
    const std::string patterns[] = { decimalComma.toStdString(), trailing.toStdString(),
        noNumber.toStdString(), noNumberMeant.toStdString() };
    return QString::fromStdString(
        boxHint({ patterns[0], patterns[1], patterns[2], patterns[3] }, boxText.toStdString()));
}

} // namespace rotasi
