#pragma once

#include <QString>

namespace parvelo {

/// Values that are fixed when the SDK is built.
struct PreprocessorValue {
    PreprocessorValue() = delete;

    /// The version that the SDK reports to its servers, such as "1.0.19".
    [[nodiscard]] static QString marketingVersion();
};

} // namespace parvelo
