#pragma once

#include "platform/core/Lifetime.h"
#include "platform/ui/controls/View.h"

#include <QImage>
#include <QSizeF>
#include <functional>
#include <memory>

namespace parvelo::web {

class PdfRenderer;

/// One sheet of a document, drawn when it comes into sight; until then, and while a new size is drawn, the last
/// drawing stands in, scaled.
class PdfPageView final : public ui::View {
public:
    PdfPageView(std::shared_ptr<PdfRenderer> renderer, int index, QSizeF sheet, QWidget* parent);

    /// The height of the sheet's proportions at that width.
    [[nodiscard]] int heightAtWidth(int width) const;

    /// Takes the sheet's proportions at that width.
    void fitToWidth(int width);

    /// Asks for the sheet at the view's size, unless it has it or has asked for it; `drawn` is called once that
    /// drawing has come.
    void requestImage(std::function<void()> drawn = {});

protected:
    void draw(QPainter& painter) override;

private:
    std::shared_ptr<PdfRenderer> m_renderer;
    int m_index;
    QSizeF m_sheet;
    QImage m_image;
    QSize m_requested;
    Lifetime m_lifetime;
};

} // namespace parvelo::web
