/*
 * Builds a payment sheet, wires it up and presents it on a host. The session is connected first,
 * then the saved cards if there is a customer key, then a payment controller if there is a stage,
 * and the sheet is presented last with its connections in place. The session is shared between
 * sheets, so a sheet that leaves has to check whether the session still points to it.
 */
#include "kits/acquiring/ui/payment-sheet/PaymentSheetEntry.h"

#include "kits/acquiring/ui/payment-sheet/screen/AcquiringPaymentViewController.h"
#include "kits/acquiring/ui/presentation/pop-up/PullUpPresentationController.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/navigation/NavigationController.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

void presentCardList(const CardListScreen& list, AcquiringPaymentViewController& sheet)
{
    const auto navigation = std::make_shared<ui::NavigationController>(list.viewController);
    const auto close = ifAlive(navigation, [&shown = *navigation] { shown.dismissFromPresenter(true); });

    // The list's closures can be called after the sheet has gone, so they are tied to its
    // lifetime, which also makes the plain reference to it valid. The sheet is scrolled before the
    // list closes and so already shows the choice when it is uncovered.
    list.module->onSelectCard = ifAlive(sheet.weak_from_this(), [&sheet, close](const PaymentCard& card) {
        sheet.cardListController().scrollToCard(card.cardId);
        close();
    });
    list.module->onAddNewCardTap = ifAlive(sheet.weak_from_this(), [&sheet, close] {
        sheet.cardListController().scrollToRequisites();
        close();
    });
    sheet.presentAbove(navigation);
}

} // namespace

PaymentSheetEntry::PaymentSheetEntry(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

std::shared_ptr<AcquiringPaymentViewController>
PaymentSheetEntry::presentAcquiringPaymentView(const std::shared_ptr<ui::ViewController>& host,
                                               const PaymentSheetRequest& request) const
{
    const auto sheet =
        std::make_shared<AcquiringPaymentViewController>(request.configuration, m_dependencies.payButtonStyle);
    connectSession(sheet, host);
    if (request.customerKey) {
        connectSavedCards(sheet, *request.customerKey, request.loadCards);
    }
    if (request.stageConfiguration) {
        connectPaymentController(sheet, request);
    }

    PullUpPresentationController::install(*sheet);
    // The closure is copied out of the request, because the request is held by reference and may
    // be gone when the presentation ends.
    host->present(sheet, true, [sheet, onPresenting = request.onPresenting] { callIfSet(onPresenting, sheet); });
    return sheet;
}

void PaymentSheetEntry::connectSession(const Sheet& sheet, const std::shared_ptr<ui::ViewController>& host) const
{
    const auto& session = m_dependencies.session;
    session->presentingViewController = host;
    session->acquiringView = sheet;
    // The sheet stores this closure, so it refers to the sheet weakly; a shared pointer would make
    // the sheet own itself and never be freed.
    sheet->onCancelPayment = [session, leaving = std::weak_ptr<AcquiringView>(sheet)] {
        // A newer sheet may have taken the session over by now. If sheet A leaves after sheet B
        // was connected, the pointers differ and B stays registered.
        if (session->acquiringView.lock() == leaving.lock()) {
            session->acquiringView.reset();
        }
        // An owner told of a cancellation may offer to pay again, so a payment that may still move money is left to
        // report its own outcome.
        if (!session->isPaying(leaving)) {
            session->cancelPayment();
        }
    };
}

void PaymentSheetEntry::connectSavedCards(const Sheet& sheet, const QString& customerKey, bool loadCards) const
{
    const auto provider = m_dependencies.savedCards->cardListDataProvider(customerKey);
    // The provider may already be loading for an earlier sheet, and then a second fetch is not
    // started.
    if (loadCards && !provider->isLoading()) {
        provider->fetch();
    }
    sheet->cardListDataSourceDelegate = m_dependencies.savedCards;
    // The sheet is captured by reference because it owns the closure, and a shared pointer would
    // form a cycle. The provider and the assembly are shared, so they live as long as the closure.
    sheet->onTouchButtonShowCardList = [&owner = *sheet, provider, assembly = m_dependencies.cardListAssembly] {
        presentCardList(assembly->makeCardListModule(provider), owner);
    };
}

void PaymentSheetEntry::connectPaymentController(const Sheet& sheet, const PaymentSheetRequest& request) const
{
    // Decides who loads the cards. With a key and `loadCards` set, `connectSavedCards` has already
    // seen to it and the controller gets null; with a key and `loadCards` unset, the controller
    // gets the provider. Without a key there are no cards to load.
    const bool loadsCards = request.customerKey && !request.loadCards;
    sheet->acquiringPaymentController = std::make_unique<AcquiringPaymentController>(
        *request.stageConfiguration, m_dependencies.brenmarPayAssembly->brenmarPayController(),
        m_dependencies.payController, loadsCards ? m_dependencies.savedCards->cardListDataProvider() : nullptr);
    sheet->acquiringPaymentController->delegate = sheet;
}

} // namespace parvelo::acquiring
