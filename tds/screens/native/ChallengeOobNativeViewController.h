#pragma once

#include "tds/screens/ReturnWatcher.h"
#include "tds/screens/native/ChallengeNativeViewController.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// Waits while the cardholder confirms elsewhere. It opens no application, and only its button sends anything.
class ChallengeOobNativeViewController final : public ChallengeNativeViewController {
public:
    using ChallengeNativeViewController::ChallengeNativeViewController;

    [[nodiscard]] Result<void> applyUiCustomization(const UiCustomization& customization) override;

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void buildInput() override;
    void fillInput(const CRes& cRes) override;

private:
    ChallengeButton* m_continueButton = nullptr;
    /// Takes the place of the information text when the cardholder comes back.
    std::optional<QString> m_addInfo;
    ReturnWatcher m_returnWatcher;
};

} // namespace parvelo::tds
