#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <vector>

namespace parvelo::ui {

enum class GestureState { possible, began, changed, ended, cancelled, failed };

/// One sample of the finger or of the mouse with its left button down.
struct Touch {
    QPointF globalPosition;
    std::chrono::milliseconds timestamp{0};
    bool isMouse = true;

    /// The widget that accepted the press, or the outermost one when none did.
    QPointer<QWidget> receiver;
};

/// Follows the touches that begin on a view or on any of its descendants.
///
/// The view owns its recognisers: `new TapGestureRecognizer(view, handler)` is all it takes. Of the
/// recognisers that follow one touch, the first to recognise its gesture, innermost first, makes
/// the others fail.
class GestureRecognizer : public QObject {
public:
    using Handler = std::function<void(GestureRecognizer&)>;

    ~GestureRecognizer() override;

    [[nodiscard]] QWidget* view() const;
    [[nodiscard]] GestureState state() const { return m_state; }

    /// Where the touch is, in the coordinates of the given widget.
    [[nodiscard]] QPointF location(const QWidget* widget) const;

    /// Handlers are called on entering every state but `possible` and `failed`.
    void addHandler(Handler handler);

    [[nodiscard]] bool isEnabled() const { return m_isEnabled; }

    /// Disabling cancels a gesture in flight; the rest of that touch is then ignored.
    void setEnabled(bool enabled);

    /// Takes the recogniser off its view. Safe inside its own handler.
    void remove();

    /// Asked when the gesture is about to be recognised; false makes it fail.
    std::function<bool()> shouldBegin;

    /// True from either of two recognisers lets both follow the same touch.
    std::function<bool(const GestureRecognizer& other)> shouldRecognizeSimultaneouslyWith;

    /// Whether recognising takes the touch from the pressed widget, so that a button does not fire.
    bool cancelsTouchesInView = true;

protected:
    explicit GestureRecognizer(QWidget* view);

    /// Subclasses drive the gesture from the four touch hooks with this.
    void setState(GestureState state);

    virtual void touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    virtual void touchCancelled();

    /// Called when the touch is over and the state is `possible` again.
    virtual void reset() {}

    [[nodiscard]] virtual bool canPrevent(const GestureRecognizer& other) const;

    /// Whether a widget inside the view has taken the press for itself.
    [[nodiscard]] bool isTakenByDescendant(const Touch& touch) const;

private:
    friend class GestureDispatcher;

    [[nodiscard]] bool isInFlight() const;
    [[nodiscard]] bool followsTouch() const;
    void finishTouch();

    std::vector<Handler> m_handlers;
    GestureState m_state = GestureState::possible;
    QPointF m_globalPosition;
    bool m_isEnabled = true;
};

/// Removes the view's own recognisers of one class. True when it had any.
template <class Recognizer>
bool removeGestureRecognizers(QWidget* view)
{
    bool removedAny = false;
    for (QObject* child : QObjectList(view->children())) {
        if (auto* recognizer = dynamic_cast<Recognizer*>(child)) {
            recognizer->remove();
            removedAny = true;
        }
    }
    return removedAny;
}

} // namespace parvelo::ui
