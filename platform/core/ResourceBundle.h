#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvelo {

/// The files that a library compiles in from `resources/<name>/`.
class ResourceBundle {
public:
    explicit ResourceBundle(QString name);

    [[nodiscard]] const QString& name() const { return m_name; }

    /// ":/parvelo/<name>/<fileName>", if there is such a file inside the bundle.
    [[nodiscard]] std::optional<QString> path(const QString& fileName) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString& fileName) const;

private:
    QString m_name;
};

} // namespace parvelo
