/*
 * Drives the scoring form as a customer would, by keys, clicks and pastes, and compares the /fill
 * request that reaches the sandbox backend with the outcome left in results. The fixture starts
 * with a complete, valid customer, so a test can send at once; one that needs an empty form blanks
 * the customer before open(). Suggestions depend on a clock that the tests move by hand with
 * time.advance(), and scripted answers can be held until released. The subclasses repeat the tests
 * over time zones, window sizes, dates and contract addresses.
 */
#include "ParveloSDK/Services/Session/ISessionManager.h"
#include "ParveloSDK/Theme/Controls/ParveloSpinner.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Scoring/ScoringStandaloneCoordinator.h"
#include "ParveloSDK/Workflows/Scoring/ScoringTOSView.h"
#include "kits/smart-fields/form/input/SFTextInputView.h"
#include "kits/smart-fields/formatting/name/FullName.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Pasteboard.h"
#include "platform/ui/text/Responder.h"
#include "tests/support/ConsoleMessages.h"
#include "tests/support/Contrast.h"
#include "tests/support/ReaderView.h"
#include "tests/support/RecordedLogs.h"
#include "tests/workflows/sign-in/ScreenFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <ctime>
#include <functional>
#include <link.h>
#include <string>

namespace parvelo {

namespace {

using namespace std::chrono_literals;
using fields::FullName;
namespace phones = test::phones;

// The rows in the order of the form. The enum is unscoped, so a row serves directly as the index
// for field() and as a number in a file name.
enum Row : std::size_t { nameRow, dateRow, emailRow };

class ScoringTest : public ScreenFixture {
protected:
    // Valid data for all the rows. The day and the month differ, so a swap of the two would show:
    // 01.02.1990 has to be sent as 1990-02-01.
    ScoringTest()
    {
        configuration.customer.lastName = "Петров";
        configuration.customer.firstName = "Иван";
        configuration.customer.birthday = "01.02.1990";
        configuration.customer.email = "ivan@example.com";
    }

    void open(const OrderStatus& order)
    {
        results = start(std::make_shared<ScoringStandaloneCoordinator>(order, di()));
    }
    // The phone picks the course of a test: phones::rejected leads to a refusal, phones::autofill
    // to an order that already holds a contact.
    void open(const QString& phone = phones::newCustomer) { open(createOrder(phone)); }

    void pressNext() { click("SmartFieldsNextButton"); }

    // Reads the first /fill request, so one must have arrived before the call. After several
    // requests it still tells of the first.
    [[nodiscard]] QJsonObject sentContact() const
    {
        return sandbox.requests("backend", "/fill").at(0).json()["values"].toObject()["contact"].toObject();
    }

    /// The consent's text shows ink, and neither the floating next button nor a suggestion list covers it.
    [[nodiscard]] bool consentIsInSight()
    {
        // Pending layout has to finish first, or the frames compared below would be out of date.
        settle();
        const auto* terms = findOnScreen<ScoringTOSView>();
        auto* text = terms ? terms->findChild<ui::Label*>() : nullptr;
        if (!text)
            return false;
        const QRect frame = host.frameOf(text);
        const QWidget* next = host.find("SmartFieldsNextButton");
        const QWidget* list = host.find("suggestList");
        // The whole text has to lie in the window, and a missing next button or list counts as
        // covering nothing. The check for ink comes last because it waits. The label is held in a
        // QPointer, which turns null if the label is destroyed during that wait.
        return host.widget()->rect().contains(frame) && !(next && host.frameOf(next).intersects(frame))
               && !(list && host.frameOf(list).intersects(frame))
               && waitForInkIn([text = QPointer(text)] { return text.data(); });
    }

    // The prefixes in the order of the requests. A request without one adds an empty string, so
    // the list has an entry for every request.
    [[nodiscard]] QStringList askedMailboxes() const
    {
        QStringList prefixes;
        for (const auto& request : sandbox.requests("suggestions", "/v1/get_mail_domain")) {
            prefixes << request.queryValue("prefix").value_or("");
        }
        return prefixes;
    }

    // Looks only in the top screen and gives null if it has no such widget. dynamic_cast tests the
    // C++ type itself, so it also tells apart classes that have no meta-object of their own.
    template <class Widget>
    [[nodiscard]] Widget* findOnScreen() const
    {
        for (QWidget* child : host.topViewController()->view()->findChildren<QWidget*>()) {
            if (auto* widget = dynamic_cast<Widget*>(child)) {
                return widget;
            }
        }
        return nullptr;
    }

    // Leaves the contract screen open with its cover still present. A failed ASSERT returns from
    // this helper only, and the calling test goes on.
    void openContract()
    {
        host.click("scoringTerms");
        test::finishAnimations();
        ASSERT_NE(host.find("contractCover"), nullptr);
    }

    // The cover may be faded out or already removed, and either counts as shown. It is looked up
    // anew at each attempt, so no pointer to a removed view is kept.
    [[nodiscard]] bool waitUntilContractShows()
    {
        return waitFor([this] {
            return host.find<ui::View>("contractCover") == nullptr
                   || host.find<ui::View>("contractCover")->alpha() == 0;
        });
    }

    // Expects the e-mail that the constructor put in, so it fits only tests that leave that
    // customer as it is. The empty results show that a failed contract does not end the scoring.
    void expectContractErrorReturnsToTheFilledForm()
    {
        host.click("scoringTerms");
        ASSERT_TRUE(waitForText(L10n::errorTitle()));
        click(L10n::errorTryAgain());
        ASSERT_TRUE(waitForText(L10n::customerDataTitle()));
        EXPECT_EQ(field(emailRow)->getValue<QString>(), "ivan@example.com");
        EXPECT_TRUE(results->empty());
    }

    /// The contrast with white of the darkest ink that a widget shows.
    [[nodiscard]] double strongestContrast(const QWidget* widget) const
    {
        // Grabs the region from the whole window, not from the widget, so anything lying over the
        // widget counts as well.
        const QImage shown = host.widget()->grab(host.frameOf(widget)).toImage();
        // The lowest contrast there is, white on white, and so the answer for a blank widget. The
        // maximum is taken because the smoothed edges of letters are paler than their strokes.
        double strongest = 1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                strongest = std::max(strongest, test::contrastWithWhite(shown.pixelColor(x, y)));
        }
        return strongest;
    }

    Results<ScoringStandaloneCoordinator> results;
};

TEST_F(ScoringTest, HostsDataIsSentWithoutABlankPatronymic)
{
    open();
    host.saveScreen("scoring-form");
    click("scoringDone");

    const auto result = resultAs<ScoringSuccess>(results);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->orderStatus.orderStatusResponse.stage, BRKOrderStage::payment);
    EXPECT_EQ(sentContact()["birthDate"], "1990-02-01");
    // The whole object is compared, so a patronymic sent as an empty string would fail as surely
    // as a wrong name.
    EXPECT_EQ(sentContact()["fio"], (QJsonObject{{"firstName", "Иван"}, {"lastName", "Петров"}}));
    EXPECT_EQ(sandbox.refusals(), QStringList());
}

