#include "BasketView.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace shop {

namespace {

constexpr int lineSpacing = 12;
constexpr int nameToSum = 16;
constexpr int sumRole = Qt::UserRole;
constexpr int nameRole = Qt::UserRole + 1;
constexpr int quantityRole = Qt::UserRole + 2;

QString quantityText(std::int64_t quantity)
{
    return QString(" × %1").arg(quantity);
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
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        const Order::Item& item = m_items.at(static_cast<std::size_t>(index.row()));
        switch (role) {
        case Qt::DisplayRole: return item.name + quantityText(item.quantity);
        case nameRole: return item.name;
        case quantityRole: return QVariant::fromValue(item.quantity);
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

/// The name at the left, cut short when the sum needs the room, and the sum whole at the right.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString sum = index.data(sumRole).toString();
        const QFontMetrics metrics(option.font);
        const QRect line = option.rect;
        const int sumWidth = metrics.horizontalAdvance(sum);
        const QRect nameRect = line.adjusted(0, 0, -(sumWidth + nameToSum), 0);
        const QString name = fittedLine(metrics, index.data(nameRole).toString(), index.data(quantityRole).toLongLong(),
                                        nameRect.width());

        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
        painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, sum);
        painter->restore();
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {0, QFontMetrics(option.font).height() + lineSpacing};
    }
};

} // namespace

BasketView::BasketView(QWidget* parent)
    : QListView(parent)
    , m_model(new BasketModel(this))
{
    setModel(m_model);
    setItemDelegate(new LineDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(NoSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(NoFrame);
}

QString fittedLine(const QFontMetrics& metrics, const QString& name, std::int64_t quantity, int width)
{
    const QString suffix = quantityText(quantity);
    if (metrics.horizontalAdvance(name + suffix) <= width)
        return name + suffix;
    const int nameWidth = std::max(0, width - metrics.horizontalAdvance(suffix));
    return metrics.elidedText(name, Qt::ElideRight, nameWidth) + suffix;
}

void BasketView::setItems(std::vector<Order::Item> items)
{
    m_model->setItems(std::move(items));
}

} // namespace shop
