#pragma once

#include <iosfwd>

// How GoogleTest shows our values in a failure. Part of the tests' precompiled header, so that
// every test file sees the same printers.

class QByteArray;
class QDate;
class QDateTime;
class QString;
class QUrl;

void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDate& day, std::ostream* out);
void PrintTo(const QDateTime& moment, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);

namespace parvelo {

class Decimal;
class Error;
class Json;
class JsonObject;
struct JsonError;
struct QueryItem;

void PrintTo(const Decimal& number, std::ostream* out);
void PrintTo(const Error& error, std::ostream* out);
void PrintTo(const Json& json, std::ostream* out);
void PrintTo(const JsonObject& object, std::ostream* out);
void PrintTo(const JsonError& error, std::ostream* out);
void PrintTo(const QueryItem& item, std::ostream* out);

} // namespace parvelo
