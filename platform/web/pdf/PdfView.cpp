/*
 * Shows a document's sheets in two nested scroll views, the outer moving across and the inner
 * moving down. The constructor starts the renderer and returns; the answer leads to open, which
 * builds the page views, lays them out and asks for the first images, or to fail. The zoom factor
 * sets the column's width, so a change of zoom needs a new layout.
 */
#include "platform/web/pdf/PdfView.h"

#include "platform/core/Callback.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/web/pdf/PdfPageView.h"
#include "platform/web/pdf/PdfRenderer.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <algorithm>

namespace parvelo::web {
namespace {

constexpr int sheetMargin = 8;
constexpr double closeZoom = 2;

} // namespace

PdfView::PdfView(const QByteArray& bytes, QWidget* parent)
    : View(parent)
    , m_across(new ui::ScrollView(this, Qt::Horizontal))
    , m_down(new ui::ScrollView)
{
    setBackgroundColor(ui::colors::secondarySystemBackground());

    auto* row = new QHBoxLayout(m_across->contentView());
    row->setContentsMargins({});
    row->addWidget(m_down);

    m_renderer = std::make_shared<PdfRenderer>(bytes, [this](const Result<std::vector<QSizeF>>& sheets) {
        if (sheets)
            open(*sheets);
        else
            fail(sheets.error());
    });
    m_renderer->onFailed = [this](const Error& error) { fail(error); };
}

PdfView::~PdfView() = default;

void PdfView::open(const std::vector<QSizeF>& sheets)
{
    auto* column = new QVBoxLayout(m_down->contentView());
    column->setContentsMargins(sheetMargin, sheetMargin, sheetMargin, sheetMargin);
    column->setSpacing(sheetMargin);
    for (int index = 0; index < int(sheets.size()); ++index) {
        m_pages.push_back(new PdfPageView(m_renderer, index, sheets[size_t(index)], m_down->contentView()));
        column->addWidget(m_pages.back());
    }
    layoutSubviews();
    drawSheetsInSight();
}

/// The sheets that the view's present size shows are drawn before it is ready; the rest as they come into sight.
void PdfView::drawSheetsInSight()
{
    const int sheetWidth = std::max(0, qRound(width() * m_zoom) - 2 * sheetMargin);
    // The count starts at 1 for the loop itself, so an image that comes early cannot bring it to 0
    // while sheets are still being requested. Two sheets in sight raise it to 3; with none, the
    // call after the loop alone reports the view ready.
    auto waiting = std::make_shared<int>(1);
    const auto drawn = [this, waiting] {
        if (--*waiting == 0)
            callIfSet(onReady);
    };
    int top = sheetMargin;
    for (PdfPageView* page : m_pages) {
        if (top >= height() + m_down->contentOffset() || sheetWidth == 0)
            break;
        const int sheetHeight = page->heightAtWidth(sheetWidth);
        if (top + sheetHeight > m_down->contentOffset()) {
            page->resize(sheetWidth, sheetHeight);
            ++*waiting;
            page->requestImage(drawn);
        }
        top += sheetHeight + sheetMargin;
    }
    drawn();
}

void PdfView::fail(const Error& error)
{
    // Cleared first, so that a later failure of the renderer is not reported a second time.
    m_renderer->onFailed = nullptr;
    callIfSet(onFailed, error);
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
    // The clicked point of the content as it lies at zoom 1, taken before the zoom changes. An
    // unscrolled click at (100, 50) that zooms from 1 to 2 gives the offsets 100 and 50, which
    // keep the content's point, now (200, 100), under the pointer.
    const QPoint spot = (click + QPoint(m_across->contentOffset(), m_down->contentOffset())) / m_zoom;
    m_zoom = m_zoom < closeZoom ? closeZoom : 1;
    layoutSubviews();

    const QPoint offset = spot * m_zoom - click;
    m_across->setContentOffset(offset.x());
    m_down->setContentOffset(offset.y());
}

} // namespace parvelo::web
