#pragma once

#include "platform/ui/controls/Label.h"

namespace parvelo::acquiring {

/// A heading with an optional sum under it.
class AmountTableViewCell final : public ui::View {
public:
    explicit AmountTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* labelTitle() const { return m_labelTitle; }
    /// The line of the sum takes no room until this is called.
    void setAmount(const ui::AttributedText& amount);

private:
    ui::Label* m_labelTitle;
    ui::Label* m_labelAmount;
};

} // namespace parvelo::acquiring
