#include "kits/smart-fields/form/floating/FloatingNextButton.h"

#include "kits/design/keyboard/KeyboardLayoutGuide.h"
#include "kits/smart-fields/form/SmartFormStyle.h"
#include "kits/smart-fields/form/contract/FormTiming.h"
#include "kits/smart-fields/form/floating/FloatingPlacement.h"
#include "kits/smart-fields/formatting/BRFLocalizable.h"
#include "platform/ui/animation/Animation.h"

namespace parvelo::fields {

namespace {

using design::KeyboardAnimationInfo;
using ui::KeyboardEvent;

constexpr QMargins contentInsets(22, 0, 22, 0);
const QString riseKey = QStringLiteral("rise");

} // namespace

FloatingNextButton::FloatingNextButton(ui::View* container)
    : m_button(new design::BRMButton(SmartFormStyle::defaultNextButtonStyle(), {BRFLocalizable::Common::Done()}))
    , m_container(container)
{
    m_button->setObjectName(QStringLiteral("SmartFieldsNextButton"));
    m_button->setAlpha(0);
    m_button->setContentInsets(contentInsets);
    // Tabbing to the button would end the editing, and so hide it.
    m_button->setFocusPolicy(Qt::NoFocus);
    if (container) {
        FloatingPlacement::place(*m_button, *container, nullptr, [this] { return frame(); });
    }

    m_keyboardObserver.on({KeyboardEvent::willShow},
                          [this](KeyboardEvent, const KeyboardAnimationInfo& info) { fadeTo(1, info.duration); });
    m_keyboardObserver.on({KeyboardEvent::willHide}, [this](KeyboardEvent, const KeyboardAnimationInfo& info) {
        if (!isAboveInput()) {
            fadeTo(0, info.duration);
        }
    });
}

FloatingNextButton::~FloatingNextButton()
{
    FloatingPlacement::remove(*m_button);
}

int FloatingNextButton::height() const
{
    return m_button->sizeHint().height();
}

void FloatingNextButton::setTitle(const QString& title)
{
    m_button->apply(design::BRMButton::Configuration{.title = title});
    updateFrame();
}

void FloatingNextButton::floatAboveInput(int inputHeight)
{
    const auto standAbove = [this](double height) {
        m_inputHeight = qRound(height);
        updateFrame();
    };
    const int startHeight = m_container ? coveredHeight() : 0;
    standAbove(startHeight);
    ui::animateValue(m_button.get(), riseKey, startHeight, inputHeight, {formTransitionDuration}, standAbove);
    m_button->raise();
    fadeTo(1, formTransitionDuration);
}

void FloatingNextButton::restore(bool fadesOut)
{
    ui::stopAnimation(m_button.get(), riseKey);
    m_inputHeight.reset();
    updateFrame();
    if (fadesOut) {
        fadeTo(0, formTransitionDuration);
    }
}

int FloatingNextButton::coveredHeight() const
{
    return m_inputHeight.value_or(design::keyboardLayoutGuide(*m_container).height());
}

QRect FloatingNextButton::frame() const
{
    const QSize size = m_button->sizeHint();
    const QPoint corner(m_container->width() - margin, m_container->height() - coveredHeight() - margin);
    return {corner - QPoint(size.width(), size.height()), size};
}

void FloatingNextButton::updateFrame()
{
    if (m_container) {
        m_button->setGeometry(frame());
    }
}

void FloatingNextButton::fadeTo(double alpha, Seconds duration)
{
    ui::animateAlpha(m_button.get(), alpha, {duration});
}

} // namespace parvelo::fields
