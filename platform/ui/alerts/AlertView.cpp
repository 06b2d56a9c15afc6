/*
 * Builds the alert's card once, in the constructor, as a scroll view that stacks the texts over
 * the buttons, and places it anew at each layout. Layout fixes the width first, then the height,
 * then the top, because each step needs the one before. A tap goes out through `onAction`, which
 * is read only at that moment, so the owner can set it after construction.
 */
#include "platform/ui/alerts/AlertView.h"

#include "platform/core/Callback.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace parvelo::ui {

namespace {

constexpr double dimmingOpacity = 0.3;
constexpr int cardWidth = 300;
constexpr int cardCornerRadius = 20;
constexpr int cardMargin = 16;
/// Between the card and the words beneath that it leaves in sight.
constexpr int gapToWordsBeneath = 12;
constexpr QMargins cardPadding(16, 22, 16, 16);
constexpr int textSpacing = 6;
constexpr int textToButtons = 20;
constexpr int messageFontSize = 14;
constexpr int buttonFontSize = 16;
constexpr int buttonHeight = 46;
constexpr int buttonCornerRadius = 12;
constexpr int buttonPadding = 8;
constexpr int buttonSpacing = 8;
constexpr double buttonFillOpacity = 0.14;
constexpr double smallestButtonText = 0.7;
// The width of one of two buttons side by side: (300 - 16 - 16 - 8) / 2 = 130.
constexpr int halfButtonWidth = (cardWidth - cardPadding.left() - cardPadding.right() - buttonSpacing) / 2;

const Color cardColor(Qt::white, QColor(0x2C, 0x2C, 0x2E));

bool isCancel(const AlertAction& action)
{
    return action.style == AlertAction::Style::cancel;
}

QFont buttonFont(const AlertAction& action)
{
    // Measuring and drawing share this font, so the heavier weight of a cancel title is counted
    // when its width is tested.
    return systemFont(buttonFontSize, isCancel(action) ? FontWeight::semibold : FontWeight::medium);
}

bool fitsHalfWidth(const AlertAction& action)
{
    // With 8 of padding on both sides, a title may be up to 114 wide to fit in 130.
    return textSize(action.title, buttonFont(action)).width() + 2 * buttonPadding <= halfButtonWidth;
}

void addLabel(QBoxLayout* layout, const QString& text, const QFont& font, const QString& objectName)
{
    // An empty text adds no label, so it leaves no gap in the card.
    if (text.isEmpty())
        return;
    auto* label = new Label(text);
    label->setObjectName(objectName);
    label->setFont(font);
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::center);
    layout->addWidget(label);
}

Button* makeButton(const AlertAction& action)
{
    const bool isDestructive = action.style == AlertAction::Style::destructive;
    auto* button = new Button(action.title);
    button->setFont(buttonFont(action));
    button->setMinimumScaleFactor(smallestButtonText);
    button->setTitleColor(isDestructive ? colors::systemRed() : colors::systemBlue());
    button->setBackgroundColor(colors::systemGray().withAlpha(buttonFillOpacity));
    button->setCornerRadius(buttonCornerRadius);
    button->setContentInsets({buttonPadding, 0, buttonPadding, 0});
    // With its width hint ignored, a long title cannot widen the card, and two buttons in a row
    // share it evenly.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setFixedHeight(buttonHeight);
    return button;
}

} // namespace

AlertView::AlertView(const QString& title, const QString& message, const std::vector<AlertAction>& actions)
    : m_card(new ScrollView(this))
{
    setObjectName("alert");
    setBackgroundColor(Color::gray(0, dimmingOpacity));
    m_card->setBackgroundColor(cardColor);
    m_card->setCornerRadius(cardCornerRadius);

    auto* layout = new QVBoxLayout(m_card->contentView());
    layout->setContentsMargins(cardPadding);
    layout->setSpacing(textSpacing);
    addLabel(layout, title, systemFont(defaultFontSize, FontWeight::semibold), "alertTitle");
    addLabel(layout, message, systemFont(messageFontSize), "alertMessage");
    // The layout itself puts 6 between the last text and the buttons, so 14 more makes the 20
    // wanted.
    layout->addSpacing(textToButtons - textSpacing);
    layout->addLayout(makeButtons(actions));
}

