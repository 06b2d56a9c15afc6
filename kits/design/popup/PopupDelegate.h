#pragma once

namespace parvelo::design {

class PopupDelegate {
public:
    virtual ~PopupDelegate() = default;

    /// 0 at rest, 1 at the top limit, down to -1 below the resting place.
    virtual void popupDidChangeFraction(double fraction) = 0;
    virtual void popupWillMoveToTop() = 0;
    virtual void popupDidMoveToTop() = 0;
    virtual void popupWillFold() = 0;
    virtual void popupDidFold() = 0;
};

} // namespace parvelo::design
