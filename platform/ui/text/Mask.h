#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace parvelo::ui {

/// A text and the caret's place in it.
struct CaretString {
    QString text;
    int caret = 0;

    bool operator==(const CaretString&) const = default;
};

struct MaskResult {
    CaretString formatted;
    /// The characters in the slots, without the literals.
    QString extractedValue;
    /// How well the text fitted: +1 for each character kept, -1 for each one dropped or inserted.
    int affinity = 0;
    /// Every mandatory slot is filled.
    bool isComplete = false;
};

/// A compiled format such as "[0000] [0000]". Square brackets enclose slots: "0" is a digit, "A" a letter and "_"
/// either; "9", "a" and "-" are the same but optional. Everything outside brackets is shown literally.
class Mask {
public:
    /// None for unbalanced brackets or an unknown slot.
    [[nodiscard]] static std::optional<Mask> compile(const QString& format);
    /// For formats written in the code: one that does not compile is a programming error.
    [[nodiscard]] static Mask of(const QString& format);

    [[nodiscard]] const QString& format() const { return m_format; }

    /// Puts the text into the mask's shape. `autocomplete` appends the literals that follow, if the caret is at the
    /// end.
    [[nodiscard]] MaskResult apply(const CaretString& input, bool autocomplete = false) const;

private:
    struct Element {
        enum class Kind { literal, digit, letter, letterOrDigit };

        Kind kind = Kind::literal;
        QChar literal;
        bool isOptional = false;

        [[nodiscard]] static std::optional<Element> slot(QChar symbol);
        [[nodiscard]] bool isLiteral() const { return kind == Kind::literal; }
        [[nodiscard]] bool canBePassed() const { return isLiteral() || isOptional; }
        [[nodiscard]] bool accepts(QChar character) const;
    };

    Mask() = default;

    /// Places a character in the first of the remaining elements that takes it, or drops it.
    static void consume(QChar character, std::span<const Element>& rest, MaskResult& result);

    QString m_format;
    std::vector<Element> m_elements;
};

} // namespace parvelo::ui
