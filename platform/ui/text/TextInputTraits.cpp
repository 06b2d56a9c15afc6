/*
 * Maps a text input's traits to Qt's input method hints and Enter key types, and tells which text
 * a pad keyboard type lets through. The mappings hold no state. The hints only advise an input
 * method, whereas `canType` gives a plain yes or no.
 */
#include "platform/ui/text/TextInputTraits.h"

#include "platform/core/text/Digits.h"

#include <algorithm>

namespace parvelo::ui {

namespace {

bool hasOnlyDigitsOr(QStringView extraKeys, const QString& text)
{
    // Empty text passes, as `all_of` holds for no characters, so a deletion is typable under every
    // type.
    return std::ranges::all_of(text, [=](QChar key) { return isAsciiDigit(key) || extraKeys.contains(key); });
}

Qt::InputMethodHints hintsFor(KeyboardType type)
{
    switch (type) {
    case KeyboardType::asciiCapable: return Qt::ImhPreferLatin;
    case KeyboardType::numberPad: return Qt::ImhDigitsOnly;
    case KeyboardType::decimalPad: return Qt::ImhFormattedNumbersOnly;
    case KeyboardType::phonePad: return Qt::ImhDialableCharactersOnly;
    case KeyboardType::numbersAndPunctuation: return Qt::ImhPreferNumbers;
    case KeyboardType::emailAddress: return Qt::ImhEmailCharactersOnly;
    case KeyboardType::standard: break;
    }
    return Qt::ImhNone;
}

} // namespace

bool canType(KeyboardType type, const QString& text)
{
    switch (type) {
    case KeyboardType::numberPad: return hasOnlyDigitsOr(u"", text);
    // Characters are judged singly, not as a number: "1,5" passes, and so does "1.2.3", but "-1"
    // does not.
    case KeyboardType::decimalPad: return hasOnlyDigitsOr(u".,", text);
    case KeyboardType::phonePad: return hasOnlyDigitsOr(u"+*#", text);
    default: return true;
    }
}

Qt::InputMethodHints inputMethodHints(const TextInputTraits& traits)
{
    Qt::InputMethodHints hints = hintsFor(traits.keyboardType);
    // `words` and `sentences` set neither capitalization flag.
    hints.setFlag(Qt::ImhNoAutoUppercase, traits.autocapitalization == Autocapitalization::none);
    hints.setFlag(Qt::ImhPreferUppercase, traits.autocapitalization == Autocapitalization::allCharacters);
    // Secure entry turns prediction off even when autocorrection is on.
    hints.setFlag(Qt::ImhNoPredictiveText, !traits.autocorrection || traits.isSecureTextEntry);
    hints.setFlag(Qt::ImhHiddenText, traits.isSecureTextEntry);
    hints.setFlag(Qt::ImhSensitiveData, traits.isSecureTextEntry);
    return hints;
}

Qt::EnterKeyType enterKeyType(ReturnKeyType type)
{
    switch (type) {
    case ReturnKeyType::done: return Qt::EnterKeyDone;
    case ReturnKeyType::next: return Qt::EnterKeyNext;
    case ReturnKeyType::go: return Qt::EnterKeyGo;
    case ReturnKeyType::search: return Qt::EnterKeySearch;
    case ReturnKeyType::standard: break;
    }
    return Qt::EnterKeyDefault;
}

} // namespace parvelo::ui
