#pragma once

#include "kits/acquiring/ui/cards/list/ICardListAssembly.h"
#include "kits/acquiring/ui/configuration/AcquiringPaymentStageConfiguration.h"
#include "kits/acquiring/ui/configuration/AcquiringViewConfiguration.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/pay-app/BrenmarPayAssembly.h"
#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"
#include "kits/acquiring/ui/payment-sheet/SavedCardsSource.h"
#include "kits/acquiring/ui/payment-sheet/payment/PayController.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

class AcquiringPaymentViewController;

/// What one payment sheet is opened with.
struct PaymentSheetRequest {
    /// Without one the sheet offers no saved cards.
    std::optional<QString> customerKey{};
    AcquiringViewConfiguration configuration{};
    /// Starts loading the saved cards at once.
    bool loadCards = false;
    /// With a stage the sheet makes itself ready; without one it waits for `AcquiringView::changedStatus`.
    std::optional<AcquiringPaymentStageConfiguration> stageConfiguration{};
    /// Called once the sheet is on screen.
    std::function<void(const std::shared_ptr<AcquiringView>&)> onPresenting{};
};

/// Builds the payment sheet, connects it to a facade's saved cards, and presents it. Cheap to copy.
class PaymentSheetEntry {
public:
    struct Dependencies {
        std::shared_ptr<PaymentSheetSession> session;
        std::shared_ptr<SavedCardsSource> savedCards;
        std::shared_ptr<BrenmarPayAssembly> brenmarPayAssembly;
        std::shared_ptr<ICardListAssembly> cardListAssembly;
        PayController payController;
        ButtonStyle payButtonStyle;
    };

    explicit PaymentSheetEntry(Dependencies dependencies);

    /// The window owns the sheet while it shows; the result is for setting its closures.
    std::shared_ptr<AcquiringPaymentViewController>
    presentAcquiringPaymentView(const std::shared_ptr<ui::ViewController>& host,
                                const PaymentSheetRequest& request) const;

private:
    using Sheet = std::shared_ptr<AcquiringPaymentViewController>;

    void connectSession(const Sheet& sheet, const std::shared_ptr<ui::ViewController>& host) const;
    void connectSavedCards(const Sheet& sheet, const QString& customerKey, bool loadCards) const;
    void connectPaymentController(const Sheet& sheet, const PaymentSheetRequest& request) const;

    Dependencies m_dependencies;
};

} // namespace parvelo::acquiring
