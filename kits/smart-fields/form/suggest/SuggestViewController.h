#pragma once

#include "kits/smart-fields/form/hint/KeyboardAvoidingContainer.h"
#include "kits/smart-fields/form/suggest/SuggestListCellProviderBase.h"
#include "kits/smart-fields/form/suggest/SuggestViewConfiguration.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/screens/ViewController.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// The list of suggestions under a field.
template <ISuggestProviderElement T>
class SuggestViewController : public ui::ViewController {
public:
    SuggestViewController(std::shared_ptr<SuggestListCellProviderBase<T>> cellsProvider,
                          SuggestViewConfiguration configuration)
        : m_cellsProvider(std::move(cellsProvider))
        , m_configuration(configuration)
    {
    }

    /// Replaces the rows.
    void configure(std::vector<T> suggests)
    {
        loadViewIfNeeded();
        m_suggests = std::move(suggests);
        m_tableView->reloadData(m_suggests.size(), [this](std::size_t row) {
            return m_cellsProvider->makeCell(*m_tableView, row, m_suggests[row]);
        });
        view()->setNeedsLayout();
    }

    std::function<void(const T& suggest)> onSelect;

protected:
    void loadView() override
    {
        m_tableView = new TableView;
        m_tableView->setBackgroundColor(ui::colors::systemBackground());
        m_tableView->setShowsScrollIndicator(false);
        m_tableView->setContentInset(m_configuration.contentInsets);
        m_tableView->onSelectRow = ifAlive(weak_from_this(), [this](std::size_t row) { select(row); });
        m_cellsProvider->registerCells(*m_tableView);
        setView(new KeyboardAvoidingContainer(m_tableView));
        view()->setObjectName("suggestList");
    }

private:
    void select(std::size_t row)
    {
        // A copy, since the pick may replace the rows.
        const T suggest = m_suggests[row];
        callIfSet(onSelect, suggest);
    }

    TableView* m_tableView = nullptr;
    std::shared_ptr<SuggestListCellProviderBase<T>> m_cellsProvider;
    SuggestViewConfiguration m_configuration;
    std::vector<T> m_suggests;
};

} // namespace parvelo::fields
