/*
 * Drives a card field with simulated keys, clicks and pastes, then checks the text, colours, focus
 * and stored card that result. The fixture starts each field test with one focused field and
 * references to its inputs, so a test can type at once. Input runs from number to date to CVC, and
 * a completed part may hand the focus on, which is how one string of keys fills several inputs.
 * Slides run on a clock the tests advance, so layout is read either at a chosen moment or after
 * the animations are finished. The last test covers a tap recogniser instead of the field.
 */
#include "ParveloSDK/Theme/CardFieldPreset.h"
#include "kits/design/card-field/BRMCardField.h"
#include "kits/design/card-field/CardImages.h"
#include "kits/design/gestures/CancelableTapGestureRecognizer.h"
#include "platform/ui/text/Pasteboard.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace parvelo::design {

namespace {

using namespace std::chrono_literals;

constexpr auto visa = "4111111111111111";
// Sixteen digits that pass the Luhn check (2 doubled is 4, plus 2, plus 4, makes 10) but may still
// be the start of a longer number, unlike the Visa one.
constexpr auto mir = "2200000000000004";
constexpr auto savedVisa = "411111******1234";
const ui::Color warning = ui::Color::rgb(0xF52222);
const ui::Color plain = Qt::black;

// Members are initialised in the order they are declared: the config first, then the field, then
// the references into it. Moving a reference above the field would bind it through an
// uninitialised pointer.
class CardField : public test::TextScreenFixture {
protected:
    CardField()
    {
        field->setGeometry(0, 60, test::phoneSize.width(), 56);
        field->setConfig(config);
        // Counting the calls, rather than setting a flag, lets a test notice an end of input that
        // is reported twice.
        field->delegate.cardFieldDidEndInput = [this] { ++endsOfInput; };
        field->becomeFirstResponder();
        settle();
    }

    // Goes through the real shortcut, so the field filters the text as it would for a user. The
    // text stays on the pasteboard afterwards, and the CVC test relies on that.
    void paste(const QString& text)
    {
        ui::pasteboard::setString(text);
        host.press(Qt::Key_V, Qt::ControlModifier);
    }

    // The position counts characters of the displayed text, spaces included: in "4111 1111 1111
    // 1111" position 12 lies behind the tenth digit, because two spaces come before it.
    void moveCaretTo(int position)
    {
        host.press(Qt::Key_Home);
        for (int step = 0; step < position; ++step) {
            host.press(Qt::Key_Right);
        }
    }

    BRMCardFieldConfig config = CardFieldPreset::parvelo();
    BRMCardField* field = add<BRMCardField>();
    ui::TextField& number = field->cardInputView().numberTextField();
    ui::TextField& date = field->cardInputView().dateTextField();
    ui::TextField& cvc = field->cardInputView().cvcTextField();
    ui::Button& next = field->buttonsView().nextButton();
    int endsOfInput = 0;
};

// Holds every completion back instead of calling it, so a test decides when, and for which
// request, an answer arrives.
struct SlowFlags : IFlagImageProvider {
    void flagImage(const QString&, std::function<void(std::optional<ui::Image>)> completion) override
    {
        requests.push_back(std::move(completion));
    }

    std::vector<std::function<void(std::optional<ui::Image>)>> requests;
};

// Answers before scan() returns, so the scanned card can be checked right after the click on the
// scan button.
struct InstantScanner : ICardScanner {
    void scan(ui::ViewController&, std::function<void(const QString&, const QString&)> completion) override
    {
        completion("4111 1111 1111 1111", "12/30");
    }
};

} // namespace

