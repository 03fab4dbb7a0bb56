#include "session_texts.h"

#include "session/session.h"

#include <QCoreApplication>

namespace rotasi {

void translateSentences(Session& session)
{
    for (std::size_t set = 0; set < kSentenceSets.size(); ++set) {
        const SentenceSet& sentences = kSentenceSets[set];
        for (std::size_t index = 0; index < sentences.sentences.size(); ++index) {
            const Sentence& sentence = sentences.sentences[index];
            session.setSentence(set, index,
                QCoreApplication::translate(sentences.context, sentence.source, sentence.key)
                    .toStdString());
        }
    }
}

} // namespace rotasi
