/*
 * Sorts the answer to a request into a valid response, an error message or a bare description. The
 * entry point deals with transport failures first, then with a plain error message, and only then
 * decrypts. The plaintext is classified by its message type, decoded and validated. Most refusals
 * pass through one helper, which builds the error message from the challenge's context.
 */
#include "tds/exchange/CReqSendingResult.h"

#include "platform/core/encoding/Utf8.h"
#include "platform/crypto/jose/JoseError.h"
#include "tds/errors/ParsingError.h"
#include "tds/validation/Validator.h"

#include <QRegularExpression>

namespace parvelo::tds {

namespace {

constexpr auto cResType = "CRes";
constexpr auto erroType = "Erro";

/// The top-level member of a well-formed message. The pattern still tells what a broken one was meant to be.
QString messageTypeOf(const QString& text)
{
    const auto json = Json::parse(text.toUtf8());
    const auto declared = json ? (*json)["messageType"].asString() : std::nullopt;
    // Text that does not parse, or that declares another type, falls through to the pattern.
    if (declared == cResType || declared == erroType) {
        return *declared;
    }
    static const QRegularExpression pattern(R"(messageType"\s?:\s?"(\w{4}))",
                                            QRegularExpression::UseUnicodePropertiesOption);
    // Takes the first match anywhere in the text. Without a match this is an empty string, which
    // equals neither known type.
    return pattern.match(text).captured(1);
}

/// A missing member is located by the object that lacks it, any other fault by the value itself.
TdsError toTdsError(const JsonError& error)
{
    static const QRegularExpression separator(R"([.\[\]])");
    // A path "a[0].b" becomes a, 0, b. An invalid value is reported as "a,0,b", a missing member
    // as "a,0", and a member missing at the top level leaves the details empty.
    QStringList codingPath = error.path.split(separator, Qt::SkipEmptyParts);
    if (error.kind != JsonError::Kind::keyNotFound) {
        return TdsError::fromCode(TdsError::invalidFormat, codingPath.join(u','));
    }
    codingPath.removeLast();
    return TdsError::fromCode(TdsError::requiredElementMissing, codingPath.join(u','));
}

CReqSendingResult refusal(const TdsError& error, const QString& description, const ChallengeContext& context)
{
    // If the context lacks a transaction id, no error message can be built and only the
    // description remains.
    return {.erro = toOptional(context.makeErro(error)), .errorDescription = description};
}

/// The protocol's refusal of an element longer than it may be; which element that is cannot be told without reading
/// what is too long to read.
CReqSendingResult refuseTooLong(const ChallengeContext& context)
{
    return refusal(TdsError::fromCode(TdsError::invalidFormat, QString()), "CRes is too long.", context);
}

CReqSendingResult readErro(const QByteArray& json)
{
    const auto erro = decodeJson<Erro>(json);
    if (!erro) {
        // No error message is set here, so an unreadable Erro is not answered with another one.
        return {.errorDescription = "Can not decode Erro from received data."};
    }
    return {.erro = *erro, .receivedError = true, .errorDescription = "Receive Erro message instead of CRes."};
}

CReqSendingResult refuseUndecodable(const Error& error, const ChallengeContext& context)
{
    if (const auto* repeated = error.as<ParsingError>()) {
        return refusal(TdsError::fromCode(TdsError::duplicateElement, repeated->fields), "Duplicate keys found.",
                       context);
    }
    // Anything but a ParsingError is taken to be a JsonError, so a new kind of decoding failure
    // needs its own branch above.
    return refusal(toTdsError(*error.as<JsonError>()), "Can not build CRes from decrypted data.", context);
}

CReqSendingResult readCRes(const QByteArray& json, const ChallengeContext& context)
{
    const auto cRes = CRes::decode(json);
    if (!cRes) {
        return refuseUndecodable(cRes.error(), context);
    }
    const auto finding = Validator::validate({
        .cRes = *cRes,
        .sdkCounter = context.sdkToAcsCounter,
        .messageVersion = context.messageVersion,
        .challengeParameters = context.challengeParameters,
        .sdkTransID = context.sdkTransID,
        .isFirstCRes = context.isFirstRequest(),
    });
    // The validator gives a finding only when it objects, so a response is handed on only without
    // one.
    if (finding) {
        return refusal(*finding, "Got error on CRes validation.", context);
    }
    return {.cres = *cRes};
}

CReqSendingResult readPlaintext(const QByteArray& plaintext, const ChallengeContext& context)
{
    const QString type = messageTypeOf(QString::fromUtf8(plaintext));
    if (type == cResType) {
        return readCRes(plaintext, context);
    }
    if (type == erroType) {
        return readErro(plaintext);
    }
    return refusal(TdsError::fromCode(TdsError::messageNotRecognised), "Can not recognize messageType.", context);
}

} // namespace

CReqSendingResult CReqSendingResult::read(const HttpAnswer& answer, const KeysContainer& keys,
                                          const ChallengeContext& context)
{
    // Must come before the failure text: an answer that is too long carries both, and would
    // otherwise end without a refusal for the ACS.
    if (answer.isTooLong) {
        return refuseTooLong(context);
    }
    if (answer.failureText) {
        return {.errorDescription = *answer.failureText};
    }
    if (!answer.body) {
        return refusal(TdsError::fromCode(TdsError::messageNotRecognised), "Receive empty cRes Data.", context);
    }
    // An Erro comes as plain JSON, so it has to be recognised before decryption. A body that is
    // not UTF-8 counts as empty text here and goes on to decryption.
    if (messageTypeOf(decodeUtf8(*answer.body).value_or(QString())) == erroType) {
        return readErro(*answer.body);
    }
    const auto plaintext = keys.decryptCRes(*answer.body);
    // Length is told apart from other decryption failures, so that it is refused with 203 and not
    // 302.
    if (!plaintext && plaintext.error().is(crypto::JoseError::payloadTooLong)) {
        return refuseTooLong(context);
    }
    if (!plaintext) {
        const auto error = TdsError::fromCode(TdsError::decryptionFailure, plaintext.error().localizedDescription());
        return refusal(error, "Can not decrypt CRes JWE.", context);
    }
    return readPlaintext(*plaintext, context);
}

} // namespace parvelo::tds