TEST_F(CardField, LeadsFromTheNumberThroughTheDateToTheEnd)
{
    host.type("411111111111111");
    EXPECT_EQ(number.text(), "4111 1111 1111 111");
    EXPECT_EQ(field->iconsView().paymentImageView().image(), paymentSystemImage(BRMCardType::visa));
    host.saveScreen("card-field-number");

    // The sixteenth digit completes the number and starts the slide. Halfway, at 125 ms, the
    // number is still wider than its collapsed 60; at 250 ms it has arrived.
    host.type("1");
    time.advance(125ms);
    EXPECT_GT(number.width(), 60);
    time.advance(125ms);
    EXPECT_EQ(number.width(), 60);
    EXPECT_EQ(number.text(), "*1111");
    EXPECT_TRUE(date.isFirstResponder());

    host.type("1230");
    EXPECT_EQ(date.text(), "12/30");
    EXPECT_TRUE(cvc.isFirstResponder());
    // Two of three CVC digits must not end the input; the third one ends it and gives up the
    // focus.
    host.type("12");
    EXPECT_EQ(endsOfInput, 0);
    host.saveScreen("card-field-details");

    host.type("3");
    EXPECT_EQ(endsOfInput, 1);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(field->validate());
}

TEST_F(CardField, LosesNoKeyOfSomeoneWhoTypesThroughTheSlide)
{
    // All 23 keys go in without waiting for the slide after the sixteenth. The next four must land
    // in the date and the last three in the CVC.
    host.type(visa + QString("1230987"));

    EXPECT_EQ(field->cardInfo().plainNumber(), visa);
    EXPECT_EQ(field->cardInfo().date, "12/30");
    EXPECT_EQ(field->cardInfo().cvc, "987");
}

TEST_F(CardField, ShiftTabShowsTheWholeNumberAndTabReturns)
{
    host.type(visa);
    test::finishAnimations();

    host.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(number.text(), "4111 1111 1111 1111");
    host.press(Qt::Key_Tab);
    EXPECT_TRUE(date.isFirstResponder());
    test::finishAnimations();

    host.press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Backspace takes one digit and leaves fifteen, so coming back must not leave the whole number
    // selected.
    host.press(Qt::Key_Backspace);
    EXPECT_EQ(field->cardInfo().plainNumber(), "411111111111111");
}

TEST_F(CardField, TabPassesOverInputsThatAreSlidingAway)
{
    host.type(visa);
    test::finishAnimations();
    host.press(Qt::Key_Backtab, Qt::ShiftModifier);
    host.press(Qt::Key_A, Qt::ControlModifier);
    // Typing over the selection leaves the single digit 5, an unfinished number, so the date and
    // CVC have to go. Tab is pressed while they are still on their way out.
    host.type("5");

    host.press(Qt::Key_Tab);
    EXPECT_FALSE(date.isFirstResponder());
    EXPECT_FALSE(cvc.isFirstResponder());
}

TEST_F(CardField, ANextButtonThatIsSlidingAwayTakesNoPress)
{
    host.type("2200000000000");
    test::finishAnimations();
    // The button shows from thirteen digits on, and Backspace brings the number down to twelve.
    // Its place is taken beforehand so that the click lands where the button stood.
    const QPoint place = host.frameOf(&next).center();
    host.press(Qt::Key_Backspace);

    host.clickAt(place);
    EXPECT_TRUE(field->cardInputView().expanded());
}

TEST_F(CardField, WrongValuesTurnRedAndKeepTheFocus)
{
    host.type("4111111111111112");
    EXPECT_EQ(number.textColor(), warning);
    EXPECT_TRUE(number.isFirstResponder());
    EXPECT_FALSE(field->validate());

    // Dropping the wrong digit leaves an unfinished number, which is not marked while it is being
    // edited.
    host.press(Qt::Key_Backspace);
    EXPECT_EQ(number.textColor(), plain);

    // The 1 completes the number and moves the focus, so 0224 goes into the date and reads 02/24.
    host.type("10224");
    EXPECT_EQ(date.textColor(), warning);
    EXPECT_TRUE(date.isFirstResponder());
    EXPECT_FALSE(field->validate());
    host.saveScreen("card-field-invalid");
}

