#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace rotasi {

// A sentence the core fills in and a front end shows in the user's language: its English
// source and the key that both front ends look its translation up by (the translation's
// disambiguation in translations/*.ts).
struct Sentence {
    const char* source;
    const char* key;
};

// The sentences of one part of the core, under one translation context, in the order the
// core reads them. Each set is declared once, beside the code that fills it in; the window
// translates it from there, and the page receives it through the form's JSON.
struct SentenceSet {
    const char* name; // the set's name in the form's JSON
    const char* context;
    std::span<const Sentence> sentences;
};

// One set's texts in the user's language, by the set's own names (an enum whose last
// member is Count), the English sources until a front end hands over its translations.
template <typename Name> class Sentences {
public:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Name::Count);

    explicit Sentences(const SentenceSet& set)
    {
        for (std::size_t i = 0; i < kCount && i < set.sentences.size(); ++i)
            texts_[i] = set.sentences[i].source;
    }

    // The texts in the set's order, as a test or a tool gives them.
    Sentences(std::initializer_list<std::string_view> texts)
    {
        std::size_t i = 0;
        for (const std::string_view text : texts)
            if (i < kCount) texts_[i++] = text;
    }

    std::string_view operator[](Name name) const { return texts_[static_cast<std::size_t>(name)]; }
    // Takes the text of sentence `index` of the set; an index past its end is ignored.
    void set(std::size_t index, std::string text)
    {
        if (index < kCount) texts_[index] = std::move(text);
    }

private:
    std::array<std::string, kCount> texts_;
};

} // namespace rotasi
