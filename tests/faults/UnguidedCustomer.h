#pragma once

#include "tests/faults/Screen.h"
#include "tests/support/ManualTime.h"
#include "tests/support/flow/Customer.h"

#include <QElapsedTimer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace parvelo::test {

/// A customer without a script, who answers whatever screen is on top. A screen that leads nowhere ends the test with
/// an exception that tells what it shows.
class UnguidedCustomer {
public:
    UnguidedCustomer(HostWindow& host, ManualTime& time);

    /// Heads for a paid order, and tries again after every error, until the condition holds.
    void goOnUntil(const std::function<bool()>& condition);
    void goOnTo(Screen screen);

    /// Closes screen after screen until the shop is back.
    void leave();

    /// Types what the top screen needs before its main button works.
    void fillIn();

    /// How many of the screens that the customer has met still exist.
    [[nodiscard]] int livingScreenCount() const;

    /// How often the customer has been told that something went wrong.
    [[nodiscard]] int errorCount() const { return m_errorCount; }
    /// How many error screens of any kind the customer has met, a failed payment and a cancelled order included.
    [[nodiscard]] int errorScreenCount() const { return m_errorScreenCount; }

    /// The numbers to type, one for each visit to the card screen; the last stays. With none the saved card pays.
    QStringList newCards;

private:
    void repeatUntil(const std::function<bool()>& condition, const std::function<void(Screen)>& step);
    /// Takes note of the top screen; false when it is still the same.
    bool meet(Screen screen);
    void goOn(Screen screen);
    void goBack(Screen screen);
    void answerPage();
    void tapIfOffered(const QString& nameOrText);
    void letTimePass();

    HostWindow& m_host;
    ManualTime& m_time;
    Customer m_hands;
    QElapsedTimer m_sinceLastStep;
    std::vector<std::weak_ptr<ui::ViewController>> m_metScreens;
    int m_errorCount = 0;
    int m_errorScreenCount = 0;
    bool m_hasFilledIn = false;
};

} // namespace parvelo::test
