/*
 * Presents a bar item as a button, as a drawn picture or as text depending on its style. setItem
 * swaps the item and the subscription to its changes; both setItem and a change in the item lead
 * to refresh, which sets the whole look anew. Without an item the button hides and keeps its last
 * look.
 */
#include "platform/ui/navigation/BarButton.h"

#include "platform/core/Callback.h"

#include <QPainter>
#include <optional>

namespace parvelo::ui {

namespace {

constexpr int padding = 8;

constexpr QSize closeSize(30, 30);
// Centred on the disc: (30 - 9) / 2 = 10.5.
constexpr QRectF closeCross(10.5, 10.5, 9, 9);
constexpr double closeDiscOpacity = 0.18;
constexpr double closeLineWidth = 2;

constexpr QSize chevronSize(24, 24);
// Runs from top right through the middle left to bottom right, so the chevron points left.
constexpr QPointF chevronPoints[] = {{11, 3}, {2, 12}, {11, 21}};
constexpr double chevronLineWidth = 2.5;

QPen roundPen(const QColor& color, double width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void drawClose(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors::systemGray().withAlpha(closeDiscOpacity).light());
    painter.drawEllipse(QRect(QPoint(), closeSize));
    painter.setPen(roundPen(colors::systemGray().light(), closeLineWidth));
    painter.drawLine(closeCross.topLeft(), closeCross.bottomRight());
    painter.drawLine(closeCross.bottomLeft(), closeCross.topRight());
}

void drawChevron(QPainter& painter)
{
    painter.setPen(roundPen(Qt::black, chevronLineWidth));
    painter.drawPolyline(chevronPoints, std::size(chevronPoints));
}

std::optional<Image> imageFor(BarButtonItem::Style style)
{
    switch (style) {
    case BarButtonItem::Style::close: return Image::drawn(closeSize, drawClose);
    case BarButtonItem::Style::back: return Image::drawn(chevronSize, drawChevron).asTemplate();
    // Plain and done have no picture; refresh shows their title instead.
    default: return std::nullopt;
    }
}

} // namespace

BarButton::BarButton(const QString& objectName, QWidget* bar)
    : Button(bar)
{
    setObjectName(objectName);
    setContentInsets({padding, 0, padding, 0});
    hide();
}

void BarButton::setItem(std::shared_ptr<BarButtonItem> item)
{
    m_item = std::move(item);
    m_itemChanges = m_item ? m_item->observeChanges([this] { refresh(); }) : Subscription();
    refresh();
}

void BarButton::didTap()
{
    // The copy keeps the item alive while its callback runs. Going back, for instance, can make
    // the bar replace this very item, which would otherwise destroy the function being executed.
    if (const auto item = m_item)
        callIfSet(item->onTap);
}

void BarButton::refresh()
{
    setVisible(m_item != nullptr);
    if (!m_item)
        return;
    const std::optional<Image> image = imageFor(m_item->style());
    const bool isDone = m_item->style() == BarButtonItem::Style::done;
    setImage(image);
    setTitle(image ? QString() : m_item->title());
    // Close and back show no text, so this is where their title is still of use.
    setAccessibleName(m_item->title());
    setFont(systemFont(defaultFontSize, isDone ? FontWeight::semibold : FontWeight::regular));
    setEnabled(m_item->isEnabled());
}

} // namespace parvelo::ui
