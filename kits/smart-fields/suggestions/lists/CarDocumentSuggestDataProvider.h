/*
 * Declares the vehicle document kinds and a list source that offers them under a title chosen by
 * its creator.
 */
#pragma once

#include "kits/smart-fields/suggestions/lists/LabelledEnum.h"
#include "kits/smart-fields/suggestions/lists/SFDataListProviderDataSource.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::fields {

// A new case also needs a row in wireNames, because allCases lists the rows of that table and not
// the enum itself.
enum class CarDocumentType { sts, pts, epts };

[[nodiscard]] WireNames<CarDocumentType> wireNames(CarDocumentType);

/// Offers the kinds of a vehicle's registration document.
class CarDocumentSuggestDataProvider : public SFDataListProviderDataSource<CarDocumentType> {
public:
    explicit CarDocumentSuggestDataProvider(QString title);

    [[nodiscard]] std::optional<QString> title() const override { return m_title; }
    void loadItems(Completion<std::vector<CarDocumentType>> completion) override;

private:
    QString m_title;
};

} // namespace parvelo::fields
