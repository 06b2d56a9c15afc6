#pragma once

namespace parvelo::test {

/// Gives up root's power to read and write files and folders that their permissions close, so that a test of such a
/// file sees what any other user would.
/// Threads inherit the loss, so a program calls it before `main`, from a constructor function of its own.
void obeyFilePermissions();

} // namespace parvelo::test
