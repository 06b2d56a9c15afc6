#include "kits/acquiring/ui/card-input/carousel/CardListController.h"

#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr auto revealDelay = std::chrono::seconds(1);
constexpr auto focusDelay = std::chrono::milliseconds(300);
constexpr auto returnDelay = std::chrono::milliseconds(150);

} // namespace

void CardListController::setup(std::weak_ptr<AcquiringCardListDataSourceDelegate> dataSource, CardCarouselView& view,
                               std::weak_ptr<BecomeFirstResponderListener> listener,
                               std::weak_ptr<ICardRequisitesScanner> scanner)
{
    m_dataSource = std::move(dataSource);
    m_listener = std::move(listener);
    m_scanner = std::move(scanner);
    if (m_view != &view) {
        m_view = &view;
        m_cardPages.clear();
        m_requisitesCell = new PaymentCardInputRequisitesCollectionViewCell(&view);
        m_isRequisitesInputBound = false;
        view.onScroll = ifAlive(m_lifetime, [this] { didScroll(); });
    }
    reloadCards();
}

void CardListController::reloadCards()
{
    rebuildPages();
    const auto returnToLastPage = [this] {
        if (m_view && m_view->currentPage() != m_lastActivePage) {
            m_view->scrollToPage(m_lastActivePage, true);
        }
    };
    DispatchQueue::main().asyncAfter(returnDelay, ifAlive(m_lifetime, returnToLastPage));
}

void CardListController::scrollToCard(const QString& cardId)
{
    const auto page = std::ranges::find(m_cardPages, cardId, [](const CardPage& each) { return each.card.cardId; });
    if (page != m_cardPages.end()) {
        scrollToPage(static_cast<int>(page - m_cardPages.begin()), false);
    }
}

void CardListController::scrollToRequisites()
{
    scrollToPage(requisitesPage(), false);
}

CardRequisitesState CardListController::requisites() const
{
    // By the card's id, not its position: the list may have changed since the page was made.
    const CardPage* page = currentCardPage();
    if (page && std::ranges::count(cards(), page->card.cardId, &PaymentCard::cardId) > 0) {
        return SavedCardRequisites{page->card, m_cvcInput.inputCardCVC()};
    }
    return NewCardRequisites{m_requisitesInput.inputCardNumber(), m_requisitesInput.inputCardExpDate(),
                             m_requisitesInput.inputCardCVC()};
}

void CardListController::setStatus(InputFieldStatus status, const std::optional<QString>& statusText)
{
    if (const CardPage* page = currentCardPage()) {
        page->cell->setStatus(status, statusText);
    } else if (m_requisitesCell) {
        m_requisitesCell->setStatus(status, statusText);
    }
}

void CardListController::waitCVCInput(std::int64_t parentPaymentId, std::function<void()> completion)
{
    m_awaitedParentPaymentId = parentPaymentId;
    const auto reveal = [this, parentPaymentId, completion = std::move(completion)] {
        revealAwaitedCard(parentPaymentId, completion);
    };
    DispatchQueue::main().asyncAfter(revealDelay, ifAlive(m_lifetime, reveal));
}

std::shared_ptr<CardListDataProvider> CardListController::provider() const
{
    const auto dataSource = m_dataSource.lock();
    return dataSource ? dataSource->cardListDataProvider() : nullptr;
}

CardListStatus CardListController::fetchStatus() const
{
    const auto cardList = provider();
    return cardList ? cardList->fetchStatus() : CardListStatus();
}

PaymentCards CardListController::cards() const
{
    const auto cardList = provider();
    PaymentCards usable = cardList ? cardList->activeCards() : PaymentCards();
    if (paymentType == PaymentType::recurrent) {
        std::erase_if(usable, [](const PaymentCard& card) { return !card.parentPaymentId; });
    }
    return usable;
}

bool CardListController::isAwaited(const PaymentCard& card) const
{
    return m_awaitedParentPaymentId && card.parentPaymentId == m_awaitedParentPaymentId;
}

std::optional<int> CardListController::awaitedPage() const
{
    for (int page = requisitesPage() - 1; page >= 0; --page) {
        if (isAwaited(m_cardPages[page].card)) {
            return page;
        }
    }
    return std::nullopt;
}

int CardListController::requisitesPage() const
{
    return static_cast<int>(m_cardPages.size());
}

const CardListController::CardPage* CardListController::currentCardPage() const
{
    return m_view && m_view->currentPage() < requisitesPage() ? &m_cardPages[m_view->currentPage()] : nullptr;
}

CardListController::CardPage CardListController::pageFor(const PaymentCard& card) const
{
    const bool asksForCvc = paymentType == PaymentType::standard || isAwaited(card);
    const auto existing = std::ranges::find(m_cardPages, card, &CardPage::card);
    auto* cell = existing != m_cardPages.end() ? existing->cell.data() : new PaymentCardCollectionViewCell(m_view);
    cell->configure(card, asksForCvc);
    return {card, asksForCvc, cell};
}

void CardListController::rebuildPages()
{
    if (!m_view) {
        return;
    }
    const bool hasList = std::holds_alternative<fetch_status::Object<PaymentCards>>(fetchStatus());

    std::vector<CardPage> pages;
    std::vector<QWidget*> cells;
    for (const PaymentCard& card : hasList ? cards() : PaymentCards()) {
        pages.push_back(pageFor(card));
        cells.push_back(pages.back().cell);
    }
    cells.push_back(m_requisitesCell);
    m_cardPages = std::move(pages);
    m_view->setPages(std::move(cells));
    bindCurrentPage();
}

void CardListController::bindCurrentPage()
{
    const CardPage* page = currentCardPage();
    PaymentCardCollectionViewCell* cvcCell = page && page->asksForCvc ? page->cell.data() : nullptr;
    if (!cvcCell || cvcCell != m_cvcCell) {
        m_cvcCell = cvcCell;
        m_cvcInput.setup(m_listener, cvcCell);
    }
    // Not before its page shows, because an input with stored values takes the focus.
    if (!page && !std::exchange(m_isRequisitesInputBound, true)) {
        m_requisitesInput.setup(m_listener, *m_requisitesCell, nullptr, m_scanner);
    }
}

void CardListController::didScroll()
{
    if (m_view) {
        ui::endEditing(m_view);
        bindCurrentPage();
    }
}

void CardListController::scrollToPage(int page, bool animated)
{
    if (m_view) {
        m_lastActivePage = page;
        m_view->scrollToPage(page, animated);
    }
}

void CardListController::revealAwaitedCard(std::int64_t parentPaymentId, std::function<void()> completion)
{
    if (std::holds_alternative<fetch_status::Loading>(fetchStatus())) {
        waitCVCInput(parentPaymentId, std::move(completion));
        return;
    }
    rebuildPages();
    scrollToPage(awaitedPage().value_or(requisitesPage()), true);
    DispatchQueue::main().asyncAfter(focusDelay, ifAlive(m_lifetime, [this] { focusAwaitedCvc(); }));
    callOnce(completion);
}

void CardListController::focusAwaitedCvc()
{
    const auto page = awaitedPage();
    if (m_view && page) {
        // A scroll that is late in ending would take the focus away again.
        scrollToPage(*page, false);
        m_cardPages[*page].cell->textFieldCardCVC()->becomeFirstResponder();
    }
}

} // namespace parvelo::acquiring