class ScoringInZoneTest : public ScoringTest, public testing::WithParamInterface<const char*> {
protected:
    // Members are initialised before this body runs, so m_ownZone holds the zone from before the
    // change, and the destructor can give it back to the tests that follow.
    ScoringInZoneTest() { setZone(GetParam()); }
    ~ScoringInZoneTest() override { setZone(m_ownZone); }

private:
    static void setZone(const QByteArray& zone)
    {
        // qgetenv() gives an empty array for a variable that is not set. Writing that back would
        // set TZ to an empty string, which means UTC and not the system's zone, so the variable is
        // removed instead.
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        // Makes the C library read the changed variable.
        tzset();
    }

    const QByteArray m_ownZone = qgetenv("TZ");
};

TEST_P(ScoringInZoneTest, BirthdayKeepsItsDayAndTheVerdictIsLogged)
{
    // Made before the form opens, so that it is there when the verdict is logged.
    const test::RecordedLogs logs;
    open();
    click("scoringDone");

    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["birthDate"], "1990-02-01");
    const auto isVerdict = [](const reliability::LogEntry& entry) {
        return entry.message == "Scoring completed" && entry.function == "startFilling(_:_:)";
    };
    // The entry may come after the result, so it is waited for and not read once.
    EXPECT_TRUE(waitFor([&] { return std::ranges::any_of(logs.entries(), isVerdict); }));
}

// The sign in TZ is reversed: EAST-12 is 12 hours ahead of UTC and WEST11 is 11 behind. Midnight
// on 1 February in the east is noon on 31 January in UTC, and midnight UTC is 13:00 on 31 January
// in the west, so a slip in either direction would change the day sent.
INSTANTIATE_TEST_SUITE_P(EastAndWest, ScoringInZoneTest, testing::Values("EAST-12", "WEST11"));

TEST_F(ScoringTest, TypedDataIsTrimmedWhenItsFieldIsLeft)
{
    // Keeps the id and resets everything else, which opens the form empty. The new value is
    // complete before it is assigned, so the old id is still there to be read.
    configuration.customer = {.id = configuration.customer.id};
    open();
    host.saveScreen("scoring-form-empty");
    host.type(" Сидорова ");
    host.saveScreen("scoring-form-editing");
    // Next is pressed before typing, so every round first leaves the input filled before it. The
    // e-mail typed in the last round is therefore still being edited after the loop.
    for (const char* text : {"Мария ", " ", "07111985", " maria@example.com "}) {
        pressNext();
        host.type(text);
    }
    // The last input has no next button beside the main one; the customer leaves it as a keyboard does.
    host.press(Qt::Key_Tab);
    settle();
    EXPECT_FALSE(field(emailRow)->isActive());
    // The patronymic of a single space is trimmed to nothing here, which is why the request below
    // has no such key.
    EXPECT_EQ(field(nameRow)->getValue<FullName>(), (FullName{"Сидорова", "Мария", ""}));
    EXPECT_TRUE(waitFor([this] { return findOnScreen<ScoringTOSView>()->alpha() == 1; }));
    click("scoringDone");

    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["fio"], (QJsonObject{{"firstName", "Мария"}, {"lastName", "Сидорова"}}));
    EXPECT_EQ(sentContact()["birthDate"], "1985-11-07");
    EXPECT_EQ(sentContact()["email"], "maria@example.com");
}

// While the last input is edited one «Готово» shows, the screen's own, and its first press sends the form; the
// fields already filled in read as clearly as at rest. The mailboxes for the address's first letter come once the
// whole address is typed, before those for it are asked: their rows, which would cover that button, stay away.
TEST_F(ScoringTest, TheLastInputIsSentByTheOneDoneButtonAtItsFirstPress)
{
    configuration.customer = {.id = configuration.customer.id};
    sandbox.script("suggestions", {.path = "/v1/get_mail_domain", .held = true});
    open();
    for (const char* text : {"Сидорова", "Мария", "", "07111985"}) {
        host.type(text);
        pressNext();
    }
    host.type("maria@example.com ");
    ASSERT_TRUE(sandbox.waitForRequests("suggestions", "/v1/get_mail_domain"));
    // Lets the answer for the early prefix arrive when the whole address already stands in the
    // input: it is out of date and must open no list.
    sandbox.release("suggestions");
    // From here on the mailbox requests stay unanswered until the release after the click, so no
    // list for the full address can open over the button and take the click.
    sandbox.script("suggestions", {.path = "/v1/get_mail_domain", .held = true, .times = test::SandboxScript::always});
    ASSERT_TRUE(test::waitForQuietNetwork());
    settle();
    ASSERT_TRUE(field(emailRow)->isActive());
    host.saveScreen("scoring-form-last-input");
    // A second label with this text would mean that another button offers the same action beside
    // the screen's own.
    EXPECT_EQ(host.texts().count(L10n::commonDone()), 1) << host.texts().join(" | ").toStdString();

    EXPECT_GE(strongestContrast(field(nameRow)->view()), 7.0) << "the filled name, which does not have the focus";

    click("scoringDone");
    sandbox.release("suggestions");
    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["email"], "maria@example.com");
}

/// Whether the names that the customer types are suggested before Return is pressed in their input, or only after.
enum class NameSuggestions { early, late };

class KeyboardScoringTest : public ScoringTest, public testing::WithParamInterface<NameSuggestions> {};

TEST_P(KeyboardScoringTest, KeyboardAloneFillsTheFormPicksAnAddressAndSendsIt)
{
    const bool isEarly = GetParam() == NameSuggestions::early;
    // In the late variant the names stay unanswered until the loop is over, so their suggestions
    // arrive for inputs that the customer has already left.
    if (!isEarly) {
        sandbox.script("suggestions",
                       {.path = "/v1/get_popular_names", .held = true, .times = test::SandboxScript::always});
    }
    configuration.customer = {.id = configuration.customer.id};
    open();
    for (const char* text : {"Смирнова", "Мария", "", "07111985"}) {
        host.type(text);
        // Waits for a list only where one is due: the empty patronymic asks for nothing, and the
        // date is not in the name row.
        if (isEarly && *text && field(nameRow)->isActive()) {
            time.advance(200ms);
            ASSERT_TRUE(waitFor([&] { return host.find("suggestList") && host.findText(text); })) << text;
        }
        host.press(Qt::Key_Return);
        settle();
    }
    sandbox.release("suggestions");
    // Four times Return has only moved on from input to input, and the late names, now released,
    // have sent nothing either.
    EXPECT_EQ(backendCalls("/fill"), 0U);

    host.type("maria@");
    time.advance(200ms);
    ASSERT_TRUE(waitFor([this] { return host.findText("maria@example.org") != nullptr; }));
    // Two steps down mark the second row. The .com address is the first, as the consent test picks
    // it with one step; here the .org address has to be taken.
    host.press(Qt::Key_Down);
    host.press(Qt::Key_Down);
    host.saveScreen("scoring-form-suggestion-marked");
    host.press(Qt::Key_Return);
    settle();
    // The first Return only puts the marked address into the input; sending takes another one.
    EXPECT_EQ(field(emailRow)->getValue<QString>(), "maria@example.org");
    EXPECT_EQ(backendCalls("/fill"), 0U);

    host.press(Qt::Key_Return);
    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["fio"], (QJsonObject{{"firstName", "Мария"}, {"lastName", "Смирнова"}}));
    EXPECT_EQ(sentContact()["birthDate"], "1985-11-07");
    EXPECT_EQ(sentContact()["email"], "maria@example.org");
}

