#pragma once

#include "platform/ui/controls/View.h"

#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>

namespace parvelo::ui {

class OverflowFade;
class PanGestureRecognizer;
class ScrollIndicator;

/// Scrolls one content view along one axis: by wheel, by dragging, by the paging keys, and after
/// the keyboard focus.
///
/// Give `contentView()` a layout. Across the axis the content is as large as the scroll view, less
/// the insets; along it, as large as its layout asks for.
class ScrollView : public View {
public:
    explicit ScrollView(QWidget* parent = nullptr, Qt::Orientation axis = Qt::Vertical);

    [[nodiscard]] View* contentView() const { return m_contentView; }
    [[nodiscard]] QSize contentSize() const;

    /// Stretches short content to the visible length, so that a stretch in its layout can push a
    /// button to the bottom.
    void setFillsViewport(bool fills);

    /// Room around the content that can be scrolled into view, such as the keyboard's.
    [[nodiscard]] QMargins contentInset() const { return m_contentInset; }
    void setContentInset(const QMargins& inset);

    /// The content's coordinate at the scroll view's leading edge: minus the leading inset at rest.
    [[nodiscard]] int contentOffset() const { return m_contentOffset; }
    [[nodiscard]] int minimumContentOffset() const;
    [[nodiscard]] int maximumContentOffset() const;

    /// Stretches the range up to this offset where the content is too short for it; none ends that.
    void setReachableOffset(std::optional<int> offset);

    /// The offset is kept within its range.
    void setContentOffset(int offset, bool animated = false);

    /// Scrolls as little as brings the rectangle, in the content's coordinates, inside the insets.
    void scrollRectToVisible(const QRect& rect, bool animated = false);

    /// The same for a descendant of the content, with some room around it.
    void scrollToVisible(const QWidget* widget, const QMargins& room = {}, bool animated = false);

    /// Whether the customer can scroll. Switching it off stops a drag under way.
    [[nodiscard]] bool isScrollEnabled() const { return m_isScrollEnabled; }
    void setScrollEnabled(bool enabled);

    void setShowsScrollIndicator(bool shows);

    /// Fades the content into this background at each edge beyond which there is more of it, so that a customer sees
    /// that there is more without scrolling first.
    void setFadesOverflow(const Color& background);

    /// Scrolls as Up, Down, Page Up, Page Down, Home or End does; false when the key does not scroll it further.
    bool scrollForKey(int key);

    /// A drag that cannot move the content is normally left to the views around, such as a sheet.
    /// With this set the pan recogniser takes it all the same.
    void setClaimsEveryDrag(bool claims) { m_claimsEveryDrag = claims; }
    [[nodiscard]] PanGestureRecognizer& panGestureRecognizer() const { return *m_pan; }

    /// The content's size with the insets.
    [[nodiscard]] QSize sizeHint() const override;

    std::function<void()> onScroll;
    std::function<void()> onWillBeginDragging;

protected:
    void layoutSubviews() override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] int along(const QSize& size) const;
    [[nodiscard]] double along(const QPointF& point) const;
    [[nodiscard]] int distanceForKey(int key) const;
    [[nodiscard]] int leadingInset() const;
    [[nodiscard]] int trailingInset() const;
    [[nodiscard]] QSize fittingContentSize() const;
    /// The content's size hint; its height is not the one it takes if it follows the width.
    [[nodiscard]] QSize naturalContentSize() const;
    [[nodiscard]] bool canScrollBy(double distance) const;
    [[nodiscard]] bool shouldBeginDrag() const;
    void layoutContent();
    void handlePan();
    void decelerate(double velocity);
    void scrollByUser(int distance);
    void flashIndicator();
    void applyOffset(int offset);
    void updateOverflowFades();

    Qt::Orientation m_axis;
    View* m_contentView;
    ScrollIndicator* m_indicator;
    PanGestureRecognizer* m_pan;
    OverflowFade* m_leadingFade = nullptr;
    OverflowFade* m_trailingFade = nullptr;
    QMargins m_contentInset;
    QSize m_reportedSizeHint;
    int m_contentOffset = 0;
    std::optional<int> m_reachableOffset;
    int m_draggedDistance = 0;
    bool m_fillsViewport = false;
    bool m_isScrollEnabled = true;
    bool m_claimsEveryDrag = false;
};

/// Makes every scroll view around the widget bring it into view.
void scrollIntoView(const QWidget* widget);

} // namespace parvelo::ui
