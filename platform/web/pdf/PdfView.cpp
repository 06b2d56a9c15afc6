#include "platform/web/pdf/PdfView.h"

#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/web/pdf/PdfPageView.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QMouseEvent>
#include <QPdfDocument>
#include <algorithm>

namespace parvelo::web {
namespace {

constexpr int sheetMargin = 8;
constexpr double closeZoom = 2;

} // namespace

std::unique_ptr<PdfView> PdfView::create(const QByteArray& bytes)
{
    const auto document = std::make_shared<QPdfDocument>();
    auto* source = new QBuffer(document.get());
    source->setData(bytes);
    source->open(QIODevice::ReadOnly);
    document->load(source);
    if (document->status() != QPdfDocument::Status::Ready || document->pageCount() == 0)
        return nullptr;
    return std::unique_ptr<PdfView>(new PdfView(document));
}

PdfView::PdfView(const std::shared_ptr<QPdfDocument>& document)
    : m_across(new ui::ScrollView(this, Qt::Horizontal))
    , m_down(new ui::ScrollView)
{
    setBackgroundColor(ui::colors::secondarySystemBackground());

    auto* row = new QHBoxLayout(m_across->contentView());
    row->setContentsMargins({});
    row->addWidget(m_down);

    auto* column = new QVBoxLayout(m_down->contentView());
    column->setContentsMargins(sheetMargin, sheetMargin, sheetMargin, sheetMargin);
    column->setSpacing(sheetMargin);
    for (int index = 0; index < document->pageCount(); ++index) {
        m_pages.push_back(new PdfPageView(document, index, m_down->contentView()));
        column->addWidget(m_pages.back());
    }
}

void PdfView::layoutSubviews()
{
    const int columnWidth = qRound(width() * m_zoom);
    for (PdfPageView* page : m_pages)
        page->fitToWidth(std::max(0, columnWidth - 2 * sheetMargin));
    m_down->setFixedWidth(columnWidth);
    m_across->setGeometry(rect());
    m_across->layoutIfNeeded();
}

void PdfView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint click = event->position().toPoint();
    const QPoint spot = (click + QPoint(m_across->contentOffset(), m_down->contentOffset())) / m_zoom;
    m_zoom = m_zoom < closeZoom ? closeZoom : 1;
    layoutSubviews();

    const QPoint offset = spot * m_zoom - click;
    m_across->setContentOffset(offset.x());
    m_down->setContentOffset(offset.y());
}

} // namespace parvelo::web
