#pragma once

#include "kits/acquiring/ui/cards/data/CardListDataProvider.h"
#include "kits/acquiring/ui/configuration/AcquiringAlertViewProtocol.h"
#include <memory>
#include <optional>

namespace parvelo::acquiring {

class AcquiringView;

/// The facade's saved cards, as the carousel and the add-card screen reach them.
class AcquiringCardListDataSourceDelegate {
public:
    virtual ~AcquiringCardListDataSourceDelegate() = default;

    /// None until a customer key is known.
    [[nodiscard]] virtual std::shared_ptr<CardListDataProvider> cardListDataProvider() const = 0;

    /// Saves a card, with whatever confirmation its issuer asks for, and completes once. A cancelled confirmation is a
    /// success without a card.
    virtual void addCard(const QString& number, const QString& expDate, const QString& cvc,
                         std::shared_ptr<AcquiringView> addCardViewPresenter,
                         std::shared_ptr<AcquiringAlertViewProtocol> alertViewHelper,
                         Completion<std::optional<PaymentCard>> completeHandler) = 0;
};

} // namespace parvelo::acquiring
