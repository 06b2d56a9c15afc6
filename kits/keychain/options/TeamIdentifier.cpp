/*
 * Wraps a team id and derives its kind by comparing the text with two built-in constants, so equal
 * texts have equal kinds however they were made.
 */
#include "kits/keychain/options/TeamIdentifier.h"

#include <utility>

namespace parvelo::keychain {

namespace {

constexpr auto brenmarTeamId = "BRENMAR001";
constexpr auto enterpriseTeamId = "BRENMARENT";

} // namespace

TeamIdentifier TeamIdentifier::brenmar()
{
    return TeamIdentifier(brenmarTeamId);
}

TeamIdentifier TeamIdentifier::enterprise()
{
    return TeamIdentifier(enterpriseTeamId);
}

TeamIdentifier::TeamIdentifier(QString rawValue)
    : m_rawValue(std::move(rawValue))
{
}

TeamIdentifier::Kind TeamIdentifier::kind() const
{
    if (m_rawValue == brenmarTeamId)
        return Kind::brenmar;
    if (m_rawValue == enterpriseTeamId)
        return Kind::enterprise;
    // Reached by every other text, the empty one and one in different letter case included.
    return Kind::custom;
}

} // namespace parvelo::keychain
