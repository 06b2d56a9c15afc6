#include "benchmarks/measure/Clocks.h"
#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/probes/Probes.h"
#include "platform/core/Error.h"
#include "platform/web/WebView.h"
#include "tests/support/HostWindow.h"
#include "tests/support/Pdfs.h"
#include "tests/support/Sandbox.h"

#include <chrono>
#include <functional>

namespace parvelo::benchmarks {

namespace {

using namespace std::chrono_literals;

/// Time for the first sheet to be painted after a load has finished.
constexpr auto paintingTime = 1s;

struct Document {
    QString name;
    std::function<QByteArray()> make;
};

/// A document served by the sandbox and opened in a shown web view, from the load until its end and the first sheet's
/// painting after it: the time to that end, how it ended, and the longest stall on the way.
Figures readDocument(StallMeter& meter, test::Sandbox& sandbox, test::HostWindow& window, const QByteArray& bytes)
{
    const QString path = "/document";
    sandbox.clearScripts("echo");
    sandbox.script("echo", {.path = path,
                            .status = 200,
                            .headers = {{"Content-Type", "application/pdf"}},
                            .body = bytes,
                            .times = test::SandboxScript::always});

    web::WebView view(window.widget());
    view.setGeometry(window.widget()->rect());
    view.show();
    QString outcome;
    view.onFinished = [&] { outcome = "finished"; };
    view.onFailed = [&](const Error& error) { outcome = "failed: " + error.localizedDescription(); };

    static_cast<void>(meter.takeLongest());
    const Milliseconds start = wallTime();
    view.load({.url = QUrl(sandbox.url("echo", path))});
    runUntil([&] { return !outcome.isEmpty(); });
    const Milliseconds end = wallTime();
    runFor(paintingTime);
    const Stall stall = meter.takeLongest();
    return {{"kb", double(bytes.size()) / 1024},
            {"outcome", outcome},
            {"ms", (end - start).count()},
            {"stallMs", stall.own.count()},
            {"stallCpuMs", stall.cpu.count()}};
}

} // namespace

Figures probePdfs(StallMeter& meter)
{
    const std::vector<Document> documents{
        {"contract", test::contractPdf},
        {"segments", [] { return test::pdfOfSegments(300'000); }},
        {"manySegments", [] { return test::pdfOfSegments(3'000'000); }},
        {"pages", [] { return test::pdfOfPages(50'000); }},
    };
    test::Sandbox sandbox;
    test::HostWindow window;
    meter.startMeasuring();
    Figures figures;
    for (const Document& document : documents) {
        if (qEnvironmentVariableIsEmpty("PARVELO_PROBE_ONLY")
            || qEnvironmentVariable("PARVELO_PROBE_ONLY") == document.name)
            figures.insert(document.name, readDocument(meter, sandbox, window, document.make()));
    }
    return figures;
}

} // namespace parvelo::benchmarks
