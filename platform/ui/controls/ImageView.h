#pragma once

#include "platform/ui/controls/View.h"
#include "platform/ui/drawing/Image.h"

#include <optional>

namespace parvelo::ui {

enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

/// Shows an image, fitted unless told otherwise and cut to the rounded corners. It lets clicks through.
class ImageView : public View {
public:
    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const Image& image, QWidget* parent = nullptr);

    /// The null image when there is none.
    [[nodiscard]] const Image& image() const { return m_image; }
    void setImage(const std::optional<Image>& image);

    [[nodiscard]] ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void draw(QPainter& painter) override;

private:
    [[nodiscard]] QRectF imageRect() const;

    Image m_image;
    ContentMode m_contentMode = ContentMode::scaleAspectFit;
};

} // namespace parvelo::ui
