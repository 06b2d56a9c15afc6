/*
 * Builds the bank rows for a list view, tracks the selected one and loads the logos. showBanks
 * replaces the banks, cells and selection together, so an index refers to the latest list. A tap
 * selects the row first and then calls rowSelection, so a listener that asks selectedBank() gets
 * the new choice.
 */
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListTableManager.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <QImage>
#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr char bundleScheme[] = "qrc";

} // namespace

SBPBankListTableManager::SBPBankListTableManager(CellImageLoader cellImageLoader)
    : m_cellImageLoader(std::move(cellImageLoader))
{
}

SBPBankListTableManager::~SBPBankListTableManager()
{
    cancelLogoLoads();
}

void SBPBankListTableManager::showBanks(std::vector<SBPBank> banks, SBPBankListView& listView)
{
    // Pending loads still aim at image views of the old rows, so they are cancelled before those
    // are replaced.
    cancelLogoLoads();
    // Must precede the loop, because makeCell reads the bank from m_banks.
    m_banks = std::move(banks);
    m_selectedIndex.reset();
    m_cells.clear();
    for (std::size_t index = 0; index < m_banks.size(); ++index) {
        m_cells.emplace_back(makeCell(index));
    }
    listView.setBankRows({m_cells.begin(), m_cells.end()});
}

void SBPBankListTableManager::selectRow(std::optional<std::size_t> index)
{
    m_selectedIndex = index;
    for (std::size_t row = 0; row < m_cells.size(); ++row) {
        // An empty index equals no row, so passing none clears the selection.
        if (m_cells[row]) {
            m_cells[row]->setSelected(row == index);
        }
    }
}

std::optional<SBPBank> SBPBankListTableManager::selectedBank() const
{
    // selectRow does not check its index, so one past the end, such as 5 with three banks, gives
    // no bank here.
    if (!m_selectedIndex || *m_selectedIndex >= m_banks.size()) {
        return std::nullopt;
    }
    return m_banks[*m_selectedIndex];
}

SBPBankCell* SBPBankListTableManager::makeCell(std::size_t index)
{
    const SBPBank& bank = m_banks[index];
    auto* cell = new SBPBankCell(bank.name);
    // The cell goes to the list view and may outlast this manager; the lifetime check makes a late
    // tap do nothing.
    cell->onTap = ifAlive(m_lifetime, [this, index] {
        selectRow(index);
        callIfSet(rowSelection, index);
    });
    if (bank.logoURL) {
        loadLogo(*bank.logoURL, cell->logoImageView());
    } else {
        // The name takes the place of a logo that the bank does not have.
        cell->logoImageView()->hide();
    }
    return cell;
}

void SBPBankListTableManager::loadLogo(const QUrl& url, ui::ImageView* imageView)
{
    if (url.scheme() == bundleScheme) {
        // Qt names resources with a leading colon for files: qrc:/logos/a.png is read as
        // :/logos/a.png, at once and with nothing to cancel.
        imageView->setImage(ui::Image::fromBitmap(QImage(':' + url.path())));
    } else if (const auto identifier = m_cellImageLoader.loadImage(url, imageView)) {
        m_logoLoads.push_back(*identifier);
    }
}

void SBPBankListTableManager::cancelLogoLoads()
{
    // The list is emptied before the first cancellation, so the loop walks its own copy and no
    // identifier is cancelled again by a later call.
    for (const QUuid& identifier : std::exchange(m_logoLoads, {})) {
        m_cellImageLoader.cancelLoad(identifier);
    }
}

} // namespace parvelo::acquiring
