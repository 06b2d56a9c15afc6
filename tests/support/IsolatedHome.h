#pragma once

#include <QTemporaryDir>

namespace parvelo::test {

/// Keeps a process away from the user's files, keyring and display, and from the tests beside it.
/// Create it before the application object.
///
/// A process that a test starts inherits these folders, which is how a restart is tested.
class IsolatedHome {
public:
    IsolatedHome();

private:
    QTemporaryDir m_folder;
};

} // namespace parvelo::test
