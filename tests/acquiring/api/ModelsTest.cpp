/*
 * Decodes small JSON bodies into single records, and builds a few requests, to fix how their
 * fields are read and written. decoded() calls decodeJson directly, so a refusal such as Success
 * being false still yields a record here and is not turned into an APIError. What varies from type
 * to type is the treatment of a bad member: it can fail the record, read as none or fall back to a
 * set value. Requests are built against baseURL just to look at their parameters, and none is
 * sent.
 */
#include "kits/acquiring/api/cards/AddCardPayload.h"
#include "kits/acquiring/api/cards/AddCardRequest.h"
#include "kits/acquiring/api/cards/AddCardStatusResponse.h"
#include "kits/acquiring/api/cards/AttachCardPayload.h"
#include "kits/acquiring/api/cards/PaymentCard.h"
#include "kits/acquiring/api/cards/PaymentCardCheckType.h"
#include "kits/acquiring/api/cards/RemoveCardPayload.h"
#include "kits/acquiring/api/decoding/AcquiringDecoder.h"
#include "kits/acquiring/api/decoding/AcquiringResponse.h"
#include "kits/acquiring/api/encryption/CardDataFormatter.h"
#include "kits/acquiring/api/environment/EnvironmentParametersProvider.h"
#include "kits/acquiring/api/environment/IPv6Address.h"
#include "kits/acquiring/api/errors/APIFailureError.h"
#include "kits/acquiring/api/errors/KorvoCoreLocalizable.h"
#include "kits/acquiring/api/payment/init/PayType.h"
#include "kits/acquiring/api/payment/init/PaymentInitResponse.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/api/payment/state/GetPaymentStateRequest.h"
#include "kits/acquiring/api/receipt/AgentData.h"
#include "kits/acquiring/api/receipt/Item.h"
#include "kits/acquiring/api/receipt/Receipt.h"
#include "kits/acquiring/api/receipt/Shop.h"
#include "kits/acquiring/api/sbp/GetQRRequest.h"
#include "kits/acquiring/api/threeds/Check3DSVersionPayload.h"
#include "kits/acquiring/api/threeds/Confirmation3DSData.h"
#include "kits/acquiring/api/threeds/Submit3DSAuthorizationV2Request.h"
#include "platform/core/text/StringTable.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {
namespace {

const QUrl baseURL("https://api.example/");

// A failure is a JsonError, and the tests look just at whether there is one, not at its text.
template <class T>
Result<T, JsonError> decoded(const QByteArray& json)
{
    return decodeJson<T>(json);
}

TEST(OlderRecords, ReadTheirIdsAndOptionalTextsAsTheAPISendsThem)
{
    // Left open without braces: each case appends its own members, beginning with a comma, and
    // init() closes the object.
    const QByteArray head = R"("Success":true,"ErrorCode":"0","OrderId":"o","Amount":15050)";
    const auto init = [&](const QByteArray& members) {
        return decoded<PaymentInitResponse>('{' + head + members + '}');
    };

    EXPECT_EQ(init(R"(,"PaymentId":"12345")").value().paymentId, 12345);
    // The id may be text or a number. A Message or Status of the wrong kind does not fail this
    // record: the first reads as none, the second as unknown.
    EXPECT_EQ(init(R"(,"PaymentId":12345,"Message":5,"Status":7)").value().paymentId, 12345);
    EXPECT_EQ(init(R"(,"PaymentId":12345,"Message":5,"Status":7)").value().errorMessage, std::nullopt);
    EXPECT_EQ(init(R"(,"PaymentId":12345,"Status":7)").value().status, PaymentStatus::unknown);
    EXPECT_EQ(init(R"(,"PaymentId":1,"Status":"REJECTED")").value().status, PaymentStatus::rejected);
    EXPECT_EQ(init(R"(,"PaymentId":1)").value().amount, 15050);
    // Text must be a number from end to end. Taking 12a45 as 12 would name a different payment.
    EXPECT_FALSE(init(R"(,"PaymentId":"")"));
    EXPECT_FALSE(init(R"(,"PaymentId":"12a45")"));

    const auto state = decoded<GetPaymentStatePayload>(R"({"PaymentId":"1","OrderId":"o","Amount":15050})").value();
    EXPECT_EQ(state.amount, 15050);
    EXPECT_EQ(state.status, PaymentStatus::unknown);
    // The payload keeps its id as text and refuses a number, unlike PaymentInitResponse above.
    EXPECT_FALSE(decoded<GetPaymentStatePayload>(R"({"PaymentId":1,"OrderId":"o","Amount":1})"));

    // Amount is text and Status a number, both the wrong way round, so they read as none. toJson
    // writes unset members as null where other records here leave them out, and it turns the code
    // from text into the number 9.
    const auto response = decoded<AcquiringResponse>(R"({"Success":false,"ErrorCode":"9","Amount":"5","Status":5})");
    EXPECT_EQ(response.value().amount, std::nullopt);
    EXPECT_EQ(Json(response.value().toJson()),
              Json::parse(R"({"Success":false,"ErrorCode":9,"Message":null,"Details":null,"TerminalKey":null,
                  "Status":null,"PaymentId":null,"OrderId":null,"Amount":null})")
                  .value());

