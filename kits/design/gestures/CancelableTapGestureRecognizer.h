#pragma once

#include "platform/ui/gestures/GestureRecognizer.h"

#include <QPointF>

namespace parvelo::design {

/// A tap that begins on touch down and gives up when the touch moves more than 10 points up or down.
/// It hinders neither other recognisers nor the pressed widget.
class CancelableTapGestureRecognizer : public ui::GestureRecognizer {
public:
    CancelableTapGestureRecognizer(QWidget* view, Handler handler);

protected:
    void touchBegan(const ui::Touch& touch) override;
    void touchMoved(const ui::Touch& touch) override;
    void touchEnded(const ui::Touch& touch) override;
    [[nodiscard]] bool canPrevent(const GestureRecognizer& other) const override;

private:
    QPointF m_initialTouchPoint;
};

} // namespace parvelo::design
