#include "kits/acquiring/api/request/ParameterEncoding.h"
#include "platform/core/device/Device.h"
#include "platform/net/HttpSession.h"
#include "tests/acquiring/api/AcquiringFixture.h"

namespace parvelo::acquiring {
namespace {

using Finished = web_result::Finished<GetPaymentStatePayload>;

const QUrl baseURL("https://api.example/");
constexpr std::chrono::seconds pageTimeout{40};

struct PhoneInNewfoundland : Device {
    ScreenMetrics screen() const override { return {{391, 845}, 1.5}; }
    QTimeZone timeZone() const override { return QTimeZone(-210 * 60); }
};

/// Plays the browser: posts the builders' requests and the forms of the pages that come back.
class Challenge : public AcquiringFixture {
protected:
    net::HttpResponse load(const net::HttpRequest& request)
    {
        const Answers<net::HttpResponse> answers;
        m_browser.send(request, answers.completion());
        return answers.wait().value();
    }

    net::HttpResponse submitForm(const net::HttpResponse& page, Json::Object fields = {})
    {
        const QString html = QString::fromUtf8(page.body.value());
        for (const auto& hidden :
             QRegularExpression(R"re(type="hidden" name="(\w+)" value="(.*?)")re").globalMatch(html)) {
            fields.set(hidden.captured(1), hidden.captured(2));
        }
        const QUrl action(QRegularExpression(R"re(action="(.*?)")re").match(html).captured(1));
        return load({page.url.resolved(action), "POST", {{"Content-Type", formContentType}}, formBody(fields)});
    }

    Result<GetPaymentStatePayload> outcome(const net::HttpResponse& page)
    {
        const auto handler = sdk->threeDSFacade().buildHandler();
        return std::get<Finished>(handler.handle<GetPaymentStatePayload>(page.url, page.body).value()).result;
    }

    net::HttpResponse openVersion1Page()
    {
        const auto next = call(&AcquiringSdk::finishAuthorize, {openPayment(), card(test::cards::challengeV1)}).value();
        const auto data = std::get<finish_status::NeedConfirmation3DS>(next.responseStatus).data;
        return load(sdk->threeDSFacade().requestBuilder().buildConfirmation3DSRequest(data).value());
    }

private:
    net::HttpSession m_browser;
};

TEST_F(Challenge, Version2RunsTheMethodAndPaysAfterTheCode)
{
    const auto requests = sdk->threeDSFacade().requestBuilder();
    const QString id = openPayment();
    const auto source = card(test::cards::challengeV2);
    const auto version = call(&AcquiringSdk::check3DSVersion, {id, source}).value();
    submitForm(
        load(requests.buildChecking3DSRequest({version.tdsServerTransID.value(), version.threeDSMethodURL.value()})
                 .value()));
    EXPECT_EQ(sandbox.state("acquiring")["completedMethods"].toArray().size(), 1);

    const auto device = sdk->threeDSFacade().buildDeviceInfoProvider().createDeviceInfo("Y");
    const auto next = call(&AcquiringSdk::finishAuthorize, {id, source, std::nullopt, device}).value();
    const auto data = std::get<finish_status::NeedConfirmation3DSACS>(next.responseStatus).data;
    const auto page = load(requests.buildConfirmation3DSRequestACS(data, version.version).value());
    EXPECT_EQ(charges(), 0);

    const auto callback = submitForm(submitForm(page, {{"code", test::cards::challengeCode}}));

    EXPECT_EQ(outcome(callback).value().status, PaymentStatus::confirmed);
    EXPECT_EQ(charges(), 1);
}

TEST_F(Challenge, Version1FailsAfterThreeWrongCodesAndPaysAfterTheRightOne)
{
    auto page = openVersion1Page();
    for (const char* code : {"0001", "0002", "0003"}) {
        page = submitForm(page, {{"code", code}});
    }
    EXPECT_EQ(failureOf(outcome(submitForm(page))).code(), 101);
    EXPECT_EQ(charges(), 0);

    page = submitForm(openVersion1Page(), {{"code", test::cards::challengeCode}});
    EXPECT_EQ(outcome(submitForm(page)).value().status, PaymentStatus::confirmed);
}

TEST_F(Challenge, AnAppBasedResultIsABareForm)
{
    answerNext(R"({"Success":true,"ErrorCode":"0","PaymentId":7,"OrderId":"o","Amount":1,"Status":"CONFIRMED"})");

    EXPECT_EQ(call(&AcquiringSdk::submit3DSAuthorizationV2, {"a+b/c="}).value().paymentId, 7);

    EXPECT_EQ(sandbox.requests("acquiring", "/v2/Submit3DSAuthorizationV2").at(0).body, "cres=a%2Bb%2Fc%3D");
}

TEST(ThreeDSRequests, BodiesAreWrittenAsTheIssuersExpect)
{
    const auto builder = ThreeDSFacade(baseURL, std::nullopt, pageTimeout).requestBuilder();

    EXPECT_EQ(builder.buildConfirmation3DSRequest({"https://acs.example/", "a+b/c=&", ""}).value().body,
              "MD=&PaReq=a%2Bb%2Fc%3D%26&TermUrl=https%3A%2F%2Fapi.example%2Frest%2FSubmit3DSAuthorization");

    const QByteArray creq = R"({"acsTransID":"a>>>","challengeWindowSize":"05","messageType":"CReq",)"
                            R"("messageVersion":"2.1.0","threeDSServerTransID":"t"})";
    ASSERT_TRUE(creq.toBase64().contains('+') && creq.toBase64().endsWith('='));
    EXPECT_EQ(builder.buildConfirmation3DSRequestACS({"https://acs.example/", "a>>>", "t"}, "2.1.0").value().body,
              "creq=" + creq.toBase64(QByteArray::OmitTrailingEquals));
}

TEST(ThreeDSRequests, OnlySecureWebAddressesAreOpened)
{
    const auto builder = ThreeDSFacade(baseURL, std::nullopt, pageTimeout).requestBuilder();
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "/relative", "https:///path", "a b",
                            "http://127.0.0.1:631/acs", "https://bank:secret@acs.example/"}) {
        const auto expected = ThreeDSURLRequestBuilder::Error::incorrectUrl(url);
        EXPECT_TRUE(failureOf(builder.buildConfirmation3DSRequest({url, "p", "m"})).is(expected)) << url;
        EXPECT_TRUE(failureOf(builder.buildConfirmation3DSRequestACS({url, "a", "t"}, "2.1.0")).is(expected)) << url;
        EXPECT_TRUE(failureOf(builder.buildChecking3DSRequest({"t", url})).is(expected)) << url;
    }
}

