#pragma once

#include "platform/ui/scrolling/ScrollView.h"

#include <QPointer>
#include <optional>

namespace parvelo::fields {

/// Pins a field to the top of a scroll view, to leave all the room below it to its suggestions.
class SFSmartFormPlainExpandedContextController {
public:
    explicit SFSmartFormPlainExpandedContextController(ui::ScrollView* scrollView);

    /// Also switches scrolling off. Does nothing for a view outside the scroll view.
    void fixate(const QWidget& view);
    /// Puts a pinned field back where it was pinned.
    void restoreFixation();
    /// Returns to the offset from before the pinning, unless the content has been moved since.
    void leave();

private:
    struct FixationContentOffsetYInfo {
        int initial = 0;
        int fixated = 0;
    };

    QPointer<ui::ScrollView> m_scrollView;
    std::optional<FixationContentOffsetYInfo> m_contentOffsetYInfo;
};

} // namespace parvelo::fields
