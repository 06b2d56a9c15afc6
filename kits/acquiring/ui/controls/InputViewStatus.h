#pragma once

#include <QString>
#include <optional>

namespace parvelo::acquiring {

enum class InputFieldStatus { normal, error, disabled };

/// An input that can look wrong or greyed, and may say why.
class InputViewStatus {
public:
    virtual ~InputViewStatus() = default;

    virtual void setStatus(InputFieldStatus status, const std::optional<QString>& statusText) = 0;
};

} // namespace parvelo::acquiring
