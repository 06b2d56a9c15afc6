/*
 * Describes a button by a Style value that the constructor reads once. The static functions build
 * the usual styles, and a caller may also fill one in by hand. The size is a hint to layouts
 * through sizeHint(), not a fixed size.
 */
#pragma once

#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "platform/ui/controls/Button.h"
#include <optional>

namespace parvelo::acquiring {

/// A button that one style describes for good.
class KorvoButton : public ui::Button {
public:
    struct Style {
        struct Title {
            QString text;
            ui::Color color;
            QFont font;
        };

        struct Icon {
            ui::Image image;
            bool followsTitle = false;
        };

        // sbp() fills this by position, so the order matters: swapping the first two fields would
        // still compile, and would turn a radius of 4 and a width of 1 into the reverse.
        struct Border {
            double cornerRadius = 0;
            double width = 0;
            ui::Color color{};
        };

        /// A side that is left out follows the content.
        struct IntrinsicSize {
            std::optional<int> height{};
            std::optional<int> width{};
        };

        // The style functions name these fields in this order, as C++ requires of designated
        // initialisers.
        Title title;
        std::optional<Icon> icon{};
        Border border{};
        IntrinsicSize size{};
        ui::Color backgroundColor{};

        [[nodiscard]] static Style plain(const QString& title, const ui::Color& backgroundColor,
                                         const ui::Color& titleColor);
        /// Dark grey on yellow, unless given other colours.
        [[nodiscard]] static Style primary(const QString& title,
                                           const std::optional<ButtonStyle>& buttonStyle = std::nullopt);
        [[nodiscard]] static Style sbp();
    };

    explicit KorvoButton(const Style& style, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

private:
    Style::IntrinsicSize m_size;
};

} // namespace parvelo::acquiring
