#pragma once

#include "platform/core/WireName.h"

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>

namespace parvelo::reliability {

/// Free key-value data of a log call. Only what JSON can hold, and errors (`errorValue`), survives an upload.
using LogMetadata = QVariantMap;

namespace Log {

/// The more severe a level, the smaller its number. Stored entries keep the number.
enum class Level { debug = 5, info = 4, warning = 3, error = 2, fatal = 1, off = 0 };

[[nodiscard]] std::optional<Level> levelFromRawValue(std::int64_t rawValue);

enum class Env { debug, production };

[[nodiscard]] WireNames<Env> wireNames(Env);

/// Where a log call ran.
struct Thread {
    QString name;

    /// "Main" on the main thread, elsewhere the label of the current queue.
    [[nodiscard]] static Thread current();

    bool operator==(const Thread&) const = default;
};

inline constexpr Level defaultLevel = Level::debug;
inline constexpr std::nullopt_t defaultTags = std::nullopt;
/// The metadata key that names the subsystem that logged.
inline constexpr char systemKey[] = "system";
inline constexpr char networkTag[] = "network";

} // namespace Log

} // namespace parvelo::reliability
