/*
 * Hosts the popover over a tinted background, slides it in and out, and passes taps on to the
 * presenter. One number, `m_shownShare`, says how much of the popover is in view; the animation
 * changes it, and `placePopover` turns it into a position after each step, layout or new model.
 * The presenter decides what a tap means, and drives the screen back through `configure`,
 * `showPopover` and `hidePopover`.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsViewController.h"

#include "ParveloSDK/Services/AntiFraud/AntiFraudClient.h"
#include "kits/design/layout/Pinning.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/gestures/TapGestureRecognizer.h"

#include <algorithm>
#include <utility>

namespace parvelo {

namespace {

constexpr double tintAlpha = 0.25;
constexpr Seconds slideDuration{0.2};

} // namespace

PaymentMethodsViewController::PaymentMethodsViewController(std::shared_ptr<IPaymentMethodsViewOutput> presenter)
    : m_presenter(std::move(presenter))
    , m_popover(std::make_shared<PaymentMethodsPopoverViewController>())
{
}

void PaymentMethodsViewController::configure(const PaymentMethodsPopoverViewController::Model& model)
{
    m_popover->configure(model);
    // A new model can change the popover's height, for instance when the list gives way to a
    // button.
    placePopover();
}

void PaymentMethodsViewController::showPopover()
{
    // In place, the sheet starts at its default control, as every screen at rest does.
    slidePopover(1, ifAlive(weak_from_this(), [this](bool) { m_popover->settleFocus(); }));
}

void PaymentMethodsViewController::hidePopover(std::function<void()> completion)
{
    // What comes next, as the screen leaving, takes the focus from the sheet before the sheet goes, so that it never
    // rests on what is left of the screen.
    slidePopover(0, ifAlive(weak_from_this(), [this, completion = std::move(completion)](bool) {
                     // The completion may release the last other owner of this screen, and
                     // `m_popover` is still needed after it.
                     const auto self = shared_from_this();
                     callIfSet(completion);
                     m_popover->removeFromParent();
                 }));
}

void PaymentMethodsViewController::viewDidLoad()
{
    ui::overrideAppearance(*view(), ui::Appearance::light);
    addTint();
    addPopover();
    AntiFraudClient::current()->configureView(*view());
}

void PaymentMethodsViewController::viewDidAppear(bool /*animated*/)
{
    m_presenter->viewDidAppear();
}

void PaymentMethodsViewController::viewDidLayoutSubviews()
{
    placePopover();
}

bool PaymentMethodsViewController::handleEscape()
{
    // Escape counts as a tap outside the sheet, and is reported as handled.
    m_presenter->outsideTapped();
    return true;
}

void PaymentMethodsViewController::addTint()
{
    auto* tint = new ui::View(view());
    tint->setObjectName("paymentMethodsTint");
    tint->setBackgroundColor(ui::Color::gray(0, tintAlpha));
    design::followSuperviewSize(*tint);
    new ui::TapGestureRecognizer(tint, ifAlive(weak_from_this(), [this] { m_presenter->outsideTapped(); }));
}

void PaymentMethodsViewController::addPopover()
{
    addChild(m_popover);
    m_popover->view()->setParent(view());
    // Qt hides a widget when its parent changes, so it has to be shown again.
    m_popover->view()->show();
    placePopover();

    m_popover->onItemSelected =
        ifAlive(weak_from_this(), [this](std::size_t index) { m_presenter->didSelectItem(index); });
    m_popover->onAddNewCardButtonPressed =
        ifAlive(weak_from_this(), [this] { m_presenter->addNewCardButtonPressed(); });
    m_popover->onPayButtonPressed = ifAlive(weak_from_this(), [this] { m_presenter->payButtonPressed(); });
}

void PaymentMethodsViewController::slidePopover(double shownShare, ui::AnimationCompletion completion)
{
    const auto step = [this](double share) {
        m_shownShare = share;
        placePopover();
    };
    // Starts from the current share and not from an end, so a popover told to hide halfway in goes
    // back from where it is.
    ui::animateValue(view(), "popover", m_shownShare, shownShare, {slideDuration}, ifAlive(weak_from_this(), step),
                     std::move(completion));
}

void PaymentMethodsViewController::placePopover()
{
    ui::View* popover = m_popover->view();
    // Never taller than the screen. With a view of 800 and a popover of 500, the top is at 800 for
    // share 0, just out of sight, at 550 for 0.5 and at 300 for 1.
    const int height = std::min(popover->sizeHint().height(), view()->height());
    popover->setGeometry(0, view()->height() - qRound(height * m_shownShare), view()->width(), height);
}

} // namespace parvelo
