#pragma once

#include "kits/design/images/IImageResolver.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo {

struct DoubleActionViewModel {
    /// Null for no image.
    std::shared_ptr<design::IImageResolver> imageResolver;
    QString primaryTitle;
    QString secondaryTitle;
    QString primaryActionButtonTitle;
    /// None hides the second button.
    std::optional<QString> secondaryActionButtonTitle;
};

} // namespace parvelo
