#pragma once

#include "ParveloSDK/Model/Settings/ParveloSettingsError.h"
#include "kits/pinning/list/HostsAndPinsCheck.h"
#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "platform/core/time/Seconds.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo {

/// Checks settings field by field and remembers the first that fails.
class SettingsCheck {
public:
    /// How the SDK uses an address: as it is, or as a base to which it appends paths of its own.
    enum class Use { asItIs, asBase };

    /// An absolute https address, without a user or password, port 0, or "." and ".." in its path. http is refused,
    /// loopback included: the SDK's trust in its servers rests on their certificates.
    void address(const QString& field, const QUrl& url);
    /// An address of which the SDK uses the scheme, host and port alone, so that a path would be lost.
    void root(const QString& field, const QUrl& url);
    /// An address whose path ends in `path`, such as "/auth", with no query or fragment; a base may also end in a
    /// slash after it.
    void addressWithPath(const QString& field, const QUrl& url, const QString& path, Use use);
    void text(const QString& field, const QString& text);
    /// One certificate in PEM, of an authority.
    void rootCertificate(const QString& field, const QString& pem);
    /// Text that the SDK puts into addresses as a path segment of its own, without escaping.
    void pathSegment(const QString& field, const QString& text);
    /// The path of a regular file or a folder that must exist; what is there instead is named.
    void existingFile(const QString& field, const QString& path);
    void existingFolder(const QString& field, const QString& path);
    void span(const QString& field, Seconds span, Seconds shortest, Seconds longest);
    /// An amount of roubles in whole kopecks, which is as fine as money goes to the backend.
    void kopecks(const QString& field, const Decimal& amount);
    /// An amount that there is something to pay for: a zero or negative one is a mistake, whatever else the order says.
    void positive(const QString& field, const Decimal& amount);
    /// An existing file with a list of hosts and pins that the rules allow, of at most
    /// `pinning::maxHostsAndPinsFileSize` bytes.
    void pinsFile(const QString& field, const QString& path, const pinning::HostsAndPinsRules& rules);

    [[nodiscard]] Result<void, ParveloSettingsError> result() const;

private:
    void require(bool condition, const QString& field, const QString& problem);

    std::optional<ParveloSettingsError> m_firstError;
};

} // namespace parvelo
