#pragma once

#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/controls/BigButton.h"
#include "kits/acquiring/ui/controls/BigButtonContainer.h"
#include "kits/acquiring/ui/controls/TableView.h"
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListHeaderView.h"

#include <vector>

namespace parvelo::acquiring {

/// The banks under a header, which scrolls with them, and the continue button below.
class SBPBankListView final : public ui::View {
public:
    struct Style {
        ButtonStyle continueButtonStyle;
    };

    explicit SBPBankListView(const Style& style, QWidget* parent = nullptr);

    [[nodiscard]] TableView* tableView() const { return m_tableView; }
    [[nodiscard]] SBPBankListHeaderView* headerView() const { return m_headerView; }
    [[nodiscard]] BigButton* continueButton() const { return m_continueButton; }

    /// The table owns the rows.
    void setBankRows(std::vector<QWidget*> rows);
    /// The height at which nothing needs scrolling, at the present width.
    [[nodiscard]] int contentHeight() const;

private:
    TableView* m_tableView;
    SBPBankListHeaderView* m_headerView;
    BigButton* m_continueButton;
    BigButtonContainer* m_continueButtonContainer;
};

} // namespace parvelo::acquiring
