#pragma once

#include "platform/ui/gestures/GestureRecognizer.h"

namespace parvelo::ui {

/// A press and release in one place. A button or a text input inside the view keeps its own taps.
class TapGestureRecognizer : public GestureRecognizer {
public:
    TapGestureRecognizer(QWidget* view, std::function<void()> onTap);

protected:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    QPointF m_origin;
};

} // namespace parvelo::ui
