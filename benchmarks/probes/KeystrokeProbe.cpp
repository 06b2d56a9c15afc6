/*
 * Measures how long a typed digit takes to reach a painted frame, in the shop's phone and card
 * fields, against a bare line edit as the floor. Both typings run through one helper, which
 * empties the focused field and then times each key by itself. The two fields are reached within a
 * single purchase, so the phone probe has to run before the card probe.
 */
#include "benchmarks/measure/FrameWatcher.h"
#include "benchmarks/probes/Probes.h"
#include "benchmarks/probes/Shop.h"
#include "tests/support/ManualTime.h"
#include "tests/support/WindowInput.h"
#include "tests/support/flow/SampleOrder.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

namespace parvelo::benchmarks {

namespace {

constexpr int rounds = 12;

/// Each is a digit short of a whole number, which would move the focus on.
constexpr char phoneDigits[] = "900123456";
constexpr char cardDigits[] = "220012345678901";

/// Replaces the text of the window's focused field key by key, and adds each key's time to the samples.
void timeTyping(test::HostWindow& window, const QByteArray& digits, std::vector<double>& samples)
{
    window.widget()->activateWindow();
    test::finishAnimations();
    // Clears what an earlier round or the customer's own entry left, so that each round types the
    // same digits into an empty field.
    window.press(Qt::Key_A, Qt::ControlModifier);
    window.press(Qt::Key_Backspace);
    for (const char digit : digits) {
        test::finishAnimations();
        const auto press = [&] {
            // The cast holds because Qt's digit keys share the character codes: '9' is 0x39, as is
            // Qt::Key_9.
            test::input::keyClick(*window.widget()->windowHandle(), static_cast<Qt::Key>(digit), QString(QChar(digit)));
        };
        samples.push_back(timeToFrame(paintsInside(window.widget()->focusWidget()), press).count());
    }
}

Figures compareWithLineEdit(test::HostWindow& host, const QByteArray& digits)
{
    test::HostWindow plainWindow;
    auto* lineEdit = new QLineEdit;
    (new QVBoxLayout(plainWindow.widget()))->addWidget(lineEdit);
    lineEdit->setFocus();

    std::vector<double> ours;
    std::vector<double> floor;
    // The windows alternate, so a slow spell of the machine falls on both. Nine phone digits give
    // 12 × 9 = 108 samples for each window.
    for (int round = 0; round < rounds; ++round) {
        timeTyping(plainWindow, digits, floor);
        timeTyping(host, digits, ours);
    }
    return {{"ms", median(ours)}, {"floorMs", median(floor)}};
}

Figures probePhoneField(Shop& shop)
{
    shop.startPurchase();
    shop.customer.acceptSchedule();
    shop.customer.enterPhone(phoneDigits);
    return compareWithLineEdit(shop.host, phoneDigits);
}

Figures probeCardField(Shop& shop)
{
    // Goes on with the purchase that the phone probe started.
    shop.customer.signIn(test::phones::scored);
    shop.customer.openCardField();
    return compareWithLineEdit(shop.host, cardDigits);
}

} // namespace

Figures probeKeystrokes()
{
    const test::ManualTime time;
    Shop shop;
    const Figures phone = probePhoneField(shop);
    const Figures card = probeCardField(shop);
    return {{"phone", phone}, {"card", card}};
}

} // namespace parvelo::benchmarks
