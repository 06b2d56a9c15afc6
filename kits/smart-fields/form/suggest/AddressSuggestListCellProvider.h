/*
 * Shows address suggestions as text rows: the base class supplies and fills the cells, and the
 * address's value is the text.
 */
#pragma once

#include "kits/smart-fields/form/suggest/ReusingSuggestListCellProvider.h"
#include "kits/smart-fields/suggestions/address/AddressSuggestDataSource.h"

#include <QString>
#include <concepts>

namespace parvelo::fields {

// std::derived_from accepts Address itself as well as its public subclasses.
template <std::derived_from<Address> T>
class AddressSuggestListCellProvider : public ReusingSuggestListCellProvider<AddressSuggestElement<T>> {
protected:
    [[nodiscard]] QString rowText(const AddressSuggestElement<T>& suggest) const override { return suggest.data.value; }
};

} // namespace parvelo::fields
