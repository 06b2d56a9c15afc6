#include "platform/web/pdf/PdfPageView.h"

#include "platform/ui/drawing/SystemColors.h"

#include <QPainter>
#include <QPdfDocument>
#include <algorithm>

namespace parvelo::web {
namespace {

/// Bounds the picture that a document can make us allocate.
constexpr double greatestAspectRatio = 10;

} // namespace

PdfPageView::PdfPageView(std::shared_ptr<QPdfDocument> document, int index, QWidget* parent)
    : View(parent)
    , m_document(std::move(document))
    , m_index(index)
{
    setBackgroundColor(ui::colors::white());
}

void PdfPageView::fitToWidth(int width)
{
    const QSizeF sheet = m_document->pagePointSize(m_index);
    const double aspectRatio = sheet.isEmpty() ? 1 : std::min(sheet.height() / sheet.width(), greatestAspectRatio);
    setFixedHeight(qRound(width * aspectRatio));
}

void PdfPageView::draw(QPainter& painter)
{
    const QSize pixels = size() * devicePixelRatioF();
    if (m_image.size() != pixels)
        m_image = m_document->render(m_index, pixels);
    painter.drawImage(rect(), m_image);
}

} // namespace parvelo::web
