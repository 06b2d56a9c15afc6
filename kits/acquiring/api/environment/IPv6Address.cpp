/*
 * Expands an IPv6 text to its full form by padding each group and filling the gap that "::" stands
 * for.
 */
#include "kits/acquiring/api/environment/IPv6Address.h"

#include <QStringList>

#include <algorithm>

namespace parvelo::acquiring {

namespace {

constexpr qsizetype groupCount = 8;
constexpr qsizetype groupLength = 4;

QStringList paddedGroups(const QString& text)
{
    QStringList groups = text.split(u':', Qt::SkipEmptyParts);
    for (QString& group : groups) {
        group = group.rightJustified(groupLength, u'0');
    }
    return groups;
}

} // namespace

QString IPv6Address::fullStringValue() const
{
    const QString& text = stringValue();
    // Without "::" no group is missing, so padding is enough.
    if (!text.contains("::")) {
        return paddedGroups(text).join(u':');
    }
    // For "2001:db8::1" the head has two groups and the tail one, which leaves five zero groups.
    const QStringList head = paddedGroups(text.section("::", 0, 0));
    const QStringList tail = paddedGroups(text.section("::", 1));
    // An embedded IPv4 address is written as one part and fills two groups.
    const qsizetype filled = head.size() + tail.size() + (text.contains(u'.') ? 1 : 0);
    // The lower bound keeps the list's size from going negative.
    const QStringList zeros(std::max<qsizetype>(groupCount - filled, 0), QString(groupLength, u'0'));
    return (head + zeros + tail).join(u':');
}

} // namespace parvelo::acquiring
