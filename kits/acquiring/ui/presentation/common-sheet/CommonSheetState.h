#pragma once

#include <QString>
#include <optional>

namespace parvelo::acquiring {

/// What the common sheet shows. A button without a title is left out.
struct CommonSheetState {
    enum class Status { processing, succeeded, failed };

    Status status = Status::processing;
    QString title;
    std::optional<QString> description{};
    std::optional<QString> primaryButtonTitle{};
    std::optional<QString> secondaryButtonTitle{};

    bool operator==(const CommonSheetState&) const = default;
};

} // namespace parvelo::acquiring
