#include "platform/core/text/Graphemes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace parvelo {

namespace {

bool isHalfOfFlag(QStringView character)
{
    return character.size() == 2 && character >= QStringView(u"\U0001F1E6") && character <= QStringView(u"\U0001F1FF");
}

/// Adds the characters at the start of `text` and returns their length. Qt 6.4 splits a flag that
/// follows an emoji, so this stops before such a half, for the search to begin afresh there.
qsizetype appendGraphemes(QStringView text, QStringList& characters)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() > start) {
        const QStringView character = text.sliced(start, finder.position() - start);
        if (start > 0 && isHalfOfFlag(character)) {
            return start;
        }
        characters.append(character.toString());
        start = finder.position();
    }
    return text.size();
}

} // namespace

QStringList graphemes(const QString& text)
{
    QStringList characters;
    for (QStringView rest = text; !rest.isEmpty();) {
        rest = rest.sliced(appendGraphemes(rest, characters));
    }
    return characters;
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
