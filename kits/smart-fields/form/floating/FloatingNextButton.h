#pragma once

#include "kits/design/buttons/BRMButton.h"
#include "kits/design/keyboard/KeyboardObserver.h"
#include "kits/smart-fields/form/contract/OwnedView.h"

#include <QPointer>
#include <optional>

namespace parvelo::fields {

/// A form's next button. It floats in the container's bottom right corner, above the keyboard or the input that has
/// taken the keyboard's place, and is invisible while there is neither.
class FloatingNextButton {
public:
    /// The gap between the button and the edges around it.
    static constexpr int margin = 16;

    /// Without a container the button is never shown.
    explicit FloatingNextButton(ui::View* container);
    ~FloatingNextButton();

    [[nodiscard]] design::BRMButton& button() const { return *m_button; }
    [[nodiscard]] int height() const;
    void setTitle(const QString& title);

    /// Fades the button in while it rises above an input of that height, whatever the keyboard does.
    void floatAboveInput(int inputHeight);
    [[nodiscard]] bool isAboveInput() const { return m_inputHeight.has_value(); }
    /// Lets the button follow the keyboard again.
    void restore(bool fadesOut);

private:
    [[nodiscard]] int coveredHeight() const;
    [[nodiscard]] QRect frame() const;
    void updateFrame();
    void fadeTo(double alpha, Seconds duration);

    OwnedView<design::BRMButton> m_button;
    QPointer<ui::View> m_container;
    design::KeyboardObserver m_keyboardObserver;
    std::optional<int> m_inputHeight;
};

} // namespace parvelo::fields
