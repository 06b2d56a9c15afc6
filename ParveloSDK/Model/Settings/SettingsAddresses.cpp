/*
 * Finds which members of the settings an address belongs to, so that a message can name them. The
 * addresses given are gathered under their member names, those on another server are dropped, and
 * the rest compete by how much of the path they cover. Servers are compared through hostAndPort,
 * which fills in the default port.
 */
#include "ParveloSDK/Model/Settings/SettingsAddresses.h"

#include "ParveloSDK/Model/ParveloSettings.h"

#include <utility>
#include <vector>

namespace parvelo {

namespace {

constexpr int httpPort = 80;
constexpr int httpsPort = 443;

struct Member {
    QString name;
    QUrl address;
};

std::vector<Member> addressMembers(const ParveloSettings& settings)
{
    std::vector<Member> members{
        {"backend.baseUrl", settings.backend.baseUrl},
        {"sso.baseUrl", settings.sso.baseUrl},
        {"configuration.baseUrl", settings.configuration.baseUrl},
        {"configuration.contractUrl", settings.configuration.contractUrl},
        {"configuration.supportChatUrl", settings.configuration.supportChatUrl},
        {"pinning.pinsUrl", settings.pinning.pinsUrl},
        {"acquiring.baseUrl", settings.acquiring.baseUrl},
        {"acquiring.configBaseUrl", settings.acquiring.configBaseUrl},
    };
    if (settings.logUpload) {
        members.push_back({"logUpload.baseUrl", settings.logUpload->baseUrl});
    }
    if (settings.analytics) {
        members.push_back({"analytics.url", settings.analytics->url});
    }
    if (settings.suggestions) {
        members.push_back({"suggestions.baseUrl", settings.suggestions->baseUrl});
    }
    return members;
}

bool isSameServer(const QUrl& one, const QUrl& other)
{
    return one.scheme() == other.scheme() && hostAndPort(one) == hostAndPort(other);
}

/// How much of the path of `url` the member's path covers, or -1 if it covers no whole segments of it.
qsizetype sharedPathLength(const QUrl& member, const QUrl& url)
{
    // The slash added to both paths keeps the match to whole segments: "/auth" covers
    // "/auth/token" with length 6, but not "/authority".
    QString base = member.path();
    if (!base.endsWith('/')) {
        base += '/';
    }
    QString path = url.path();
    if (!path.endsWith('/')) {
        path += '/';
    }
    return path.startsWith(base) ? base.size() : -1;
}

} // namespace

QStringList membersNaming(const ParveloSettings& settings, const QUrl& url)
{
    QStringList sameServer;
    QStringList longest;
    qsizetype longestLength = -1;
    for (const Member& member : addressMembers(settings)) {
        // Settings filled in code may still have empty addresses, which name no server.
        if (member.address.isEmpty() || !isSameServer(member.address, url)) {
            continue;
        }
        sameServer.append(member.name);
        const qsizetype length = sharedPathLength(member.address, url);
        // With members at "/" and "/auth" on one server, "/auth/token" gives lengths 1 and 6, so
        // only the second is named.
        if (length > longestLength) {
            longest = {member.name};
            // Members with equal addresses tie, as the two acquiring ones do when the file gives
            // only "baseUrl", and both are named.
            longestLength = length;
        } else if (length == longestLength && length >= 0) {
            longest.append(member.name);
        }
    }
    return longestLength >= 0 ? longest : sameServer;
}

QString hostAndPort(const QUrl& url)
{
    const int port = url.port(url.scheme() == "http" ? httpPort : httpsPort);
    const QString host = url.host();
    // An IPv6 address is written in brackets, so that its colons are not taken for the port's.
    return (host.contains(':') ? '[' + host + ']' : host) + ':' + QString::number(port);
}

} // namespace parvelo
