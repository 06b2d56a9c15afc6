#pragma once

#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"
#include "platform/core/Result.h"

#include <QString>
#include <optional>
#include <vector>

namespace parvelo::fields {

/// The title and the items of a short list from which a field's value is picked.
template <ITextConvertable T>
class SFDataListProviderDataSource {
public:
    virtual ~SFDataListProviderDataSource() = default;

    [[nodiscard]] virtual std::optional<QString> title() const { return std::nullopt; }
    /// Completes on the main thread, at once or later.
    virtual void loadItems(Completion<std::vector<T>> completion) = 0;
};

} // namespace parvelo::fields
