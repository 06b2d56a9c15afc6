#pragma once

#include "ParveloSDK/Model/Settings/ParveloSettingsError.h"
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

    void address(const QString& field, const QUrl& url);
    /// An address whose path ends in `path`, such as "/auth"; a base may also end in a slash after it.
    void addressWithPath(const QString& field, const QUrl& url, const QString& path, Use use);
    void text(const QString& field, const QString& text);
    void certificate(const QString& field, const QString& pem);
    void span(const QString& field, Seconds span);

    [[nodiscard]] Result<void, ParveloSettingsError> result() const;

private:
    void require(bool condition, const QString& field, const QString& problem);

    std::optional<ParveloSettingsError> m_firstError;
};

} // namespace parvelo
