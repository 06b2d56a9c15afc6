/*
 * Keeps a strip along the bottom of a view as high as the keyboard and asks the view for a new
 * layout as that height changes. A guide starts with the height that the shared `Keyboard`
 * remembers and then follows its own observer.
 */
#include "kits/design/keyboard/KeyboardLayoutGuide.h"

#include "kits/design/keyboard/Keyboard.h"
#include "platform/ui/animation/Animation.h"

namespace parvelo::design {

KeyboardLayoutGuide::KeyboardLayoutGuide(ui::View& owningView, const QString& identifier)
    : QObject(&owningView)
    , m_owningView(owningView)
    , m_height(Keyboard::shared().currentHeight())
{
    setObjectName(identifier);
    m_observer.on({KeyboardEvent::willChangeFrame},
                  [this](KeyboardEvent, const KeyboardAnimationInfo& info) { keyboardWillChangeFrame(info); });
}

QRect KeyboardLayoutGuide::layoutFrame() const
{
    // With a keyboard of 300, a view 400 wide and 800 high gives a strip at y 500; without one the
    // strip is empty and lies at the bottom edge.
    return {0, m_owningView.height() - m_height, m_owningView.width(), m_height};
}

void KeyboardLayoutGuide::keyboardWillChangeFrame(const KeyboardAnimationInfo& info)
{
    // Each animation step asks for a layout, so a view out of sight gets the default timing
    // instead.
    const bool isAnimated = info.endFrame.height() != m_height && isOwningViewInSight();
    const ui::Timing timing = isAnimated ? info.animationInfo().timing() : ui::Timing{};
    ui::animateValue(this, QStringLiteral("height"), m_height, info.endFrame.height(), timing, [this](double height) {
        m_height = qRound(height);
        m_owningView.setNeedsLayout();
    });
}

bool KeyboardLayoutGuide::isOwningViewInSight() const
{
    // Every ancestor is checked, because a view may lie within its parent while the parent itself
    // is scrolled out of view. Without a parent the view counts as in sight.
    for (const QWidget* ancestor = m_owningView.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        const QRect frame(m_owningView.mapTo(ancestor, QPoint()), m_owningView.size());
        if (!frame.intersects(ancestor->rect())) {
            return false;
        }
    }
    return true;
}

KeyboardLayoutGuide& keyboardLayoutGuide(ui::View& view, const QString& identifier)
{
    for (QObject* child : view.children()) {
        auto* guide = dynamic_cast<KeyboardLayoutGuide*>(child);
        if (guide && guide->objectName() == identifier) {
            return *guide;
        }
    }
    // The view owns the new guide, so the reference is good only as long as the view lives.
    return *new KeyboardLayoutGuide(view, identifier);
}

} // namespace parvelo::design