INSTANTIATE_TEST_SUITE_P(NamesSuggested, KeyboardScoringTest,
                         testing::Values(NameSuggestions::early, NameSuggestions::late));

TEST_F(ScoringTest, TheConsentIsInSightWhenTheFormIsSentByKeyboard)
{
    configuration.customer = {.id = configuration.customer.id};
    open();
    const auto isConsentInSight = [this] { return consentIsInSight(); };

    for (const char* text : {"Сидорова", "Мария", "", "07111985"}) {
        // Looked at with each input newly active and nothing typed into it yet; the e-mail, the
        // last input, gets the same check after the loop.
        EXPECT_TRUE(isConsentInSight()) << text;
        host.type(text);
        host.press(Qt::Key_Return);
    }
    EXPECT_TRUE(isConsentInSight());
    host.saveScreen("scoring-form-consent-while-editing");

    host.type("maria@");
    time.advance(200ms);
    ASSERT_TRUE(waitFor([this] { return host.findText("maria@example.com") != nullptr; }));
    // One step marks the first row, and the Return after it picks that row without sending the
    // form.
    host.press(Qt::Key_Down);
    host.press(Qt::Key_Return);
    EXPECT_TRUE(isConsentInSight()) << "The picked address";
    EXPECT_EQ(backendCalls("/fill"), 0U);
    host.saveScreen("scoring-form-consent-before-sending");
    host.press(Qt::Key_Return);

    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["email"], "maria@example.com");
}

// Sending by Return first takes away a list of addresses that covers the consent, and picks nothing from it; the load
// still waiting for the address typed last does not bring the list back.
TEST_F(ScoringTest, ReturnThatWouldSendTheFormFirstClosesTheSuggestionsOverTheConsent)
{
    configuration.customer = {.id = configuration.customer.id};
    open();
    for (const char* text : {"Сидорова", "Мария", "", "07111985"}) {
        host.type(text);
        host.press(Qt::Key_Return);
        settle();
    }
    host.type("maria@example.");
    time.advance(200ms);
    ASSERT_TRUE(waitFor([this] { return host.findText("maria@example.com") != nullptr; }));
    ASSERT_FALSE(consentIsInSight()) << "The list covers the consent";

    // The clock stands still between these keys and the Return, so the load for the completed
    // address is still waiting when the list is closed. Moving the clock on afterwards would set
    // it off, had it not been dropped.
    host.type("org");
    host.press(Qt::Key_Return);
    time.advance(1s);
    EXPECT_TRUE(consentIsInSight());
    EXPECT_EQ(host.find("suggestList"), nullptr);
    // The form has to scroll again once the list is gone.
    EXPECT_TRUE(findOnScreen<ui::ScrollView>()->isScrollEnabled());
    // The input keeps the focus, so the next Return reaches it and sends the form.
    EXPECT_TRUE(field(emailRow)->isActive());
    EXPECT_EQ(backendCalls("/fill"), 0U);
    host.saveScreen("scoring-form-suggestions-closed-by-return");

    host.press(Qt::Key_Return);
    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["email"], "maria@example.org");
    // The full address was not even asked about: the waiting load was dropped, not merely its
    // answer ignored.
    EXPECT_FALSE(askedMailboxes().contains("maria@example.org")) << askedMailboxes().join(", ").toStdString();
}

// A list of suggestions stands over the rest of the form and over «Готово» with the consent under it, where a click
// lands on the list: a reader finds none of them while it shows, and all of them again once it has gone.
TEST_F(ScoringTest, AReaderFindsNothingThatTheSuggestionsCover)
{
    struct Typing {
        Row row;
        const char* text;
        const char* suggested;
        QStringList coveredFields;
    };
    open();
    // Under the name row the list lies over the date and the e-mail. The e-mail is the last row,
    // so only the button and the consent can be covered there.
    for (const Typing& typing : {Typing{nameRow, "Ива", "Иванов", {L10n::birthdayText(), "E-Mail"}},
                                 Typing{emailRow, "anna@", "anna@example.com", {}}}) {
        SCOPED_TRACE(typing.text);
        edit(typing.row);
        retype(typing.text);
        time.advance(200ms);
        ASSERT_TRUE(waitFor([&] { return host.find("suggestList") && host.findText(typing.suggested); }));
        settle();
        const QWidget* done = host.find("scoringDone");
        const QWidget* terms = host.find("scoringTerms");
        // A node may belong to a control inside the widget, so descendants count too. The reader's
        // view is built anew on every call, which lets the same check serve while the list is open
        // and after it has closed.
        const auto readerFinds = [&](const QWidget* widget) {
            return std::ranges::any_of(test::readerView(host.widget()), [&](const test::ReaderNode& node) {
                return node.widget == widget || (node.widget && widget->isAncestorOf(node.widget));
            });
        };
        // Counts by name because a field's title is what a reader would announce; zero means that
        // it is out of reach.
        const auto readerFindsNamed = [&](const QString& name) {
            return std::ranges::count(test::readerView(host.widget()), name, &test::ReaderNode::name);
        };
        test::saveReaderView(host.widget(), QString("reader/scoring-suggestions-%1").arg(typing.row));
        const std::vector<test::ReaderNode> nodes = test::readerView(host.widget());
        EXPECT_TRUE(std::ranges::any_of(nodes, [](const auto& node) { return node.role == QAccessible::ListItem; }))
            << test::describe(nodes).toStdString();
        EXPECT_FALSE(readerFinds(done)) << test::describe(nodes).toStdString();
        EXPECT_FALSE(readerFinds(terms)) << test::describe(nodes).toStdString();
        for (const QString& covered : typing.coveredFields) {
            EXPECT_EQ(readerFindsNamed(covered), 0) << covered.toStdString();
        }

        host.press(Qt::Key_Escape);
        settle();
        // Gives a list that would come back late the time to do so before its absence is checked.
        time.advance(1s);
        settle();
        ASSERT_EQ(host.find("suggestList"), nullptr);
        EXPECT_TRUE(readerFinds(done)) << test::describe(test::readerView(host.widget())).toStdString();
        EXPECT_TRUE(readerFinds(terms));
        for (const QString& covered : typing.coveredFields) {
            EXPECT_GE(readerFindsNamed(covered), 1) << covered.toStdString();
        }
    }
}

/// A Return held down, as a keyboard repeats it, then let go.
class HeldReturnScoringTest : public ScoringTest, public testing::WithParamInterface<QSize> {
protected:
    // The size is set before the form opens, so it is laid out for that width from the start.
    HeldReturnScoringTest() { host.resize(GetParam()); }

