#pragma once

#include "kits/design/buttons/BRMButtonStyle.h"
#include "kits/design/views/Uncoverable.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/TextBlock.h"

#include <QMargins>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace parvelo::design {

/// A button whose whole look comes from its style and whose texts come from its configuration.
class BRMButton : public ui::Control, public Uncoverable {
public:
    using Style = BRMButtonStyle;
    using TitleStyle = BRMButtonTitleStyle;

    struct Configuration {
        QString title;
        std::optional<QString> subtitle;
        /// Replacements of `title` for single states.
        std::map<ui::ControlState, QString> titles;
    };

    BRMButton(Style style, Configuration configuration, QWidget* parent = nullptr);

    [[nodiscard]] const Style& style() const { return m_style; }
    void apply(const Style& style);
    [[nodiscard]] const Configuration& brmConfiguration() const { return m_configuration; }
    void apply(const Configuration& configuration);

    /// The title and the subtitle as they are shown in the present state.
    [[nodiscard]] ui::AttributedText currentAttributedTitle() const;
    void setContentInsets(const QMargins& insets);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    std::function<void()> tapBlock;

protected:
    virtual void updateBackgroundColor();

    void stateDidChange() override;
    void didTap() override;
    void draw(QPainter& painter) override;

private:
    [[nodiscard]] ui::TextBlock titleBlock(std::optional<double> width) const;
    void updateLook();
    void updateTitle();

    Style m_style;
    Configuration m_configuration;
};

} // namespace parvelo::design
