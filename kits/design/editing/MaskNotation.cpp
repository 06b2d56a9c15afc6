#include "kits/design/editing/MaskNotation.h"

#include "platform/core/text/Digits.h"

#include <algorithm>

namespace parvelo::design {

namespace mask_notation {

namespace {

constexpr char16_t digitPlaceholder = u'_';
constexpr char16_t letterPlaceholder = u'#';
constexpr char16_t anyPlaceholder = u'?';
constexpr char16_t hiddenDigit = u'*';

bool hasAt(const QString& text, qsizetype position, QChar character)
{
    return position < text.size() && text[position] == character;
}

} // namespace

bool isPlaceholder(QChar maskCharacter)
{
    return maskCharacter == digitPlaceholder || maskCharacter == letterPlaceholder || maskCharacter == anyPlaceholder;
}

bool fits(QChar character, QChar maskCharacter)
{
    switch (maskCharacter.unicode()) {
    case digitPlaceholder: return isAsciiDigit(character) || character == hiddenDigit;
    case letterPlaceholder: return character.isLetter() || character.isMark();
    case anyPlaceholder: return true;
    default: return character == maskCharacter;
    }
}

int placeholderCount(const QString& mask)
{
    return static_cast<int>(std::ranges::count_if(mask, isPlaceholder));
}

QString maskedText(const QString& raw, const QString& mask, Ending ending, const QString& previousText)
{
    if (mask.isEmpty()) {
        return raw;
    }
    QString result;
    qsizetype next = 0;
    for (qsizetype position = 0; position < mask.size(); ++position) {
        const QChar slot = mask[position];
        const bool isExhausted = next == raw.size();
        if (isExhausted && ending == Ending::afterLastCharacter) {
            break;
        }
        if (!isPlaceholder(slot)) {
            result += slot;
            if (!hasAt(previousText, position, slot) && hasAt(raw, next, slot)) {
                ++next;
            }
        } else if (!isExhausted && fits(raw[next], slot)) {
            result += raw[next++];
        } else {
            break;
        }
    }
    return result;
}

QString rawText(const QString& text, const QString& mask)
{
    if (mask.isEmpty()) {
        return text;
    }
    QString result;
    for (qsizetype position = 0; position < std::min(text.size(), mask.size()); ++position) {
        if (isPlaceholder(mask[position]) && fits(text[position], mask[position])) {
            result += text[position];
        }
    }
    return result;
}

ui::TextRange rawRange(ui::TextRange range, const QString& mask)
{
    const int end = placeholderCount(mask.left(range.end()));
    const int covered = placeholderCount(mask.mid(range.location, range.length));
    const int length = covered > 0 ? covered : std::min(range.length, end);
    return {end - length, length};
}

} // namespace mask_notation

} // namespace parvelo::design