    void holdReturn()
    {
        // The events go to the window and not to an input, so they follow the focus as it moves,
        // as those of a real keyboard do.
        QWindow* window = host.widget()->windowHandle();
        QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", false);
        for (int repeat = 0; repeat < 5; ++repeat) {
            // Lets the focus settle before the next repeat. Without this the repeats might all
            // meet the input that was active at the first press, and a form that runs ahead would
            // go unnoticed.
            settle();
            QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", true);
        }
        QTest::simulateEvent(window, false, Qt::Key_Return, {}, "\r", false);
        settle();
    }

    // The width in the name keeps the pictures of the two window sizes apart.
    [[nodiscard]] QString screen(const char* moment) const
    {
        return QString("scoring-held-return-%1-%2").arg(GetParam().width()).arg(moment);
    }
};

// A held Return acts once, as a pressed one: it does not run through the form and redden what is still empty, and
// over the addresses that cover the consent it only takes them away; the form goes only with the next press.
TEST_P(HeldReturnScoringTest, ActsOnceAndSendsNothingOverTheSuggestions)
{
    configuration.customer = {.id = configuration.customer.id};
    open();
    host.type("Смирнова");
    holdReturn();
    // Walks over the text inputs themselves, since the name row holds three of them and
    // field(nameRow) could not tell which one is active.
    for (const QWidget* widget : host.topViewController()->view()->findChildren<QWidget*>()) {
        const auto* input = dynamic_cast<const fields::SFTextInputView*>(widget);
        if (!input || !input->isVisible())
            continue;
        const QString title = input->titleView().text();
        // The press moves from the surname to the first name. Had the repeats acted too, they
        // would have run on through the patronymic and the date to the e-mail.
        EXPECT_EQ(input->isFirstResponder(), title == "Имя") << title.toStdString();
        EXPECT_NE(input->state(), fields::TextSmartFieldViewState::error) << title.toStdString();
    }

    for (const char* text : {"Мария", "", "07111985"}) {
        host.type(text);
        host.press(Qt::Key_Return);
        settle();
    }
    host.type("maria@example.org");
    time.advance(200ms);
    ASSERT_TRUE(waitFor([this] { return host.find("suggestList") != nullptr; }));
    host.saveScreen(screen("over-the-addresses"));
    // The press closes the list, and the repeats after it find none. They are what could send the
    // form here, and they must not.
    holdReturn();
    time.advance(1s);
    EXPECT_EQ(host.find("suggestList"), nullptr);
    EXPECT_TRUE(consentIsInSight());
    EXPECT_EQ(backendCalls("/fill"), 0U);
    host.saveScreen(screen("let-go"));

    // The Enter of the keypad has a key code of its own and has to send the form just as Return
    // does.
    host.press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["email"], "maria@example.org");
    EXPECT_EQ(backendCalls("/fill"), 1U);
}

INSTANTIATE_TEST_SUITE_P(PhoneWidths, HeldReturnScoringTest, testing::Values(test::phoneSize, QSize(320, 568)));

TEST_F(ScoringTest, InvalidDataSendsNothing)
{
    open();
    const auto expectRefused = [this](const char* what) {
        click("scoringDone");
        // A refused press must leave the bar button usable, unlike a running request, during which
        // the screen is locked.
        EXPECT_TRUE(host.topViewController()->navigationItem().rightBarButtonItem()->isEnabled()) << what;
    };

    // Latin letters, 31 letters and no letters at all: three surnames that break the rules in
    // different ways.
    for (const QString& surname : {QString("Petrov"), QString(31, QChar(u'я')), QString()}) {
        field(nameRow)->setValue(FullName{surname, "Иван", ""});
        expectRefused(qPrintable(surname));
    }
    // Puts the name right again, so that the refusals below can come only from the e-mail and the
    // date.
    field(nameRow)->setValue(FullName{"Петров", "Иван", ""});

    field(emailRow)->setValue(QString("ivan@example"));
    expectRefused("e-mail");
    host.saveScreen("scoring-form-invalid");
    field(emailRow)->setValue(QString("ivan@example.com"));

    // The dates are typed because setValue() takes a ready value, and six digits make none. The
    // other date is whole but lies in the future.
    for (const char* date : {"01012999", "120519"}) {
        edit(dateRow);
        retype(date);
        // Ends the editing before the click, which then meets a form at rest and is not spent on
        // ending the editing.
        ui::endEditing(host.widget());
        settle();
        expectRefused(date);
    }
    EXPECT_EQ(backendCalls("/fill"), 0U);
}

TEST_F(ScoringTest, EachWrongBirthDateIsNamedInRedAndReturnStaysOnIt)
{
    // The keys mostly go in without dots: 01011890 is 1 January 1890. 29022023 fails because 2023
    // is not a leap year, and in 010130 it is the 3, the first digit of the year, that is refused.
    const struct {
        const char* keys;
        QString words;
    } cases[] = {
        {"01011890", "Дата не может быть раньше 1900 года"},
        {"31021990", "В этом месяце нет такого дня"},
        {"29022023", "В этом месяце нет такого дня"},
        {"010130", "Год должен начинаться с 1 или 2"},
        // The keys typed after a refused digit are refused too, and its words stay.
        {"01013020", "Год должен начинаться с 1 или 2"},
        {"32.01.1990", "День должен быть от 01 до 31"},
        {"0101", "Введите дату полностью"},
        {"01012999", "Дата не может быть в будущем"},
    };
    open();
    for (const auto& [keys, words] : cases) {
        SCOPED_TRACE(keys);
        edit(dateRow);
        retype(keys);
        host.press(Qt::Key_Return);
        settle();
        host.saveScreen(QString("scoring-form-date-") + keys);
        // Return does not move on to the e-mail while the date is wrong, so the customer can mend
        // it where it stands.
        EXPECT_TRUE(field(dateRow)->isActive());
        const auto* message = dynamic_cast<const ui::Label*>(host.findText(words));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->textColor(), ui::Color::rgb(0xF52222));
    }
    click("scoringDone");
    EXPECT_EQ(backendCalls("/fill"), 0U);
    host.saveScreen("scoring-form-date-refused");
}

constexpr auto dayRange = "День должен быть от 01 до 31";
constexpr auto monthRange = "Месяц должен быть от 01 до 12";
constexpr auto yearStart = "Год должен начинаться с 1 или 2";
constexpr auto noSuchDay = "В этом месяце нет такого дня";

struct WrittenDate {
    const char* keys;
    // What the field holds once it is left. A typed date stops at the refused digit, so 32.01.1990
    // leaves just 3, while the same date pasted stays whole.
    QString shown;
    /// Null for a date that the field refuses: it then sends nothing and names what is wrong.
    const char* sent;
    /// Put over the date that the field holds, as a paste over the selected text is, in place of typed key by key.
    bool isPasted = false;
    // Expected only for a refused date; a date that is sent leaves it empty.
    QString words = {};
};

class WrittenBirthDateTest : public ScoringTest, public testing::WithParamInterface<WrittenDate> {};

