#pragma once

#include "kits/smart-fields/form/suggest/TableView.h"
#include "kits/smart-fields/form/suggest/TextSuggestElementView.h"
#include "kits/smart-fields/suggestions/SFSuggestProviderElement.h"

#include <cstddef>

namespace parvelo::fields {

/// Makes the rows of a suggestion list. As it stands, it shows the text of each suggestion's data in a new row.
template <ISuggestProviderElement Element>
class SuggestListCellProviderBase {
public:
    virtual ~SuggestListCellProviderBase() = default;

    /// Called once, before the table asks for a row.
    virtual void registerCells(TableView& /*tableView*/) const {}

    [[nodiscard]] virtual ui::View* makeCell(TableView& /*tableView*/, std::size_t /*row*/,
                                             const Element& suggest) const
    {
        auto* cell = new TextSuggestCell;
        cell->configure(textOf(suggest.data));
        return cell;
    }
};

} // namespace parvelo::fields
