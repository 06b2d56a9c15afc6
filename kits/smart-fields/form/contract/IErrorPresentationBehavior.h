#pragma once

namespace parvelo::fields {

/// Tells whether a validation message is on show, which suggestions must not cover.
class IErrorPresentationBehavior {
public:
    virtual ~IErrorPresentationBehavior() = default;

    [[nodiscard]] virtual bool needToShowError() const = 0;
    virtual void setNeedToShowError(bool needed) = 0;
};

} // namespace parvelo::fields
