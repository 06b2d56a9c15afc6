/*
 * Turns SVG documents, downloaded bytes, bitmaps and drawing functions into one kind of value: a
 * shared function that renders the picture at a given pixel size, with a size in points beside it.
 * fromData ends in fromBitmap and fromSvg goes through drawn, while draw and toBitmap work out the
 * pixels and call the function. Copies share it and change only the size or the template flag. SVG
 * and bitmap sources also keep their last result.
 */
#include "platform/ui/drawing/Image.h"

#include "platform/core/Guarded.h"
#include "platform/core/LastResult.h"
#include "platform/core/ResourceBundle.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

namespace parvelo::ui {

namespace {

/// Downloaded bytes are never handed to the decoders of other formats.
bool isAcceptedFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "gif";
}

QImage clearBitmap(QSize pixels)
{
    QImage bitmap(pixels, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    return bitmap;
}

QImage tinted(const QImage& shape, const QColor& tint)
{
    QImage bitmap = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&bitmap);
    // SourceIn keeps the shape's alpha and takes the colour from the tint: a half-opaque pixel
    // under opaque red becomes half-opaque red.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(bitmap.rect(), tint);
    painter.end();
    return bitmap;
}

double pixelsPerPoint(const QPainter& painter)
{
    // The length of the x axis after the transform, which rotation leaves alone: scaled by 2 and
    // turned by 90 degrees, m11 is 0 and m12 is 2, giving 2.
    const QTransform transform = painter.deviceTransform();
    return std::hypot(transform.m11(), transform.m12());
}

/// For a source that always draws the same: a picture is mostly repainted at the size it had before.
std::function<QImage(QSize)> remembered(std::function<QImage(QSize)> source)
{
    // Copying a std::function copies what it holds, so the last bitmap sits behind a shared
    // pointer that the copies have in common.
    return [source = std::move(source), last = std::make_shared<Guarded<LastResult<QSize, QImage>>>()](QSize pixels) {
        return last->with([&](auto& bitmap) { return bitmap.get(pixels, [&] { return source(pixels); }); });
    };
}

} // namespace

Image::Image(Source source, QSize size)
    : m_source(std::make_shared<const Source>(std::move(source)))
    , m_size(size)
{
}

std::optional<Image> Image::named(const QString& name, const QString& bundle)
{
    static Guarded<QHash<std::pair<QString, QString>, std::optional<Image>>> loaded;
    return loaded.with([&](auto& images) -> std::optional<Image> {
        auto& image = images[{bundle, name}];
        // A failed load leaves an empty entry, so the next call tries again; a loaded one hands
        // later callers the same source, which makes them equal.
        if (!image) {
            image = ResourceBundle(bundle).data(name + QStringLiteral(".svg")).and_then(fromSvg);
        }
        return image;
    });
}

std::optional<Image> Image::fromData(const QByteArray& data, double scale)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage bitmap;
    if (!isAcceptedFormat(reader.format()) || !reader.read(&bitmap)) {
        return std::nullopt;
    }
    return fromBitmap(std::move(bitmap), scale);
}

std::optional<Image> Image::fromSvg(const QByteArray& document)
{
    const QSvgRenderer probe(document);
    if (!probe.isValid()) {
        return std::nullopt;
    }
    const QSize size = probe.defaultSize();
    const Image image = drawn(size, [document, size](QPainter& painter) {
        QSvgRenderer(document).render(&painter, QRectF(QPointF(), size));
    });
    // A valid document with an empty default size gives a null image, which has no source to wrap.
    return image.isNull() ? image : Image(remembered(*image.m_source), size);
}

Image Image::fromBitmap(QImage bitmap, double scale)
{
    if (bitmap.isNull()) {
        return {};
    }
    bitmap.setDevicePixelRatio(1);
    // Division rounds: 101 pixels at scale 2 make 51 points. The size is read before the bitmap is
    // moved into the lambda.
    const QSize size = bitmap.size() / scale;
    const auto source = [bitmap = std::move(bitmap)](QSize pixels) {
        return bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    return {remembered(source), size};
}

Image Image::drawn(QSize size, std::function<void(QPainter&)> drawing)
{
    // An empty size would make the scale below divide by zero.
    if (size.isEmpty()) {
        return {};
    }
    const auto source = [size = QSizeF(size), drawing = std::move(drawing)](QSize pixels) {
        QImage bitmap = clearBitmap(pixels);
        QPainter painter(&bitmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
        drawing(painter);
        painter.end();
        return bitmap;
    };
    return {source, size};
}

Image Image::resized(QSize size) const
{
    Image copy = *this;
    copy.m_size = size;
    return copy;
}

Image Image::asTemplate(bool isTemplate) const
{
    Image copy = *this;
    copy.m_isTemplate = isTemplate;
    return copy;
}

void Image::draw(QPainter& painter, const QRectF& target, const QColor& tint) const
{
    const QSize pixels = (target.size() * pixelsPerPoint(painter)).toSize();
    if (isNull() || pixels.isEmpty()) {
        return;
    }
    const QImage bitmap = (*m_source)(pixels);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Tinting works on a copy at each draw, so the remembered bitmap serves any tint.
    painter.drawImage(target, m_isTemplate ? tinted(bitmap, tint) : bitmap);
    painter.restore();
}

QImage Image::toBitmap(double scale) const
{
    const QSize pixels = m_size * scale;
    if (isNull() || pixels.isEmpty()) {
        return {};
    }
    QImage bitmap = (*m_source)(pixels);
    bitmap.setDevicePixelRatio(scale);
    return bitmap;
}

} // namespace parvelo::ui
