#pragma once

#include "kits/design/spinners/BDKActivityIndicatorView.h"
#include "platform/ui/controls/Button.h"

#include <cstdint>

namespace parvelo {

struct CTASpinnerStyle {
    QColor lineColor = Qt::white;
    double diameter = 24;
    double lineWidth = 2;
};

/// The black main button of a screen, which can show a spinner in place of its title.
/// The owner sets the title, the height and `onTap`.
class CTAButtonView : public ui::Button {
public:
    enum class State : std::uint8_t {
        /// An action runs: the spinner turns and taps are ignored.
        loading,
        /// Looks as usual, but takes no input.
        inactive,
        /// Greyed and disabled, while what it would send is incomplete.
        unavailable,
        normal,
    };

    /// The height that the flow's screens give it.
    static constexpr int standardHeight = 56;

    explicit CTAButtonView(QWidget* parent = nullptr, const CTASpinnerStyle& spinnerStyle = {});

    void setState(State state);

    [[nodiscard]] design::BDKActivityIndicatorView* spinner() const { return m_spinner; }

protected:
    void layoutSubviews() override;

private:
    void showSpinner();
    void showTitle(const ui::Color& color);

    design::BDKActivityIndicatorView* m_spinner;
};

} // namespace parvelo
