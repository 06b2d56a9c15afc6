#pragma once

namespace parvelo::ui {

/// A stretch of text in UTF-16 code units.
struct TextRange {
    int location = 0;
    int length = 0;

    /// The range between two positions given in either order.
    static constexpr TextRange between(int one, int other)
    {
        return one < other ? TextRange{one, other - one} : TextRange{other, one - other};
    }

    [[nodiscard]] constexpr int end() const { return location + length; }
    [[nodiscard]] constexpr bool isEmpty() const { return length == 0; }
    [[nodiscard]] constexpr bool contains(int position) const { return position >= location && position < end(); }

    bool operator==(const TextRange&) const = default;
};

} // namespace parvelo::ui
