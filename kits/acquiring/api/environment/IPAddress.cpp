/*
 * Recognises a text as IPv4 or IPv6 and writes it in full. makeAddress() settles the family once,
 * and the later methods rely on that and on the text being valid.
 */
#include "kits/acquiring/api/environment/IPAddress.h"

#include <QRegularExpression>
#include <QStringList>

#include <arpa/inet.h>
#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr qsizetype groupCount = 8;
constexpr qsizetype groupLength = 4;

bool isAddress(int family, const QString& text)
{
    // Sixteen bytes hold the result of either family; only the verdict is used.
    in6_addr bytes{};
    return inet_pton(family, text.toUtf8().constData(), &bytes) == 1;
}

QStringList paddedGroups(const QString& text)
{
    // Skipping empty parts lets an empty side of "::" give no groups at all. Padding turns "db8"
    // into "0db8" and leaves an embedded IPv4 part, already longer than four, as it is.
    QStringList groups = text.split(u':', Qt::SkipEmptyParts);
    for (QString& group : groups) {
        group = group.rightJustified(groupLength, u'0');
    }
    return groups;
}

QString expandedIPv6(const QString& text)
{
    const QStringList head = paddedGroups(text.section("::", 0, 0));
    const QStringList tail = paddedGroups(text.section("::", 1));
    // An embedded IPv4 address is written as one part and fills two groups.
    const qsizetype filled = head.size() + tail.size() + (text.contains(u'.') ? 1 : 0);
    // "fe80::1" has two groups filled, so six zero groups go between them. Without "::" the whole
    // text is the head, and all eight groups leave no zeros to add.
    const QStringList zeros(groupCount - filled, QString(groupLength, u'0'));
    return (head + zeros + tail).join(u':');
}

} // namespace

IPAddress::IPAddress(Family family, QString stringValue)
    : m_family(family)
    , m_stringValue(std::move(stringValue))
{
}

std::optional<IPAddress> IPAddress::makeAddress(const QString& text)
{
    if (isAddress(AF_INET, text)) {
        return IPAddress(Family::ipv4, text);
    }
    if (isAddress(AF_INET6, text)) {
        return IPAddress(Family::ipv6, text);
    }
    return std::nullopt;
}

QString IPAddress::fullStringValue() const
{
    return m_family == Family::ipv6 ? expandedIPv6(m_stringValue) : m_stringValue;
}

bool IPAddress::needsScope() const
{
    // Matches fe80 to febf. The full form matters: "fe8::1" starts with "0fe8" once padded, but
    // its short text would match.
    static const QRegularExpression linkLocal("^fe[89ab]", QRegularExpression::CaseInsensitiveOption);
    return fullStringValue().contains(linkLocal);
}

} // namespace parvelo::acquiring