TEST_F(CardField, AnEmptyFieldIsRefusedButMarkedOnlyWhenValidated)
{
    const auto colours = [&] { return std::vector{number.textColor(), date.textColor(), cvc.textColor()}; };
    // The parentheses matter: std::vector(3, plain) makes three equal colours, where braces would
    // ask for a list of the two arguments.
    EXPECT_EQ(colours(), std::vector(3, plain));
    EXPECT_FALSE(field->validate());
    EXPECT_EQ(colours(), std::vector(3, warning));

    // No card type starts with 9, so the red stays even though typing has resumed. A 4 could begin
    // a card and clears it.
    host.type("9");
    EXPECT_EQ(number.textColor(), warning);
    host.press(Qt::Key_Backspace);
    host.type("4");
    EXPECT_EQ(number.textColor(), plain);
}

TEST_F(CardField, APartLeftUnfinishedTurnsRedAsTheFocusLeavesAndAnEmptyOneDoesNot)
{
    field->resignFirstResponder();
    EXPECT_EQ(number.textColor(), plain);

    field->becomeFirstResponder();
    host.type("4111");
    field->resignFirstResponder();
    EXPECT_EQ(number.textColor(), warning);

    field->becomeFirstResponder();
    // Twelve more digits join the 4111 already there, so leaving and returning must keep the text
    // and put the caret at its end.
    host.type("111111111111");
    EXPECT_EQ(number.textColor(), plain);
    host.type("1230");
    ASSERT_TRUE(cvc.isFirstResponder());
    host.type("1");
    field->resignFirstResponder();
    // The inner parentheses keep the macro from splitting the braced lists at their commas.
    EXPECT_EQ((std::vector{number.textColor(), date.textColor(), cvc.textColor()}),
              (std::vector{plain, plain, warning}));
}

TEST_F(CardField, ANumberThatMayGrowWaitsForTheNextButton)
{
    host.type("220000000000");
    EXPECT_FALSE(next.isVisible());
    // The thirteenth digit brings the button although 2200000000000 fails the Luhn check (4 + 2
    // doubled parts give 6), so length and type decide here, not the checksum.
    host.type("0");
    EXPECT_TRUE(next.isVisible());

    // These make sixteen digits with a correct checksum, yet the number stays expanded because a
    // seventeenth may follow. When it does, the grouping changes from fours to eight and the rest.
    host.type("004");
    EXPECT_TRUE(field->cardInputView().expanded());
    host.type("5");
    EXPECT_EQ(number.text(), "22000000 000000045");
    host.saveScreen("card-field-long-number");

    host.press(Qt::Key_Backspace);
    EXPECT_EQ(number.text(), "2200 0000 0000 0004");
    host.click(&next);
    EXPECT_EQ(number.text(), "*0004");
    EXPECT_TRUE(date.isFirstResponder());
}

