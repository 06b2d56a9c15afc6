#pragma once

#include "kits/design/spinners/BDKActivityIndicatorView.h"
#include "platform/ui/controls/Button.h"

#include <QPointer>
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

    /// A focused button that turns into a spinner hands the focus on to the next control that can act, and takes it
    /// back when it shows its title again, unless the customer has moved it meanwhile.
    void setState(State state);

    [[nodiscard]] design::BDKActivityIndicatorView* spinner() const { return m_spinner; }

protected:
    void layoutSubviews() override;

private:
    void showSpinner();
    void showTitle(const ui::Color& color);

    design::BDKActivityIndicatorView* m_spinner;
    QPointer<QWidget> m_focusHandedTo;
};

} // namespace parvelo
