#pragma once

#include "platform/ui/scrolling/ScrollView.h"
#include "tds/messages/CRes.h"
#include "tds/screens/controls/ChallengeSelectButton.h"

#include <QStringList>
#include <vector>

namespace parvelo::tds {

/// The options of a select screen. It asks for room for all of them, and scrolls when it is given less.
class OptionList final : public ui::ScrollView {
public:
    OptionList(ChallengeSelectButton::Style style, int rowHeight);

    /// An entry without a pair gets no row; of several pairs the one with the lowest key counts.
    void addOptions(const CRes::SelectInfo& options);

    /// From top to bottom.
    [[nodiscard]] QStringList checkedKeys() const;
    /// Checks the options of these keys and unchecks the others.
    void setCheckedKeys(const QStringList& keys);

    /// A row is as high as its title needs, and never lower than the row height.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

private:
    void addOption(const QString& key, const QString& title);
    void choose(ChallengeSelectButton& chosen);

    ChallengeSelectButton::Style m_style;
    int m_rowHeight;
    std::vector<ChallengeSelectButton*> m_rows;
};

} // namespace parvelo::tds
