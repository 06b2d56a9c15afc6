/*
 * Packs a full name into one string and splits it again, with the same separator both ways so that
 * a stored name survives the round trip.
 */
#include "kits/smart-fields/formatting/name/FullName.h"

#include <QStringList>

namespace parvelo::fields {

namespace {

constexpr QChar separator = QChar::Nbsp;
constexpr int partCount = 3;

} // namespace

std::optional<FullName> FullName::fromText(const QString& text)
{
    // Empty pieces are kept, so a name without a patronomyc still splits into three.
    const QStringList parts = text.split(separator);
    if (parts.size() != partCount) {
        return std::nullopt;
    }
    return FullName{.lastName = parts[0], .firstName = parts[1], .patronomyc = parts[2]};
}

QString FullName::text() const
{
    return QStringList{lastName, firstName, patronomyc}.join(separator);
}

const QString& FullName::component(FullNameComponentType type) const
{
    switch (type) {
    case FullNameComponentType::lastName: return lastName;
    case FullNameComponentType::firstName: return firstName;
    // Leaves the switch for the final return, which so covers every path.
    case FullNameComponentType::patronomyc: break;
    }
    return patronomyc;
}

} // namespace parvelo::fields
