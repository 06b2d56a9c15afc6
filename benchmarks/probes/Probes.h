#pragma once

#include "benchmarks/measure/Figures.h"
#include "benchmarks/measure/StallMeter.h"

/// Each of these needs a process of its own. It throws if what it is to measure goes wrong.
namespace parvelo::benchmarks {

/// The first `start()` of an installation: the time to its first frame, and the memory at the schedule.
[[nodiscard]] Figures probeStart();

/// A digit in the phone field and in the card field, each in turn with one in a `QLineEdit`.
[[nodiscard]] Figures probeKeystrokes();

/// The request for the customer's data, in turn through the SDK's services and through libcurl alone.
[[nodiscard]] Figures probeBackendCall();

/// The longest stall on the way to each screen of a new customer's purchase, with the web engine started before.
[[nodiscard]] Figures probeStalls(StallMeter& meter);

/// A purchase with a saved card, whose customer looks through the items, of ten lines and of ten thousand in turn: its
/// time, and the longest stall on the way.
[[nodiscard]] Figures probeBasket(StallMeter& meter);

/// Processor time and wake-ups of the shop alone, and on each screen of a new customer's purchase.
[[nodiscard]] Figures probeIdle();

/// A claim of a payment's record made off the main thread, as the payment step makes it, while the file is free and
/// while another process holds it for a second: the longest turn of the main loop meanwhile, and when the claim came;
/// and the same of a paid payment's settling.
[[nodiscard]] Figures probeRecords(StallMeter& meter);

/// A purchase's records file, into which another program has put views, of several counts, each beside a file without
/// any, opened as a purchase's start opens it: the longest stall until the first claim, made as the payment step makes
/// it, has come, and when the main thread heard that the opening, off that thread, had ended.
[[nodiscard]] Figures probePlantedViews(StallMeter& meter);

/// `Parvelo::configure()` at the launch after a logout that a locked keyring left undone, with a real Secret Service:
/// the time that it holds the main thread, and that of the keyring's work until the last item is deleted.
[[nodiscard]] Figures probeConfigure();

/// The first answer of a challenge, of ordinary size and with a text of megabytes in turn: the time until it is shown
/// or refused, and the longest stall on the way.
[[nodiscard]] Figures probeChallengeAnswers(StallMeter& meter);

/// A signed-in customer's purchase whose order the backend answers with a small refusal, and with answers of megabytes,
/// packed, that are no order or a refusal: the time until the error screen, the longest stall on the way, and how far
/// the resident memory rose.
[[nodiscard]] Figures probeHostileAnswers(StallMeter& meter);

/// First answers of a challenge whose texts an ACS has made costly to lay out, each on the real screens: the longest
/// stall from the request until its screen has settled and the device has turned twice, or until it is refused.
[[nodiscard]] Figures probeChallengeTexts(StallMeter& meter);

/// PDF documents, of a contract and of hostile kinds, each opened in a shown web view: how each load ended, its time,
/// and the longest stall from the load until the first sheet has been painted.
[[nodiscard]] Figures probePdfs(StallMeter& meter);

/// Threads, descriptors and memory before and after a long row of purchases.
[[nodiscard]] Figures probeEndurance();

} // namespace parvelo::benchmarks
