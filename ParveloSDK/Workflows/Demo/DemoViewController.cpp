/*
 * Builds a centred column of buttons, one for each scripted outcome it offers, and passes a tap on
 * through `navigation`. The screen keeps no choice itself: the state travels inside the button's
 * closure to whoever set `onStartDemoFlow`.
 */
#include "ParveloSDK/Workflows/Demo/DemoViewController.h"

#include "ParveloSDK/Theme/Controls/ScreenChrome.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/Font.h"

#include <QVBoxLayout>

namespace parvelo {

namespace {

constexpr int sideMargin = 24;
constexpr int buttonSpacing = 12;
constexpr int buttonHeight = 44;
constexpr double buttonCornerRadius = 7;
constexpr int buttonFontSize = 15;
constexpr int titleLines = 2;

} // namespace

void DemoViewController::viewDidLoad()
{
    using enum DemoFlowState;

    // The closure reads `navigation` when the customer closes, not now, so the callbacks may be
    // filled in after the view has loaded.
    applyScreenChrome(*this, [this] { callIfSet(navigation.onClose); });

    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(sideMargin, 0, sideMargin, 0);
    column->setSpacing(buttonSpacing);
    // This stretch and the one after the last button share the spare height equally, which keeps
    // the buttons in the middle.
    column->addStretch();
    column->addWidget(makeButton(L10n::testBuildRejectedButton(), reject));
    column->addWidget(makeButton(L10n::testBuildPaymentSuccessButton(), paymentSuccess));
    column->addWidget(makeButton(L10n::testBuildPaymentFailButton(), paymentFail));
    column->addWidget(makeButton(L10n::testBuildPendingPaymentSuccessButton(), pendingPaymentSuccess));
    column->addWidget(makeButton(L10n::testBuildPendingPaymentFailButton(), pendingPaymentFailure));
    column->addStretch();
}

// Returns a button without a parent; the caller must put it in a layout, which makes the view its
// owner.
ui::View* DemoViewController::makeButton(const QString& title, DemoFlowState state)
{
    auto* button = new ui::Button(title);
    button->setFont(ui::systemFont(buttonFontSize));
    button->setNumberOfLines(titleLines);
    button->setTitleColor(ProductPalette::buttonTitle);
    button->setBackgroundColor(ProductPalette::buttonBackground);
    button->setCornerRadius(buttonCornerRadius);
    button->setFixedHeight(buttonHeight);
    // `state` is copied into the closure, so each button keeps its own outcome: the one made with
    // `paymentFail` calls `onStartDemoFlow(paymentFail)`. With no callback set, a tap does
    // nothing.
    button->onTap = ifAlive(weak_from_this(), [this, state] { callIfSet(navigation.onStartDemoFlow, state); });
    return button;
}

} // namespace parvelo
