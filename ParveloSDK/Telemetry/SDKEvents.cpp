/*
 * Builds the log entries for the business events and returns them; sending is left to the caller.
 * Each named operation supplies a message, a type and a code to the local `event`, which fixes the
 * level and the tag and passes them to `makeEntry`. That one merges them with the event's own
 * parameters and the host application's identifier. No state is kept between calls.
 */
#include "ParveloSDK/Telemetry/SDKEvents.h"

#include "ParveloSDK/Telemetry/SDKLogTag.h"
#include "platform/core/Overloaded.h"
#include "platform/core/device/HostApplication.h"

#include <utility>
#include <variant>

namespace parvelo {

namespace {

using enum SDKEventType;

// These strings end up in the entry's metadata. The switch has no default, so a compiler can warn
// when an enumerator is added without a name.
const char* typeName(SDKEventType type)
{
    switch (type) {
    case success: return "success";
    case info: return "info";
    case error: return "error";
    }
    // Reached only by a value outside the enum, which is undefined behaviour.
    std::unreachable();
}

// Chooses the name by the alternative that the variant holds; the handlers ignore their argument,
// so no card data can get into the entry. An alternative added without a handler fails to compile.
// A saved card and a parent payment share one name and can't be told apart in the log.
const char* paymentMethodName(const acquiring::PaymentSourceData& source)
{
    using namespace acquiring::payment_source;
    const Overloaded name{
        [](const CardNumber&) { return "New card"; },       [](const SavedCard&) { return "Attach card"; },
        [](const ParentPayment&) { return "Attach card"; }, [](const ApplePay&) { return "ApplePay"; },
        [](const YandexPay&) { return "YandexPay"; },
    };
    return std::visit(name, source);
}

// The level is info whatever the type: `remoteConfigLoadFailed` gives an entry with level info and
// "type": "error". Filter on the type, not on the level, to find failures.
SDKEvent event(const QString& message, SDKEventType type, const QString& code, const Json::Object& parameters = {})
{
    return SDKEvents::makeEntry(message, reliability::Log::Level::info, SDKLogTag::event, type, code, parameters);
}

} // namespace

SDKEvent SDKEvents::makeEntry(QString message, reliability::Log::Level level, QString tag,
                              std::optional<SDKEventType> type, const std::optional<QString>& code,
                              Json::Object parameters)
{
    // Without a type the entry has no "type" key from here. The events of this class always pass
    // one; the optional serves direct callers of `makeEntry`.
    if (type) {
        parameters.set("type", typeName(*type));
    }
    parameters.setIfPresent("code", code);
    parameters.set("iosAppBundleId", HostApplication::current()->identifier());
    // The arguments were taken by value so that they can be moved into the entry here; they must
    // not be read after this.
    return {std::move(message), level, std::move(tag), std::move(parameters)};
}

SDKEvent SDKEvents::sdkOpened()
{
    return event("SDK opened", success, "open");
}

SDKEvent SDKEvents::loggedIn()
{
    return event("Successfully logged in", success, "login");
}

SDKEvent SDKEvents::tokenRefreshed()
{
    return event("Token refreshed successfully", success, "refreshToken");
}

SDKEvent SDKEvents::localConfigLoadFailed()
{
    return event("Couldn't load local config", error, "localConfig");
}

SDKEvent SDKEvents::remoteConfigLoadFailed()
{
    return event("Couldn't load remote config", error, "remoteConfig");
}

SDKEvent SDKEvents::bidCreated(BRKOrderStage stage)
{
    return event("Bid created", success, "create", {{"stage", stage}});
}

SDKEvent SDKEvents::juicyTokenTime(std::int64_t time)
{
    return event("Juicyscore token generation time", info, "juicyTokenTime", {{"time", time}});
}

SDKEvent SDKEvents::juicyTokenNull(const QString& request)
{
    // The request goes into the message only: "create" gives "Juicyscore token is null for
    // create", while the code stays the same for every request.
    return event("Juicyscore token is null for " + request, error, "juicyTokenNull");
}

SDKEvent SDKEvents::successfullyPaid(const acquiring::PaymentSourceData& paymentMethod)
{
    // A payment with `ApplePay` is logged with "paymentMethod": "ApplePay".
    return event("Successfully paid", success, "paid", {{"paymentMethod", paymentMethodName(paymentMethod)}});
}

SDKEvent SDKEvents::notifiedPaidSuccess()
{
    return event("Notified about payment, result stage: paid", success, "notifyPaidSuccess");
}

SDKEvent SDKEvents::notifiedPaidError(BRKOrderStage stage)
{
    return event("Notified about payment", error, "notifyPaidError", {{"stage", stage}});
}

SDKEvent SDKEvents::notifiedPaymentFail(const std::optional<QString>& paymentId, std::int64_t time, BRKOrderStage stage,
                                        std::int64_t paymentAttemptNumber)
{
    const Json::Object parameters{
        {"paymentId", paymentId},
        {"time", time},
        {"stage", stage},
        {"paymentAttemptNumber", paymentAttemptNumber},
    };
    // Typed as info, unlike `notifiedPaidError`, and its code is "notifyUnpaid".
    return event("Notified about payment fail", info, "notifyUnpaid", parameters);
}

} // namespace parvelo
