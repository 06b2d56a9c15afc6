#pragma once

#include "kits/design/keyboard/KeyboardObserver.h"
#include "platform/ui/controls/View.h"

#include <QObject>
#include <QRect>
#include <QString>

namespace parvelo::design {

/// The strip along a view's bottom edge that is as high as the keyboard. The view owns its guides and is laid out
/// whenever their height changes, so its `layoutSubviews()` can keep content above `layoutFrame()`.
class KeyboardLayoutGuide final : public QObject {
public:
    KeyboardLayoutGuide(ui::View& owningView, const QString& identifier);

    [[nodiscard]] int height() const { return m_height; }
    /// In the owning view's coordinates.
    [[nodiscard]] QRect layoutFrame() const;

private:
    void keyboardWillChangeFrame(const KeyboardAnimationInfo& info);
    [[nodiscard]] bool isOwningViewInSight() const;

    ui::View& m_owningView;
    int m_height;
    KeyboardObserver m_observer;
};

/// The view's guide with this identifier; made on first use.
[[nodiscard]] KeyboardLayoutGuide&
keyboardLayoutGuide(ui::View& view, const QString& identifier = QStringLiteral("KeyboardLayoutGuideUsingSafeArea"));

} // namespace parvelo::design
