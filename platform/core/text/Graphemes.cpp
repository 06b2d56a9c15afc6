#include "platform/core/text/Graphemes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace parvelo {

QStringList graphemes(const QString& text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() > start) {
        characters.append(text.sliced(start, finder.position() - start));
        start = finder.position();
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