// A birth date typed key by key as people write it, a day or a month of one digit closed by its dot, is sent as it
// was meant, and so is one pasted whole. A digit that can begin no day or month is refused, and so is every key
// after it: the field keeps its words and makes no date of what follows, nor sends one once it is left.
TEST_P(WrittenBirthDateTest, IsShownAndSentAsWritten)
{
    const auto& [keys, shown, sent, isPasted, words] = GetParam();
    open();
    edit(dateRow);
    if (isPasted) {
        // Selects the date that the form opened with, so that the paste replaces it and is not
        // added to it.
        host.press(Qt::Key_A, Qt::ControlModifier);
        ui::pasteboard::setString(keys);
        host.press(Qt::Key_V, Qt::ControlModifier);
        settle();
    } else {
        retype(keys);
    }
    host.press(Qt::Key_Tab);
    settle();
    // A cast to a reference throws if the row has no text input, so the test fails here and does
    // not go on with a null pointer.
    const auto& input = dynamic_cast<const fields::SFTextInputView&>(*field(dateRow)->view());
    EXPECT_FALSE(input.isFirstResponder());
    EXPECT_EQ(input.textView().text(), shown);
    if (!sent) {
        EXPECT_EQ(input.state(), fields::TextSmartFieldViewState::error);
        EXPECT_TRUE(host.shows(words)) << host.texts().join(" | ").toStdString();
        // The same keys occur both typed and pasted, so the suffix keeps one picture from
        // replacing the other.
        host.saveScreen(QString("scoring-form-date-refused-%1%2").arg(keys).arg(isPasted ? "-pasted" : ""));
        click("scoringDone");
        // The words have to outlast the press on the button, which sends nothing.
        EXPECT_TRUE(host.shows(words));
        EXPECT_EQ(backendCalls("/fill"), 0U);
        return;
    }
    // Stops before the click, so a date wrongly refused is reported with the texts on the screen
    // and not as a missing result.
    ASSERT_NE(input.state(), fields::TextSmartFieldViewState::error) << host.texts().join(" | ").toStdString();
    click("scoringDone");

    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["birthDate"].toString(), sent);
}

// In 1.6.1990 each dot closes a single digit and a zero is put before it: 01, then 06. In
// 1.13.1990 the 1 of the month is taken, but 3 would make 13, so the field stays at 01.1. In
// 01.01.3 the year cannot start with 3 and nothing of it is kept. A paste is judged as a whole.
INSTANTIATE_TEST_SUITE_P(Dates, WrittenBirthDateTest,
                         testing::Values(WrittenDate{"3.05.1985", "03.05.1985", "1985-05-03"},
                                         WrittenDate{"1.06.1990", "01.06.1990", "1990-06-01"},
                                         WrittenDate{"1.6.1990", "01.06.1990", "1990-06-01"},
                                         WrittenDate{"1.1.1990", "01.01.1990", "1990-01-01"},
                                         WrittenDate{"12.1.1990", "12.01.1990", "1990-01-12"},
                                         WrittenDate{.keys = "32.01.1990", .shown = "3", .words = dayRange},
                                         WrittenDate{.keys = "1.13.1990", .shown = "01.1", .words = monthRange},
                                         WrittenDate{.keys = "12.13.1990", .shown = "12.1", .words = monthRange},
                                         WrittenDate{.keys = "01.01.3", .shown = "01.01.", .words = yearStart},
                                         WrittenDate{.keys = "31.4.1990", .shown = "31.04.1990", .words = noSuchDay},
                                         // The separator key of a Russian keypad types a comma.
                                         WrittenDate{"3,5,1985", "03.05.1985", "1985-05-03"},
                                         WrittenDate{"07111985", "07.11.1985", "1985-11-07"},
                                         WrittenDate{"07.11.1985", "07.11.1985", "1985-11-07"},
                                         WrittenDate{"1.6.1990", "01.06.1990", "1990-06-01", true},
                                         WrittenDate{"15,06,1990", "15.06.1990", "1990-06-15", true},
                                         // As copied from a line of a letter.
                                         WrittenDate{" 1.6.1990\n", "01.06.1990", "1990-06-01", true},
                                         WrittenDate{"32.01.1990", "32.01.1990", nullptr, true, dayRange},
                                         WrittenDate{"12.13.1990", "12.13.1990", nullptr, true, monthRange}));

/// The scoring form in a window of the given size.
class BirthDateWordsTest : public ScoringTest, public testing::WithParamInterface<QSize> {
protected:
    BirthDateWordsTest() { host.resize(GetParam()); }

    /// The words show whole in red, below the date and above the e-mail field, which is whole in the window and
    /// clear of the panel with the button below the form.
    void expectWordsInTheirOwnRoom(const QString& words)
    {
        // Showing the words moves the e-mail field down, so the layout has to be finished before
        // the frames are compared.
        settle();
        const auto* message = dynamic_cast<const ui::Label*>(host.findText(words));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->textColor(), ui::Color::rgb(0xF52222));
        const QRect wordsFrame = host.frameOf(message);
        const QRect email = host.frameOf(field(emailRow)->view());
        EXPECT_GT(wordsFrame.top(), host.frameOf(field(dateRow)->view()).bottom());
        EXPECT_LT(wordsFrame.bottom(), email.top());
        EXPECT_TRUE(host.widget()->rect().contains(wordsFrame));
        EXPECT_TRUE(host.widget()->rect().contains(email));
        // The button's parent is the panel below the form. bottom() is the last row inside a
        // frame, so the strict comparison means that the two share no row.
        EXPECT_LT(email.bottom(), host.frameOf(host.find("scoringDone")->parentWidget()).top());
    }

    [[nodiscard]] QString screen(const QString& keys, const char* moment) const
    {
        return QString("scoring-form-date-%1-%2-%3").arg(keys).arg(GetParam().width()).arg(moment);
    }
};

TEST_P(BirthDateWordsTest, StandBetweenTheDateAndTheEmailWhileEditedAndOnceLeft)
{
    // The words of a wrong date show as it is typed, whether its formatter or its rules refuse it; a date only partly
    // typed is asked for whole by a Return.
    enum class Shown { asTyped, onReturn };
    const struct {
        QString keys;
        QString words;
        Shown shown;
    } cases[] = {
        {"01011890", "Дата не может быть раньше 1900 года", Shown::asTyped},
        {"31021990", "В этом месяце нет такого дня", Shown::asTyped},
        {"29022023", "В этом месяце нет такого дня", Shown::asTyped},
        {"010130", "Год должен начинаться с 1 или 2", Shown::asTyped},
        {"32", "День должен быть от 01 до 31", Shown::asTyped},
        {"1213", "Месяц должен быть от 01 до 12", Shown::asTyped},
        {"01", "Введите дату полностью", Shown::onReturn},
        {"01012999", "Дата не может быть в будущем", Shown::asTyped},
    };
    open();
    for (const auto& [keys, words, shown] : cases) {
        SCOPED_TRACE(keys.toStdString());
        edit(dateRow);
        retype(keys);
        // 01 can still grow into a right date, so nothing is said about it until Return asks for
        // the rest.
        if (shown == Shown::onReturn) {
            host.press(Qt::Key_Return);
        }
        expectWordsInTheirOwnRoom(words);
        host.saveScreen(screen(keys, "edited"));

        // Going to the e-mail leaves the date, whose error and words must stay as they were during
        // the editing.
        edit(emailRow);
        EXPECT_EQ(dynamic_cast<const fields::SFTextInputView&>(*field(dateRow)->view()).state(),
                  fields::TextSmartFieldViewState::error);
        expectWordsInTheirOwnRoom(words);
        host.saveScreen(screen(keys, "left"));
    }
    edit(dateRow);
    retype("01011990");
    EXPECT_EQ(host.findText("Введите дату полностью"), nullptr);
    ui::endEditing(host.widget());
    settle();
    host.saveScreen(QString("scoring-form-date-mended-%1").arg(GetParam().width()));
    // With the words gone the e-mail starts on the row right after the date: the room made for
    // them is closed up completely.
    EXPECT_EQ(host.frameOf(field(emailRow)->view()).top(), host.frameOf(field(dateRow)->view()).bottom() + 1);
}

