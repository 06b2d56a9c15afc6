#pragma once

#include "kits/acquiring/ui/card-input/requisites/ICardRequisitesScanner.h"
#include "kits/acquiring/ui/card-input/requisites/InputCardRequisitesController.h"
#include "kits/acquiring/ui/cards/data/AcquiringCardListDataSourceDelegate.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringView.h"
#include "kits/acquiring/ui/presentation/pop-up/PopUpViewContoller.h"
#include "platform/core/Result.h"
#include <memory>
#include <optional>

namespace parvelo::acquiring {

enum class AddNewCardError { noCardListDelegate };

[[nodiscard]] ErrorInfo errorInfo(AddNewCardError error);

/// The sheet in which the customer types a card to be saved. Set its members, then present it through
/// `PullUpPresentationController`. It takes no payment, so most of `AcquiringView` means nothing to it.
class AddNewCardViewController final : public PopUpViewContoller, public AcquiringView, public ICardRequisitesScanner {
public:
    struct Style {
        ButtonStyle addCardButtonStyle;
    };

    void closeVC(std::function<void()> completion) override;
    void changedStatus(const AcquiringViewStatus&) override {}
    void cardsListUpdated(const CardListStatus&) override {}
    void setPaymentType(PaymentType) override {}
    void loadThreeDSMethodRequest(const net::HttpRequest&, std::shared_ptr<IWebViewAuthChallengeService>) override {}
    [[nodiscard]] std::optional<PaymentSourceData> cardRequisites() override { return std::nullopt; }
    [[nodiscard]] std::optional<QString> infoEmail() override { return std::nullopt; }

    void scanCard(AcquiringScanerProtocol::ScanCompletion completion) override;

    std::weak_ptr<AcquiringCardListDataSourceDelegate> cardListDataSourceDelegate;
    std::weak_ptr<AcquiringScanerProtocol> scanerDataSource;
    std::weak_ptr<AcquiringAlertViewProtocol> alertViewHelper;
    std::optional<Style> style;

    /// Takes the outcome of adding the card, once, after the sheet has closed.
    parvelo::Completion<std::optional<PaymentCard>> completeHandler;

private:
    void viewDidLoad() override;

    [[nodiscard]] QWidget* makeRequisitesRow();
    [[nodiscard]] std::unique_ptr<ButtonInputAccessoryView> makeAccessoryView() const;
    void addCard();
    void finish(const Result<std::optional<PaymentCard>>& result);

    InputCardRequisitesController m_requisitesInput;
};

} // namespace parvelo::acquiring
