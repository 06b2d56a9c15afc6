#include "tds/screens/controls/OptionList.h"

#include <QLayout>
#include <QList>
#include <algorithm>

namespace parvelo::tds {

namespace {

/// The rows one below another, each as high as it asks for at the column's width. A box layout would also measure each
/// row's title at its natural width, on one line that is never drawn, and that costs as much as the wrapped title
/// itself.
class RowColumn final : public QLayout {
public:
    explicit RowColumn(QWidget* parent)
        : QLayout(parent)
    {
        setContentsMargins({});
    }

    ~RowColumn() override { qDeleteAll(m_rows); }

    RowColumn(const RowColumn&) = delete;
    RowColumn& operator=(const RowColumn&) = delete;

    void addItem(QLayoutItem* item) override
    {
        m_rows.append(item);
        invalidate();
    }

    [[nodiscard]] int count() const override { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override { return m_rows.value(index); }

    QLayoutItem* takeAt(int index) override
    {
        if (index < 0 || index >= m_rows.size()) {
            return nullptr;
        }
        invalidate();
        return m_rows.takeAt(index);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }

    [[nodiscard]] int heightForWidth(int width) const override
    {
        int height = 0;
        for (const QLayoutItem* row : m_rows) {
            height += rowHeight(*row, width);
        }
        return height;
    }

    /// The column takes the width that it is given; before it has one, its rows ask for no more than their least
    /// heights, as measuring them at no width would break their titles after every character.
    [[nodiscard]] QSize sizeHint() const override
    {
        const int width = geometry().width();
        if (width > 0) {
            return {width, heightForWidth(width)};
        }
        int height = 0;
        for (const QLayoutItem* row : m_rows) {
            height += row->isEmpty() ? 0 : row->widget()->minimumHeight();
        }
        return {0, height};
    }

    [[nodiscard]] QSize minimumSize() const override { return {0, 0}; }

    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        int top = rect.top();
        for (QLayoutItem* row : m_rows) {
            const int height = rowHeight(*row, rect.width());
            // Straight to the widget: an item would first ask for its size hint, which measures the title on one line.
            if (!row->isEmpty()) {
                row->widget()->setGeometry(rect.left(), top, rect.width(), height);
            }
            top += height;
        }
    }

private:
    static int rowHeight(const QLayoutItem& row, int width)
    {
        if (row.isEmpty()) {
            return 0;
        }
        const QWidget* widget = row.widget();
        return std::clamp(widget->heightForWidth(width), widget->minimumHeight(), widget->maximumHeight());
    }

    QList<QLayoutItem*> m_rows;
};

} // namespace

OptionList::OptionList(ChallengeSelectButton::Style style, int rowHeight)
    : m_style(style)
    , m_rowHeight(rowHeight)
{
    new RowColumn(contentView());
}

void OptionList::addOptions(const CRes::SelectInfo& options)
{
    for (const auto& option : options) {
        if (!option.empty()) {
            const auto& [key, title] = *option.begin();
            addOption(key, title);
        }
    }
}

QStringList OptionList::checkedKeys() const
{
    QStringList keys;
    for (const ChallengeSelectButton* row : m_rows) {
        if (row->isChecked()) {
            keys.append(row->key());
        }
    }
    return keys;
}

void OptionList::setCheckedKeys(const QStringList& keys)
{
    for (ChallengeSelectButton* row : m_rows) {
        row->setChecked(keys.contains(row->key()));
    }
}

int OptionList::heightForWidth(int width) const
{
    return contentView()->layout()->totalHeightForWidth(width);
}

void OptionList::addOption(const QString& key, const QString& title)
{
    auto* row = new ChallengeSelectButton(m_style, key, title);
    row->setMinimumHeight(m_rowHeight);
    row->onTap = [this, row] { choose(*row); };
    contentView()->layout()->addWidget(row);
    m_rows.push_back(row);
}

void OptionList::choose(ChallengeSelectButton& chosen)
{
    if (m_style == ChallengeSelectButton::Style::checkbox) {
        chosen.setChecked(!chosen.isChecked());
        return;
    }
    for (ChallengeSelectButton* row : m_rows) {
        row->setChecked(row->key() == chosen.key());
    }
}

} // namespace parvelo::tds
