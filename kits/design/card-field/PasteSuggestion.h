#pragma once

#include "platform/ui/controls/Button.h"
#include "platform/ui/text/TextInput.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace parvelo::design {

/// The valid card number on the pasteboard, without its spaces, if there is one.
[[nodiscard]] std::optional<QString> pasteboardCardNumber();

/// A bubble above an input's caret that offers to paste a card number.
class PasteSuggestion {
public:
    PasteSuggestion() = default;
    PasteSuggestion(const PasteSuggestion&) = delete;
    PasteSuggestion& operator=(const PasteSuggestion&) = delete;
    ~PasteSuggestion();

    void show(const ui::TextInput& input, const QString& formattedNumber, std::function<void()> onAccept);
    void hide();

private:
    /// A child of the window, because it reaches beyond the field.
    QPointer<ui::Button> m_bubble;
};

} // namespace parvelo::design
