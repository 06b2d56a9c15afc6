#pragma once

/// The card numbers by which the sandbox's acquirer chooses a payment's outcome.
namespace parvelo::test::cards {

inline constexpr char approved[] = "2200000000000004";
inline constexpr char challengeV1[] = "2200000000000012";
inline constexpr char challengeV2[] = "2200000000000020";
inline constexpr char frictionlessV2[] = "2200000000000038";
inline constexpr char challengeV2WithoutMethod[] = "2200000000000046";
inline constexpr char noMoney[] = "2200000000000053";
inline constexpr char declined[] = "2200000000000061";
inline constexpr char slow[] = "2200000000000079";
inline constexpr char stuck[] = "2200000000000087";
inline constexpr char chargeNeedsCode[] = "2200000000000095";
inline constexpr char challengeV2ThenDeclined[] = "2200000000000103";

/// What the issuer's challenge page accepts.
inline constexpr char challengeCode[] = "1234";

} // namespace parvelo::test::cards