INSTANTIATE_TEST_SUITE_P(PhoneWidths, BirthDateWordsTest, testing::Values(test::phoneSize, QSize(320, 568)));

// The first press on «Готово» during the editing only ends it; then the date that makes no value shows as an error
// with its words, and neither that press nor the next sends anything, until the date is whole.
TEST_F(ScoringTest, HalfTypedBirthDateAtDoneIsAnErrorWithItsWords)
{
    open();
    edit(dateRow);
    retype("01");
    // The two presses take different ways, one ending the editing and one meeting a form at rest,
    // and both have to end with the same error.
    for (int press = 0; press < 2; ++press) {
        click("scoringDone");
        EXPECT_EQ(dynamic_cast<const fields::SFTextInputView&>(*field(dateRow)->view()).state(),
                  fields::TextSmartFieldViewState::error);
        EXPECT_NE(host.findText("Введите дату полностью"), nullptr);
    }
    host.saveScreen("scoring-form-date-half-typed-at-done");
    EXPECT_EQ(backendCalls("/fill"), 0U);

    edit(dateRow);
    retype("01011990");
    // With a whole date a single press is enough, although the field is still being edited.
    click("scoringDone");
    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["birthDate"], "1990-01-01");
}

// A wrong e-mail, as a birth date only partly typed, says nothing while it is typed: it is named as the customer
// leaves it, by Tab, by a click on another field or by «Готово», in words that a reader hears as the input's
// description.
TEST_F(ScoringTest, AWrongValueIsNamedAsItsFieldIsLeftAndNotWhileItIsTyped)
{
    // The ways to leave a field. Their numbers, from 0 for tab to 2 for done, appear in the
    // failure messages and the picture names.
    enum class Leave { tab, click, done };
    const struct {
        Row row;
        QString keys;
        QString words;
    } cases[] = {
        {emailRow, "ivan@mail", "Проверьте адрес электронной почты"},
        {emailRow, "ivan@my_host.ru", "Проверьте адрес электронной почты"},
        {dateRow, "01", "Введите дату полностью"},
    };
    // A narrow, low window, so that the words have little room and any that fall outside it are
    // noticed.
    host.resize({320, 568});
    open();
    // What a reader hears about the row's input. The words for an input that is not found differ
    // from an empty description, so the check for silence cannot pass merely because the input is
    // missing.
    const auto description = [this](Row row) {
        for (const auto& node : test::readerView(host.widget())) {
            if (node.role == QAccessible::EditableText && node.widget && field(row)->view()->isAncestorOf(node.widget))
                return node.description;
        }
        return QString("not shown");
    };
    for (const auto& [row, keys, words] : cases) {
        for (const Leave leave : {Leave::tab, Leave::click, Leave::done}) {
            SCOPED_TRACE(keys.toStdString() + " left by " + std::to_string(static_cast<int>(leave)));
            // The field that takes the focus on a click; going back to it at the end of the round
            // also leaves the mended field.
            const Row other = row == emailRow ? dateRow : emailRow;
            edit(row);
            retype(keys);
            EXPECT_FALSE(host.shows(words));
            EXPECT_EQ(description(row), "");
            switch (leave) {
            case Leave::tab: host.press(Qt::Key_Tab); break;
            case Leave::click: edit(other); break;
            case Leave::done: click("scoringDone"); break;
            }
            settle();
            EXPECT_FALSE(field(row)->isActive());
            EXPECT_EQ(dynamic_cast<const fields::SFTextInputView&>(*field(row)->view()).state(),
                      fields::TextSmartFieldViewState::error);
            const auto* message = dynamic_cast<const ui::Label*>(host.findText(words));
            ASSERT_NE(message, nullptr);
            const QRect wordsFrame = host.frameOf(message);
            EXPECT_TRUE(host.widget()->rect().contains(wordsFrame));
            EXPECT_GT(wordsFrame.top(), host.frameOf(field(row)->view()).bottom());
            // Only the date has a field below it that its words could run into; the e-mail is the
            // last row.
            if (row == dateRow) {
                EXPECT_LT(wordsFrame.bottom(), host.frameOf(field(emailRow)->view()).top());
            }
            EXPECT_EQ(description(row), words);
            host.saveScreen(QString("scoring-form-left-%1-%2").arg(keys).arg(static_cast<int>(leave)));

            // Put right, the field is quiet again.
            edit(row);
            retype(row == emailRow ? "ivan@example.com" : "01011990");
            edit(other);
            EXPECT_FALSE(host.shows(words));
        }
    }
    EXPECT_EQ(backendCalls("/fill"), 0U);
}

// The Return that takes away the addresses over the consent names a wrong address at once: it could not send the form,
// and the customer is not left pressing again to hear why.
TEST_F(ScoringTest, TheFirstReturnAfterAWrongAddressNamesIt)
{
    open();
    edit(emailRow);
    retype("ivan@mail");
    time.advance(200ms);
    ASSERT_TRUE(waitFor([this] { return host.findText("ivan@mail.example") != nullptr; }));

    host.press(Qt::Key_Return);
    settle();
    // A list that reopened late would show within this time.
    time.advance(1s);
    settle();
    EXPECT_EQ(host.find("suggestList"), nullptr);
    EXPECT_TRUE(host.shows("Проверьте адрес электронной почты"));
    EXPECT_EQ(dynamic_cast<const fields::SFTextInputView&>(*field(emailRow)->view()).state(),
              fields::TextSmartFieldViewState::error);
    // The input stays active, so the customer can mend the address at once; the retyping below
    // relies on it too.
    EXPECT_TRUE(field(emailRow)->isActive());
    host.saveScreen("scoring-form-email-named-by-return");
    EXPECT_EQ(backendCalls("/fill"), 0U);

    // A right address under its list is sent as before: the first Return takes the list away, the next sends.
    retype("ivan@example.com");
    time.advance(200ms);
    ASSERT_TRUE(waitFor([this] { return host.find("suggestList") != nullptr; }));
    host.press(Qt::Key_Return);
    settle();
    // The address is right this time, yet the Return that closes the list still sends nothing.
    EXPECT_EQ(backendCalls("/fill"), 0U);
    host.press(Qt::Key_Return);
    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["email"], "ivan@example.com");
}

