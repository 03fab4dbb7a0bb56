#pragma once

// Marks a sentence of a core table for Qt's lupdate, which reads the marks in the sources
// themselves, and makes it a Sentence {source, key}. Included only by the core's tables,
// which never include Qt, whose own macro of the same name expands alike.
#ifndef QT_TRANSLATE_NOOP3
// clang-format off
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
// clang-format on
#endif
