#include "platform/ui/drawing/Blur.h"

#include <algorithm>

namespace parvelo::ui {

namespace {

constexpr int passCount = 3;
constexpr int channelCount = 4;

/// Averages one channel of a row with a sliding window, writing it down a column of the target.
void blurChannel(const uchar* row, int length, int radius, uchar* column, qsizetype columnStride)
{
    const int last = length - 1;
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int x = -radius; x <= radius; ++x) {
        sum += row[std::clamp(x, 0, last) * channelCount];
    }
    for (int x = 0; x < length; ++x) {
        column[x * columnStride] = static_cast<uchar>((sum + radius) / window);
        const int entering = x + radius < last ? x + radius + 1 : last;
        const int leaving = x > radius ? x - radius : 0;
        sum += row[entering * channelCount] - row[leaving * channelCount];
    }
}

/// Blurs along the rows and transposes, so that two calls blur both ways.
QImage blurRows(const QImage& source, int radius)
{
    QImage target(source.size().transposed(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        for (int channel = 0; channel < channelCount; ++channel) {
            blurChannel(source.constScanLine(y) + channel, source.width(), radius,
                        target.bits() + y * channelCount + channel, target.bytesPerLine());
        }
    }
    return target;
}

} // namespace

QImage blurred(const QImage& image, int radius)
{
    if (image.isNull() || radius <= 0) {
        return image;
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < passCount; ++pass) {
        result = blurRows(blurRows(result, radius), radius);
    }
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

} // namespace parvelo::ui
