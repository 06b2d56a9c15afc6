/*
 * Shows the payment button in a host window, counts its presses and reads the shape of its corners
 * from a picture of it.
 */
#include "ParveloSDK/ParveloPaymentButton.h"

#include "tests/support/HostWindow.h"

#include <gtest/gtest.h>

namespace parvelo {
namespace {

TEST(ParveloPaymentButtonTest, ReportsPressesAndTakesTheCornerStyle)
{
    test::HostWindow host;
    auto* button = new ParveloPaymentButton;
    host.showView(button);
    // Pressed before a handler is set, which the button must bear.
    host.click(button);

    int presses = 0;
    button->onButtonPressed = [&] { ++presses; };
    host.click(button);
    host.saveScreen("payment-button");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->height(), 44);

    // Looks along the diagonal from the top left corner. With a radius of 20, the point at 3 lies
    // about 24 from the arc's centre, so it is cut off.
    const auto isBlackAt = [&](int offset) { return button->grab().toImage().pixelColor(offset, offset) == Qt::black; };
    EXPECT_FALSE(isBlackAt(0));
    EXPECT_TRUE(isBlackAt(3));
    button->applyStyle(ParveloPaymentButton::Style::sharpCorners());
    EXPECT_TRUE(isBlackAt(0));
    button->applyStyle(ParveloPaymentButton::Style::customCornerRadius(20));
    EXPECT_FALSE(isBlackAt(3));
}

} // namespace
} // namespace parvelo