TEST_F(CardField, ACorrectedNumberGoesOnAsOneTypedStraightThrough)
{
    // Raises one digit by one, with 9 wrapping to 0. The Luhn check catches any single changed
    // digit, so the sixteen-digit Visa stays in the number input and can still be corrected.
    const auto wrongAt = [](QString number, qsizetype digit) {
        number[digit] = QChar(u'0' + (number[digit].digitValue() + 1) % 10);
        return number;
    };
    const struct {
        const char* way;
        std::function<void(const QString&)> enter;
    } corrections[] = {
        {"Backspace over the last digit",
         [&](const QString& card) {
             host.type(wrongAt(card, 15));
             host.press(Qt::Key_Backspace);
             host.type(card.right(1));
         }},
        {"the last digit selected and typed over",
         [&](const QString& card) {
             host.type(wrongAt(card, 15));
             host.press(Qt::Key_Left, Qt::ShiftModifier);
             host.type(card.right(1));
         }},
        {"Backspace over a digit in the middle",
         [&](const QString& card) {
             host.type(wrongAt(card, 9));
             // The changed digit has index 9; with two spaces before it, it sits at position 11,
             // and the caret must be behind it for Backspace to remove it.
             moveCaretTo(12);
             host.press(Qt::Key_Backspace);
             host.type(card.mid(9, 1));
         }},
        {"a paste of the whole number", [&](const QString& card) { paste(card); }},
        {"a paste into the middle",
         [&](const QString& card) {
             host.type(card.left(8) + card.right(4));
             // Eight digits and two spaces put the caret exactly where the four missing digits
             // belong.
             moveCaretTo(10);
             paste(card.mid(8, 4));
         }},
    };
    const auto outcome = [this] {
        test::finishAnimations();
        return std::tuple(number.text(), field->cardInfo().plainNumber(), date.isFirstResponder(), next.isVisible());
    };
    const auto enterAnew = [&](const std::function<void()>& enter) {
        // Emptying the card first keeps one way of entering from affecting the next, as all of
        // them share a single field.
        field->setCard({}, {}, {});
        field->becomeFirstResponder();
        enter();
        return outcome();
    };
    // A number that cannot grow moves on to the date by itself; one that may grow waits for the next button.
    const auto straightVisa = std::tuple(QString("*1111"), QString(visa), true, false);
    const auto straightMir = std::tuple(QString("2200 0000 0000 0004"), QString(mir), false, true);
    for (const auto& [card, straight] :
         {std::pair(QString(visa), straightVisa), std::pair(QString(mir), straightMir)}) {
        // Typing straight through is checked first and stops the test if it fails, since every
        // correction is measured against that result.
        ASSERT_EQ(enterAnew([&] { host.type(card); }), straight) << card.toStdString();
        for (const auto& correction : corrections) {
            SCOPED_TRACE(card.toStdString() + ", " + correction.way);
            EXPECT_EQ(enterAnew([&] { correction.enter(card); }), straight);
        }
    }
}

TEST_F(CardField, TheCaretStaysWhereTheCustomerTypesAsTheNumberRegroups)
{
    // Sixteen digits of a nineteen-digit card with "12" left out after "2200 00": putting them in regroups the number.
    host.type("2200000000000000");
    // Position 7 is behind six digits and one space. The first inserted digit makes seventeen, the
    // space after the fourth digit disappears, and seven digits end at position 7 again.
    moveCaretTo(7);
    host.type("1");
    EXPECT_EQ(number.text(), "22000010 000000000");
    EXPECT_EQ(number.caretPosition(), 7);
    host.type("2");
    EXPECT_EQ(number.text(), "22000012 0000000000");
    // Eight digits now precede the caret, and it goes past the space that follows them, to 9,
    // ready for the next digit.
    EXPECT_EQ(number.caretPosition(), 9);
    host.press(Qt::Key_End);
    host.type("9");
    EXPECT_EQ(number.text(), "22000012 00000000009");
    EXPECT_EQ(number.textColor(), plain);
    EXPECT_TRUE(number.isFirstResponder());
    host.saveScreen("card-field-19-digits");

    // Back to sixteen digits and over again, by deleting and pasting in the middle.
    moveCaretTo(8);
    // Removes 2, 1 and 0 from in front of the space and leaves sixteen digits. Five of them
    // precede the caret, which with the returned space gives position 6.
    for (int key = 0; key < 3; ++key) {
        host.press(Qt::Key_Backspace);
    }
    EXPECT_EQ(number.text(), "2200 0000 0000 0009");
    EXPECT_EQ(number.caretPosition(), 6);
    paste("123");
    EXPECT_EQ(number.text(), "22000123 00000000009");
    EXPECT_EQ(number.caretPosition(), 9);
}

TEST_F(CardField, PayingWithANumberThatMayGrowMovesOnToTheDate)
{
    host.type("6011000990139424");
    ASSERT_TRUE(field->cardInputView().expanded());

    // Validation does more than answer here: it accepts the number as finished, collapses it and
    // moves the focus to the date. It still returns false because the date and CVC are empty.
    EXPECT_FALSE(field->validate());
    EXPECT_EQ(number.text(), "*9424");
    EXPECT_TRUE(date.isFirstResponder());
    EXPECT_EQ(std::vector({number.textColor(), date.textColor(), cvc.textColor()}),
              std::vector({plain, warning, warning}));
}

