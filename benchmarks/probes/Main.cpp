/*
 * Runs the one probe named by the first command-line argument and prints its figures, with the
 * exit status telling whether it succeeded. An unknown name and a throwing probe both end in a
 * message on the error stream and a failure status.
 */
#include "benchmarks/probes/Probes.h"
#include "tests/support/IsolatedHome.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <map>

int main(int argc, char** argv)
{
    using namespace parvelo::benchmarks;

    // Made before the application object and destroyed after it, so the application lives entirely
    // within it.
    const parvelo::test::IsolatedHome home;
    StallMeter application(argc, argv);
    const std::map<QString, std::function<Figures()>> probes{
        {"start", probeStart},
        {"keystrokes", probeKeystrokes},
        {"backend", probeBackendCall},
        {"stalls", [&] { return probeStalls(application); }},
        {"idle", probeIdle},
        {"records", [&] { return probeRecords(application); }},
        {"endurance", probeEndurance},
        {"basket", [&] { return probeBasket(application); }},
        {"configure", probeConfigure},
        {"challenge", [&] { return probeChallengeAnswers(application); }},
        {"hostileAnswers", [&] { return probeHostileAnswers(application); }},
        {"plantedViews", [&] { return probePlantedViews(application); }},
        {"challengeTexts", [&] { return probeChallengeTexts(application); }},
        {"pdfs", [&] { return probePdfs(application); }},
    };

    // With no argument given, value(1) yields an empty string, which matches no key and ends in
    // the same refusal as a wrong name.
    const auto probe = probes.find(QApplication::arguments().value(1));
    if (probe == probes.end()) {
        std::cerr << "No such probe: see benchmarks/README.md" << std::endl;
        return EXIT_FAILURE;
    }
    try {
        print(probe->second());
    } catch (const std::exception& error) {
        std::cerr << "The measurement failed. " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
