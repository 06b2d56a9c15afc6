/*
 * Drives the flow on three separate kinds of progress: turns of the main loop for answers, steps
 * of the manual clock for delays, and finished animations for the screen. The waits differ in
 * which of these they mix, so one cannot stand in for another. The container is built lazily and
 * then shared by the set-up steps and the analytics queries, until the teardown drops it. A failed
 * request in the set-up throws, while a missing event only records a failure and lets the test go
 * on.
 */
#include "tests/support/flow/FlowFixture.h"

#include "ParveloSDK/Services/AntiFraud/IJuicyScoreService.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "kits/reliability/logging/BrenmarLogger.h"
#include "tests/support/flow/QuietNetwork.h"
#include "tests/support/flow/StoredSignIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace parvelo::test {

namespace {

template <class Value, class Failure>
Value valueOrThrow(const Result<Value, Failure>& result)
{
    // An exception also works in the constructor's initializer list and in functions with a return
    // value, where a fatal assertion cannot be used.
    if (!result)
        throw std::runtime_error(::testing::PrintToString(Error(result.error())));
    return *result;
}

template <class Value, class Failure>
Value awaitValue(const std::function<void(Completion<Value, Failure>)>& request)
{
    // The holder is shared with the callback, so an answer that comes after the wait has given up
    // still writes to live memory. The optional tells "not answered yet" from an answer that is a
    // failure.
    const auto answer = std::make_shared<std::optional<Result<Value, Failure>>>();
    request([answer](Result<Value, Failure> result) { answer->emplace(std::move(result)); });
    if (!waitUntil([&] { return answer->has_value(); }))
        throw std::runtime_error("A request of the fixture was not answered");
    return valueOrThrow(**answer);
}

} // namespace

// Reads `sandbox` while the members are being initialised, so `sandbox` must stay declared before
// `settings`.
FlowFixture::FlowFixture()
    : settings(valueOrThrow(ParveloSettings::parse(QJsonDocument(sandbox.settings()).toJson())))
{
}

void FlowFixture::TearDown()
{
    // The window goes before the host and the container that serve its screens. The last turn of
    // the loop comes when all of them are released, so what they posted runs while the fixture's
    // other members still exist.
    host.destroy();
    m_tolvaneHost.reset();
    m_di.reset();
    reliability::BrenmarLogger::shared()->reset();
    time.advance(Seconds::zero());
    runMainLoop();
}

const std::shared_ptr<CommonDIContext>& FlowFixture::di()
{
    if (!m_di)
        m_di = std::make_shared<CommonDIContext>(configuration, settings);
    return m_di;
}

void FlowFixture::signIn(const QString& phone)
{
    // A container of its own, gone on return, leaves `m_di` unbuilt, so a test may still change
    // `configuration` after signing in.
    CommonDIContext earlierFlow(configuration, settings);
    storeSignIn(earlierFlow, sandbox, phone);
}

void FlowFixture::prepareFlow()
{
    runSessionChecks(*di());
    di()->juicyScoreService()->startSessionIdRetrieval();
    time.advance(Seconds::zero());
    awaitValue<PartnerServerConfig, ConfigServiceError>([this](auto done) { di()->configService()->loadConfig(done); });
}

OrderStatus FlowFixture::createOrder(const QString& phone)
{
    signIn(phone);
    prepareFlow();
    return awaitValue<OrderStatus, BRKOrderServiceError>([this](auto done) { di()->brkOrderService()->create(done); });
}

bool FlowFixture::waitFor(const std::function<bool()>& condition)
{
    // Animations are finished before each look, so the condition judges a settled screen. This can
    // move the manual clock, which is why `waitForOrdersSchedule` uses the plain wait.
    return waitUntil([&] {
        finishAnimations();
        return condition();
    });
}

bool FlowFixture::passTimeUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    bool isQuiet = true;
    // The condition is looked at after each step, so at least one second passes even if it holds
    // already: one that comes true at 3 s is seen after the third step. A network that stays busy
    // ends the wait at once through `!isQuiet`, and the return value then turns that into false.
    const bool holds = waitFor([&] {
        isQuiet = waitForQuietNetwork();
        if (isQuiet)
            time.advance(1s);
        return !isQuiet || condition();
    });
    return holds && isQuiet;
}

bool FlowFixture::waitForOrdersSchedule()
{
    const auto reloaded = [this] {
        const std::vector<RecordedRequest> requests = sandbox.requests("backend");
        // From the newest request back, whichever of the two comes first decides: userinfo, create
        // gives false, and userinfo, create, userinfo gives true.
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->path.endsWith("/create"))
                return false;
            if (request->path.endsWith("/userinfo"))
                return true;
        }
        return false;
    };
    // Frames of animations would move the clock on which the schedule counts down to its next step, by as much as the
    // reload's end happens to overlap them: even the pay button's spinner, faded out at once as the schedule shows,
    // runs until the next turn of the loop and takes a frame when the reload ends on the last turn before a look.
    return waitUntil(reloaded) && waitForQuietNetwork();
}

::testing::AssertionResult FlowFixture::waitForText(const QString& fragment)
{
    if (waitFor([&] { return host.shows(fragment); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "The screen shows: " << host.texts().join(" | ").toStdString();
}

std::vector<QJsonObject> FlowFixture::events(const QString& name)
{
    std::vector<QJsonObject> found;
    const auto collect = [&] {
        // Each look reads the whole list again, so what the last one found must go or it would be
        // counted twice.
        found.clear();
        for (const QJsonValue& event : sandbox.state("analytics").value("events").toArray()) {
            if (event["event_type"] == name) {
                found.push_back(event["event_properties"].toObject());
            }
        }
        return !found.empty();
    };
    EXPECT_TRUE(waitFor(collect)) << "No event " << name.toStdString();
    return found;
}

std::vector<QJsonObject> FlowFixture::eventsBeforeNow(const QString& name, CommonDIContext* container)
{
    // The counter gives each call its own marker, since one left by an earlier call would end the
    // wait at once. An empty result then means that no such event was sent, provided that events
    // arrive in the order of sending.
    const QString marker = "marker-" + QString::number(++m_markers);
    (container ? *container : *di()).analyticsService()->changePhoneButton(marker);
    std::vector<QJsonObject> found;
    const auto collect = [&] {
        found.clear();
        bool isMarkerIn = false;
        for (const QJsonValue& event : sandbox.state("analytics").value("events").toArray()) {
            isMarkerIn = isMarkerIn || event["event_properties"]["Partner"] == marker;
            if (event["event_type"] == name)
                found.push_back(event["event_properties"].toObject());
        }
        return isMarkerIn;
    };
    EXPECT_TRUE(waitFor(collect)) << "The event " << marker.toStdString() << " has not arrived";
    return found;
}

} // namespace parvelo::test
