#include "step_texts.h"

#include "source_text.h"

namespace rotasi {

namespace {

// In StepPatterns' order. The notation is the one Indonesian textbooks use.
constexpr SourceText kPatterns[] = {
    QT_TRANSLATE_NOOP3("Steps", "Start", "start"),
    //: Translation by %1 twips right and %2 twips up.
    QT_TRANSLATE_NOOP3("Steps", "T(%1, %2)", "translation"),
    //: Dilation about the origin O by the factor %1.
    QT_TRANSLATE_NOOP3("Steps", "D[O, %1]", "dilation"),
    //: Scaling about the origin O by %1 across and %2 up.
    QT_TRANSLATE_NOOP3("Steps", "S[O, %1, %2]", "scaling"),
    QT_TRANSLATE_NOOP3("Steps", "Reflection in the X axis", "reflection in X"),
    QT_TRANSLATE_NOOP3("Steps", "Reflection in the Y axis", "reflection in Y"),
    QT_TRANSLATE_NOOP3("Steps", "Reflection with no axis chosen", "reflection, no axis"),
    //: Rotation about the origin O by %1 degrees.
    QT_TRANSLATE_NOOP3("Steps", "R[O, %1°]", "rotation"),
    //: Shear by the factors shx = %1 and shy = %2.
    QT_TRANSLATE_NOOP3("Steps", "Shear (%1, %2)", "shear"),
    //: "resset" is the reset button's caption; keep it as it is.
    QT_TRANSLATE_NOOP3("Steps", "resset: back to the start", "reset"),
    //: The composition of the steps: %1 the matrix M, %2 the vector v, %3 a distance in twips.
    QT_TRANSLATE_NOOP3("Steps",
        "Composition: M = %1, v = %2. The drawing is at most %3 twips from it.", "composition"),
};
static_assert(std::size(kPatterns) == kStepPatternCount);

} // namespace

StepTexts::StepTexts()
{
    for (std::size_t i = 0; i < kStepPatternCount; ++i)
        texts_[i] = translated("Steps", kPatterns[i]).toStdString();
    patterns_ = { texts_[0], texts_[1], texts_[2], texts_[3], texts_[4], texts_[5], texts_[6],
        texts_[7], texts_[8], texts_[9], texts_[10] };
}

QString StepTexts::title()
{
    //: The title of the log of steps, and its menu item.
    return QCoreApplication::translate("Steps", "Steps", "title");
}

QStringList StepTexts::headers()
{
    return { QCoreApplication::translate("Steps", "Step", "step column"),
        QCoreApplication::translate("Steps", "Operation", "operation column"),
        QCoreApplication::translate("Steps", "Matrix", "matrix column"),
        QCoreApplication::translate("Steps", "A′", "corner A column"),
        QCoreApplication::translate("Steps", "B′", "corner B column"),
        QCoreApplication::translate("Steps", "C′", "corner C column") };
}

QString StepTexts::undo()
{
    return QCoreApplication::translate("Steps", "Undo", "undo");
}

QString StepTexts::redo()
{
    return QCoreApplication::translate("Steps", "Redo", "redo");
}

} // namespace rotasi
