#pragma once

#include "kits/acquiring/api/sbp/SBPBank.h"
#include "kits/acquiring/ui/images/CellImageLoader.h"
#include "kits/acquiring/ui/sbp/bank-list/SBPBankCell.h"
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListView.h"
#include "platform/core/Lifetime.h"

#include <QPointer>
#include <QUuid>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// Fills the list with banks and their logos, and keeps the selection.
class SBPBankListTableManager final {
public:
    explicit SBPBankListTableManager(CellImageLoader cellImageLoader);
    SBPBankListTableManager(const SBPBankListTableManager&) = delete;
    SBPBankListTableManager& operator=(const SBPBankListTableManager&) = delete;
    ~SBPBankListTableManager();

    /// Replaces the view's rows; none of the new ones is selected.
    void showBanks(std::vector<SBPBank> banks, SBPBankListView& listView);
    void selectRow(std::optional<std::size_t> index);
    [[nodiscard]] std::optional<SBPBank> selectedBank() const;

    /// The customer has tapped a row, which is selected now.
    std::function<void(std::size_t index)> rowSelection;

private:
    [[nodiscard]] SBPBankCell* makeCell(std::size_t index);
    void loadLogo(const QUrl& url, ui::ImageView* imageView);
    void cancelLogoLoads();

    CellImageLoader m_cellImageLoader;
    std::vector<SBPBank> m_banks;
    std::vector<QPointer<SBPBankCell>> m_cells;
    std::vector<QUuid> m_logoLoads;
    std::optional<std::size_t> m_selectedIndex;
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
