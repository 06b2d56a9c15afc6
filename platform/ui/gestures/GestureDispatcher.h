#pragma once

#include "platform/ui/gestures/GestureRecognizer.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QMouseEvent;

namespace parvelo::ui {

/// Ends the press that `receiver` took without making it a click: sends it a release far outside it, like `release`
/// in all else, or a plain left-button release.
void endPressWithoutClick(QObject& receiver, const QMouseEvent* release = nullptr);

/// Shows each touch to the recognisers of the pressed widget and of its ancestors, and settles
/// which of them wins. It watches the application's events only while recognisers exist.
/// Fingers arrive as the mouse events that Qt makes of them.
class GestureDispatcher : public QObject {
public:
    [[nodiscard]] static GestureDispatcher& shared();

    void recognizerCreated();
    void recognizerDestroyed();

    /// Puts the recogniser's rivals, and the pressed widget, out of the running.
    void didRecognize(GestureRecognizer& winner);

    /// Withholds the rest of the touch from the recogniser.
    void drop(GestureRecognizer& recognizer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Recognizers = std::vector<QPointer<GestureRecognizer>>;
    using TouchHook = void (GestureRecognizer::*)(const Touch&);

    [[nodiscard]] static Recognizers recognizersAround(QWidget* widget);
    [[nodiscard]] static bool areRivals(const GestureRecognizer& winner, const GestureRecognizer& other);

    bool press(QWidget* widget, const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool release(const QMouseEvent& event);
    [[nodiscard]] bool isCurrentSample(const QMouseEvent& event) const;
    void deliver(const QMouseEvent& event, TouchHook hook);
    void cancelTouchInView();
    void endTouch();

    Recognizers m_recognizers;
    Touch m_touch;
    int m_recognizerCount = 0;
    bool m_isTouching = false;
    bool m_isTakenFromView = false;
    bool m_isSendingCancellation = false;
};

} // namespace parvelo::ui
