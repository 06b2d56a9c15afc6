/*
 * Shows one sheet as a picture that the shared renderer draws elsewhere. Painting asks for a
 * picture in the view's current size and meanwhile stretches the last one over the view; when the
 * new one arrives it is stored and a repaint is scheduled.
 */
#include "platform/web/pdf/PdfPageView.h"

#include "platform/ui/drawing/SystemColors.h"
#include "platform/web/pdf/PdfRenderer.h"

#include <QPainter>
#include <algorithm>

namespace parvelo::web {
namespace {

/// Bounds the picture that a document can make us allocate.
constexpr double greatestAspectRatio = 10;

} // namespace

PdfPageView::PdfPageView(std::shared_ptr<PdfRenderer> renderer, int index, QSizeF sheet, QWidget* parent)
    : View(parent)
    , m_renderer(std::move(renderer))
    , m_index(index)
    , m_sheet(sheet)
{
    setBackgroundColor(ui::colors::white());
}

int PdfPageView::heightAtWidth(int width) const
{
    // A sheet without a size counts as square. A sheet of 100 by 5000 points has ratio 50, cut to
    // 10, so a width of 600 gives a height of 6000.
    const double aspectRatio =
        m_sheet.isEmpty() ? 1 : std::min(m_sheet.height() / m_sheet.width(), greatestAspectRatio);
    return qRound(width * aspectRatio);
}

void PdfPageView::fitToWidth(int width)
{
    setFixedHeight(heightAtWidth(width));
}

void PdfPageView::requestImage(std::function<void()> drawn)
{
    const QSize pixels = size() * devicePixelRatioF();
    // The renderer may deliver fewer pixels than asked for, so the picture's size alone cannot
    // tell that the request was made. Without m_requested, each repaint would then ask again.
    if (pixels.isEmpty() || m_image.size() == pixels || m_requested == pixels) {
        if (drawn)
            drawn();
        return;
    }
    m_requested = pixels;
    m_renderer->render(m_index, pixels, ifAlive(m_lifetime, [this, drawn = std::move(drawn)](const QImage& image) {
                           m_image = image;
                           update();
                           if (drawn)
                               drawn();
                       }));
}

void PdfPageView::draw(QPainter& painter)
{
    requestImage();
    if (!m_image.isNull())
        painter.drawImage(rect(), m_image);
}

} // namespace parvelo::web
