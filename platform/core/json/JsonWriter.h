#pragma once

#include "platform/core/json/Json.h"

#include <QByteArray>
#include <QString>

namespace parvelo {

/// Turns a value into UTF-8 text for `Json::serialize`.
class JsonWriter {
public:
    [[nodiscard]] static QByteArray write(const Json& value, JsonFormat format);

private:
    explicit JsonWriter(JsonFormat format);

    void writeValue(const Json& value);
    void writeObject(const Json::Object& object);
    void writeString(const QString& text);
    [[nodiscard]] bool needsEscaping(char byte) const;
    /// One of the bytes that need it.
    void writeEscaped(char byte);
    void breakLine();

    template <class Items, class WriteItem>
    void writeList(char opening, const Items& items, WriteItem writeItem, char closing);

    const JsonFormat m_format;
    QByteArray m_output;
    int m_depth = 0;
};

} // namespace parvelo
