/*
 * Serializes a Json value by walking it recursively and appending to one byte array, returned at
 * the end. Arrays and objects share one list routine, which calls back into the value writer for
 * each item, so nesting in the data is recursion on the stack. The depth counter follows the open
 * brackets and serves only the indent of pretty output.
 */
#include "platform/core/json/JsonWriter.h"

#include <utility>

namespace parvelo {

namespace {

constexpr int indentWidth = 2;

} // namespace

JsonWriter::JsonWriter(JsonFormat format)
    : m_format(format)
{
}

QByteArray JsonWriter::write(const Json& value, JsonFormat format)
{
    JsonWriter writer(format);
    writer.writeValue(value);
    return writer.m_output;
}

template <class Items, class WriteItem>
void JsonWriter::writeList(char opening, const Items& items, WriteItem writeItem, char closing)
{
    m_output += opening;
    ++m_depth;
    // Empty for the first item and a comma from then on: the exchange returns the old value while
    // storing the new one.
    const char* separator = "";
    for (const auto& item : items) {
        m_output += std::exchange(separator, ",");
        breakLine();
        writeItem(item);
    }
    // Lowered before the last break, so that the closing bracket lines up with the line that
    // opened it. An empty list stays "[]", with no break.
    --m_depth;
    if (!items.empty()) {
        breakLine();
    }
    m_output += closing;
}

void JsonWriter::writeValue(const Json& value)
{
    const auto writeElement = [this](const Json& element) { writeValue(element); };
    switch (value.kind()) {
    case Json::Kind::null: m_output += "null"; break;
    case Json::Kind::boolean: m_output += *value.asBool() ? "true" : "false"; break;
    case Json::Kind::number: m_output += value.numberText()->toLatin1(); break;
    case Json::Kind::string: writeString(*value.asString()); break;
    case Json::Kind::array: writeList('[', *value.asArray(), writeElement, ']'); break;
    case Json::Kind::object: writeObject(*value.asObject()); break;
    }
}

void JsonWriter::writeObject(const Json::Object& object)
{
    const auto writeMember = [this](const JsonMember& member) {
        writeString(member.key);
        m_output += m_format.pretty ? " : " : ":";
        writeValue(member.value);
    };
    if (m_format.sortedKeys) {
        writeList('{', object.sortedByKey(), writeMember, '}');
    } else {
        writeList('{', object, writeMember, '}');
    }
}

/// The text goes out in runs between the bytes that need escaping: a long request is mostly plain names.
void JsonWriter::writeString(const QString& text)
{
    m_output += '"';
    const QByteArray utf8 = text.toUtf8();
    qsizetype runStart = 0;
    for (qsizetype index = 0; index < utf8.size(); ++index) {
        // For a"b the quote at index 1 sends out the run "a", then its escape, and the next run
        // starts at 2.
        if (needsEscaping(utf8[index])) {
            m_output.append(utf8.constData() + runStart, index - runStart);
            writeEscaped(utf8[index]);
            runStart = index + 1;
        }
    }
    m_output.append(utf8.constData() + runStart, utf8.size() - runStart);
    m_output += '"';
}

bool JsonWriter::needsEscaping(char byte) const
{
    // Bytes of multi-byte UTF-8 characters are negative where char is signed; the cast keeps them
    // from passing for control characters.
    return byte == '"' || byte == '\\' || (byte == '/' && m_format.escapeSlashes)
           || static_cast<unsigned char>(byte) < ' ';
}

void JsonWriter::writeEscaped(char byte)
{
    switch (byte) {
    case '"': m_output += "\\\""; return;
    case '\\': m_output += "\\\\"; return;
    case '/': m_output += "\\/"; return;
    case '\b': m_output += "\\b"; return;
    case '\f': m_output += "\\f"; return;
    case '\n': m_output += "\\n"; return;
    case '\r': m_output += "\\r"; return;
    case '\t': m_output += "\\t"; return;
    }
    m_output += "\\u00" + QByteArray(1, byte).toHex();
}

void JsonWriter::breakLine()
{
    if (m_format.pretty) {
        m_output += '\n';
        m_output.append(m_depth * indentWidth, ' ');
    }
}

} // namespace parvelo
