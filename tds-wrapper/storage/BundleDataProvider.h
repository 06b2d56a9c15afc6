#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvelo::tds_wrapper {

/// Reads the files that the deployment ships in a folder.
struct BundleDataProvider {
    /// Empty when it ships none.
    QString folder;

    /// Nothing for a file that is missing, cannot be read or is larger than any that a deployment ships.
    [[nodiscard]] std::optional<QByteArray> data(const QString& resource, const QString& type) const;
};

} // namespace parvelo::tds_wrapper
