/*
 * Declares the typed front of the analytics: callers pass enums, amounts and codes. Each public
 * operation takes the partner, and the private `send` takes an event name, that partner and a JSON
 * object of further parameters. The service keeps no state besides the backend pointer, so the
 * declared operations imply no order of calls.
 */
#pragma once

#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "ParveloSDK/Telemetry/IAnalyticsBackend.h"
#include "platform/core/json/Json.h"

#include <QString>

#include <memory>
#include <optional>

namespace parvelo {

/// What is known when the customer leaves the flow; a flag that is not set is not sent.
struct SDKClosedFlags {
    // Each flag has one state more than its enum: an empty optional means "not known", which
    // differs from any `BRMAAuth` value. A default-made struct has all five flags empty.
    std::optional<BRMAAuth> auth;
    std::optional<BRMAAuth> scoring;
    std::optional<BRMAAuth> personalInfoUpdate;
    std::optional<BRMAAuth> paymentInProgress;
    std::optional<BRMAAuth> callSupport;
};

/// The product's analytics events, one operation each. Reports rely on the names and keys as they are
/// spelt, irregular as that is.
class ParveloGeneratedAnalyticsService {
public:
    // Shares ownership, so the backend lives at least as long as the service.
    explicit ParveloGeneratedAnalyticsService(std::shared_ptr<IAnalyticsBackend> analytics);

    void sdkClosed(const QString& partner, BRMAScreen screen, const SDKClosedFlags& flags = {});
    void paymentScheduleShown(const QString& partner, double amount, BRMAAuth auth, BRMAAuth personalInfoUpdate);
    // Here and in `paymentSchedulePayButton` the partner comes last, unlike in the other
    // operations.
    void paymentScheduleStartFlowButton(BRMAButton button, const QString& partner);
    void paymentScheduleLogoutButton(const QString& partner);
    void paymentSchedulePayButton(BRMAPayType payType, const QString& partner);
    void scoringCompleted(const QString& partner, BRMAStage stage);
    void checkPaymentResult(const QString& partner, BRMAResult result, BRMAPayMethod payMethod);
    void checkPaymentEACQError(const QString& partner, const QString& errorCode, BRMAPayMethod payMethod);
    void telephoneInputShown(const QString& partner, BRMAAuth clientInitialized);
    // `changePhone` may be left empty, whereas `telephoneInputShown` always needs its flag.
    void telephoneInputContinueButton(const QString& partner, std::optional<BRMAAuth> changePhone);
    void telephoneInputSmsCodeShown(const QString& partner);
    void errorAuthScreenShown(const QString& partner, const QString& errorCode);
    void changePhoneButton(const QString& partner);
    void personalDataShown(const QString& partner);
    void newCardPayShown(const QString& partner);
    void checkPaymentShown(const QString& partner, BRMAPayMethod payMethod);
    void checkPaymentOrderCanceled(const QString& partner);
    void errorPaymentScreenShown(const QString& partner, const QString& errorCode);
    void noMoneyScreenShown(const QString& partner);
    void errorScreenShown(const QString& partner, BRMASource source);

private:
    // The default suits events that carry nothing besides the partner.
    void send(const QString& name, const QString& partner, const Json::Object& parameters = {});

    std::shared_ptr<IAnalyticsBackend> m_analytics;
};

} // namespace parvelo
