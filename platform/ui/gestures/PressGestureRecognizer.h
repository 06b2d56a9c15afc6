#pragma once

#include "platform/ui/gestures/GestureRecognizer.h"

namespace parvelo::ui {

/// Drives a pressed look: `began` on touch down, `changed` while the touch stays on the view,
/// `ended` on release, `cancelled` when it leaves the view or another gesture takes it.
/// It hinders neither other recognisers nor the pressed widget.
class PressGestureRecognizer : public GestureRecognizer {
public:
    PressGestureRecognizer(QWidget* view, Handler handler);

protected:
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    [[nodiscard]] bool canPrevent(const GestureRecognizer& other) const override;
};

} // namespace parvelo::ui