TEST_F(ScoringTest, TypedEmailIsCheckedAsMailServicesHandAddressesOut)
{
    open();
    edit(emailRow);
    // An underscore is refused in the host name, while the plus sign and the long last part of the
    // address typed further down are accepted.
    retype("ivan@my_host.ru");
    ui::endEditing(host.widget());
    settle();
    click("scoringDone");
    settle();
    host.saveScreen("scoring-form-email-refused");
    EXPECT_EQ(backendCalls("/fill"), 0U);
    EXPECT_TRUE(host.shows("Проверьте адрес электронной почты"));

    edit(emailRow);
    retype("ivan+shop@studio.moscow");
    ui::endEditing(host.widget());
    settle();
    host.saveScreen("scoring-form-email-accepted");
    click("scoringDone");
    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(sentContact()["email"], "ivan+shop@studio.moscow");
}

TEST_F(ScoringTest, LockedValuesAreSentUnchangedThoughTheyBreakTheRules)
{
    auto order = createOrder(phones::autofill);
    // A reference into the order, so the changes below reach the copy or original that open() is
    // given only because they come first.
    auto& contact = order.orderStatusResponse.autofill->contact;
    // Latin letters and a space at the end: in a field that the customer fills, the first is
    // refused and the second trimmed. A locked value has to go out with both.
    contact.fio.lastName = "O'Neil ";
    contact.email = "anna@shop.online";
    open(order);
    host.saveScreen("scoring-form-locked");
    EXPECT_TRUE(field(nameRow)->isDisabled() && field(dateRow)->isDisabled() && field(emailRow)->isDisabled());
    // They are the customer's own data, to be read, not controls greyed out.
    for (const Row row : {nameRow, dateRow, emailRow}) {
        const auto* input = field(row)->view()->findChild<const QWidget*>("SmartFieldsInputTextView");
        ASSERT_NE(input, nullptr);
        EXPECT_GE(strongestContrast(input), 4.5) << "row " << row;
    }
    click("scoringDone");

    // Only the content of the request matters here, so the test waits for it and expects no
    // particular outcome.
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/fill"));
    EXPECT_EQ(sentContact()["fio"].toObject()["lastName"], "O'Neil ");
    EXPECT_EQ(sentContact()["birthDate"], "1990-05-10");
    EXPECT_EQ(sentContact()["email"], "anna@shop.online");
}

TEST_F(ScoringTest, WhatTheAutofillLacksIsLeftToTheCustomer)
{
    auto order = createOrder(phones::autofill);
    order.orderStatusResponse.autofill->contact.birthdate = "unknown";
    order.orderStatusResponse.autofill->contact.email.reset();
    open(order);
    // A birth date that cannot be read leaves the field empty, with no date put in its place, and
    // so open to the customer.
    EXPECT_EQ(field(dateRow)->getValue<QDateTime>(), std::nullopt);

    edit(dateRow);
    host.type("10051990");
    pressNext();
    host.type("anna@example.org");
    click("scoringDone");

    ASSERT_TRUE(resultAs<ScoringSuccess>(results));
    // The name was not touched in this test, so it can only come from the autofill, sent together
    // with what was typed.
    EXPECT_EQ(sentContact()["fio"].toObject()["firstName"], "Анна");
    EXPECT_EQ(sentContact()["birthDate"], "1990-05-10");
    EXPECT_EQ(sentContact()["email"], "anna@example.org");
}

TEST_F(ScoringTest, ScreenIsLockedDuringTheRequestAndFreeAfterANetworkError)
{
    open();
    const auto* spinner = findOnScreen<ParveloSpinner>();
    // The scripts serve the requests in turn: the first is cut off before the backend handles it,
    // the second is held so that the locked screen can be looked at.
    sandbox.script("backend", {.path = "/fill", .drop = test::Drop::beforeHandling});
    sandbox.script("backend", {.path = "/fill", .held = true});
    host.click("scoringDone");
    ASSERT_TRUE(waitForText(L10n::commonErrorCode("SPR3")));
    click(L10n::errorTryAgain());
    // After the error the screen is free again: nothing spins, and it may be swiped away.
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_FALSE(host.topViewController()->isModalInPresentation());

    click("scoringDone");
    // The dropped request is counted as well, so the second attempt makes two.
    ASSERT_TRUE(sandbox.waitForRequests("backend", "/fill", 2));
    EXPECT_TRUE(spinner->isAnimating());
    host.saveScreen("scoring-in-progress");
    // Neither closing nor swiping may end the screen while the request runs. The result has to
    // stay open for the answer released below.
    click(L10n::commonClose());
    swipeAway();
    EXPECT_TRUE(results->empty());

    sandbox.release("backend");
    EXPECT_TRUE(resultAs<ScoringSuccess>(results));
    EXPECT_EQ(backendCalls("/fill"), 2U);
}

TEST_F(ScoringTest, RejectionIsShownBeforeItIsReported)
{
    open(phones::rejected);
    click("scoringDone");
    ASSERT_TRUE(waitForText("Не получится оплатить частями"));
    // The refusal is on the screen, but the outcome is withheld until the customer leaves it by
    // the button.
    EXPECT_TRUE(results->empty());
    click("Вернуться в магазин");
    EXPECT_EQ(resultAs<ScoringOutcome>(results), ScoringOutcome::scoringRejected);
}

TEST_F(ScoringTest, PaidOrderEndsAtOnceWhenThePartnerWantsNoSuccessScreen)
{
    sandbox.setSwitch("configuration", "overrides", QJsonObject{{"isSuccessScreenNeed", false}});
    open();
    // The backend answers the form with an order that is already paid, so the outcome is
    // prematurelyPaid and not a ScoringSuccess.
    sandbox.script("backend", {.path = "/fill", .status = 200, .body = orderAnswer("paid")});
    click("scoringDone");
    EXPECT_EQ(resultAs<ScoringOutcome>(results), ScoringOutcome::prematurelyPaid);
}

TEST_F(ScoringTest, LostSignInIsReportedWithoutASheet)
{
    open();
    const auto session = di()->sessionManager();
    // The reset runs on the queue that the session signs on, and sync() returns only when it is
    // done, so the click below surely meets a session without a sign-in.
    session->signingQueue().sync([&] { session->reset(); });
    click("scoringDone");
    EXPECT_EQ(resultAs<ScoringOutcome>(results), ScoringOutcome::authorizationRevoked);
}