TEST(ThreeDSHandler, OnlyTheExactCallbackAddressIsBelieved)
{
    const auto handler = ThreeDSFacade(QUrl("https://api.example:443/"), std::nullopt, pageTimeout).buildHandler();
    const QByteArray paid = R"({"Success":true,"ErrorCode":"0","PaymentId":"1","OrderId":"o","Amount":1})";
    const auto handle = [&](const QString& url, const std::optional<QByteArray>& text) {
        return handler.handle<GetPaymentStatePayload>(QUrl(url), text);
    };
    const QString callback = "https://api.example/v2/Submit3DSAuthorizationV2";

    for (const QString& forged : QStringList{"https://acs.example/?to=" + callback, "https://acs.example/#" + callback,
                                             callback + "?x", "https://acs.example/cancel.do?x"}) {
        EXPECT_FALSE(handle(forged, paid)) << forged.toStdString();
    }
    EXPECT_TRUE(std::get<Finished>(handle(callback, paid).value()).result);
    const QByteArray refused = R"({"Success":false,"ErrorCode":"101","Message":"No"})";
    EXPECT_EQ(std::get<Finished>(handle(callback, refused).value()).result.error().code(), 101);
    // What the acquirer made of the result is unknown without an answer, and is asked after.
    for (const std::optional<QByteArray>& lost : {std::optional<QByteArray>(), std::optional<QByteArray>(""),
                                                  std::optional<QByteArray>("oops"), std::optional(paid.left(20))}) {
        EXPECT_TRUE(std::holds_alternative<web_result::Unanswered>(handle(callback, lost).value()))
            << lost.value_or("none").toStdString();
    }
    EXPECT_TRUE(
        std::holds_alternative<web_result::Cancelled>(handle("https://acs.example/cancel.do", std::nullopt).value()));
}

TEST(ThreeDSDevice, IsDescribedByTenKeys)
{
    const auto device = Device::current().scopedOverride(std::make_shared<PhoneInNewfoundland>());

    const auto info =
        ThreeDSFacade(baseURL, AcquiringSdkLanguage::en, pageTimeout).buildDeviceInfoProvider().createDeviceInfo("N");

    EXPECT_EQ(Json(info), Json::parse(R"({"threeDSCompInd":"N","javaEnabled":"true","colorDepth":32,"language":"en",
        "timezone":-210,"screen_height":1267,"screen_width":586,"sdkInterface":"03","sdkUiType":"01,02,03,04,05",
        "cresCallbackUrl":"https://api.example/v2/Submit3DSAuthorizationV2"})")
                              .value());
}

} // namespace
} // namespace parvelo::acquiring
