/*
 * Measures how a challenge transaction takes its first answer, with ordinary text and with a text
 * of 15 million characters that it is expected to refuse. Each run sets the sandbox's switches and
 * authenticates a new transaction before the clock starts. A screen at the presentation or an end
 * at the receiver, whichever comes first, then stops the wait.
 */
#include "benchmarks/measure/Clocks.h"
#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/probes/Probes.h"
#include "tds/challenge/ChallengeTransaction.h"
#include "tds/configuration/ConfigParameters.h"
#include "tds/device/DeviceInfoCollection.h"
#include "tests/support/tds/FakePresentation.h"
#include "tests/support/tds/RecordingReceiver.h"
#include "tests/support/tds/SandboxDirectory.h"

#include <stdexcept>

namespace parvelo::benchmarks {

namespace {

constexpr int runs = 3;
constexpr qsizetype longTextCharacters = 15'000'000;

struct Reading {
    double ms = 0;
    double stallMs = 0;
    double stallCpuMs = 0;
};

/// The first answer of a challenge, packed with DEFLATE and without logos, from the request until it is shown or
/// refused; and the longest stall of the main loop on the way.
Reading readFirstAnswer(StallMeter& meter, test::Sandbox& sandbox, const QJsonObject& members, bool isRefused)
{
    test::SandboxDirectory directory(sandbox);
    sandbox.setSwitch("acs", "fault", "deflated");
    QJsonObject withoutLogos = members;
    // A default QJsonValue is null, and insert() stores it under the name. An undefined value
    // would remove the name instead.
    withoutLogos.insert("issuerImage", QJsonValue());
    withoutLogos.insert("psImage", QJsonValue());
    sandbox.setSwitch("acs", "members", withoutLogos);

    const auto screens = std::make_shared<tds::FakePresentation>();
    const auto receiver = std::make_shared<test::RecordingReceiver>();
    const tds::KeysContainer keys(directory.getCerts(test::SandboxDirectory::ecServerID).value());
    const QString deviceData = keys.encryptDeviceInfo(Json(tds::collectDeviceInfo("ru_RU")).serialize()).value();
    auto transaction = std::make_shared<tds::ChallengeTransaction>(
        deviceData, tds::ConfigParameters().sdkReferenceNumber(), keys, screens);
    const tds::ChallengeParameters parameters = directory.authenticate(*transaction);

    // Drops the stalls of the setup above, such as encrypting the device data, which would
    // otherwise count as the answer's.
    static_cast<void>(meter.takeLongest());
    const Milliseconds start = wallTime();
    transaction->doChallenge(parameters, receiver, 5);
    runUntil([&] { return !screens->shown.empty() || !receiver->ends.isEmpty(); });
    Reading reading{.ms = (wallTime() - start).count()};
    // Read before the cancel below, whose work is not part of reading the answer.
    const Stall stall = meter.takeLongest();
    reading.stallMs = stall.own.count();
    reading.stallCpuMs = stall.cpu.count();

    // An end at the receiver means a refusal. Either mismatch throws, since the figures would then
    // describe the wrong case.
    if (isRefused != !receiver->ends.isEmpty())
        throw std::runtime_error(isRefused ? "A long answer was shown" : "An ordinary answer was refused");
    transaction->sendCancel();
    // After a refusal this returns at once. After a shown screen it waits for the cancel to reach
    // the receiver, so that the challenge is over before the next run begins.
    runUntil([&] { return !receiver->ends.isEmpty(); });
    return reading;
}

// Each figure gets its own median, so the three may come from different runs.
Figures medianOf(const std::vector<Reading>& readings)
{
    std::vector<double> ms;
    std::vector<double> stallMs;
    std::vector<double> stallCpuMs;
    for (const Reading& reading : readings) {
        ms.push_back(reading.ms);
        stallMs.push_back(reading.stallMs);
        stallCpuMs.push_back(reading.stallCpuMs);
    }
    return {{"ms", median(ms)}, {"stallMs", median(stallMs)}, {"stallCpuMs", median(stallCpuMs)}};
}

} // namespace

Figures probeChallengeAnswers(StallMeter& meter)
{
    test::Sandbox sandbox;
    meter.startMeasuring();
    // Each x is one byte in UTF-8, so 15,000,000 characters are reported as 15 MB.
    const QJsonObject longText{{"challengeInfoText", QString(longTextCharacters, u'x')}};
    std::vector<Reading> ordinary;
    std::vector<Reading> overlong;
    for (int run = 0; run < runs; ++run) {
        ordinary.push_back(readFirstAnswer(meter, sandbox, {}, false));
        overlong.push_back(readFirstAnswer(meter, sandbox, longText, true));
    }
    return {{"ordinary", medianOf(ordinary)},
            {"long", medianOf(overlong)},
            {"longTextMb", double(longTextCharacters) / 1e6}};
}

} // namespace parvelo::benchmarks
