/*
 * Loads values from a data source into a table and reports the tapped one through a callback. The
 * items are asked for when the view loads, and the answer replaces m_items and the rows together,
 * so a row number is also an index into m_items. The title is read on layout and decides whether a
 * header stands above the rows.
 */
#pragma once

#include "kits/smart-fields/form/suggest/TableView.h"
#include "kits/smart-fields/form/suggest/picker/DataListHeaderView.h"
#include "kits/smart-fields/form/suggest/picker/DataListTableViewCell.h"
#include "kits/smart-fields/suggestions/lists/SFDataListProviderDataSource.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/screens/ViewController.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// A titled list of values, loaded once.
template <ITextConvertable T>
class SFDataListProviderViewController : public ui::ViewController {
public:
    explicit SFDataListProviderViewController(std::shared_ptr<SFDataListProviderDataSource<T>> dataSource)
        : m_dataSource(std::move(dataSource))
    {
    }

    // The cast holds because loadView installs a TableView as the view itself.
    [[nodiscard]] TableView* tableView() { return static_cast<TableView*>(view()); }

    /// Called with the tapped item.
    std::function<void(const T& item)> completion;

protected:
    void loadView() override { setView(new TableView); }

    void viewDidLoad() override
    {
        TableView* table = tableView();
        table->setBackgroundColor(dataListBackground());
        // Registered before the items are asked for, since show dequeues this type and the answer
        // may come at once.
        table->registerCell<DataListTableViewCell>();
        table->onSelectRow =
            ifAlive(weak_from_this(), [this](std::size_t row) { callIfSet(completion, m_items[row]); });
        m_dataSource->loadItems(
            ifAlive(weak_from_this(), [this](const Result<std::vector<T>>& items) { show(items); }));
    }

    void viewDidLayoutSubviews() override
    {
        const std::optional<QString> title = m_dataSource->title();
        const bool hasHeader = tableView()->headerView() != nullptr;
        // Setting a header asks for another layout, so it is done only when a title appears or
        // goes; otherwise each layout would start the next.
        if (title.has_value() != hasHeader) {
            tableView()->setHeaderView(title ? new DataListHeaderView(*title) : nullptr);
        }
    }

private:
    void show(const Result<std::vector<T>>& items)
    {
        if (!items) {
            std::cout << "⚠️ [SFDataListProviderViewController] Couldn't obtain result" << std::endl;
            return;
        }
        // Replaced before the reload, whose cell source reads it.
        m_items = *items;
        TableView* table = tableView();
        // The cell source can capture locals by reference, because reloadData calls it only before
        // returning.
        table->reloadData(m_items.size(), [&](std::size_t row) {
            auto* cell = table->dequeueReusableCell<DataListTableViewCell>();
            cell->configure(textOf(m_items[row]));
            return cell;
        });
    }

    std::shared_ptr<SFDataListProviderDataSource<T>> m_dataSource;
    std::vector<T> m_items;
};

} // namespace parvelo::fields
