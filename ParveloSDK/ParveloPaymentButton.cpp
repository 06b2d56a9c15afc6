/*
 * Wraps a single ui::Button in a plain widget of fixed height: the constructor builds and lays out
 * the button, taps are forwarded to onButtonPressed, and a Style carries only a radius, which
 * applyStyle hands to the button.
 */
#include "ParveloSDK/ParveloPaymentButton.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/core/Callback.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/Font.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

constexpr int buttonHeight = 44;
constexpr int titleFontSize = 15;
constexpr int titleInset = 16;
constexpr double roundedCornerRadius = 7;

} // namespace

// Holds no ownership: adding the button to the layout makes it a child of the outer widget, which
// deletes it.
struct ParveloPaymentButton::Private {
    ui::Button* button;
};

ParveloPaymentButton::Style ParveloPaymentButton::Style::customCornerRadius(double radius)
{
    return {radius};
}

ParveloPaymentButton::Style ParveloPaymentButton::Style::roundedCorners()
{
    return {roundedCornerRadius};
}

ParveloPaymentButton::Style ParveloPaymentButton::Style::sharpCorners()
{
    // Empty braces leave cornerRadius at its default, 0.
    return {};
}

ParveloPaymentButton::ParveloPaymentButton(QWidget* parent)
    : QWidget(parent)
    , m_private(std::make_unique<Private>(new ui::Button("Оплатить Парвело")))
{
    ui::Button* button = m_private->button;
    button->setBackgroundColor(ProductPalette::buttonBackground);
    button->setTitleColor(ProductPalette::buttonTitle);
    button->setFont(ui::systemFont(titleFontSize));
    button->setContentInsets({titleInset, 0, titleInset, 0});
    // Preferred lets the layout stretch the button to the full 44; a Fixed vertical policy would
    // stop it at its size hint.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Reads onButtonPressed at each tap, so a handler set after construction still works.
    button->onTap = [this] { callIfSet(onButtonPressed); };
    applyStyle(Style::roundedCorners());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(button);
    setFixedHeight(buttonHeight);
    setFocusProxy(button);
}

ParveloPaymentButton::~ParveloPaymentButton() = default;

void ParveloPaymentButton::applyStyle(Style style)
{
    m_private->button->setCornerRadius(style.cornerRadius);
}

} // namespace parvelo
