/*
 * Builds the saved-card screen from a cache-only provider, a presenter over it and a view
 * controller that owns the presenter. The presenter's link back to the controller is weak, so the
 * two don't keep each other alive.
 */
#include "kits/acquiring/ui/cards/list/CardListAssembly.h"

#include "kits/acquiring/ui/cards/data/PaymentCardsProvider.h"
#include "kits/acquiring/ui/cards/list/CardListViewController.h"
#include "kits/acquiring/ui/controls/KorvoColors.h"

namespace parvelo::acquiring {

CardListAssembly::CardListAssembly(std::optional<ButtonStyle> primaryButtonStyle)
    : m_primaryButtonStyle(std::move(primaryButtonStyle))
{
}

CardListScreen CardListAssembly::makeCardListModule(std::shared_ptr<CardListDataProvider> dataProvider) const
{
    const CardListView::Style style{
        .listItemsAreSelectable = true,
        .primaryButtonStyle = m_primaryButtonStyle,
        .backgroundColor = korvo_colors::background(),
    };
    // With `cacheOnly` the screen shows the active cards held when its view loads, so they have to
    // be fetched beforehand or the list comes up empty.
    const auto provider = std::make_shared<PaymentCardsProvider>(std::move(dataProvider),
                                                                 PaymentCardsProvider::FetchingStrategy::cacheOnly);
    const auto presenter = std::make_shared<CardListPresenter>(provider);
    const auto viewController = std::make_shared<CardListViewController>(style, presenter);
    // Has to happen before the view loads, because the presenter drops fetched cards when it has
    // no view.
    presenter->view = viewController;
    return {viewController, presenter};
}

} // namespace parvelo::acquiring
