#include "more_texts.h"

#include "form/more_design.h"

#include <QCoreApplication>

namespace rotasi {

QString moreText(std::string_view key)
{
    for (const Sentence& text : kMorePanelTexts.sentences) {
        if (key == text.key)
            return QCoreApplication::translate(kMorePanelTexts.context, text.source, text.key);
    }
    return {};
}

} // namespace rotasi
