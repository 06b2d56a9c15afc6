#pragma once

#include "kits/acquiring/ui/cards/data/CardListDataProvider.h"
#include "platform/ui/screens/ViewController.h"
#include <functional>
#include <memory>

namespace parvelo::acquiring {

/// What the saved-card list reports. It does not close itself afterwards.
class ICardListModule {
public:
    virtual ~ICardListModule() = default;

    std::function<void(const PaymentCard&)> onSelectCard;
    std::function<void()> onAddNewCardTap;
};

struct CardListScreen {
    /// To be shown in a navigation controller. It owns the module.
    std::shared_ptr<ui::ViewController> viewController;
    std::shared_ptr<ICardListModule> module;
};

class ICardListAssembly {
public:
    virtual ~ICardListAssembly() = default;

    /// A list of the cards that the provider holds already.
    [[nodiscard]] virtual CardListScreen
    makeCardListModule(std::shared_ptr<CardListDataProvider> dataProvider) const = 0;
};

} // namespace parvelo::acquiring
