#pragma once

#include "kits/design/spinners/ActivityIndicatorView.h"
#include "platform/ui/controls/Button.h"
#include <functional>
#include <optional>
#include <variant>

namespace parvelo::acquiring {

/// One value for each state of a control. A state without its own takes the normal one.
template <class Value>
struct StateValues {
    std::optional<Value> normal{};
    std::optional<Value> highlighted{};
    std::optional<Value> disabled{};

    [[nodiscard]] const std::optional<Value>& at(ui::ControlState state) const
    {
        if (state == ui::ControlState::highlighted && highlighted) {
            return highlighted;
        }
        return state == ui::ControlState::disabled && disabled ? disabled : normal;
    }
};

/// A button that takes its titles, look and action from one value, and fades between its background colours.
class Button : public ui::Button {
public:
    struct Data {
        StateValues<QString> text;
        std::function<void()> onTapAction;
    };

    struct TextStyle {
        StateValues<ui::Color> colors;
        std::optional<QFont> font{};
    };

    struct Style {
        using Background = std::variant<StateValues<ui::Color>, StateValues<ui::Image>>;

        Background background;
        double cornerRadius = 0;
        design::ActivityIndicatorView::Style loaderStyle{};
        std::optional<TextStyle> basicTextStyle{};

        [[nodiscard]] static Style primary();
        [[nodiscard]] static Style secondary();
    };

    struct Configuration {
        Data data;
        Style style;
    };

    explicit Button(QWidget* parent = nullptr);

    void configure(const Configuration& configuration);
    /// Leaves a blank button that does nothing.
    void resetConfiguration();

protected:
    void draw(QPainter& painter) override;
    void stateDidChange() override;

private:
    [[nodiscard]] ui::Color backgroundColorForState() const;

    Style::Background m_background;
};

} // namespace parvelo::acquiring
