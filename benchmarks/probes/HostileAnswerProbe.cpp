#include "ParveloSDK/Theme/L10n.h"
#include "benchmarks/measure/Clocks.h"
#include "benchmarks/measure/ProcessUsage.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"
#include "platform/core/encoding/Compression.h"

#include <vector>

namespace parvelo::benchmarks {

namespace {

constexpr int runs = 3;
constexpr qsizetype mebibyte = 1024 * 1024;
/// Room for the JSON around the message, so that the body stays just under its size.
constexpr qsizetype framingBytes = 64;

struct HostileAnswer {
    QString name;
    int status = 0;
    qsizetype bytes = 0;
};

/// A JSON object with a long message: no order, and an error body whose message is all of it.
QByteArray packedBody(qsizetype bytes)
{
    const QByteArray message(std::max<qsizetype>(bytes - framingBytes, 1), 'x');
    return gzip(R"({"code": "E-1", "message": ")" + message + R"("})");
}

struct Reading {
    double ms = 0;
    double stallMs = 0;
    double stallCpuMs = 0;
    double peakGrowthMb = 0;
};

/// A signed-in customer's purchase whose order creation the backend answers so, from the tap on the schedule's pay
/// button until the error screen is up.
Reading readPurchase(StallMeter& meter, Shop& shop, const HostileAnswer& answer)
{
    shop.sandbox.script("backend", {.method = "POST",
                                    .path = "/create",
                                    .status = answer.status,
                                    .headers = {{"Content-Encoding", "gzip"}},
                                    .body = packedBody(answer.bytes)});
    shop.startPurchase();
    shop.customer.waitForText(L10n::textPaymentDate());
    test::finishAnimations();
    resetPeakResident();
    const double residentBefore = residentMegabytes();
    static_cast<void>(meter.takeLongest());
    const Milliseconds start = wallTime();
    shop.customer.acceptSchedule();
    shop.customer.waitForText(L10n::errorText());
    Reading reading{.ms = (wallTime() - start).count()};
    const Stall stall = meter.takeLongest();
    reading.stallMs = stall.own.count();
    reading.stallCpuMs = stall.cpu.count();
    reading.peakGrowthMb = peakResidentMegabytes() - residentBefore;
    return reading;
}

Figures medianOf(const std::vector<Reading>& readings)
{
    std::vector<double> ms;
    std::vector<double> stallMs;
    std::vector<double> stallCpuMs;
    std::vector<double> peakGrowthMb;
    for (const Reading& reading : readings) {
        ms.push_back(reading.ms);
        stallMs.push_back(reading.stallMs);
        stallCpuMs.push_back(reading.stallCpuMs);
        peakGrowthMb.push_back(reading.peakGrowthMb);
    }
    return {{"ms", median(ms)},
            {"stallMs", median(stallMs)},
            {"stallCpuMs", median(stallCpuMs)},
            {"peakGrowthMb", median(peakGrowthMb)}};
}

} // namespace

Figures probeHostileAnswers(StallMeter& meter)
{
    Shop shop;
    shop.rememberCustomer();
    meter.startMeasuring();
    const std::vector<HostileAnswer> answers{
        {"ordinaryRefusal", 400, 200},  {"noOrder16Mib", 200, 16 * mebibyte}, {"refusal16Mib", 400, 16 * mebibyte},
        {"noOrder1Mib", 200, mebibyte}, {"refusal1Mib", 400, mebibyte},
    };
    Figures figures;
    for (const HostileAnswer& answer : answers) {
        std::vector<Reading> readings;
        for (int run = 0; run < runs; ++run)
            readings.push_back(readPurchase(meter, shop, answer));
        figures.insert(answer.name, medianOf(readings));
    }
    return figures;
}

} // namespace parvelo::benchmarks
