#pragma once

#include "kits/acquiring/ui/card-input/carousel/CardCarouselView.h"
#include "kits/acquiring/ui/card-input/carousel/CardRequisitesState.h"
#include "kits/acquiring/ui/card-input/carousel/PaymentCardCollectionViewCell.h"
#include "kits/acquiring/ui/card-input/carousel/PaymentCardInputRequisitesCollectionViewCell.h"
#include "kits/acquiring/ui/card-input/carousel/PaymentType.h"
#include "kits/acquiring/ui/card-input/requisites/InputCardRequisitesController.h"
#include "kits/acquiring/ui/cards/cvc/InputCardCVCRequisitesPresenter.h"
#include "kits/acquiring/ui/cards/data/AcquiringCardListDataSourceDelegate.h"
#include "platform/core/Lifetime.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// Fills the payment sheet's card row: a page for each saved card, and a last one for a new card.
class CardListController : public InputViewStatus {
public:
    /// May be called again with a new view; what was typed of a new card is kept. The pointers may be empty.
    void setup(std::weak_ptr<AcquiringCardListDataSourceDelegate> dataSource, CardCarouselView& view,
               std::weak_ptr<BecomeFirstResponderListener> listener, std::weak_ptr<ICardRequisitesScanner> scanner);

    /// Rebuilds the pages from the data source and returns to the one last shown. Unchanged pages keep their input.
    void reloadCards();
    void scrollToCard(const QString& cardId);
    void scrollToRequisites();

    [[nodiscard]] CardRequisitesState requisites() const;
    /// Marks the visible page.
    void setStatus(InputFieldStatus status, const std::optional<QString>& statusText) override;

    /// After a second, or later if the cards are still loading, moves to the card of the parent payment, completes, and
    /// then opens its CVC field. Without such a card it moves to the new-card page and completes.
    void waitCVCInput(std::int64_t parentPaymentId, std::function<void()> completion);

    /// Takes effect with the next reload.
    PaymentType paymentType = PaymentType::standard;

private:
    struct CardPage {
        PaymentCard card;
        bool asksForCvc = false;
        QPointer<PaymentCardCollectionViewCell> cell;
    };

    [[nodiscard]] std::shared_ptr<CardListDataProvider> provider() const;
    [[nodiscard]] CardListStatus fetchStatus() const;
    [[nodiscard]] PaymentCards cards() const;
    [[nodiscard]] bool isAwaited(const PaymentCard& card) const;
    [[nodiscard]] std::optional<int> awaitedPage() const;
    [[nodiscard]] int requisitesPage() const;
    /// None on the new-card page.
    [[nodiscard]] const CardPage* currentCardPage() const;
    [[nodiscard]] CardPage pageFor(const PaymentCard& card) const;

    void rebuildPages();
    void bindCurrentPage();
    void didScroll();
    void scrollToPage(int page, bool animated);
    void revealAwaitedCard(std::int64_t parentPaymentId, std::function<void()> completion);
    void focusAwaitedCvc();

    std::weak_ptr<AcquiringCardListDataSourceDelegate> m_dataSource;
    std::weak_ptr<BecomeFirstResponderListener> m_listener;
    std::weak_ptr<ICardRequisitesScanner> m_scanner;
    QPointer<CardCarouselView> m_view;
    std::vector<CardPage> m_cardPages;
    QPointer<PaymentCardInputRequisitesCollectionViewCell> m_requisitesCell;

    InputCardRequisitesController m_requisitesInput;
    bool m_isRequisitesInputBound = false;
    InputCardCVCRequisitesPresenter m_cvcInput;
    QPointer<PaymentCardCollectionViewCell> m_cvcCell;

    std::optional<std::int64_t> m_awaitedParentPaymentId;
    int m_lastActivePage = 0;
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
