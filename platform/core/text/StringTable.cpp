/*
 * Loads a JSON object into a hash once and answers lookups from it. Plural lookups choose a form
 * by the count, and both they and plain formats end in formatString.
 */
#include "platform/core/text/StringTable.h"

#include "platform/core/DeveloperLog.h"
#include "platform/core/json/JsonReader.h"
#include "platform/core/text/Plural.h"

#include <utility>

namespace parvelo {

namespace {

Json::Object loadEntries(const ResourceBundle& bundle, const QString& name)
{
    // A missing resource becomes empty bytes, so it takes the same path as a broken one: a warning
    // and no entries.
    const auto entries = decodeJson<Json::Object>(bundle.data(name + ".json").value_or(QByteArray()));
    if (!entries) {
        qCWarning(developerLog, "ParveloSDK: cannot read the string table %s/%s", qUtf8Printable(bundle.name()),
                  qUtf8Printable(name));
        return {};
    }
    return *entries;
}

QString formKey(PluralForm form)
{
    switch (form) {
    case PluralForm::one: return QStringLiteral("one");
    case PluralForm::few: return QStringLiteral("few");
    case PluralForm::many: return QStringLiteral("many");
    }
    // A new PluralForm needs its own case above, since reaching this line is undefined behaviour.
    std::unreachable();
}

} // namespace

StringTable::StringTable(const ResourceBundle& bundle, const QString& name)
    : StringTable(loadEntries(bundle, name))
{
}

StringTable::StringTable(const Json::Object& entries)
{
    for (const auto& [key, value] : entries) {
        // Inserting replaces, so the last of several equal keys wins.
        m_entries.insert(key, value);
    }
}

bool StringTable::contains(const QString& key) const
{
    return m_entries.contains(key);
}

QString StringTable::text(const QString& key) const
{
    // An entry that is not a text, such as an object of plural forms, gives the key as well.
    return m_entries.value(key).asString().value_or(key);
}

QString StringTable::format(const QString& key, const FormatArguments& arguments) const
{
    return formatString(text(key), arguments);
}

QString StringTable::plural(const QString& key, std::int64_t count) const
{
    return plural(key, count, {count});
}

QString StringTable::plural(const QString& key, std::int64_t count, const FormatArguments& arguments) const
{
    const Json forms = m_entries.value(key);
    // Used when the chosen form has no text: first "other", then text(key), which for an object of
    // forms is the key itself.
    const QString fallback = forms["other"].asString().value_or(text(key));
    return formatString(forms[formKey(russianPluralForm(count))].asString().value_or(fallback), arguments);
}

} // namespace parvelo
