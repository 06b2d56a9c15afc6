#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/TextRange.h"

#include <QFont>
#include <QString>
#include <optional>
#include <vector>

namespace parvelo::ui {

/// How a stretch of text differs from the view's own font and colour.
struct TextAttributes {
    std::optional<QFont> font;
    std::optional<Color> color;
    bool underline = false;
    /// Makes the stretch tappable; the value is handed to `Label::onLinkTap`.
    std::optional<QString> link;

    bool operator==(const TextAttributes&) const = default;
};

/// Plain text with attributes over ranges of it; where ranges overlap, the later one wins.
struct AttributedText {
    struct Run {
        TextRange range;
        TextAttributes attributes;

        bool operator==(const Run&) const = default;
    };

    QString text;
    std::vector<Run> runs;

    AttributedText& append(const QString& piece, const TextAttributes& attributes = {});
    /// Gives the first occurrence of `piece` the attributes; does nothing when there is none.
    AttributedText& highlight(const QString& piece, const TextAttributes& attributes);

    bool operator==(const AttributedText&) const = default;
};

} // namespace parvelo::ui
