#include "tds/screens/controls/OptionList.h"

#include <QVBoxLayout>

namespace parvelo::tds {

OptionList::OptionList(ChallengeSelectButton::Style style, int rowHeight)
    : m_style(style)
    , m_rowHeight(rowHeight)
{
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins({});
    layout->setSpacing(0);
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
