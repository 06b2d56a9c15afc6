#pragma once

#include <functional>
#include <vector>

namespace parvelo::test {

/// The desktop's keyring in a session of a launch.
enum class Keyring {
    unlocked,
    /// The login keyring exists but is locked, and no prompt to unlock it can be shown.
    locked,
    /// There is no keyring, and no prompt to make one can be shown.
    absent,
};

/// Runs each step of the current test in a launch of its own: a new process and a new desktop session with a real
/// Secret Service, over the same home folder. True in the process that started them, which has no Secret Service.
bool runLaunches(Keyring keyring, const std::vector<std::function<void()>>& steps);

} // namespace parvelo::test
