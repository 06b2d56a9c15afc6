#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

namespace parvelo::net {

/// Header fields in the order they were added. Names compare without case.
class HttpHeaders {
public:
    struct Field {
        QString name;
        QString value;

        bool operator==(const Field&) const = default;
    };

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    /// Appends a field, also when one of that name exists.
    void add(const QString& name, const QString& value);

    /// Replaces every field of that name.
    void set(const QString& name, const QString& value);
    void remove(const QString& name);

    [[nodiscard]] bool contains(const QString& name) const;

    /// The values of a repeated field are joined with ", ".
    [[nodiscard]] std::optional<QString> value(const QString& name) const;
    [[nodiscard]] QStringList values(const QString& name) const;
    [[nodiscard]] const std::vector<Field>& fields() const { return m_fields; }

    bool operator==(const HttpHeaders&) const = default;

private:
    std::vector<Field> m_fields;
};

} // namespace parvelo::net
