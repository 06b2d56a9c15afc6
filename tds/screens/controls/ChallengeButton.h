#pragma once

#include "platform/core/dispatch/Timer.h"
#include "platform/ui/controls/Button.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// An action button of the challenge screens. Its pressed colour stays long enough to be seen after the shortest tap.
class ChallengeButton : public ui::Button {
public:
    enum class Style { filled, plain };

    ChallengeButton(Style style, const QString& title);

    void setCustomBackgroundColor(const ui::Color& color);
    void setCustomHighlitedColor(const ui::Color& color) { m_customHighlitedColor = color; }

protected:
    void stateDidChange() override;

private:
    void updateBackground();

    ui::Color m_customBackgroundColor;
    std::optional<ui::Color> m_customHighlitedColor;
    Timer m_pressTimer;
};

} // namespace parvelo::tds
