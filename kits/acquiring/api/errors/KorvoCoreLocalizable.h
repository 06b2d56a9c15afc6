#pragma once

#include <QString>

namespace parvelo::acquiring {

/// The texts of the acquiring core.
namespace KorvoCoreLocalizable {

[[nodiscard]] QString failureError();
[[nodiscard]] QString invalidResponse();
[[nodiscard]] QString emptyResponse();
[[nodiscard]] QString failedToCreateRequest();
[[nodiscard]] QString serverError();
[[nodiscard]] QString transportError();
[[nodiscard]] QString responseErrorStatusFalse();

} // namespace KorvoCoreLocalizable

} // namespace parvelo::acquiring
