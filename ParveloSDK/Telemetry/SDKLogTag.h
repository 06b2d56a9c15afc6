#pragma once

namespace parvelo::SDKLogTag {

inline constexpr char sso[] = "sso";
/// The order backend.
inline constexpr char brk[] = "brk";
/// The acquiring service.
inline constexpr char eacq[] = "eacq";
inline constexpr char config[] = "config";
inline constexpr char other[] = "other";
/// An answer that could not be decoded.
inline constexpr char handling[] = "handling";
/// A business event.
inline constexpr char event[] = "event";
/// The rejection screen.
inline constexpr char scorrej[] = "scorrej";

} // namespace parvelo::SDKLogTag
