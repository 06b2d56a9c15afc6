/*
 * Compares a user-info call through the SDK with the same GET made by libcurl alone, both against
 * the sandbox's backend. The configuration is loaded and one call made before any timing, and the
 * request which that call left in the sandbox supplies the path and headers of the bare one. The
 * two are then timed in turn, so that a slow spell of the machine falls on both.
 */
#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Backend/IBRKUserInfoService.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "benchmarks/measure/Clocks.h"
#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/probes/BareCurlRequest.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"
#include "tests/support/flow/SampleOrder.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace parvelo::benchmarks {

namespace {

constexpr int calls = 500;

/// Runs the main loop until the request's completion is called.
template <class Request>
void awaitSuccess(const Request& request)
{
    // Empty while the request runs, then true or false, so a failure ends the wait as well as a
    // success does.
    std::optional<bool> hasSucceeded;
    request([&](const auto& result) { hasSucceeded = result.has_value(); });
    runUntil([&] { return hasSucceeded.has_value(); });
    if (!*hasSucceeded)
        throw std::runtime_error("A request failed");
}

double wallMilliseconds(const std::function<void()>& work)
{
    const Milliseconds start = wallTime();
    work();
    return (wallTime() - start).count();
}

} // namespace

Figures probeBackendCall()
{
    Shop shop;
    shop.rememberCustomer();
    CommonDIContext di(test::sampleConfiguration(), shop.settings);
    awaitSuccess([&](auto done) { di.configService()->loadConfig(done); });
    const auto callThroughSdk = [&] { awaitSuccess([&](auto done) { di.brkUserInfoService()->fetchUserInfo(done); }); };
    callThroughSdk();

    const test::RecordedRequest sent = shop.sandbox.requests("backend").back();
    BareCurlRequest bareRequest(shop.sandbox.url("backend", sent.path), sent.headers);
    // The bare request's own handshakes are counted around its first transfer and later taken off
    // the total. That leaves the SDK's share as long as the bare connection stays open through the
    // loop.
    const int earlierHandshakes = shop.sandbox.traffic("backend").handshakes;
    bareRequest.perform();
    const int bareHandshakes = shop.sandbox.traffic("backend").handshakes - earlierHandshakes;

    std::vector<double> ours;
    std::vector<double> floor;
    for (int call = 0; call < calls; ++call) {
        ours.push_back(wallMilliseconds(callThroughSdk));
        floor.push_back(wallMilliseconds([&] { bareRequest.perform(); }));
    }
    return {{"ms", median(ours)},
            {"floorMs", median(floor)},
            {"calls", calls},
            {"handshakes", shop.sandbox.traffic("backend").handshakes - bareHandshakes}};
}

} // namespace parvelo::benchmarks
