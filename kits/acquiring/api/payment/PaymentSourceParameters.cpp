/*
 * Turns what the customer pays with into the request members that name it. Cards are formatted as
 * text and encrypted with the public key, a wallet's token is passed on with its route and source,
 * and a parent payment adds nothing.
 */
#include "kits/acquiring/api/payment/PaymentSourceParameters.h"

#include "kits/acquiring/api/encryption/CardDataFormatter.h"
#include "kits/acquiring/api/encryption/RSAEncryptor.h"
#include "kits/acquiring/api/request/APIParameterKey.h"
#include "platform/core/Overloaded.h"

#include <QString>

#include <variant>

namespace parvelo::acquiring {

Result<Json::Object, RequestBuildingError> sourceParameters(const PaymentSourceData& source,
                                                            const crypto::RsaPublicKey& publicKey)
{
    using namespace payment_source;
    using Parameters = Result<Json::Object, RequestBuildingError>;

    // Shared by typed and saved cards, which differ only in the text they are formatted to. Failed
    // encryption is the one error that this function returns.
    const auto card = [&](const QString& text) -> Parameters {
        const auto cardData = RSAEncryptor::encrypt(text, publicKey);
        if (!cardData) {
            return std::unexpected(RequestBuildingError::cardDataEncryptionFailed);
        }
        return Json::Object{{APIParameterKey::cardData, *cardData}};
    };
    // The token goes in as it came, without the RSA step that cards take.
    const auto wallet = [](const QString& token, const QString& name) -> Parameters {
        return Json::Object{
            {"EncryptedPaymentData", token},
            {APIParameterKey::route, APIParameterKey::acq},
            {APIParameterKey::source, name},
        };
    };
    // The handlers all return `Parameters`, as `std::visit` needs a single result type. A new
    // alternative of the variant will not compile until it has a handler here. The empty
    // `Parameters()` of a parent payment is a success without members.
    const Overloaded parametersOf{
        [&](const CardNumber& typed) {
            return card(CardDataFormatter::formatCardData(typed.number, typed.expDate, typed.cvv));
        },
        [&](const SavedCard& saved) { return card(CardDataFormatter::formatCardData(saved.cardId, saved.cvv)); },
        [](const ParentPayment&) { return Parameters(); },
        [&](const ApplePay& pay) { return wallet(pay.base64Token, APIParameterKey::applePay); },
        [&](const YandexPay& pay) { return wallet(pay.base64Token, APIParameterKey::yandexPay); },
    };
    return std::visit(parametersOf, source);
}

} // namespace parvelo::acquiring
