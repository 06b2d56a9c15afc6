#pragma once

#include "kits/acquiring/ui/card-input/carousel/CardListController.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringView.h"
#include "kits/acquiring/ui/payment-sheet/payment/AcquiringPaymentController.h"
#include "kits/acquiring/ui/payment-sheet/screen/InputEmailController.h"
#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetCellFactory.h"
#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetLayout.h"
#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetTable.h"
#include "kits/acquiring/ui/presentation/pop-up/PopUpViewContoller.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::web {
class WebView;
}

namespace parvelo::acquiring {

/// The payment sheet: the order's rows, the card carousel and the pay buttons, or the state of a payment in their
/// place.
class AcquiringPaymentViewController final : public PopUpViewContoller,
                                             public AcquiringView,
                                             public AcquiringPaymentControllerDelegate,
                                             public ICardRequisitesScanner,
                                             public BecomeFirstResponderListener {
public:
    using Style = PaymentSheetCellFactory::Style;

    AcquiringPaymentViewController(const AcquiringViewConfiguration& configuration, const ButtonStyle& payButtonStyle);

    [[nodiscard]] const SheetRows& tableViewCells() const { return m_table.rows(); }
    [[nodiscard]] CardListController& cardListController() { return m_cardListController; }

    /// Presents a screen that may hide the sheet, which then does not count as cancelled.
    void presentAbove(std::shared_ptr<ui::ViewController> controller);
    bool expandToFullScreen(ui::Responder* restoring, Completion completion = {}) override;

    void changedStatus(const AcquiringViewStatus& status) override;
    void cardsListUpdated(const CardListStatus& status) override;
    void setPaymentType(PaymentType type) override;
    void closeVC(Completion completion) override;
    void loadThreeDSMethodRequest(const net::HttpRequest& request,
                                  std::shared_ptr<IWebViewAuthChallengeService> challengeService) override;
    [[nodiscard]] std::optional<PaymentSourceData> cardRequisites() override;
    [[nodiscard]] std::optional<QString> infoEmail() override;

    /// The source of the saved cards. Let go of when the sheet closes.
    std::shared_ptr<AcquiringCardListDataSourceDelegate> cardListDataSourceDelegate;
    /// Makes the sheet ready once its view has loaded, and runs Init while `onTouchButtonPay` is not set.
    std::unique_ptr<AcquiringPaymentController> acquiringPaymentController;

    std::function<void()> onTouchButtonShowCardList;
    /// The sheet only offers SBP and the pay app. Its owner starts them, with `AcquiringUISDK::presentSBPBankList` and
    /// `presentBrenmarPay`.
    std::function<void(ui::ViewController& sheet)> onTouchButtonSBP;
    std::function<void(BrenmarPayVersion version, ui::ViewController& sheet)> onBrenmarPayButton;
    /// Takes the id of the payment that `acquiringPaymentController` has opened.
    parvelo::Completion<std::int64_t> onInitFinished;

private:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void brenmarPayStatusDidChange(const GetBrenmarPayStatusResponse::Status& status) override;
    void cardListDidLoad(const CardListStatus& status) override;
    void paymentSheetDidBecomeReady() override;
    void initDidFinish(const Result<std::int64_t>& paymentId) override;
    void scanCard(AcquiringScanerProtocol::ScanCompletion completion) override;
    bool textFieldShouldBecomeFirstResponder(ui::TextInput& field) override;

    template <class Status>
    [[nodiscard]] bool isIn() const
    {
        return std::holds_alternative<Status>(m_paymentStatus);
    }

    [[nodiscard]] bool showsCards() const;
    [[nodiscard]] bool offersAnotherCard() const;
    [[nodiscard]] bool isWaiting() const;
    [[nodiscard]] CardRequisitesState enteredCard() const;

    void updateTableViewCells();
    void updateWaitingView();
    [[nodiscard]] PaymentSheetCellFactory::Wiring cellWiring();
    void setUpCarousel(CardCarouselView& carousel);
    void prepareCVCInput();

    void payButtonTapped();
    [[nodiscard]] bool validateBeforePay();
    void handleBrenmarPayButtonTouch();

    PaymentSheetLayout m_layout;
    Style m_style;
    std::weak_ptr<AcquiringScanerProtocol> m_scanerDataSource;

    AcquiringViewStatus m_paymentStatus = view_status::InitWaiting{};
    GetBrenmarPayStatusResponse::Status m_brenmarPayStatus;
    PaymentSheetTable m_table;
    CardListController m_cardListController;
    InputEmailController m_inputEmailPresenter;
    /// What the carousel held when a status row took its place.
    CardRequisitesState m_lastEnteredCard;
    QPointer<web::WebView> m_webView;
    bool m_isPreparingCVCInput = false;
    /// An Init is under way, and another tap would open a second payment for the same order.
    bool m_isOpeningPayment = false;
    /// The sheet is about to disappear only to come back.
    bool m_isSteppingAside = false;
};

} // namespace parvelo::acquiring
