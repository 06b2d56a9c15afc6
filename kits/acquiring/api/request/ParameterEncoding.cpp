/*
 * Renders parameters as a JSON body, as a form body or singly as text. Sorted keys make the output
 * independent of the order in which parameters were set.
 */
#include "kits/acquiring/api/request/ParameterEncoding.h"

#include "platform/core/Url.h"

#include <QStringList>

namespace parvelo::acquiring {

namespace {

// Leaves out "&", "=", "+" and "%", which have a meaning of their own in a form and would alter
// the fields if they stood bare in a value.
constexpr char allowedInFormValue[] = "!$'()*,;";

} // namespace

QString parameterText(const Json& value)
{
    if (const auto text = value.asString()) {
        return *text;
    }
    return QString::fromUtf8(value.serialize({.sortedKeys = true}));
}

QByteArray jsonBody(const Json::Object& parameters)
{
    return Json(parameters).serialize({.sortedKeys = true, .escapeSlashes = true});
}

QByteArray formBody(const Json::Object& parameters)
{
    QStringList fields;
    for (const auto& [key, value] : parameters.sortedByKey()) {
        fields.append(key + u'=' + percentEncoded(parameterText(value), allowedInFormValue));
    }
    return fields.join(u'&').toUtf8();
}

} // namespace parvelo::acquiring
