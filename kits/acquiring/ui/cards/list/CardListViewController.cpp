/*
 * Connects the saved-card view with its presenter. loadView() builds the view with closures that
 * lead to the presenter, and viewDidLoad() fills the navigation bar and starts the presenter,
 * whose calls come back through the ICardListViewInput methods to customView(). A tap on a row's
 * cross goes through a confirmation alert before the presenter is told to delete.
 */
#include "kits/acquiring/ui/cards/list/CardListViewController.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/alerts/AlertController.h"

namespace parvelo::acquiring {

CardListViewController::CardListViewController(CardListView::Style style, std::shared_ptr<CardListPresenter> presenter)
    : m_style(std::move(style))
    , m_presenter(std::move(presenter))
{
}

void CardListViewController::showLoading()
{
    // Relies on the view from loadView(); the presenter makes its first call here from its own
    // viewDidLoad().
    customView()->setLoading(true);
}

void CardListViewController::hideLoading()
{
    customView()->setLoading(false);
}

void CardListViewController::reload(const std::vector<CardList::Card>& cards)
{
    customView()->reload(cards);
}

void CardListViewController::remove(const CardList::Card& card)
{
    customView()->remove(card);
}

void CardListViewController::loadView()
{
    // The closures hold the controller weakly, as a strong pointer would make a cycle of
    // controller, view and closure. weak_from_this() is empty inside a constructor, so they can
    // only be made once a shared pointer owns the controller.
    const CardListViewDelegate delegate{
        .didSelectCard =
            ifAlive(weak_from_this(), [this](const CardList::Card& card) { m_presenter->didSelectCard(card); }),
        .didTapDeleteOn = ifAlive(weak_from_this(), [this](const CardList::Card& card) { askToDelete(card); }),
        .didTapPrimaryButton = ifAlive(weak_from_this(), [this] { m_presenter->didTapAddNewCard(); }),
    };
    setView(new CardListView(m_style, delegate));
}

void CardListViewController::viewDidLoad()
{
    const auto close = ifAlive(weak_from_this(), [this] { dismissFromPresenter(true); });
    navigationItem().setTitle(KorvoUILocalizable::cardListTitle());
    navigationItem().setLeftBarButtonItem(
        std::make_shared<ui::BarButtonItem>(KorvoUILocalizable::buttonClose(), close));
    // Comes last because a cache-only provider completes within the call: the rows are in place
    // and the loading state is over when it returns.
    m_presenter->viewDidLoad();
}

void CardListViewController::askToDelete(const CardList::Card& card)
{
    const auto alert =
        std::make_shared<ui::AlertController>(KorvoUILocalizable::cardListAlertTitleDeleteCard(),
                                              KorvoUILocalizable::cardListAlertMessageDeleteCard(card.pan));
    // Copies the card, since the alert's action runs after this method has returned.
    const auto deleteCard = ifAlive(weak_from_this(), [this, card] { m_presenter->deleteCard(card); });
    // Has an empty handler, so cancelling leaves card and row untouched.
    alert->addAction({KorvoUILocalizable::cardListAlertActionCancel(), ui::AlertAction::Style::cancel, {}});
    alert->addAction(
        {KorvoUILocalizable::cardListAlertActionDelete(), ui::AlertAction::Style::destructive, deleteCard});
    present(alert, true);
}

} // namespace parvelo::acquiring