    const auto addCard = decoded<AddCardStatusResponse>(R"({"Success":true,"ErrorCode":"0","RequestKey":"k"})");
    EXPECT_EQ(addCard.value().errorCode, 0);
    // toJson leaves RequestKey out, so the written form cannot replace the answer it came from.
    EXPECT_FALSE(Json(addCard.value().toJson()).asObject()->find("RequestKey"));
}

TEST(FailureRecords, NeedTheCodeAsTextAndTheirOtherMembersOfTheirKinds)
{
    EXPECT_EQ(decoded<APIFailureError>(R"({"ErrorCode":"99","Message":"m"})").value(),
              (APIFailureError{.errorCode = 99, .errorMessage = "m"}));
    // An empty code is accepted and leaves errorCode at its default, and a null Message is the
    // same as a missing one.
    EXPECT_EQ(decoded<APIFailureError>(R"({"ErrorCode":"","Details":"d","Message":null})").value(),
              (APIFailureError{.errorDetails = "d"}));
    // Stricter than AcquiringResponse, which reads a text Amount as none: here a missing or
    // numeric code, or another member of the wrong kind, fails the record.
    for (const QByteArray json :
         {R"({"ErrorCode":99})", R"({})", R"({"ErrorCode":"1","Amount":"5"})", R"({"ErrorCode":"1","Message":5})"}) {
        EXPECT_FALSE(decoded<APIFailureError>(json)) << json.data();
    }
    EXPECT_EQ(KorvoError::codeFrom(123001), KorvoError::Code::timeout);
    // A number without an enumerator gives none, so a caller has to handle codes it does not know.
    EXPECT_EQ(KorvoError::codeFrom(123003), std::nullopt);
    EXPECT_EQ(KorvoError{KorvoError::Code::timeout}.errorDescription(), "Time or retries count is over");
}

TEST(CoreTexts, FallBackToTheirDefaultsWhereTheTableLacksAKey)
{
    // With nothing in the table the built-in texts must still appear, so that an error is never
    // shown as its bare key.
    const StringTable empty{Json::Object{}};
    EXPECT_EQ(KorvoCoreLocalizable::text(empty, "APIError.invalidResponse"), "Некорректный ответ API");
    EXPECT_EQ(KorvoCoreLocalizable::text(empty, "BrenmarAcquiringCore.response.error.statusFalse"),
              "Acquiring received error 'Success: false'");
    // An entry in the table wins over the built-in text.
    const StringTable own{Json::Object{{"NetworkError.emptyResponse", "Nothing"}}};
    EXPECT_EQ(KorvoCoreLocalizable::text(own, "NetworkError.emptyResponse"), "Nothing");
}

