/*
 * Checks the pasteboard for a card number and offers it in a button floating over the input's
 * window. At most one bubble is held: `show` begins with `hide`, and destruction hides as well.
 * The guarded pointer turns null if the window deletes its child first, so `hide` can be called at
 * any time.
 */
#include "kits/design/card-field/PasteSuggestion.h"

#include "kits/design/card-field/BRMCardNumberUtils.h"
#include "platform/ui/text/Pasteboard.h"

#include <algorithm>
#include <utility>

namespace parvelo::design {

namespace {

constexpr int gapAboveCaret = 3;
constexpr int fontSize = 14;
constexpr int bubbleRadius = 8;
constexpr QMargins bubbleInsets(14, 9, 14, 9);
constexpr QColor bubbleColor(0x24, 0x27, 0x2E);

ui::Button* makeBubble(const QString& title, QWidget* window)
{
    auto* bubble = new ui::Button(title, window);
    bubble->setFont(ui::systemFont(fontSize));
    bubble->setTitleColor(Qt::white);
    bubble->setBackgroundColor(bubbleColor);
    bubble->setCornerRadius(bubbleRadius);
    bubble->setContentInsets(bubbleInsets);
    // A tap must not take the focus away from the input whose caret the bubble belongs to.
    bubble->setFocusPolicy(Qt::NoFocus);
    bubble->resize(bubble->sizeHint());
    return bubble;
}

} // namespace

std::optional<QString> pasteboardCardNumber()
{
    const QString candidate = ui::pasteboard::string().value_or(QString()).remove(u' ');
    return BRMCardNumberUtils::isValid(candidate) ? std::optional(candidate) : std::nullopt;
}

PasteSuggestion::~PasteSuggestion()
{
    hide();
}

void PasteSuggestion::show(const ui::TextInput& input, const QString& formattedNumber, std::function<void()> onAccept)
{
    hide();
    m_bubble = makeBubble(QStringLiteral("Вставить ") + formattedNumber, input.window());
    m_bubble->onTap = std::move(onAccept);
    const QPoint caret = input.mapTo(input.window(), input.caretRect(input.selectedRange().end()).topLeft());
    // With the caret at 20 and a bubble 34 high, 20 - 3 - 34 gives -17, which is raised to 0 so
    // that the bubble stays inside the window.
    m_bubble->move(caret.x(), std::max(0, caret.y() - gapAboveCaret - m_bubble->height()));
    m_bubble->show();
}

void PasteSuggestion::hide()
{
    if (const QPointer<ui::Button> bubble = std::exchange(m_bubble, nullptr)) {
        bubble->hide();
        // Deletion waits for the event loop, so hiding from within the bubble's own `onTap` does
        // not destroy the button while its handler runs.
        bubble->deleteLater();
    }
}

} // namespace parvelo::design
