#pragma once

#include <QString>

namespace parvelo::store {

/// The host application's own folder for data files, under `XDG_DATA_HOME`. It may not exist yet.
[[nodiscard]] QString applicationSupportDirectory();

/// The host application's own folder for settings, under `XDG_CONFIG_HOME`. It may not exist yet.
[[nodiscard]] QString preferencesDirectory();

} // namespace parvelo::store