TEST(CardRecords, FollowTheirWireForms)
{
    const auto card = decoded<PaymentCard>(R"({"Pan":"p","CardId":"c","Status":"A","RebillId":"145919",
        "ExpDate":"1122"})")
                          .value();
    EXPECT_EQ(card.expDateFormatted(), "11/22");
    // Received as text, written as a number.
    EXPECT_EQ(Json(card)["RebillId"], Json(145919));
    EXPECT_FALSE(decoded<PaymentCard>(R"({"Pan":"p","CardId":"c"})"));
    // The month is the first two characters and the year the last two, so they overlap in a short
    // text: 123 gives 12 and 23. Empty text gives two empty halves around the slash.
    EXPECT_EQ((PaymentCard{.expDate = "123"}).expDateFormatted(), "12/23");
    EXPECT_EQ((PaymentCard{.expDate = ""}).expDateFormatted(), "/");

    EXPECT_EQ(decoded<RemoveCardPayload>(R"({"CardId":"c","Status":"D"})").value().cardStatus,
              PaymentCardStatus::deleted);
    EXPECT_FALSE(decoded<RemoveCardPayload>(R"({"CardId":"c"})"));

    // This id may come as a number and is kept as the text 42. Without one the record still
    // decodes.
    EXPECT_EQ(decoded<AddCardPayload>(R"({"RequestKey":"k","PaymentId":42})").value(), (AddCardPayload{"k", "42"}));
    EXPECT_EQ(decoded<AddCardPayload>(R"({"RequestKey":"k"})").value(), (AddCardPayload{"k"}));

    const auto attach = decoded<AttachCardPayload>(R"({"Status":"LOOP_CHECKING","RequestKey":"k"})").value();
    EXPECT_EQ(attach.attachCardStatus, AttachCardStatus(attach_status::NeedConfirmationRandomAmount{"k"}));
    // 3DSHOLD is the text of a check type, and as a status it fails the record. There is no
    // fallback to an unknown value as there is for payment statuses.
    EXPECT_FALSE(decoded<AttachCardPayload>(R"({"Status":"3DSHOLD","RequestKey":"k"})"));

    // Matching is by exact case, so the lower-case text falls back to no, although hold3DS is
    // written with the same letters in capitals.
    EXPECT_EQ(paymentCardCheckTypeFrom("3dshold"), PaymentCardCheckType::no);
    EXPECT_EQ(Json(AddCardRequest({PaymentCardCheckType::hold3DS, "c"}, baseURL).parameters)["CheckType"],
              Json("3DSHOLD"));

    // An empty code and no code differ: the first writes an empty CVV field, the second leaves the
    // field out. The fields also come in a fixed order, which differs between a saved card and a
    // new one.
    EXPECT_EQ(CardDataFormatter::formatCardData("id", QString("")), "CVV=;CardId=id");
    EXPECT_EQ(CardDataFormatter::formatCardData("id", std::nullopt), "CardId=id");
    EXPECT_EQ(CardDataFormatter::formatCardData("1", "1=2", ";"), "PAN=1;ExpDate=1=2;CVV=;");
}

TEST(SmallBodies, KeepTheirTextsAndFallBacks)
{
    EXPECT_EQ(Json(GetPaymentStateRequest({"123"}, baseURL).parameters)["PaymentId"], Json("123"));
    EXPECT_EQ(Json(GetQRRequest({"1", GetQRDataType::imageSVG}, baseURL).parameters)["DataType"], Json("IMAGE"));
    // The match is exact, and IMAGE in lower case falls back to url.
    EXPECT_EQ(qrDataTypeFrom("image"), GetQRDataType::url);
    EXPECT_EQ(payTypeFrom(""), PayType::twoStage);
    EXPECT_EQ(payTypeFrom("O"), PayType::oneStage);
    EXPECT_EQ(Json(Submit3DSAuthorizationV2Request({"c"}, baseURL).parameters), Json(Json::Object{{"cres", "c"}}));

    // Amount must be a number, so the text is dropped while the shop survives. A body that is not
    // an object fails.
    EXPECT_EQ(decoded<Shop>(R"({"ShopCode":"s","Amount":"5","Fee":"f"})").value(), (Shop{.shopCode = "s", .fee = "f"}));
    EXPECT_FALSE(decoded<Shop>("[]"));
    EXPECT_EQ(Json(Shop{.shopCode = "s"}), Json(Json::Object{{"ShopCode", "s"}}));

    const auto environment = EnvironmentParametersProvider(std::nullopt).environmentParameters();
    // Without a language the Language key is absent altogether, not empty.
    EXPECT_EQ(environment.size(), 4u);
    EXPECT_FALSE(environment.find("Language"));
}

