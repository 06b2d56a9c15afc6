/*
 * Turns ASCII text into a QR bitmap with libqrencode. The text is checked, encoded, painted at one
 * pixel per module and then enlarged; text that fails the check or the encoding gives no image.
 */
#include "kits/acquiring/ui/qr/QRImage.h"

#include <QImage>
#include <algorithm>
#include <memory>
#include <qrencode.h>

namespace parvelo::acquiring {

namespace {

constexpr int pointsPerModule = 12;
/// Scanners need this many blank modules around the code, on a dark screen above all.
constexpr int quietZone = 4;
constexpr int smallestFittingVersion = 0;
constexpr char16_t lastAsciiCode = 0x7F;
constexpr unsigned char darkModuleBit = 1;

QImage drawModules(const QRcode& code)
{
    const int side = code.width + 2 * quietZone;
    QImage modules(side, side, QImage::Format_RGB32);
    modules.fill(Qt::white);
    for (int y = 0; y < code.width; ++y) {
        for (int x = 0; x < code.width; ++x) {
            // The library keeps one byte per module, row by row, and only its lowest bit tells
            // dark from light.
            if (code.data[y * code.width + x] & darkModuleBit) {
                modules.setPixelColor(quietZone + x, quietZone + y, Qt::black);
            }
        }
    }
    return modules;
}

} // namespace

std::optional<ui::Image> makeQRImage(const QString& text)
{
    // Within ASCII, toLatin1 gives exactly one unchanged byte per character. Beyond Latin-1 it
    // would substitute characters, and the code would carry a different text.
    if (std::ranges::any_of(text, [](QChar character) { return character.unicode() > lastAsciiCode; })) {
        return std::nullopt;
    }
    const QByteArray message = text.toLatin1();
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.constData());
    // Version 0 lets the library pick the smallest size that fits. The deleter frees the code on
    // each way out.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(message.size()), bytes, smallestFittingVersion, QR_ECLEVEL_M), QRcode_free);
    if (!code) {
        return std::nullopt;
    }
    const QImage modules = drawModules(*code);
    // Default scaling does not smooth, so module edges stay sharp. A code of 21 modules becomes
    // (21 + 2 * 4) * 12 = 348 pixels wide.
    return ui::Image::fromBitmap(modules.scaled(modules.size() * pointsPerModule));
}

} // namespace parvelo::acquiring
