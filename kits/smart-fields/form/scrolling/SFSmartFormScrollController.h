#pragma once

#include "platform/ui/scrolling/ScrollView.h"

#include <QMargins>
#include <QPointer>

namespace parvelo::fields {

/// Makes room at the bottom of a scroll view for the keyboard and for the focused field. It only ever adds
/// differences to the inset, on top of what the screen has set.
class SFSmartFormScrollController {
public:
    explicit SFSmartFormScrollController(ui::ScrollView* scrollView);

    /// The keyboard, or what takes its place, covers that much. 0 takes back all that was added; any other height
    /// within the screen's own inset changes nothing.
    void updateUserInputBottomInset(int height);

    /// Brings the view, grown to the right and downwards by the insets, into sight, even past the content's end.
    void scrollToVisible(const QWidget& view, const QMargins& insets);

private:
    void growBottomInset(int delta);

    QPointer<ui::ScrollView> m_scrollView;
    int m_userInputBottomInset = 0;
    /// The part of the focused area that lies below the content.
    int m_userInputAdditionalBottomInset = 0;
};

} // namespace parvelo::fields
