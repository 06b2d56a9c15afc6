#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace parvelo::ui {

/// An immutable picture with a size in points; cheap to copy. Vector pictures are drawn at the screen's resolution.
/// A default-constructed image is "no image". Images may be made on any thread and are drawn on the main one.
class Image {
public:
    Image() = default;

    /// The SVG file `resources/<bundle>/<name>.svg` of any of our libraries; its width and height are the size.
    [[nodiscard]] static std::optional<Image> named(const QString& name, const QString& bundle);
    /// Decodes downloaded PNG, JPEG or GIF bytes with `scale` pixels to the point; none for anything else.
    [[nodiscard]] static std::optional<Image> fromData(const QByteArray& data, double scale = 1);
    [[nodiscard]] static std::optional<Image> fromSvg(const QByteArray& document);
    [[nodiscard]] static Image fromBitmap(QImage bitmap, double scale = 1);
    /// A picture that `drawing` paints, in points, whenever it is needed.
    [[nodiscard]] static Image drawn(QSize size, std::function<void(QPainter&)> drawing);

    [[nodiscard]] bool isNull() const { return m_source == nullptr; }
    [[nodiscard]] QSize size() const { return m_size; }
    [[nodiscard]] Image resized(QSize size) const;

    /// A template gives only its shape; the colour is the tint of the view that shows it.
    [[nodiscard]] Image asTemplate(bool isTemplate = true) const;
    [[nodiscard]] bool isTemplate() const { return m_isTemplate; }

    /// Stretches the picture over `target`. `tint` colours a template and is ignored otherwise.
    void draw(QPainter& painter, const QRectF& target, const QColor& tint = Qt::black) const;
    [[nodiscard]] QImage toBitmap(double scale = 1) const;

    /// Copies of one image are equal, and so are two loads of one resource.
    bool operator==(const Image&) const = default;

private:
    /// Renders the picture at a size in pixels.
    using Source = std::function<QImage(QSize)>;

    Image(Source source, QSize size);

    std::shared_ptr<const Source> m_source;
    QSize m_size{0, 0};
    bool m_isTemplate = false;
};

} // namespace parvelo::ui
