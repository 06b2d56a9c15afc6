#pragma once

#include "benchmarks/measure/Clocks.h"

#include <QApplication>

namespace parvelo::benchmarks {

struct Stall {
    Milliseconds own{};
    Milliseconds cpu{};
};

/// An application that adds up the main thread's work between two chances to take input: the events of one turn of
/// the loop, or those from an input event to the end of its turn. What a driver does between events is left out.
class StallMeter final : public QApplication {
public:
    StallMeter(int& argc, char** argv);

    /// Until this is called, events pass unmeasured.
    void startMeasuring();

    /// The longest stall since the last call.
    [[nodiscard]] Stall takeLongest();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void endTurn();

    bool m_isMeasuring = false;
    bool m_isInEvent = false;
    Stall m_turn;
    Stall m_longest;
};

} // namespace parvelo::benchmarks
