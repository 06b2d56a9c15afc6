#pragma once

#include "kits/smart-fields/form/suggest/SuggestListCellProviderBase.h"

#include <QString>
#include <cstddef>

namespace parvelo::fields {

/// Shows suggestions in text rows that are used again from one answer to the next.
template <ISuggestProviderElement Element>
class ReusingSuggestListCellProvider : public SuggestListCellProviderBase<Element> {
public:
    void registerCells(TableView& tableView) const override { tableView.registerCell<TextSuggestCell>(); }

    [[nodiscard]] ui::View* makeCell(TableView& tableView, std::size_t /*row*/, const Element& suggest) const override
    {
        auto* cell = tableView.dequeueReusableCell<TextSuggestCell>();
        cell->configure(rowText(suggest));
        return cell;
    }

protected:
    [[nodiscard]] virtual QString rowText(const Element& suggest) const = 0;
};

} // namespace parvelo::fields