TEST_F(CardField, TheOwnerMarksOnlyTheNumber)
{
    config.suspiciousTextColor = ui::Color::rgb(0xFF8000);
    field->setConfig(config);
    const auto markedColor = [this](bool isSuspicious) {
        field->markAsSuspicious(isSuspicious);
        return number.textColor();
    };
    EXPECT_EQ(markedColor(true), config.suspiciousTextColor);
    // Taking the mark off does not simply restore black. The empty number turns red, while the
    // saved one below, accepted in its masked form, turns plain.
    EXPECT_EQ(markedColor(false), warning);
    field->setCard(savedVisa, {}, {});
    EXPECT_EQ(markedColor(true), config.suspiciousTextColor);
    EXPECT_EQ(markedColor(false), plain);

    field->markAsInvalid(true);
    EXPECT_EQ(number.textColor(), warning);
    EXPECT_EQ(date.textColor(), plain);
    field->markAsInvalid(false);
    EXPECT_EQ(number.textColor(), plain);
}

TEST_F(CardField, TakesOnlyDigitsAndGivesNoCvcAway)
{
    host.type("4*");
    paste("*");
    // The last character is an Arabic-Indic four, a digit to Unicode but not to the field. Of this
    // paste only the 1 is kept, which gives 41.
    paste("1*٤");
    EXPECT_EQ(field->cardInfo().plainNumber(), "41");

    // Fourteen digits remain once spaces, hyphen and line break are dropped; with 41 they make the
    // full sixteen and lead on to the date.
    paste("11 1111-1111 1111\n");
    paste("12/30");
    paste("***");
    EXPECT_FALSE(field->validate());

    host.type("98");
    host.press(Qt::Key_A, Qt::ControlModifier);
    host.press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(field->cardInfo().cvc, "98");
    // The pasteboard still holds the last pasted text, so copying the selected CVC put nothing
    // there.
    EXPECT_EQ(ui::pasteboard::string(), "***");
}

TEST_F(CardField, ASavedCardNeedsOnlyItsCvcAndIsClearedByATouch)
{
    field->setCard(savedVisa, "12/30", {});
    // With number and date already filled, the keys reach the CVC without a click or Tab.
    host.type("123");
    EXPECT_EQ(number.text(), "*1234");
    EXPECT_TRUE(field->validate());

    test::finishAnimations();
    host.click(&number);
    EXPECT_EQ(number.text() + date.text() + cvc.text(), "");
    EXPECT_FALSE(field->validate());
}

TEST_F(CardField, AMaskedNumberCannotBeEditedIntoAnother)
{
    field->setCard("*1234", {}, {});
    // The key replaces the whole masked number. Appending would have mixed hidden digits with new
    // ones.
    host.type("5");

    EXPECT_EQ(field->cardInfo().plainNumber(), "5");
}

TEST_F(CardField, SecureModeKeepsTheSavedNumber)
{
    config.secureModeEnabled = true;
    field->setConfig(config);
    field->setCard(savedVisa, "12/30", {});
    test::finishAnimations();

    field->becomeFirstResponder();
    // In secure mode this key has to be dropped; in the ordinary mode it would replace the saved
    // number.
    host.type("7");
    host.press(Qt::Key_Tab);
    host.type("123");

    EXPECT_EQ(field->cardInfo().plainNumber(), savedVisa);
    EXPECT_TRUE(field->validate());
}

TEST_F(CardField, TheConfigurationDecidesWhereInputEnds)
{
    const auto typeAnew = [this](const QString& keys) {
        field->setConfig(config);
        field->setCard({}, {}, {});
        field->becomeFirstResponder();
        // Reset after the set-up calls, so that the count covers the typed keys alone.
        endsOfInput = 0;
        host.type(keys);
        // Focus is examined before validate(), which can itself move the focus.
        return endsOfInput == 1 && !field->isFirstResponder() && field->validate();
    };
    // The changes add up from case to case: a four-character mask takes the CVC 9876, then input
    // ends after the date, and finally after the number.
    config.cvcPlaceholderMask = "____";
    EXPECT_TRUE(typeAnew(visa + QString("12309876")));
    config.needCVC = false;
    EXPECT_TRUE(typeAnew(visa + QString("1230")));
    config.extendedModeEnabled = false;
    EXPECT_TRUE(typeAnew(visa));
}

