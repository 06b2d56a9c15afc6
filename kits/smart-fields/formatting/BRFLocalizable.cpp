/*
 * Looks up the kit's texts by key in a string table of its resource bundle. Each accessor goes
 * through tr() once, on its first call, and keeps the result for the life of the program. The
 * returned references therefore stay valid, but a later change of the table or language does not
 * reach them.
 */
#include "kits/smart-fields/formatting/BRFLocalizable.h"

#include "platform/core/ResourceBundle.h"
#include "platform/core/text/StringTable.h"

namespace parvelo::fields {

namespace {

constexpr auto bundleName = "SmartFields";
constexpr auto tableName = "BRFLocalizable";

} // namespace

// The bundle is fixed, while the table is up to the caller. Nothing is cached here, so each call
// looks the key up again.
QString BRFLocalizable::tr(const QString& table, const QString& key, const FormatArguments& arguments)
{
    return StringTable(ResourceBundle(bundleName), table).format(key, arguments);
}

const QString& BRFLocalizable::Common::DateDayRange()
{
    // A local static is initialized once, even if several threads come first together. If the key
    // is missing, the key itself is what gets kept.
    static const QString text = tr(tableName, "Common.DateDayRange");
    return text;
}

const QString& BRFLocalizable::Common::DateMonthError()
{
    static const QString text = tr(tableName, "Common.DateMonthError");
    return text;
}

const QString& BRFLocalizable::Common::DateMonthRange()
{
    static const QString text = tr(tableName, "Common.DateMonthRange");
    return text;
}

const QString& BRFLocalizable::Common::DateTooEarly()
{
    static const QString text = tr(tableName, "Common.DateTooEarly");
    return text;
}

const QString& BRFLocalizable::Common::DateYearStart()
{
    static const QString text = tr(tableName, "Common.DateYearStart");
    return text;
}

const QString& BRFLocalizable::Common::Done()
{
    static const QString text = tr(tableName, "Common.Done");
    return text;
}

const QString& BRFLocalizable::Common::Next()
{
    static const QString text = tr(tableName, "Common.Next");
    return text;
}

// Keys repeat the namespace and the function name, including its case, so renaming either side
// alone breaks the lookup.
const QString& BRFLocalizable::Validation::dateLengthError()
{
    static const QString text = tr(tableName, "Validation.dateLengthError");
    return text;
}

const QString& BRFLocalizable::Validation::emailEmptyError()
{
    static const QString text = tr(tableName, "Validation.emailEmptyError");
    return text;
}

const QString& BRFLocalizable::Validation::emailFormatError()
{
    static const QString text = tr(tableName, "Validation.emailFormatError");
    return text;
}

const QString& BRFLocalizable::Validation::russianPhoneLengthError()
{
    static const QString text = tr(tableName, "Validation.russianPhoneLengthError");
    return text;
}

const QString& BRFLocalizable::Validation::russianPhoneOperatorsCodeError()
{
    static const QString text = tr(tableName, "Validation.russianPhoneOperatorsCodeError");
    return text;
}

} // namespace parvelo::fields
