/*
 * Drives the floating next button from two sources: keyboard events and an input that stands in
 * the keyboard's place. Both set whether the button is wanted and how much of the container's
 * bottom is covered, and the frame follows from that. Visibility is worked out from three flags
 * (wanted, covering, standing down), and a change in one of them ends in the same fade.
 * FloatingPlacement calls back here whenever the container or the watched control moves.
 */
#include "kits/smart-fields/form/floating/FloatingNextButton.h"

#include "kits/design/keyboard/KeyboardLayoutGuide.h"
#include "kits/smart-fields/form/SmartFormStyle.h"
#include "kits/smart-fields/form/contract/FormTiming.h"
#include "kits/smart-fields/form/floating/FloatingPlacement.h"
#include "kits/smart-fields/formatting/BRFLocalizable.h"
#include "platform/ui/animation/Animation.h"

#include <utility>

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
    place();

    m_keyboardObserver.on({KeyboardEvent::willShow},
                          [this](KeyboardEvent, const KeyboardAnimationInfo& info) { setWanted(true, info.duration); });
    m_keyboardObserver.on({KeyboardEvent::willHide}, [this](KeyboardEvent, const KeyboardAnimationInfo& info) {
        // An input that replaces the keyboard makes it hide, and the button must outlast that.
        if (!isAboveInput()) {
            setWanted(false, info.duration);
        }
    });
}

FloatingNextButton::~FloatingNextButton()
{
    // The placement's callbacks hold this object, so they have to go before its members do.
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
    // The rise starts from the height covered now, so the button does not jump: with a keyboard of
    // 300 and an input of 250 it glides from 300 to 250. Setting that start at once also makes
    // isAboveInput() true before the keyboard reports that it hides.
    const int startHeight = m_container ? coveredHeight() : 0;
    standAbove(startHeight);
    ui::animateValue(m_button.get(), riseKey, startHeight, inputHeight, {formTransitionDuration}, standAbove);
    m_button->raise();
    setWanted(true, formTransitionDuration);
}

void FloatingNextButton::restore(bool fadesOut)
{
    // Stopped before the reset, as a later step of the animation would set the input height again.
    ui::stopAnimation(m_button.get(), riseKey);
    m_inputHeight.reset();
    updateFrame();
    // Without the fade the button stays wanted and simply takes its place above the keyboard.
    if (fadesOut) {
        setWanted(false, formTransitionDuration);
    }
}

void FloatingNextButton::setKeptClear(std::function<QWidget*()> keptClear)
{
    m_keptClear = std::move(keptClear);
    place();
}

void FloatingNextButton::setStandingDown(bool isStandingDown)
{
    if (std::exchange(m_isStandingDown, isStandingDown) != isStandingDown) {
        fadeToShownState(formTransitionDuration);
    }
}

void FloatingNextButton::place()
{
    if (!m_container) {
        return;
    }
    // The button follows the control as well, which may move without the container being laid out.
    QWidget* keptClear = m_keptClear ? m_keptClear() : nullptr;
    // Only a control inside the container can be watched, because the placement walks from it up
    // to the container.
    m_watchedKeptClear = keptClear && m_container->isAncestorOf(keptClear) ? keptClear : nullptr;
    FloatingPlacement::place(
        *m_button, *m_container, m_watchedKeptClear, [this] { return frame(); }, [this] { updateCovering(); });
}

int FloatingNextButton::coveredHeight() const
{
    // The input's height wins over the keyboard's. The container must exist, as the keyboard's
    // guide is looked up in either case.
    return m_inputHeight.value_or(design::keyboardLayoutGuide(*m_container).height());
}

// Measured from the bottom right: in a container of 400 by 800 with 300 covered, the corner is at
// (384, 484), and a button of 120 by 40 starts at (264, 444).
QRect FloatingNextButton::frame() const
{
    const QSize size = m_button->sizeHint();
    const QPoint corner(m_container->width() - margin, m_container->height() - coveredHeight() - margin);
    return {corner - QPoint(size.width(), size.height()), size};
}

// A control that is hidden, fully transparent or outside the container has nothing to be kept
// clear, so it never counts as covered.
bool FloatingNextButton::covers(const QRect& frame) const
{
    const QWidget* control = m_keptClear ? m_keptClear() : nullptr;
    if (!control || !control->isVisibleTo(m_container) || !m_container->isAncestorOf(control)) {
        return false;
    }
    const auto* view = dynamic_cast<const ui::View*>(control);
    return (!view || view->alpha() > 0)
           && QRect(control->mapTo(m_container, QPoint()), control->size()).intersects(frame);
}

void FloatingNextButton::updateFrame()
{
    if (m_container) {
        m_button->setGeometry(frame());
        updateCovering();
    }
}

void FloatingNextButton::updateCovering()
{
    // This runs on every step of a move, so a fade starts only when the answer changes.
    if (const bool isCovering = covers(m_button->geometry()); isCovering != m_isCovering) {
        m_isCovering = isCovering;
        fadeToShownState(formTransitionDuration);
    }
}

void FloatingNextButton::setWanted(bool isWanted, Seconds duration)
{
    m_isWanted = isWanted;
    // The callback may name another control by now, and the placement has to watch that one.
    // Either branch updates the frame and the covering flag before the fade below reads them.
    if (m_keptClear && m_keptClear() != m_watchedKeptClear) {
        place();
    } else {
        updateFrame();
    }
    fadeToShownState(duration);
}

void FloatingNextButton::fadeToShownState(Seconds duration)
{
    ui::animateAlpha(m_button.get(), isShown() ? 1 : 0, {duration});
}

} // namespace parvelo::fields
