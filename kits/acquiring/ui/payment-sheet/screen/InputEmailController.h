#pragma once

#include "kits/acquiring/ui/controls/BecomeFirstResponderListener.h"
#include "kits/acquiring/ui/payment-sheet/cells/TextFieldTableViewCell.h"
#include "platform/core/Lifetime.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Runs the row with the address for the receipt. What was typed outlives the row's cell.
class InputEmailController final : public InputViewStatus {
public:
    /// `firstText` counts only until the customer has edited the address.
    void bind(const std::optional<QString>& hint, const std::optional<QString>& firstText, TextFieldTableViewCell& cell,
              std::weak_ptr<BecomeFirstResponderListener> listener);

    /// None for an empty or malformed address, of which the cell then tells.
    [[nodiscard]] std::optional<QString> validatedEmail();

    void setStatus(InputFieldStatus status, const std::optional<QString>& statusText) override;

private:
    bool validate();
    void showHint(bool aboveField);
    void updateHint();

    [[nodiscard]] bool shouldBeginEditing();
    void didEndEditing();
    void didChange();
    void didPressReturn();

    QPointer<TextFieldTableViewCell> m_cell;
    std::weak_ptr<BecomeFirstResponderListener> m_listener;
    QString m_hint;
    std::optional<QString> m_text;
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
