#pragma once

#include "kits/acquiring/ui/presentation/pullable/PullableContainerContent.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerHeader.h"
#include "kits/design/views/PassthroughView.h"
#include <QPointer>

namespace parvelo::acquiring {

/// Covers the screen and holds the sheet at its bottom edge. Touches above the sheet go to the dimming behind.
class PullableContainerView : public design::PassthroughView {
public:
    static constexpr int headerHeight = 24;
    static constexpr int cornerRadius = 16;

    explicit PullableContainerView(QWidget* parent = nullptr);

    void setContent(PullableContainerContent& content);

    /// The sheet itself.
    [[nodiscard]] ui::View* dragView() const { return m_dragView; }
    /// The part of the sheet that shows the content.
    [[nodiscard]] ui::View* containerView() const { return m_containerView; }
    /// The content's own, or the one around it.
    [[nodiscard]] ui::ScrollView* scrollView() const { return m_scrollView; }

    /// The content scrolls through its whole height inside the visible one.
    void setContentHeight(int wholeHeight, int visibleHeight);

    void setDragHeight(int height);
    void springToDragHeight(int height);

protected:
    void layoutSubviews() override;

private:
    void applyDragHeight(int height);

    ui::View* m_dragView;
    PullableContainerHeader* m_headerView;
    ui::View* m_containerView;
    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::View> m_wrappedView;
    int m_dragHeight = 0;
    int m_visibleHeight = 0;
};

} // namespace parvelo::acquiring
