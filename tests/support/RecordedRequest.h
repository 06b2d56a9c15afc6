#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::test {

using HeaderList = std::vector<std::pair<QString, QString>>;

/// A request as it reached the sandbox. Path and query are still percent-encoded.
struct RecordedRequest {
    QString method;
    QString path;
    QString query;
    HeaderList headers;
    QByteArray body;
    /// What was answered; 0 when the connection was dropped first.
    int status = 0;
    /// Why the service refused the request; empty when it did not.
    QString refusal;

    [[nodiscard]] std::optional<QString> header(const QString& name) const;
    [[nodiscard]] QJsonObject json() const;
    [[nodiscard]] std::optional<QString> queryValue(const QString& name) const;
    [[nodiscard]] std::optional<QString> formValue(const QString& name) const;
};

} // namespace parvelo::test