TEST_F(CardField, ADisabledFieldIsGreyAndTakesNoInput)
{
    field->setDisabled(true);
    host.click(&number);
    host.type("4");

    EXPECT_EQ(field->backgroundColor(), config.disabledBackgroundColor);
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_EQ(number.text(), "");
}

TEST_F(CardField, TheDoneButtonEndsEditing)
{
    config.showDoneButton = true;
    field->setConfig(config);
    test::finishAnimations();

    host.click("Готово");
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(CardField, TheIconsMakeRoomOnlyForTheFlagOfThePresentNumber)
{
    const auto flags = std::make_shared<SlowFlags>();
    const auto widthAfterAnswering = [&](std::size_t request) {
        // Each typed digit makes its own request: 0 belongs to "4" and 1 to "41". The late answer
        // for "4" leaves the width at 48, and the current one adds 32 for the flag. Using at()
        // makes a missing request throw instead of reading past the end.
        flags->requests.at(request)(cardImage("next"));
        test::finishAnimations();
        return field->iconsView().width();
    };
    field->flagImageProvider = flags;
    EXPECT_EQ(field->iconsView().width(), 8);

    host.type("41");
    EXPECT_EQ(widthAfterAnswering(0), 48);
    EXPECT_EQ(widthAfterAnswering(1), 80);
}

TEST_F(CardField, AScannerFillsTheNumberAndTheDate)
{
    EXPECT_FALSE(field->buttonsView().scanButton().isVisible());
    field->setScanner(std::make_shared<InstantScanner>(), host.topViewController());
    host.saveScreen("card-field-empty");

    host.click(&field->buttonsView().scanButton());
    EXPECT_EQ(field->cardInfo().plainNumber(), visa);
    EXPECT_TRUE(cvc.isFirstResponder());
}

TEST_F(CardField, SuggestsAValidNumberFromThePasteboardWhenAskedTo)
{
    const auto isSuggested = [this](const QString& text) {
        ui::pasteboard::setString(text);
        // The suggestion is looked for after a touch on the number, so the pasteboard has to be
        // filled before the click.
        host.click(&number);
        settle();
        return host.findText("Вставить " + text) != nullptr;
    };
    EXPECT_FALSE(isSuggested("4111 1111 1111 1111"));
    config.preferredShouldSuggestPasteNumber = true;
    field->setConfig(config);
    EXPECT_FALSE(isSuggested("4111 1111 1111 1112"));
    // Stops the test if the suggestion is absent, because the click below needs it.
    ASSERT_TRUE(isSuggested("4111 1111 1111 1111"));
    host.saveScreen("card-field-paste");

    host.click("Вставить 4111 1111 1111 1111");
    EXPECT_EQ(field->cardInfo().plainNumber(), visa);
    EXPECT_EQ(host.findText("Вставить 4111 1111 1111 1111"), nullptr);
}

using CancelableTap = test::TextScreenFixture;

TEST_F(CancelableTap, OnlyVerticalTravelCancelsIt)
{
    auto state = ui::GestureState::possible;
    new CancelableTapGestureRecognizer(page, [&state](ui::GestureRecognizer& tap) { state = tap.state(); });

    // Eighty points sideways and ten down still count as a tap, while eleven upwards cancel it:
    // the limit lies between 10 and 11 and applies to vertical travel.
    host.drag({100, 200}, {80, 10});
    EXPECT_EQ(state, ui::GestureState::ended);
    host.drag({100, 200}, {0, -11});
    EXPECT_EQ(state, ui::GestureState::cancelled);
}

} // namespace parvelo::design
