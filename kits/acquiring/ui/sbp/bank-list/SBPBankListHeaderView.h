/*
 * Declares a header of two labels whose texts the owner sets directly; the view, as their Qt
 * parent, deletes them.
 */
#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

class SBPBankListHeaderView final : public ui::View {
public:
    explicit SBPBankListHeaderView(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] ui::Label* subtitleLabel() const { return m_subtitleLabel; }

private:
    ui::Label* m_titleLabel;
    ui::Label* m_subtitleLabel;
};

} // namespace parvelo::acquiring
