#include "ParveloSDK/Theme/L10n.h"
#include "kits/smart-fields/form/input/SFTextInputView.h"
#include "tests/purchase/reader/ReaderFixture.h"

#include <QJsonObject>
#include <QProcess>
#include <QWidget>
#include <chrono>

namespace parvelo::test {
namespace {

using namespace std::chrono_literals;

/// Long enough for a form sent to reach the sandbox.
constexpr auto noRequestWithin = 1500ms;

struct TypedDate {
    const char* keys;
    QString shown;
    /// Empty for a date that the field refuses: it then names what is wrong and sends nothing.
    QString sent;
    QString words = {};
};

/// Keys pressed on the desktop's keyboard: the X server's own events, as a customer's keyboard makes them.
class DesktopKeyboardTest : public ReaderFixture, public testing::WithParamInterface<TypedDate> {
protected:
    [[nodiscard]] static bool xdotool(const QStringList& arguments)
    {
        return QProcess::execute("xdotool", arguments) == 0;
    }

    /// The scoring form's input titled so.
    [[nodiscard]] fields::SFTextInputView* input(const QString& title) const
    {
        for (QWidget* widget : host.topViewController()->view()->findChildren<QWidget*>()) {
            auto* field = dynamic_cast<fields::SFTextInputView*>(widget);
            if (field && field->isVisible() && field->titleView().text() == title)
                return field;
        }
        return nullptr;
    }
};

// A birth date typed key by key as people write it, with a dot after a day or a month of one digit, shows and is
// sent for scoring as it was meant. A digit that can begin no day or month is refused, and so is every key after it:
// nothing is made of them that the customer did not write, and the words stay as the field is left and the form sent.
TEST_P(DesktopKeyboardTest, BirthDateIsShownAndSentAsWritten)
{
    const auto& [keys, shown, sent, words] = GetParam();
    startPurchase();
    customer.acceptSchedule();
    customer.signIn(phones::newCustomer);
    customer.enterPersonalData({.birthDate = ""});
    // The SMS page took the window's activation, which nothing on a desktop without a window manager gives back as a
    // customer's click would; the keyboard's keys go to the active window.
    host.widget()->activateWindow();
    ASSERT_TRUE(waitUntil([this] { return host.widget()->isActiveWindow(); }));
    fields::SFTextInputView* date = input(L10n::birthdayText());
    ASSERT_NE(date, nullptr);
    host.click(date);
    finishAnimations();

    ASSERT_TRUE(xdotool({"type", "--delay", "30", keys}));
    EXPECT_TRUE(waitUntil([&] { return date->textView().text() == shown; })) << date->textView().text().toStdString();
    ASSERT_TRUE(xdotool({"key", "Tab"}));
    ASSERT_TRUE(waitUntil([&] { return !date->isFirstResponder(); }));
    finishAnimations();
    host.saveScreen(QString("desktop-keys-date-%1").arg(keys));
    if (sent.isEmpty()) {
        EXPECT_EQ(date->state(), fields::TextSmartFieldViewState::error);
        EXPECT_TRUE(host.shows(words)) << host.texts().join(" | ").toStdString();
        customer.submitScoringForm();
        EXPECT_FALSE(waitUntil([this] { return !sandbox.requests("backend", "/fill").empty(); }, noRequestWithin));
        EXPECT_TRUE(host.shows(words));
        EXPECT_EQ(date->textView().text(), shown);
        return;
    }
    customer.submitScoringForm();

    ASSERT_TRUE(sandbox.waitForRequests("backend", "/fill"));
    const QJsonObject values = sandbox.requests("backend", "/fill").at(0).json()["values"].toObject();
    EXPECT_EQ(values["contact"].toObject()["birthDate"].toString(), sent);
}

INSTANTIATE_TEST_SUITE_P(Dates, DesktopKeyboardTest,
                         testing::Values(TypedDate{"3.05.1985", "03.05.1985", "1985-05-03"},
                                         TypedDate{"1.06.1990", "01.06.1990", "1990-06-01"},
                                         TypedDate{"1.6.1990", "01.06.1990", "1990-06-01"},
                                         TypedDate{"32.01.1990", "3", {}, "День должен быть от 01 до 31"},
                                         TypedDate{"1.13.1990", "01.1", {}, "Месяц должен быть от 01 до 12"},
                                         TypedDate{"31.4.1990", "31.04.1990", {}, "В этом месяце нет такого дня"}));

} // namespace
} // namespace parvelo::test
