#include "platform/ui/drawing/Font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <map>

namespace parvelo::ui {

namespace {

/// Inter is spaced for small sizes; this is its designer's tightening for body text.
constexpr double letterSpacingPercent = 98;

QFont smoothFont(const QStringList& families, double size)
{
    QFont font(families);
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return withSize(font, size);
}

std::optional<QString> findByName(const QStringList& names, const QString& wanted)
{
    const auto key = [](QString name) { return name.remove(u' ').toLower(); };
    const auto found = std::ranges::find(names, key(wanted), key);
    return found == names.end() ? std::nullopt : std::optional(*found);
}

std::optional<FontWeight> systemFontWeight(const QString& name)
{
    using enum FontWeight;
    static const std::map<QString, FontWeight> weights{
        {"System", regular},           {"System-Light", light}, {"System-Medium", medium},
        {"System-Semibold", semibold}, {"System-Bold", bold},   {"System-Heavy", heavy},
    };
    const auto found = weights.find(name);
    return found == weights.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

QFont systemFont(double size, FontWeight weight)
{
    QFont font = smoothFont({QStringLiteral("Inter"), QStringLiteral("sans-serif")}, size);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setLetterSpacing(QFont::PercentageSpacing, letterSpacingPercent);
    return font;
}

std::optional<QFont> namedFont(const QString& name, double size)
{
    if (const auto weight = systemFontWeight(name)) {
        return systemFont(size, *weight);
    }
    const QStringList families = QFontDatabase::families();
    if (const auto family = findByName(families, name)) {
        return smoothFont({*family}, size);
    }
    const auto family = findByName(families, name.section(u'-', 0, -2));
    const auto style = family ? findByName(QFontDatabase::styles(*family), name.section(u'-', -1)) : std::nullopt;
    if (!style) {
        return std::nullopt;
    }
    QFont font = smoothFont({*family}, size);
    font.setWeight(static_cast<QFont::Weight>(QFontDatabase::weight(*family, *style)));
    font.setItalic(QFontDatabase::italic(*family, *style));
    return font;
}

QFont withSize(QFont font, double size)
{
    font.setPixelSize(std::max(1, qRound(size)));
    return font;
}

int lineHeight(const QFont& font)
{
    return qCeil(QFontMetricsF(font).height());
}

} // namespace parvelo::ui