TEST(ReceiptRecords, ReadUnknownTextsAsTheirFallBacksOrAsNone)
{
    // Unset members are left out, so an empty receipt is an empty object and not a row of nulls.
    EXPECT_EQ(Json(Receipt{}), Json(Json::Object{}));
    EXPECT_EQ(Json(Receipt{.email = "e", .taxation = Taxation::usnIncomeOutcome}),
              Json::parse(R"({"Email":"e","Taxation":"usn_income_outcome"})").value());
    // A value that is not text reads as none. An unknown text would instead fall back to a tax
    // system.
    EXPECT_EQ(decoded<Receipt>(R"({"Taxation":5})").value().taxation, std::nullopt);
    // The fallbacks of these functions are ordinary values, so a result of Tax::none does not tell
    // whether the text was known.
    EXPECT_EQ(taxFrom("VAT20"), Tax::none);
    EXPECT_EQ(taxFrom("vat120"), Tax::vat120);
    EXPECT_EQ(paymentMethodFrom(""), PaymentMethod::fullPrepayment);
    EXPECT_EQ(agentSignFrom("agent"), AgentSign::another);
    EXPECT_EQ(decoded<AgentData>("{}").value(), AgentData{});

    EXPECT_EQ(Json(Item{.price = 1, .quantity = 1, .amount = 1}),
              Json::parse(R"({"Price":1,"Quantity":1,"Amount":1})").value());
    // Inside an item an unknown text reads as none and not as the fallback of taxFrom: vat21 does
    // not become Tax::none, and "Service" fails on its capital letter. SupplierInfo loses its
    // malformed Phones but remains as an empty record.
    const auto item = decoded<Item>(R"({"Price":100,"Quantity":1.5,"Amount":150,"Tax":"vat21",
        "PaymentObject":"Service","MeasurementUnit":"kg","SupplierInfo":{"Phones":"+7"}})")
                          .value();
    EXPECT_EQ(item.tax, std::nullopt);
    EXPECT_EQ(item.paymentObject, std::nullopt);
    EXPECT_EQ(item.measurementUnit, "kg");
    EXPECT_EQ(item.supplierInfo, SupplierInfo{});
    // Amount is required and is not worked out from the price and the quantity.
    EXPECT_FALSE(decoded<Item>(R"({"Price":100,"Quantity":1.5})"));
}

TEST(ConfirmationRecords, NeedEveryKeyInItsOwnSpelling)
{
    EXPECT_EQ(decoded<Confirmation3DSData>(R"({"ACSUrl":"u","PaReq":"p","MD":""})").value(),
              (Confirmation3DSData{"u", "p", ""}));
    // Keys are matched by case too: AcsUrl is not ACSUrl, so a required member is missing. An
    // empty MD, as above, is fine.
    EXPECT_FALSE(decoded<Confirmation3DSData>(R"({"AcsUrl":"u","PaReq":"p","MD":""})"));
    EXPECT_EQ(decoded<Check3DSVersionPayload>(R"({"Version":"2.1.0"})").value(), Check3DSVersionPayload{"2.1.0"});
    EXPECT_FALSE(decoded<Check3DSVersionPayload>(R"({"ThreeDSMethodURL":"u"})"));
}

TEST(Statuses, MatchTheirTextsExactly)
{
    // FORMSHOWED and FORM_SHOWED are two separate statuses and must not be merged. Wrong case and
    // empty text both give unknown.
    const std::pair<QString, PaymentStatus> cases[] = {
        {"AUTHORIZING", PaymentStatus::authorizing},
        {"AUTHORIZED", PaymentStatus::authorized},
        {"PARTIAL_REFUNDED", PaymentStatus::refundedPartial},
        {"FORMSHOWED", PaymentStatus::formshowed},
        {"FORM_SHOWED", PaymentStatus::formShowed},
        {"authorized", PaymentStatus::unknown},
        {"", PaymentStatus::unknown},
    };
    for (const auto& [text, status] : cases) {
        EXPECT_EQ(paymentStatusFrom(text), status) << text.toStdString();
    }
}

TEST(IPv6Addresses, PadAWrittenOutAddressWithoutAddingGroups)
{
    // Padding works group by group and does not correct their number: three stay three and nine
    // stay nine. In the last address eight groups are already written out, so the double colon
    // stands for none and simply vanishes.
    EXPECT_EQ(IPv6Address("1:2:3").fullStringValue(), "0001:0002:0003");
    EXPECT_EQ(IPv6Address("1:2:3:4:5:6:7:8:9").fullStringValue(), "0001:0002:0003:0004:0005:0006:0007:0008:0009");
    EXPECT_EQ(IPv6Address("1:2:3:4::5:6:7:8").fullStringValue(), "0001:0002:0003:0004:0005:0006:0007:0008");
}

} // namespace
} // namespace parvelo::acquiring
