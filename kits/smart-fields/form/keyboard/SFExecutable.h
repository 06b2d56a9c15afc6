#pragma once

#include <memory>
#include <vector>

namespace parvelo::fields {

/// A piece of the form's work that may have to wait for the keyboard.
class SFExecutable {
public:
    virtual ~SFExecutable() = default;

    virtual void execute() = 0;
};

/// Executed front to back.
using SFActions = std::vector<std::shared_ptr<SFExecutable>>;

/// Holds a batch of actions back until the keyboard has settled.
class SFSmartFormKeyboardSynchronizationControllable {
public:
    virtual ~SFSmartFormKeyboardSynchronizationControllable() = default;

    /// A batch that is still waiting is dropped.
    virtual void synchronize(SFActions actions) = 0;
    virtual void cancelSynchronization() = 0;
};

} // namespace parvelo::fields
