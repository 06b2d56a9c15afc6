/*
 * Supplies the kit's messages by key, from the resource table if it has them and otherwise from
 * the texts built in here. The named methods each pass one key to localized(), which shares a
 * single table, while text() accepts a table from its caller.
 */
#include "kits/acquiring/api/errors/KorvoCoreLocalizable.h"

#include "platform/core/ResourceBundle.h"
#include "platform/core/text/StringTable.h"

#include <QHash>

namespace parvelo::acquiring {

namespace {

const QHash<QString, QString>& builtInTexts()
{
    // The keys must match those that the methods below pass, or a missing table entry would show
    // the bare key.
    static const QHash<QString, QString> texts{
        {"APIError.failureError", "Ошибка API эквайринга"},
        {"APIError.invalidResponse", "Некорректный ответ API"},
        {"NetworkError.emptyResponse", "Пустой ответ"},
        {"NetworkError.failedToCreateRequest", "Не удалось создать запрос"},
        {"NetworkError.serverError", "Ошибка сервера"},
        {"NetworkError.transportError", "Ошибка сети"},
        {"BrenmarAcquiringCore.response.error.statusFalse", "Acquiring received error 'Success: false'"},
    };
    return texts;
}

QString localized(const QString& key)
{
    // Built on the first call and kept for the life of the process; C++ makes this initialisation
    // happen once even with several threads.
    static const StringTable table(ResourceBundle("BrenmarAcquiringCore"), "KorvoCoreLocalizable");
    return KorvoCoreLocalizable::text(table, key);
}

} // namespace

QString KorvoCoreLocalizable::text(const StringTable& table, const QString& key)
{
    // The table wins over the built-in text, and a key that neither knows is returned itself, so a
    // missing entry shows up as its key and not as a blank.
    return table.contains(key) ? table.text(key) : builtInTexts().value(key, key);
}

QString KorvoCoreLocalizable::failureError()
{
    return localized("APIError.failureError");
}

QString KorvoCoreLocalizable::invalidResponse()
{
    return localized("APIError.invalidResponse");
}

QString KorvoCoreLocalizable::emptyResponse()
{
    return localized("NetworkError.emptyResponse");
}

QString KorvoCoreLocalizable::failedToCreateRequest()
{
    return localized("NetworkError.failedToCreateRequest");
}

QString KorvoCoreLocalizable::serverError()
{
    return localized("NetworkError.serverError");
}

QString KorvoCoreLocalizable::transportError()
{
    return localized("NetworkError.transportError");
}

QString KorvoCoreLocalizable::responseErrorStatusFalse()
{
    // DeprecatedDecoder uses this text as the error's domain when a refusal has no message.
    return localized("BrenmarAcquiringCore.response.error.statusFalse");
}

} // namespace parvelo::acquiring
