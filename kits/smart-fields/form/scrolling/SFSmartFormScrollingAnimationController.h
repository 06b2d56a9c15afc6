#pragma once

#include "platform/ui/animation/Animation.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QPointer>
#include <functional>

namespace parvelo::fields {

/// Animates changes of a scroll view's offset. The changes themselves take effect at once, so that each can build on
/// the last; only the picture of the content glides after them.
class SFSmartFormScrollingAnimationController {
public:
    explicit SFSmartFormScrollingAnimationController(ui::ScrollView* scrollView);

    void animate(const ui::Timing& timing, const std::function<void()>& changes);

private:
    QPointer<ui::ScrollView> m_scrollView;
};

} // namespace parvelo::fields
