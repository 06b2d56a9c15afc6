#pragma once

#include "platform/store/Database.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace parvelo::test {

/// Puts that many views of the records into the file, in one transaction, as another program may, named after the
/// prefix and their number.
inline void plantViews(const QString& path, int views, const QString& prefix = "planted")
{
    const auto database = store::Database::open(path).value();
    const auto planted = database->transaction([&]() -> Result<void> {
        for (int view = 0; view < views; ++view) {
            if (auto made =
                    database->execute(QString("CREATE VIEW %1%2 AS SELECT * FROM payments").arg(prefix).arg(view));
                !made)
                return made;
        }
        return {};
    });
    ASSERT_TRUE(planted) << planted.error().localizedDescription().toStdString();
}

/// The names of the file's objects, in order.
[[nodiscard]] inline std::vector<store::SqlRow> schemaOf(const QString& path)
{
    return store::Database::open(path).value()->query("SELECT name FROM sqlite_master ORDER BY name").value();
}

/// What a records file holds of its own: the table and the index of its key.
inline const std::vector<store::SqlRow> ourSchema{{QString("payments")}, {QString("sqlite_autoindex_payments_1")}};

} // namespace parvelo::test
