/*
 * Stacks the list, the empty-state picture, the loading overlay and the button, and keeps the rows
 * in step with the cards it is given. The constructor builds these layers from back to front;
 * later reload() replaces all rows and remove() takes out one, and both then settle the empty
 * state. m_rows holds just the rows that count as present, so a row still collapsing on screen has
 * already left it.
 */
#include "kits/acquiring/ui/cards/list/CardListView.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/card-input/views/CollectionCell.h"
#include "kits/acquiring/ui/card-input/views/MessageView.h"
#include "kits/acquiring/ui/cards/list/PaymentCardRemovableView.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/design/layout/Pinning.h"
#include "platform/core/Callback.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/screens/TabOrder.h"
#include "platform/ui/scrolling/ScrollView.h"
#include <algorithm>
#include <chrono>
#include <utility>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

constexpr int rowHeight = 56;
constexpr QMargins buttonInsets(16, 0, 16, 40);
constexpr int gapAboveButton = 16;
constexpr Seconds emptyStateFadeDuration = 200ms;
constexpr Seconds rowRemovalDuration = 250ms;

const QString removalKey = QStringLiteral("removal");

// Fades and shrinks the row, then deletes it: at progress 0.25 its alpha is 0.75 and its height 56
// * 0.75 = 42. Interaction goes off first, since the row stays visible for a while after its card
// is gone.
void collapseAndDelete(ui::View* row)
{
    row->setUserInteractionEnabled(false);
    const auto collapse = [row](double progress) {
        row->setAlpha(1 - progress);
        row->setFixedHeight(qRound(rowHeight * (1 - progress)));
    };
    // The completion ignores its flag, so the row is freed even when the animation was cut short.
    ui::animate(row, removalKey, {rowRemovalDuration}, collapse, [row](bool) {
        row->hide();
        row->deleteLater();
    });
}

} // namespace

CardListView::CardListView(const Style& style, CardListViewDelegate delegate, QWidget* parent)
    : View(parent)
    , m_style(style)
    , m_delegate(std::move(delegate))
{
    setBackgroundColor(style.backgroundColor);
    // Qt stacks later siblings above earlier ones, so the order of these calls puts the picture
    // over the list, the overlay over both and the button on top.
    addList();
    addNoCardsView();
    addOverlayAndButton();
    // Needs the layout and the button made above. The margin lets the last row scroll clear of the
    // floating button: with a button 50 high it is 16 + 50 + 40 = 106.
    m_rowsLayout->setContentsMargins(0, 0, 0,
                                     gapAboveButton + m_primaryButton->sizeHint().height() + buttonInsets.bottom());
}

void CardListView::setLoading(bool loading)
{
    m_overlayLoadingView->setState(loading ? OverlayLoadingView::State::shown : OverlayLoadingView::State::hidden);
    // The button lies above the overlay and isn't covered by it, so it has to be disabled
    // separately.
    m_primaryButton->setEnabled(!loading);
}

void CardListView::reload(const std::vector<CardList::Card>& cards)
{
    // The old rows are hidden at once because deleteLater() leaves them in the layout until the
    // event loop runs, where they would take up space beside the new ones.
    for (const Row& row : std::exchange(m_rows, {})) {
        row.view->hide();
        row.view->deleteLater();
    }
    for (const CardList::Card& card : cards) {
        m_rows.push_back({card.id, makeRow(card)});
        m_rowsLayout->addWidget(m_rows.back().view);
    }
    updateEmptyState();
}

void CardListView::remove(const CardList::Card& card)
{
    const auto row = std::ranges::find(m_rows, card.id, &Row::cardId);
    if (row == m_rows.end()) {
        return;
    }
    collapseAndDelete(row->view);
    // Erased now and not after the animation, so that updateEmptyState() counts what remains:
    // removing the last row starts the picture's fade-in while the row still collapses.
    m_rows.erase(row);
    updateEmptyState();
}

void CardListView::addList()
{
    auto* list = new ui::ScrollView(this);
    design::followSuperviewSize(*list);
    m_rowsLayout = new QVBoxLayout(list->contentView());
    ui::moveFocusWithArrows(*list->contentView());
    m_rowsLayout->setSpacing(0);
}

void CardListView::addNoCardsView()
{
    m_noCardsView =
        new MessageView({asset::cardIllustration.image(), KorvoUILocalizable::cardListStatusNoCards()}, this);
    m_noCardsView->setObjectName("noCardsView");
    m_noCardsView->setBackgroundColor(m_style.backgroundColor);
    // Transparent and hidden until the first reload() or remove() settles whether there are rows.
    m_noCardsView->setAlpha(0);
    m_noCardsView->hide();
    design::followSuperviewSize(*m_noCardsView);
}

void CardListView::addOverlayAndButton()
{
    m_overlayLoadingView = new OverlayLoadingView({m_style.backgroundColor}, this);
    design::followSuperviewSize(*m_overlayLoadingView);

    m_primaryButton = new KorvoButton(
        KorvoButton::Style::primary(KorvoUILocalizable::cardListButtonAddNewCard(), m_style.primaryButtonStyle), this);
    m_primaryButton->onTap = m_delegate.didTapPrimaryButton;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(buttonInsets);
    // Takes the spare height and so pushes the button to the bottom.
    column->addStretch();
    column->addWidget(m_primaryButton);
}

// The cell starts without a parent and gets one when reload() adds it to the layout. Its closures
// copy the card, since they outlive the vector given to reload().
ui::View* CardListView::makeRow(const CardList::Card& card)
{
    auto* cell = new CollectionCell<PaymentCardRemovableView>;
    cell->setFixedHeight(rowHeight);
    cell->setAccessibleName(card.pan + ' ' + card.validThru);
    cell->configure(
        {card.pan, card.validThru, card.icon, [this, card] { callIfSet(m_delegate.didTapDeleteOn, card); }});
    if (m_style.listItemsAreSelectable) {
        cell->onTap = [this, card] { callIfSet(m_delegate.didSelectCard, card); };
    }
    return cell;
}

void CardListView::updateEmptyState()
{
    const bool isEmpty = m_rows.empty();
    // A fade in either direction needs the picture visible, so it is hidden only once a fade to 0
    // has finished.
    m_noCardsView->show();
    ui::animateAlpha(m_noCardsView, isEmpty ? 1 : 0, {emptyStateFadeDuration}, [this, isEmpty](bool finished) {
        // An interrupted fade leaves the visibility alone; otherwise its outdated `isEmpty` could
        // undo what a newer call has set.
        if (finished) {
            m_noCardsView->setVisible(isEmpty);
        }
    });
}

} // namespace parvelo::acquiring
