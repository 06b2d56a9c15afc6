/*
 * Wraps a group name and derives its kind by comparing the text with one built-in constant, so no
 * separate tag has to be kept in step.
 */
#include "kits/keychain/options/GroupIdentifier.h"

#include <utility>

namespace parvelo::keychain {

namespace {

constexpr auto authCredentialsGroup = "com.brenmar.auth.secrets";

} // namespace

GroupIdentifier GroupIdentifier::authCredentials()
{
    return GroupIdentifier(authCredentialsGroup);
}

GroupIdentifier::GroupIdentifier(QString rawValue)
    : m_rawValue(std::move(rawValue))
{
}

GroupIdentifier::Kind GroupIdentifier::kind() const
{
    // The comparison is case-sensitive, and a name passed in by hand counts as built-in when its
    // text matches.
    return m_rawValue == authCredentialsGroup ? Kind::authCredentials : Kind::custom;
}

} // namespace parvelo::keychain
