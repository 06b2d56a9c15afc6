#pragma once

#include "ParveloSDK/Model/Settings/ParveloSettingsError.h"
#include "platform/core/Result.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace parvelo {

/// Checks settings field by field and remembers the first that fails.
class SettingsCheck {
public:
    void address(const QString& field, const QUrl& url);
    /// An address whose path ends in `path`, such as "/auth".
    void addressWithPath(const QString& field, const QUrl& url, const QString& path);
    void text(const QString& field, const QString& text);
    void certificate(const QString& field, const QString& pem);

    [[nodiscard]] Result<void, ParveloSettingsError> result() const;

private:
    void require(bool condition, const QString& field, const QString& problem);

    std::optional<ParveloSettingsError> m_firstError;
};

} // namespace parvelo
