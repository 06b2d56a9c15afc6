#pragma once

namespace parvelo::tds {

/// An indicator shown during a wait. Main thread only.
class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace parvelo::tds