TEST_F(ScoringTest, LayoutLeavesTheKeyboardsShareOfTheInsetAlone)
{
    open();
    auto* scrollView = findOnScreen<ui::ScrollView>();
    // The inset is larger than the consent, so the end of the form can be scrolled clear of it.
    EXPECT_GT(scrollView->contentInset().bottom(), host.find("scoringTerms")->height());

    // Adds 200 at the bottom, as a keyboard would. If the form's own share is 150, the sum is 350,
    // and the layout must leave it at 350 and not set it back to 150.
    const QMargins withKeyboard = scrollView->contentInset() + QMargins(0, 0, 0, 200);
    scrollView->setContentInset(withKeyboard);
    // A slightly wider window is enough to make the screen lay itself out again.
    host.resize(test::phoneSize + QSize(2, 0));
    settle();
    EXPECT_EQ(scrollView->contentInset().bottom(), withKeyboard.bottom());
}

TEST_F(ScoringTest, QuickContractRendersWithoutASpinnerAndClosesBackToTheForm)
{
    open();
    openContract();
    // Looked up only now, when the contract is the top screen; before that the search would find
    // the spinner of the form.
    const auto* spinner = findOnScreen<ParveloSpinner>();
    ASSERT_TRUE(waitUntilContractShows());
    // Moves well past the second after which a slow contract shows its spinner, so one that was
    // only delayed and not called off would appear.
    time.advance(2s);
    EXPECT_EQ(spinner->alpha(), 0);
    EXPECT_TRUE(waitForInkIn([this] { return host.topViewController()->view(); }));
    host.saveScreen("contract");

    click(L10n::commonClose());
    EXPECT_TRUE(host.shows(L10n::customerDataTitle()));
    EXPECT_TRUE(results->empty());
}

TEST_F(ScoringTest, SlowContractShowsASpinnerUntilItHasLoaded)
{
    open();
    // Held before the contract is opened, so the document cannot arrive before the spinner is
    // checked.
    sandbox.script("configuration", {.path = ".pdf", .held = true});
    openContract();
    const auto* spinner = findOnScreen<ParveloSpinner>();
    time.advance(1s);
    EXPECT_TRUE(spinner->isAnimating());

    sandbox.release("configuration");
    ASSERT_TRUE(waitUntilContractShows());
    EXPECT_FALSE(spinner->isAnimating());
}

TEST_F(ScoringTest, ContractHostWithTheWrongKeyGetsNoRequest)
{
    // The pinned key no longer matches the host that the contract's address is pointed at below.
    sandbox.setSwitch("pins", "keys", QJsonObject{{"echo", "otherKey"}});
    sandbox.setSwitch("configuration", "overrides",
                      QJsonObject{{"parveloContractIOS", sandbox.url("echo", "/contract")}});
    open();
    expectContractErrorReturnsToTheFilledForm();
    // No bytes received means that the key is checked before the request goes out, and not once
    // the answer is in.
    EXPECT_EQ(sandbox.traffic("echo").receivedBytes, 0);
}

/// The web library that this process has loaded, beside which the SDK finds the program that reads PDF documents.
QString loadedWebLibrary()
{
    QString found;
    // Calls the function for one loaded library after another until it returns something other
    // than 0, so the 1 ends the search at the first match. The lambda has to become a plain
    // function pointer and can capture nothing, hence the result passed as a void pointer. With no
    // match the path stays empty.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* result) {
            const QString name = QString::fromLocal8Bit(library->dlpi_name);
            if (!QFileInfo(name).fileName().startsWith("libparvelo_web.so"))
                return 0;
            *static_cast<QString*>(result) = name;
            return 1;
        },
        &found);
    return found;
}

// A copy of the web library in a folder of its own has no reading program beside it, as an installation that lost it.
// The test runs itself again over such a copy, and there the contract, which has come, cannot be shown: its screen
// says so, the customer closes it, and the form holds what they typed.
TEST_F(ScoringTest, ContractThatCannotBeShownSaysSoOnItsScreenAndTheFormStays)
{
    const QString library = loadedWebLibrary();
    ASSERT_FALSE(library.isEmpty());
    // Tells the two runs apart. With the program beside the library this is the outer run, which
    // only starts the inner one and judges it. The inner run has loaded the copy, finds no program
    // beside it and goes on below, so the test does not start itself a third time.
    if (QFileInfo::exists(QFileInfo(library).path() + "/ParveloSDK/parvelo-pdf-renderer")) {
        // Removes the folder when this block ends, which is after the inner run has finished.
        const QTemporaryDir folder;
        ASSERT_TRUE(QFile::copy(library, folder.filePath(QFileInfo(library).fileName())));
        QProcess again;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The loader reads this variable as a program starts, so the running process could not be
        // switched to the copy; that takes a new one.
        environment.insert("LD_LIBRARY_PATH", folder.path());
        again.setProcessEnvironment(environment);
        again.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The filter narrows the inner run to this very test.
        again.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        ASSERT_TRUE(again.waitForFinished(120'000));
        const QString output = QString::fromLocal8Bit(again.readAll());
        EXPECT_EQ(again.exitCode(), 0) << output.toStdString();
        // The exit code is not enough: a run whose filter matches no test also ends with 0.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }

    // Listens from before the contract is opened, so the message about the absent program is
    // caught.
    const test::ConsoleMessages console;
    open();
    // Differs from the address that the form opens with, so finding it again at the end proves
    // that the form was kept and not built anew.
    field(emailRow)->setValue(QString("anna@example.com"));
    openContract();
    ASSERT_TRUE(waitFor([this] {
        const auto* message = host.find<ui::Label>("contractCannotBeShown");
        return message && message->isVisible();
    }));
    EXPECT_EQ(host.find<ui::Label>("contractCannotBeShown")->text(), L10n::contractCannotBeShown());
    EXPECT_TRUE(waitForInkIn([this] { return host.find("contractCannotBeShown"); }));
    host.saveScreen("contract-cannot-be-shown");
    // Time for an error sheet or a spinner to appear late; neither belongs beside the message.
    time.advance(2s);
    settle();
    EXPECT_FALSE(host.shows(L10n::errorTitle()));
    EXPECT_FALSE(findOnScreen<ParveloSpinner>()->isVisible());

    click(L10n::commonClose());
    ASSERT_TRUE(waitForText(L10n::customerDataTitle()));
    EXPECT_EQ(field(emailRow)->getValue<QString>(), "anna@example.com");
    EXPECT_TRUE(results->empty());
    EXPECT_TRUE(sandbox.requests("backend", "/fill").empty());
    // Exactly one line: the absent program is reported, and not over and over.
    EXPECT_EQ(console.linesWith("parvelo-pdf-renderer is not installed").size(), 1U)
        << console.lines().join('\n').toStdString();
}

class UnusableContractTest : public ScoringTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnusableContractTest, ShowsTheErrorSheetAndReturnsToTheFilledForm)
{
    // The address has to be in place before the form is opened, as the contract is taken from
    // there.
    sandbox.setSwitch("configuration", "overrides", QJsonObject{{"parveloContractIOS", GetParam()}});
    open();
    expectContractErrorReturnsToTheFilledForm();
}

// One address is well formed but its connection is refused, the other is no web address at all.
// Both have to end in the same error sheet with the form kept.
INSTANTIATE_TEST_SUITE_P(Addresses, UnusableContractTest,
                         testing::Values("https://localhost:1/refused.pdf", "file:///etc/passwd"));

} // namespace

} // namespace parvelo
