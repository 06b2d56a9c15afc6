#pragma once

namespace parvelo::acquiring {

/// A handle on running work, usable from any thread. Dropping it does not cancel.
class Cancellable {
public:
    virtual ~Cancellable() = default;

    virtual void cancel() = 0;
};

/// The handle of work that has ended before it began.
class EmptyCancellable final : public Cancellable {
public:
    void cancel() override {}
};

} // namespace parvelo::acquiring
