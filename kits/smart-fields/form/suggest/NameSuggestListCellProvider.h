/*
 * Shows name suggestions as text rows, with the cells supplied by the base class; the text comes
 * from the suggestion's userInfo, not its data.
 */
#pragma once

#include "kits/smart-fields/form/suggest/ReusingSuggestListCellProvider.h"
#include "kits/smart-fields/suggestions/names/PopularNameSuggest.h"

#include <QString>

namespace parvelo::fields {

class NameSuggestListCellProvider : public ReusingSuggestListCellProvider<NameSuggestElement> {
protected:
    [[nodiscard]] QString rowText(const NameSuggestElement& suggest) const override { return suggest.userInfo.value; }
};

} // namespace parvelo::fields
