#include "tds/challenge/ChallengeParameters.h"
#include "tds/errors/TdsError.h"
#include "tds/messages/Erro.h"

#include <gtest/gtest.h>

namespace parvelo::tds {

namespace {

QString texts(const TdsError& error)
{
    return QString::number(error.code) + " | " + error.description + " | " + error.details;
}

TEST(ProtocolErrorsTest, EveryCodeCarriesTheTextsThatGoToTheAcs)
{
    const std::vector<std::pair<std::int64_t, QString>> cases{
        {101, "101 | Message not recognised | Invalid Message Type"},
        {201, "201 | A message element required as defined in Table A.1 is missing from the message. | "
              "List of missing fields."},
        {202, "202 | Critical message extension not recognised. | List of ids of not recognised message extensions."},
        {203, "203 | Data element not in the required format or value is invalid as defined in Table A.1 | "
              "List of erroneous fields."},
        {204, "204 | Valid data element presents more than once in the message. | List of erroneous fields."},
        {301, "301 | Transaction ID received is not valid for the receiving component. | "
              "The Transaction ID received was invalid."},
        {302, "302 | Data could not be decrypted by the receiving system due to technical or other reason. | "
              "Data could not decrypt."},
        {402, "402 | Transaction timed-out. | Timeout expiry reached for the transaction as defined in Section 5.5."},
        {404, "404 | Permanent system failure. | Unknown code 404"},
        {0, "404 | Permanent system failure. | Unknown code 0"},
        {-7, "404 | Permanent system failure. | Unknown code -7"},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(texts(TdsError::fromCode(code)), expected);
    }
}

TEST(ProtocolErrorsTest, TheHostHearsDefaultsOnlyForWhatTheMessageLacks)
{
    const ErrorMessage bare = Erro{}.makeErrorMessage();
    EXPECT_EQ(
        QStringList({bare.getErrorCode(), bare.getErrorDescription(), bare.getErrorDetails(), bare.getTransactionID()}),
        QStringList({"-2", "Unknown error", "No details", ""}));

    const ErrorMessage named =
        Erro{.threeDSServerTransID = "server", .acsTransID = "acs", .errorDescription = "", .sdkTransID = "sdk"}
            .makeErrorMessage();
    EXPECT_EQ(named.getErrorDescription(), "");
    EXPECT_EQ(named.getTransactionID(), "acs");
    EXPECT_EQ(Json(Erro{.errorCode = "203"}).serialize(), R"({"errorCode":"203"})");
}

TEST(ProtocolErrorsTest, AnUnsetChallengeParameterIsNamed)
{
    ChallengeParameters parameters;
    const auto message = [](const Result<QString>& value) { return value.error().localizedDescription(); };
    EXPECT_EQ(message(parameters.get3DSServerTransactionId()), "tdssTransId is empty.");
    EXPECT_EQ(message(parameters.getAcsTransactionId()), "acsTransactionId is empty.");
    EXPECT_EQ(message(parameters.getAcsRefNumber()), "acsRefNumber is empty.");
    EXPECT_EQ(message(parameters.getAcsSignedContent()), "acsSignedContent is empty.");
    EXPECT_EQ(message(parameters.getTreeDSRequestorAppURL()), "tdsRequestorAppURL is empty.");
    parameters.setAcsRefNumber("");
    EXPECT_EQ(parameters.getAcsRefNumber().value(), "");
}

} // namespace

} // namespace parvelo::tds
