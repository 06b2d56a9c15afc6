#pragma once

#include "platform/core/ResourceBundle.h"
#include "platform/core/json/Json.h"
#include "platform/core/text/StringFormat.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace parvelo {

/// Texts by key, from a JSON resource. A key that is missing gives the key itself.
///
///     { "pay": "Оплатить %@",
///       "parts": { "one": "%d платёж", "few": "%d платежа", "many": "%d платежей" } }
///
/// Immutable and thread-safe; load it once, into a function's static.
class StringTable {
public:
    /// Reads "<name>.json" of the bundle; a missing or broken file gives an empty table and a warning.
    explicit StringTable(const ResourceBundle& bundle, const QString& name = "Localizable");
    explicit StringTable(const Json::Object& entries);

    [[nodiscard]] bool contains(const QString& key) const;

    [[nodiscard]] QString text(const QString& key) const;
    /// The text with its placeholders filled in, as by `formatString`.
    [[nodiscard]] QString format(const QString& key, const FormatArguments& arguments) const;
    /// The Russian form for `count` (else "other"), with `count` as its argument.
    [[nodiscard]] QString plural(const QString& key, std::int64_t count) const;
    /// The same, with other arguments in place of the count.
    [[nodiscard]] QString plural(const QString& key, std::int64_t count, const FormatArguments& arguments) const;

private:
    QHash<QString, Json> m_entries;
};

} // namespace parvelo
