/*
 * Declares the link between the rejection's content and the owner's callbacks, which are set after
 * construction.
 */
#pragma once

#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Workflows/ScoringRejected/IScoringRejectedPresenter.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Chooses the content of the rejection screen, once, and carries out its buttons' actions.
class ScoringRejectedPresenter final : public IScoringRejectedPresenter {
public:
    ScoringRejectedPresenter(const ScoringRejectedParams& params, std::shared_ptr<CommonDIContext> di);

    // The reference points into the presenter and is valid only as long as it lives.
    [[nodiscard]] const ScoringRejectedContent& content() const override { return m_content; }
    [[nodiscard]] std::shared_ptr<design::IImageResolver> imageResolver() const override;
    void primaryButtonTapped() override;
    void secondaryButtonTapped() override;

    // Called for a button that has no address.
    std::function<void()> onCloseSDK;
    std::function<void(const QUrl&)> onOpenURL;

private:
    void perform(const std::optional<ScoringRejectedContent::Button>& button);

    // Declared before `m_content`, whose initialiser reads it. In the other order it would read a
    // pointer not yet set.
    std::shared_ptr<CommonDIContext> m_di;
    ScoringRejectedContent m_content;
};

} // namespace parvelo
