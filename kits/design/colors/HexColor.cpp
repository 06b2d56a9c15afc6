/*
 * Turns hexadecimal texts into colours: the length of the cleaned text picks the layout, and the
 * leading digits are read as one number.
 */
#include "kits/design/colors/HexColor.h"

#include <QRegularExpression>

namespace parvelo::design {

namespace {

constexpr int opaqueLength = 6;
constexpr int translucentLength = 8;
constexpr int hexBase = 16;
constexpr int bitsPerComponent = 8;
constexpr quint32 componentMask = 0xFF;

std::optional<quint32> leadingHexNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*(?:0[xX])?([0-9a-fA-F]+))"));
    const QRegularExpressionMatch match = number.match(text);
    // More than eight digits would overflow to 0, but `colorFromHex` turns down a text of that
    // length.
    return match.hasMatch() ? std::optional(match.captured(1).toUInt(nullptr, hexBase)) : std::nullopt;
}

} // namespace

std::optional<QColor> colorFromHex(const QString& hex)
{
    const QString text = hex.trimmed().remove(u'#');
    const auto number = leadingHexNumber(text);
    if (number && text.size() == opaqueLength) {
        // This overload ignores the top byte and gives an opaque colour.
        return QColor::fromRgb(*number);
    }
    if (number && text.size() == translucentLength) {
        // For "#11223380" the shift leaves 0x112233, and the low byte 0x80 becomes an alpha of
        // 128.
        QColor color = QColor::fromRgb(*number >> bitsPerComponent);
        color.setAlpha(static_cast<int>(*number & componentMask));
        return color;
    }
    return std::nullopt;
}

ui::Color dynamicColor(const QString& lightHex, const QString& darkHex)
{
    return {colorFromHex(lightHex).value_or(Qt::transparent), colorFromHex(darkHex).value_or(Qt::transparent)};
}

} // namespace parvelo::design
