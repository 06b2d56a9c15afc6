/*
 * Declares the citizenship choices and the list source that offers them.
 */
#pragma once

#include "kits/smart-fields/suggestions/lists/LabelledEnum.h"
#include "kits/smart-fields/suggestions/lists/SFDataListProviderDataSource.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::fields {

// This covers only whether the person is a resident; no particular foreign state is recorded.
enum class CitizenshipType { resident, nonResident };

[[nodiscard]] WireNames<CitizenshipType> wireNames(CitizenshipType);

// Holds no state, so each load gives the same items.
class CitizenshipSuggestDataProvider : public SFDataListProviderDataSource<CitizenshipType> {
public:
    [[nodiscard]] std::optional<QString> title() const override;
    void loadItems(Completion<std::vector<CitizenshipType>> completion) override;
};

} // namespace parvelo::fields
