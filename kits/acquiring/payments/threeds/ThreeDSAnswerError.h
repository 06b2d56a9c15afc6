#pragma once

#include "platform/core/Error.h"

namespace parvelo::acquiring {

/// The challenge's result has been sent to the acquirer, whose answer never became readable. The payment's state at
/// the acquirer is what tells the outcome.
enum class ThreeDSAnswerError { lost = 1 };

[[nodiscard]] ErrorInfo errorInfo(ThreeDSAnswerError error);

} // namespace parvelo::acquiring
