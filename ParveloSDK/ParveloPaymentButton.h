#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace parvelo {

/// The ready-made black "Оплатить Парвело" button, 44 points high. It only reports presses: start a
/// `ParveloPaymentCoordinator` from `onButtonPressed`. Your style sheet and palette do not affect it.
class ParveloPaymentButton : public QWidget {
public:
    /// The shape of the corners.
    struct Style {
        /// In points.
        [[nodiscard]] static Style customCornerRadius(double radius);
        /// What a new button has.
        [[nodiscard]] static Style roundedCorners();
        [[nodiscard]] static Style sharpCorners();

        double cornerRadius = 0;
    };

    explicit ParveloPaymentButton(QWidget* parent = nullptr);
    ~ParveloPaymentButton() override;

    void applyStyle(Style style);

    /// Called on every click, and on Space or Return as it goes down while the button has the focus: a key held down
    /// presses it once, however the window system repeats it.
    std::function<void()> onButtonPressed;

private:
    struct Private;

    const std::unique_ptr<Private> m_private;
};

} // namespace parvelo
