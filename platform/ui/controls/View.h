#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Corners.h"
#include "platform/ui/drawing/Shadow.h"

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

namespace parvelo::ui {

/// How a view is drawn relative to its geometry: scaled and turned about its centre, then moved. Layout and hit
/// testing are not affected.
struct Transform {
    double scale = 1;
    /// Clockwise, in degrees.
    double rotation = 0;
    QPointF translation;

    bool operator==(const Transform&) const = default;
};

/// The base of everything on our screens. It paints itself, so the host's style, palette and style sheet never
/// show; use it instead of a bare `QWidget`, also as a mere container. It is clear until given a background.
class View : public QWidget {
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    [[nodiscard]] const Color& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const Color& color);

    [[nodiscard]] double cornerRadius() const { return m_cornerRadius; }
    [[nodiscard]] Corners roundedCorners() const { return m_corners; }
    void setCornerRadius(double radius, Corners corners = Corners::all());
    /// The view's bounds with their rounded corners.
    [[nodiscard]] QPainterPath outline() const;

    /// Whether the rounded corners also cut the children. Children never show outside the view's rectangle.
    [[nodiscard]] bool clipsToBounds() const { return m_clipsToBounds; }
    void setClipsToBounds(bool clips);

    [[nodiscard]] double borderWidth() const { return m_borderWidth; }
    [[nodiscard]] const Color& borderColor() const { return m_borderColor; }
    void setBorder(double width, const Color& color);

    /// The shadow of the outline. It falls on the parent, which must leave room for it.
    [[nodiscard]] const std::optional<Shadow>& shadow() const { return m_shadow; }
    void setShadow(const std::optional<Shadow>& shadow);

    /// The opacity of the view with its children. An invisible view takes no input.
    [[nodiscard]] double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    /// So nearly clear that the customer cannot see it: it takes no input, and assistive tools take it for hidden.
    [[nodiscard]] bool isFadedOut() const;

    [[nodiscard]] const Transform& transform() const { return m_transform; }
    void setTransform(const Transform& transform);

    /// The colour of template images, carets and plain buttons: the view's own, else its nearest ancestor's, else blue.
    [[nodiscard]] Color tintColor() const;
    void setTintColor(const std::optional<Color>& color);

    /// While off, clicks go to whatever lies behind the view and its children, and keys do not operate them.
    [[nodiscard]] bool isUserInteractionEnabled() const { return m_isUserInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled);

    /// Makes the view, and every control in it, take no key or click in its first half second on screen each time it is
    /// shown, as a button that pays and a sheet that opens by itself must: a press meant for what was there before must
    /// not act on it before the customer can have seen it. A reader's press is deliberate, and acts at once.
    void setPausesInputOnShow(bool pauses);
    /// Whether the view is in that pause now.
    [[nodiscard]] bool isPausingInput() const;
    /// Starts the pause again for the view and every pausing view in it that is on screen, as a screen that slid or
    /// faded in comes to rest: only from then on can the customer have seen its buttons where they stay.
    void restartInputPauses();

    /// Asks for `layoutSubviews()` on a later turn of the event loop.
    void setNeedsLayout();
    /// Lays out the view and everything in it now, also while hidden.
    void layoutIfNeeded();

    /// Called after `layoutSubviews()`, for owners that place children without subclassing.
    std::function<void()> onLayout;

protected:
    /// Places children by hand. Runs after a resize, after `setNeedsLayout()` and when a child's size hint changes.
    virtual void layoutSubviews() {}
    /// Paints the content, above the background and below the border and the children, with antialiasing on.
    virtual void draw(QPainter& painter);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void runLayout();
    void updateCompositing();
    void updateHitTesting();

    Color m_backgroundColor;
    Color m_borderColor;
    std::optional<Color> m_tintColor;
    std::optional<Shadow> m_shadow;
    Transform m_transform;
    Corners m_corners;
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    double m_alpha = 1;
    bool m_clipsToBounds = false;
    bool m_isUserInteractionEnabled = true;
    bool m_pausesInputOnShow = false;
    /// On the one clock's uptime.
    Seconds m_shownAt{};
};

/// Whether the customer can operate the widget: it is shown and enabled, and nothing around it has interaction off.
[[nodiscard]] bool acceptsInteraction(const QWidget& widget);

/// Whether the widget, or a view around it, is in the pause that it takes on show (`View::setPausesInputOnShow`).
[[nodiscard]] bool isInPauseOnShow(const QWidget& widget);

} // namespace parvelo::ui
