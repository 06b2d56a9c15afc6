#pragma once

#include "kits/design/buttons/BRMButton.h"
#include "kits/design/keyboard/KeyboardObserver.h"
#include "kits/smart-fields/form/contract/OwnedView.h"

#include <QPointer>
#include <functional>
#include <optional>

namespace parvelo::fields {

/// A form's next button. It floats in the container's bottom right corner, above the keyboard or the input that has
/// taken the keyboard's place, and is invisible while there is neither. It is invisible as well while it would lie
/// over the control that it must leave clear, as the screen's main button at the bottom of a short window.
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

    /// The control that the button never covers; asked again whenever the button might show.
    void setKeptClear(std::function<QWidget*()> keptClear);

    /// While set, the button is invisible: it would only stand beside a button of the screen that does more.
    void setStandingDown(bool isStandingDown);

private:
    /// Whether the button is wanted and has room to show.
    [[nodiscard]] bool isShown() const { return m_isWanted && !m_isCovering && !m_isStandingDown; }
    void place();
    [[nodiscard]] int coveredHeight() const;
    [[nodiscard]] QRect frame() const;
    [[nodiscard]] bool covers(const QRect& frame) const;
    void updateFrame();
    /// Fades the button out while it lies over the kept-clear control, and in again once it does not.
    void updateCovering();
    void setWanted(bool isWanted, Seconds duration);
    void fadeToShownState(Seconds duration);

    OwnedView<design::BRMButton> m_button;
    QPointer<ui::View> m_container;
    design::KeyboardObserver m_keyboardObserver;
    std::optional<int> m_inputHeight;
    std::function<QWidget*()> m_keptClear;
    QPointer<QWidget> m_watchedKeptClear;
    bool m_isWanted = false;
    bool m_isCovering = false;
    bool m_isStandingDown = false;
};

} // namespace parvelo::fields
