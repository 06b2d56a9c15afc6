/*
 * Declares the saved-card view and the closures through which it reports taps. Its owner pushes
 * state in through setLoading(), reload() and remove(); a tap on a cross only reports the card,
 * and the row stays until remove() or reload() is called.
 */
#pragma once

#include "kits/acquiring/ui/cards/list/CardList.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/controls/KorvoButton.h"
#include "kits/acquiring/ui/controls/OverlayLoadingView.h"
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

// The two row closures are called through callIfSet, so they may be left empty.
struct CardListViewDelegate {
    std::function<void(const CardList::Card&)> didSelectCard;
    std::function<void(const CardList::Card&)> didTapDeleteOn;
    std::function<void()> didTapPrimaryButton;
};

/// The rows of the saved cards, or a picture when there are none, under a floating button.
class CardListView : public ui::View {
public:
    struct Style {
        // When false, rows get no tap handler but keep their cross.
        bool listItemsAreSelectable = true;
        std::optional<ButtonStyle> primaryButtonStyle;
        ui::Color backgroundColor;
    };

    CardListView(const Style& style, CardListViewDelegate delegate, QWidget* parent = nullptr);

    void setLoading(bool loading);
    void reload(const std::vector<CardList::Card>& cards);
    // Does nothing for an id that has no row.
    void remove(const CardList::Card& card);

private:
    // The pointer doesn't own the widget, so an entry has to leave m_rows once its view is due for
    // deletion, or it would dangle.
    struct Row {
        QString cardId;
        ui::View* view = nullptr;
    };

    void addList();
    void addNoCardsView();
    void addOverlayAndButton();
    [[nodiscard]] ui::View* makeRow(const CardList::Card& card);
    void updateEmptyState();

    Style m_style;
    CardListViewDelegate m_delegate;
    std::vector<Row> m_rows;
    // This and the pointers below are set by the add functions during construction; the widgets
    // belong to their Qt parents.
    QVBoxLayout* m_rowsLayout = nullptr;
    ui::View* m_noCardsView = nullptr;
    OverlayLoadingView* m_overlayLoadingView = nullptr;
    KorvoButton* m_primaryButton = nullptr;
};

} // namespace parvelo::acquiring
