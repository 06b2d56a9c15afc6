/*
 * Runs the payment sheet as a state machine over one status: changedStatus stores it,
 * updateTableViewCells asks the layout for matching rows and has the cell factory build them, and
 * the closures from cellWiring bring taps back here. A pay tap passes validateBeforePay and then
 * goes either to the owner's closure or to the payment controller, whose answer returns through
 * initDidFinish. Two flags and the status decide whether the waiting view covers the sheet. A
 * third flag, m_isSteppingAside, tells a temporary disappearance from a cancellation, so it has to
 * be set before the sheet is hidden.
 */
#include "kits/acquiring/ui/payment-sheet/screen/AcquiringPaymentViewController.h"

#include "kits/acquiring/payments/threeds/WebViewTrust.h"
#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetCard.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/web/WebView.h"

#include <utility>

namespace parvelo::acquiring {

AcquiringPaymentViewController::AcquiringPaymentViewController(const AcquiringViewConfiguration& configuration,
                                                               const ButtonStyle& payButtonStyle)
    : m_layout(configuration)
    , m_style{payButtonStyle, configuration.brenmarPayButtonStyle}
    , m_scanerDataSource(configuration.scaner)
{
    modalMinHeight = m_layout.startHeight();
    currentHeight = m_layout.startHeight();
    lastCurrentHeight = m_layout.startHeight();
    popupStyle = configuration.popupStyle;
    navigationItem().setTitle(configuration.viewTitle.value_or(QString()));
}

void AcquiringPaymentViewController::presentAbove(std::shared_ptr<ui::ViewController> controller)
{
    m_isSteppingAside = true;
    present(std::move(controller), true, ifAlive(weak_from_this(), [this] { m_isSteppingAside = false; }));
}

bool AcquiringPaymentViewController::expandToFullScreen(ui::Responder* restoring, Completion completion)
{
    // Raised before the base class acts, because the sheet may disappear during that call. If it
    // stays in place, the former value comes back, so that a presentAbove under way keeps its
    // flag; otherwise the flag stays up until viewWillAppear lowers it.
    const bool wasSteppingAside = std::exchange(m_isSteppingAside, true);
    const bool staysInPlace = PopUpViewContoller::expandToFullScreen(restoring, std::move(completion));
    if (staysInPlace) {
        m_isSteppingAside = wasSteppingAside;
    }
    return staysInPlace;
}

void AcquiringPaymentViewController::changedStatus(const AcquiringViewStatus& status)
{
    // The view has to exist first, since updateTableViewCells returns early without one and
    // prepareCVCInput works on the carousel that the rows set up.
    loadViewIfNeeded();
    m_paymentStatus = status;
    // Set before the rows are rebuilt, so the waiting view is already up when they appear and
    // stays until the carousel reports that CVC input is ready.
    m_isPreparingCVCInput = isIn<view_status::PaymentWainingCVC>();
    updateTableViewCells();
    if (m_isPreparingCVCInput) {
        prepareCVCInput();
    }
}

void AcquiringPaymentViewController::cardsListUpdated(const CardListStatus& /*status*/)
{
    // The reload comes before the rows are rebuilt and is skipped while a status row stands in for
    // the carousel.
    if (showsCards()) {
        m_cardListController.reloadCards();
    }
    updateTableViewCells();
}

void AcquiringPaymentViewController::setPaymentType(PaymentType type)
{
    m_cardListController.paymentType = type;
    cardsListUpdated({});
}

void AcquiringPaymentViewController::closeVC(Completion completion)
{
    // Both members are cleared before closing, so the viewWillDisappear that follows finds no
    // cancel closure and does not report a cancellation.
    cardListDataSourceDelegate = nullptr;
    onCancelPayment = nullptr;
    closeViewController(std::move(completion));
}

void AcquiringPaymentViewController::loadThreeDSMethodRequest(
    const net::HttpRequest& request, std::shared_ptr<IWebViewAuthChallengeService> challengeService)
{
    // One hidden web view, a child of the sheet's view, serves successive requests. The QPointer
    // becomes null if the widget is destroyed, and the next request then builds another.
    if (!m_webView) {
        m_webView = new web::WebView(view());
        m_webView->hide();
        routeChallenges(*m_webView, std::move(challengeService));
    }
    m_webView->load(request);
}

std::optional<PaymentSourceData> AcquiringPaymentViewController::cardRequisites()
{
    return paymentSourceOf(enteredCard());
}

std::optional<QString> AcquiringPaymentViewController::infoEmail()
{
    // Asking for the address also validates it, so a bad one marks the cell as a side effect. A
    // sheet without an email row gives none and touches nothing.
    return m_layout.asksForEmail() ? m_inputEmailPresenter.validatedEmail() : std::nullopt;
}

void AcquiringPaymentViewController::viewDidLoad()
{
    PopUpViewContoller::viewDidLoad();
    updateTableViewCells();
    if (acquiringPaymentController) {
        acquiringPaymentController->checkBrenmarPayAvailability();
    }
}

void AcquiringPaymentViewController::viewWillAppear(bool animated)
{
    m_isSteppingAside = false;
    PopUpViewContoller::viewWillAppear(animated);
}

void AcquiringPaymentViewController::viewWillDisappear(bool animated)
{
    PopUpViewContoller::viewWillDisappear(animated);
    // Disappearing counts as the customer's cancellation unless the sheet is stepping aside for
    // another screen or for its own expansion.
    if (!m_isSteppingAside) {
        cardListDataSourceDelegate = nullptr;
        callOnce(onCancelPayment);
    }
}

void AcquiringPaymentViewController::brenmarPayStatusDidChange(const GetBrenmarPayStatusResponse::Status& status)
{
    // Only stored here. The pay app's button follows at the next rebuild of the rows, which reads
    // this status for its offers.
    m_brenmarPayStatus = status;
}

void AcquiringPaymentViewController::cardListDidLoad(const CardListStatus& status)
{
    cardsListUpdated(status);
}

void AcquiringPaymentViewController::paymentSheetDidBecomeReady()
{
    changedStatus(view_status::Ready{});
}

void AcquiringPaymentViewController::initDidFinish(const Result<std::int64_t>& paymentId)
{
    // Cleared on success and failure alike, and before the owner hears of the result, so that a
    // failed Init leaves the pay button usable.
    m_isOpeningPayment = false;
    updateWaitingView();
    callIfSet(onInitFinished, paymentId);
}

void AcquiringPaymentViewController::scanCard(AcquiringScanerProtocol::ScanCompletion completion)
{
    const auto source = m_scanerDataSource.lock();
    // With the data source gone, or no scanner offered, nothing is presented and the sheet stays
    // as it is.
    if (auto scanner = source ? source->presentScanner(std::move(completion)) : nullptr) {
        presentAbove(std::move(scanner));
    }
}

bool AcquiringPaymentViewController::textFieldShouldBecomeFirstResponder(ui::TextInput& field)
{
    return expandToFullScreen(&field);
}

bool AcquiringPaymentViewController::showsCards() const
{
    return hasRow(m_table.rows(), sheet_row::Plain::cardList);
}

bool AcquiringPaymentViewController::offersAnotherCard() const
{
    const auto provider = cardListDataSourceDelegate ? cardListDataSourceDelegate->cardListDataProvider() : nullptr;
    return m_cardListController.paymentType == PaymentType::standard && provider && !provider->activeCards().empty();
}

bool AcquiringPaymentViewController::isWaiting() const
{
    return m_isPreparingCVCInput || m_isOpeningPayment || isIn<view_status::PaymentWaiting>();
}

CardRequisitesState AcquiringPaymentViewController::enteredCard() const
{
    // The carousel is the source while its row is shown; afterwards the last snapshot answers, so
    // card details stay available while a status row is up.
    return showsCards() ? m_cardListController.requisites() : m_lastEnteredCard;
}

void AcquiringPaymentViewController::updateTableViewCells()
{
    if (!isViewLoaded()) {
        return;
    }
    // Taken before the table changes, because showsCards looks at the current rows. If the
    // carousel is already gone, enteredCard returns the snapshot itself and the value is kept.
    m_lastEnteredCard = enteredCard();

    const PaymentSheetLayout::Offers offers{.anotherCard = offersAnotherCard(),
                                            .brenmarPay = m_brenmarPayStatus.isAllowed()};
    const PaymentSheetCellFactory factory(m_style, cellWiring());
    m_table.show(m_layout.rows(m_paymentStatus, offers), *tableView(),
                 [&](const auto& row) { return factory.makeCell(row); });
    updateWaitingView();
}

void AcquiringPaymentViewController::updateWaitingView()
{
    viewWaiting()->setVisible(isWaiting());
}

PaymentSheetCellFactory::Wiring AcquiringPaymentViewController::cellWiring()
{
    // The cells keep the tap closures and can outlive the sheet, so those are guarded by this weak
    // reference. The two bind closures run within makeCell, while the sheet is certainly alive,
    // and capture it directly.
    const auto self = ui::weakRef(this);
    const auto bindEmail = [this, self](TextFieldTableViewCell& cell, const sheet_row::Email& row) {
        m_inputEmailPresenter.bind(row.placeholder, row.value, cell, self);
    };
    return {
        .bindEmail = bindEmail,
        .bindCarousel = [this](CardCarouselView& carousel) { setUpCarousel(carousel); },
        .onChooseAnotherCard = ifAlive(self, [this] { callIfSet(onTouchButtonShowCardList); }),
        .onPay = ifAlive(self, [this] { payButtonTapped(); }),
        .onSBP = ifAlive(self, [this] { callIfSet(onTouchButtonSBP, *this); }),
        .onBrenmarPay = ifAlive(self, [this] { handleBrenmarPayButtonTouch(); }),
    };
}

void AcquiringPaymentViewController::setUpCarousel(CardCarouselView& carousel)
{
    const auto self = ui::weakRef(this);
    const auto scanner = m_scanerDataSource.expired() ? nullptr : self.lock();
    m_cardListController.setup(cardListDataSourceDelegate, carousel, self, scanner);
}

void AcquiringPaymentViewController::prepareCVCInput()
{
    const auto stopWaiting = [this] {
        m_isPreparingCVCInput = false;
        updateWaitingView();
    };
    // std::get throws for any other status, so this may run only while the status is
    // PaymentWainingCVC, as changedStatus checks before calling.
    m_cardListController.waitCVCInput(std::get<view_status::PaymentWainingCVC>(m_paymentStatus).cardParentId,
                                      ifAlive(weak_from_this(), stopWaiting));
}

void AcquiringPaymentViewController::payButtonTapped()
{
    // The waiting view takes clicks, but not keys.
    if (isWaiting() || !validateBeforePay()) {
        return;
    }
    // The owner's closure takes precedence. Without it the sheet opens the payment itself, raising
    // the flag before the request so that a second tap stops at isWaiting.
    if (onTouchButtonPay) {
        callIfSet(onTouchButtonPay);
    } else if (acquiringPaymentController) {
        m_isOpeningPayment = true;
        updateWaitingView();
        acquiringPaymentController->performInitRequest();
    }
}

bool AcquiringPaymentViewController::validateBeforePay()
{
    if (m_layout.asksForEmail() && !m_inputEmailPresenter.validatedEmail()) {
        m_inputEmailPresenter.setStatus(InputFieldStatus::error, std::nullopt);
        return false;
    }
    // A standard payment, or a status that asks for the code, requires a CVC even for a saved
    // card. With another payment type and no such status, a saved card passes without one.
    const bool savedCardNeedsCVC =
        isIn<view_status::PaymentWainingCVC>() || m_cardListController.paymentType == PaymentType::standard;
    if (!isReadyToPay(enteredCard(), savedCardNeedsCVC)) {
        m_cardListController.setStatus(InputFieldStatus::error, std::nullopt);
        return false;
    }
    return true;
}

void AcquiringPaymentViewController::handleBrenmarPayButtonTouch()
{
    if (m_brenmarPayStatus.version) {
        callIfSet(onBrenmarPayButton, *m_brenmarPayStatus.version, *this);
    }
}

} // namespace parvelo::acquiring
