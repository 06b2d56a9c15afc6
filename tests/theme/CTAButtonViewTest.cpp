#include "ParveloSDK/Theme/Controls/CTAButtonView.h"

#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace parvelo {
namespace {

/// The pixels of the dark button that its white spinner or title light up.
int lightPixels(QWidget& button)
{
    constexpr int lightness = 160;
    const QImage image = button.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)).lightness() > lightness ? 1 : 0;
    return count;
}

// A screen may set the loading state, undo it and set it again before it is shown; once shown, on a clock that has not
// moved since, the button shows its spinner in place of the title.
TEST(CTAButtonViewTest, ShowsItsSpinnerAsSoonAsItAppearsLoading)
{
    test::ManualTime time;
    test::HostWindow host;
    auto* button = new CTAButtonView;
    button->setFixedSize(300, CTAButtonView::standardHeight);
    button->setTitle("Оплатить");
    button->setState(CTAButtonView::State::loading);
    button->setState(CTAButtonView::State::normal);
    button->setState(CTAButtonView::State::loading);

    host.showView(button);
    test::finishAnimations();
    EXPECT_TRUE(button->spinner()->isVisible());
    EXPECT_GT(lightPixels(*button), 0) << "the spinner is not drawn";
}

} // namespace
} // namespace parvelo
