#pragma once

#include "kits/smart-fields/form/hint/KeyboardAvoidingContainer.h"
#include "kits/smart-fields/form/suggest/SuggestListCellProviderBase.h"
#include "kits/smart-fields/form/suggest/SuggestViewConfiguration.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/screens/ViewController.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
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

    /// Moves the keyboard's mark along the rows, from none to the first or the last; it stops at either end.
    bool moveHighlight(int step)
    {
        if (m_suggests.empty()) {
            return false;
        }
        const auto last = static_cast<int>(m_suggests.size()) - 1;
        const std::optional<std::size_t> current = m_tableView->highlightedRow();
        const int row = current ? static_cast<int>(*current) + step : (step > 0 ? step - 1 : last + step + 1);
        m_tableView->setHighlightedRow(static_cast<std::size_t>(std::clamp(row, 0, last)));
        return true;
    }

    /// Selects the row that the keyboard has marked, as a tap does.
    bool selectHighlighted()
    {
        const std::optional<std::size_t> row = m_tableView->highlightedRow();
        if (!row) {
            return false;
        }
        select(*row);
        return true;
    }

    /// Selects, as a tap does, the first row that `typed` begins and is not the whole of, unless some row is `typed`
    /// itself, letter case aside.
    bool selectCompletion(const QString& typed)
    {
        const auto isTyped = [&](const T& suggest) { return suggest.text.compare(typed, Qt::CaseInsensitive) == 0; };
        const auto completes = [&](const T& suggest) { return suggest.text.startsWith(typed, Qt::CaseInsensitive); };
        const auto found = std::ranges::find_if(m_suggests, completes);
        if (typed.isEmpty() || found == m_suggests.end() || std::ranges::any_of(m_suggests, isTyped)) {
            return false;
        }
        select(static_cast<std::size_t>(found - m_suggests.begin()));
        return true;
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
