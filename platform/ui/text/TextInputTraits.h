#pragma once

#include <QString>

namespace parvelo::ui {

enum class KeyboardType {
    standard,
    asciiCapable,
    numberPad,
    decimalPad,
    phonePad,
    numbersAndPunctuation,
    emailAddress
};
enum class ReturnKeyType { standard, done, next, go, search };
enum class Autocapitalization { none, words, sentences, allCharacters };

/// What a text input asks of the keyboard.
struct TextInputTraits {
    KeyboardType keyboardType = KeyboardType::standard;
    ReturnKeyType returnKeyType = ReturnKeyType::standard;
    /// Hints for an on-screen keyboard; a physical one types what is pressed.
    Autocapitalization autocapitalization = Autocapitalization::none;
    bool autocorrection = false;
    /// Shows bullets and lets nothing be copied out.
    bool isSecureTextEntry = false;

    bool operator==(const TextInputTraits&) const = default;
};

/// Whether a keyboard of that type has keys for all of `text`: a physical keyboard types no more than a pad could.
[[nodiscard]] bool canType(KeyboardType type, const QString& text);

[[nodiscard]] Qt::InputMethodHints inputMethodHints(const TextInputTraits& traits);
[[nodiscard]] Qt::EnterKeyType enterKeyType(ReturnKeyType type);

} // namespace parvelo::ui
