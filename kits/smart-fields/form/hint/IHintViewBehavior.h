#pragma once

#include <QString>

namespace parvelo::fields {

/// Something that can show a validation message in place of its usual content.
class IErrorDisplayable {
public:
    virtual ~IErrorDisplayable() = default;

    virtual void showError(const QString& message) = 0;
    virtual void hideError() = 0;
};

/// The same, as a field module asks it of the view under its field.
using IHintViewBehavior = IErrorDisplayable;

} // namespace parvelo::fields
