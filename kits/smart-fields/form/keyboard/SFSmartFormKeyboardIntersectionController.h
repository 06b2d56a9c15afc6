#pragma once

#include "kits/design/keyboard/SFKeyboardFrameChangeObservation.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace parvelo::fields {

/// Measures, at each change of the keyboard's frame, how much of a view's height the keyboard is going to cover.
class SFSmartFormKeyboardIntersectionController final : public design::SFKeyboardFrameChangeObserver {
public:
    explicit SFSmartFormKeyboardIntersectionController(QWidget* targetView);

    void keyboardFrameWillChange(const QRect& beginFrame, const QRect& endFrame,
                                 const design::AnimationInfo& animationInfo) override;

    /// Called also when the height stays the same.
    std::function<void(int height, const design::AnimationInfo&)> keyboardIntersectionDidChange;

private:
    [[nodiscard]] int coveredHeight(const QRect& keyboardFrame) const;

    QPointer<QWidget> m_targetView;
};

} // namespace parvelo::fields