void AlertView::layoutSubviews()
{
    const QSize room = size().shrunkBy({cardMargin, cardMargin, cardMargin, cardMargin});
    // The width is set before the height hint is asked for, so that the hint can reflect how the
    // text wraps. In an area 280 wide the card gets 248 instead of 300.
    m_card->resize(std::min(cardWidth, room.width()), m_card->height());
    // A card too tall for the area is cut to the room between the margins, and its content
    // scrolls.
    m_card->resize(m_card->width(), std::min(m_card->sizeHint().height(), room.height()));
    m_card->move((width() - m_card->width()) / 2, cardTop(m_card->height()));
}

// Tries the middle, then the places directly below and above each band of words. No others are
// needed: if the middle is taken, the nearest free place touches a band. In an area 600 high, a
// card of 200 is centred at 200. A label from 250 to 270 takes the rows 238 to 282, so the
// candidates are 282 and 38, and 282 wins as the nearer.
int AlertView::cardTop(int cardHeight) const
{
    const int centred = (height() - cardHeight) / 2;
    QWidget* screen = beneath ? beneath() : nullptr;
    if (!screen) {
        return centred;
    }
    // The rows of the area that words of the screen beneath take, with a gap around them.
    std::vector<std::pair<int, int>> taken;
    // Without moc, `findChildren` cannot tell a label from another widget.
    for (const QWidget* widget : screen->findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        // The alert's own labels are left out, in case the alert lies within the screen's widget
        // tree.
        if (!label || !label->isVisible() || label->text().isEmpty() || isAncestorOf(label)) {
            continue;
        }
        bool isFaded = false;
        // Qt still calls a widget visible when its alpha is zero, so the label and its ancestors
        // are checked for that too.
        for (const QWidget* each = label; each && !isFaded; each = each->parentWidget()) {
            const auto* view = dynamic_cast<const View*>(each);
            isFaded = view && view->alpha() <= 0;
        }
        // Goes through global coordinates, since the label need not be a descendant of this view.
        const int top = mapFromGlobal(label->mapToGlobal(QPoint())).y();
        // Only rows count: a label to the side of the card blocks its rows as much as one under
        // it, while one wholly above or below the area blocks nothing.
        if (!isFaded && top < height() && top + label->height() > 0) {
            taken.emplace_back(top - gapToWordsBeneath, top + label->height() + gapToWordsBeneath);
        }
    }
    const auto isFree = [&](int top) {
        // The comparisons with a band are strict, so a card that just touches one is free;
        // otherwise the candidates made from its edges would fail.
        return top >= cardMargin && top + cardHeight <= height() - cardMargin
               && std::ranges::none_of(
                   taken, [&](const auto& rows) { return top < rows.second && top + cardHeight > rows.first; });
    };
    std::optional<int> best;
    const auto consider = [&](int top) {
        // On a tie the earlier candidate stays, so of two equally near places around one label the
        // lower is taken.
        if (isFree(top) && (!best || std::abs(top - centred) < std::abs(*best - centred))) {
            best = top;
        }
    };
    consider(centred);
    for (const auto& [first, last] : taken) {
        consider(last);
        consider(first - cardHeight);
    }
    // Where no candidate is free, the card stays in the middle and covers words.
    return best.value_or(centred);
}

QLayout* AlertView::makeButtons(std::vector<AlertAction> actions)
{
    // The cancel action stands at the left of a row and at the bottom of a column.
    const bool isRow = actions.size() == 2 && std::ranges::all_of(actions, fitsHalfWidth);
    // In a row the test picks out the cancel action and moves it to the front; in a column it
    // picks the others, so cancel sinks to the end. The others keep the order in which they were
    // added.
    std::ranges::stable_partition(actions, [isRow](const AlertAction& action) { return isCancel(action) == isRow; });

    auto* layout = new QBoxLayout(isRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setSpacing(buttonSpacing);
    for (const AlertAction& action : actions) {
        Button* button = makeButton(action);
        // Captures a copy of the action, because the vector ends with this call.
        button->onTap = [this, action] { callIfSet(onAction, action); };
        layout->addWidget(button);
    }
    return layout;
}

} // namespace parvelo::ui
