#pragma once

namespace parvelo::reliability {

// Keys of an error's user information. The log-collection service is searched by them.
inline constexpr char localizedDescriptionKey[] = "NSLocalizedDescription";
inline constexpr char localizedFailureReasonKey[] = "NSLocalizedFailureReason";
inline constexpr char underlyingErrorKey[] = "NSUnderlyingError";
inline constexpr char helpAnchorKey[] = "NSHelpAnchor";

// Keys that a logged error adds to its metadata.
inline constexpr char errorCodeKey[] = "code";
inline constexpr char errorDomainKey[] = "domain";

} // namespace parvelo::reliability
