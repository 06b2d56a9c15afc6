#pragma once

#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedContent.h"
#include "kits/design/images/IImageResolver.h"

#include <memory>

namespace parvelo {

class IScoringRejectedPresenter {
public:
    virtual ~IScoringRejectedPresenter() = default;

    [[nodiscard]] virtual const ScoringRejectedContent& content() const = 0;
    /// Null for no image.
    [[nodiscard]] virtual std::shared_ptr<design::IImageResolver> imageResolver() const = 0;
    virtual void primaryButtonTapped() = 0;
    virtual void secondaryButtonTapped() = 0;
};

} // namespace parvelo
