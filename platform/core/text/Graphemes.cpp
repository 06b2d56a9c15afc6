#include "platform/core/text/Graphemes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace parvelo {

namespace {

bool isHalfOfFlag(QStringView character)
{
    return character.size() == 2 && character >= QStringView(u"\U0001F1E6") && character <= QStringView(u"\U0001F1FF");
}

/// Adds the characters at the start of `text`, until there are `most`, and returns their length. Qt 6.4 splits a
/// flag that follows an emoji, so this stops before such a half, for the search to begin afresh there.
qsizetype appendGraphemes(QStringView text, QStringList& characters, qsizetype most)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (characters.size() < most && finder.toNextBoundary() > start) {
        const QStringView character = text.sliced(start, finder.position() - start);
        if (start > 0 && isHalfOfFlag(character)) {
            return start;
        }
        characters.append(character.toString());
        start = finder.position();
    }
    return characters.size() < most ? text.size() : start;
}

QStringList firstGraphemes(QStringView text, qsizetype most)
{
    QStringList characters;
    for (QStringView rest = text; !rest.isEmpty() && characters.size() < most;) {
        rest = rest.sliced(appendGraphemes(rest, characters, most));
    }
    return characters;
}

/// At most the first `size` code units of the text, less the first half of a pair of surrogates that the end would
/// split. A boundary depends only on the code points that meet at it and on what comes before them, so each one within
/// such a prefix is the text's own: a prefix of a text holds no more characters than the text, and none larger.
QStringView wholeCharactersOf(const QString& text, qsizetype size)
{
    if (size >= text.size()) {
        return text;
    }
    return QStringView(text).first(text[size - 1].isHighSurrogate() && text[size].isLowSurrogate() ? size - 1 : size);
}

} // namespace

QStringList graphemes(const QString& text)
{
    return firstGraphemes(text, text.size());
}

bool hasMoreGraphemesThan(const QString& text, int count)
{
    if (text.size() <= count) {
        return false;
    }
    // A prefix that holds more characters than `count` settles it, and only one that does not is lengthened.
    const qsizetype most = qsizetype{count} + 1;
    for (qsizetype window = 4 * most;; window *= 2) {
        const QStringView prefix = wholeCharactersOf(text, window);
        if (firstGraphemes(prefix, most).size() == most) {
            return true;
        }
        if (prefix.size() == text.size()) {
            return false;
        }
    }
}

bool hasMoreOrLargerGraphemesThan(const QString& text, int count, qsizetype maxSize)
{
    const qsizetype most = qsizetype{count} + 1;
    // `count` characters of at most `maxSize` code units end before this, so a prefix this long that is not the whole
    // text holds one character more or a larger one.
    const QStringView prefix = wholeCharactersOf(text, most * maxSize + 1);
    const QStringList characters = firstGraphemes(prefix, most);
    return characters.size() == most
           || std::ranges::any_of(characters, [&](const QString& character) { return character.size() > maxSize; });
}

int graphemeCount(const QString& text)
{
    return static_cast<int>(graphemes(text).size());
}

QString graphemePrefix(const QString& text, int count)
{
    const QStringList characters = graphemes(text);
    return characters.first(std::clamp<qsizetype>(count, 0, characters.size())).join(QString());
}

QString graphemeSuffix(const QString& text, int count)
{
    const QStringList characters = graphemes(text);
    return characters.last(std::clamp<qsizetype>(count, 0, characters.size())).join(QString());
}

} // namespace parvelo
