#pragma once
// What a topic's HTML costs the viewer to lay out: how many elements it
// holds and how deep they nest. It is read with the rules of Qt's own HTML
// reader (every '<' opens a tag; <p> and <li> close one of their kind; a
// table cell closes what stands between it and its row...), so what it
// finds is never less than what the viewer would build: where the reader
// could decide either way, it counts the deeper case.

#include <QStringView>
#include <optional>

namespace tavrimo {

struct MarkupProblem {
    enum class Kind { TooManyElements, NestedTooDeep, TablesNestedTooDeep };
    Kind kind;
    qsizetype offset;  // where the tag that goes past the limit starts
};

std::optional<MarkupProblem> CheckTopicMarkup(QStringView body);

}  // namespace tavrimo
