/*
 * Writes values as text for GoogleTest, which finds these overloads by argument-dependent lookup.
 * That is why the ones for Qt's types stand in the global namespace and the ones for the project's
 * types in parvelo.
 */
#include "tests/support/Printers.h"

#include "platform/core/Decimal.h"
#include "platform/core/Error.h"
#include "platform/core/Url.h"
#include "platform/core/json/Json.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <ostream>

// GoogleTest's own printer for std::string quotes the bytes and escapes the unprintable ones, so
// binary data stays readable.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDate& day, std::ostream* out)
{
    *out << day.toString(Qt::ISODate).toStdString();
}

void PrintTo(const QDateTime& moment, std::ostream* out)
{
    *out << moment.toString(Qt::ISODateWithMs).toStdString();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << parvelo::absoluteString(url).toStdString();
}

namespace parvelo {

void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

void PrintTo(const Error& error, std::ostream* out)
{
    *out << error.domain().toStdString() << ' ' << error.code() << ": " << error.localizedDescription().toStdString();
    // An error without a reason ends after its description, with no empty brackets.
    if (error.reason()) {
        *out << " (" << error.reason()->toStdString() << ')';
    }
}

void PrintTo(const Json& json, std::ostream* out)
{
    *out << json.serialize().toStdString();
}

void PrintTo(const JsonObject& object, std::ostream* out)
{
    // The explicit Json selects the overload above; the bare object would call this function again
    // without end.
    PrintTo(Json(object), out);
}

void PrintTo(const JsonError& error, std::ostream* out)
{
    // Converted for the same reason, so both kinds of error read alike.
    PrintTo(Error(error), out);
}

void PrintTo(const QueryItem& item, std::ostream* out)
{
    *out << encodeQuery({item}).toStdString();
}

} // namespace parvelo
