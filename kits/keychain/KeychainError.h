#pragma once

#include "platform/core/Error.h"

#include <cstdint>

namespace parvelo::keychain {

/// The status codes that `KeychainError::unknown` carries.
namespace status {
inline constexpr std::int32_t ioFailure = -36;
/// The item is in a locked keychain, which may not ask to be unlocked.
inline constexpr std::int32_t interactionNotAllowed = -25308;
inline constexpr std::int32_t duplicateItem = -25299;
inline constexpr std::int32_t noSuchItem = -25300;
} // namespace status

struct KeychainError {
    enum class Kind {
        /// Any status without a kind of its own. A missing item is one of these: `unknown(status::noSuchItem)`.
        unknown,
        keychainUnavailable,
        /// A read succeeded but gave no bytes object. It does not mean that the key has no item.
        itemNotFound,
    };

    Kind kind = Kind::unknown;

    /// Set for `Kind::unknown` only.
    std::int32_t status = 0;

    [[nodiscard]] static constexpr KeychainError unknown(std::int32_t status) { return {Kind::unknown, status}; }
    [[nodiscard]] static constexpr KeychainError keychainUnavailable() { return {Kind::keychainUnavailable}; }
    [[nodiscard]] static constexpr KeychainError itemNotFound() { return {Kind::itemNotFound}; }

    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const KeychainError&) const = default;
};

} // namespace parvelo::keychain
