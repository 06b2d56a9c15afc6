/*
 * Shows an order's items as a scrolling list, each with a wrapped name and quantity at the left
 * and its sum at the right. Items go from the view into the model, whose reset makes the list ask
 * the delegate for sizes and painting anew. The delegate measures and paints with the same gaps
 * and text flags; if the two drift apart, names are cut off or rows gain empty space.
 */
#include "BasketView.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace shop {

namespace {

constexpr int lineSpacing = 12;
constexpr int nameToSum = 16;
// Carries the sum apart from the name, so that the delegate can measure and place it separately.
constexpr int sumRole = Qt::UserRole;
constexpr int nameFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

/// Held to the name's last word, so that a wrapped line never begins with the quantity.
QString quantityText(std::int64_t quantity)
{
    return QString::fromUtf16(u"\u00A0×\u00A0%1").arg(quantity);
}

} // namespace

class BasketModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setItems(std::vector<Order::Item> items)
    {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is a row, and rows have no children in this flat list.
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        // The item is looked up before the role is examined, so a row out of range throws whatever
        // the role.
        const Order::Item& item = m_items.at(static_cast<std::size_t>(index.row()));
        switch (role) {
        case Qt::DisplayRole: return item.name + quantityText(item.quantity);
        case sumRole: return roubles(item.price * item.quantity);
        case Qt::AccessibleTextRole:
            return QString("%1 × %2, %3")
                .arg(item.name, QString::number(item.quantity), roubles(item.price * item.quantity));
        default: return {};
        }
    }

private:
    std::vector<Order::Item> m_items;
};

namespace {

/// The name at the left, wrapped onto as many lines as it needs beside the sum, which stays whole at the right of its
/// first line.
class LineDelegate : public QStyledItemDelegate {
public:
    explicit LineDelegate(QListView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString sum = index.data(sumRole).toString();
        const QFontMetrics metrics(option.font);
        // Takes 6 pixels off the top and 6 off the bottom, together the 12 that sizeHint adds to
        // the text's height.
        const QRect line = option.rect.adjusted(0, lineSpacing / 2, 0, -lineSpacing / 2);
        const QRect nameRect = line.adjusted(0, 0, -(metrics.horizontalAdvance(sum) + nameToSum), 0);

        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(nameRect, nameFlags, index.data(Qt::DisplayRole).toString());
        painter->drawText(line, Qt::AlignRight | Qt::AlignTop, sum);
        painter->restore();
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(option.font);
        // Measured from the viewport, the width the name will wrap in: 300 pixels with a sum 60
        // wide leave 300 - 60 - 16 = 224. Paint reserves the same room.
        const int nameWidth =
            m_view->viewport()->width() - metrics.horizontalAdvance(index.data(sumRole).toString()) - nameToSum;
        return {0, nameHeight(metrics, index.data(Qt::DisplayRole).toString(), nameWidth) + lineSpacing};
    }

private:
    QListView* m_view;
};

} // namespace

BasketView::BasketView(QWidget* parent)
    : QListView(parent)
    , m_model(new BasketModel(this))
{
    // Neither setModel nor setItemDelegate takes ownership; both objects are freed with the view
    // because it is their parent.
    setModel(m_model);
    setItemDelegate(new LineDelegate(this));
    setSelectionMode(NoSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(NoFrame);
}

// Lines differ in height, and a new width wraps them anew: at once, where the list's own layout would wait a while.
void BasketView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Wrapping depends on the width alone, so a change of height needs no new layout.
    if (event->size().width() != event->oldSize().width())
        doItemsLayout();
}

int nameHeight(const QFontMetrics& metrics, const QString& line, int width)
{
    // A view narrower than the sum gives a negative width, which is raised to 1. The rectangle's
    // huge height leaves the wrapped text free to grow.
    return metrics.boundingRect(QRect(0, 0, std::max(1, width), QWIDGETSIZE_MAX), nameFlags, line).height();
}

void BasketView::setItems(std::vector<Order::Item> items)
{
    m_model->setItems(std::move(items));
}

} // namespace shop
