/*
 * Tests the text fields themselves: how typed, pasted or assigned text is formatted, which value
 * it yields, and how title, line, hint and clear button follow the state. Text and value are
 * compared side by side, because a field can show text that yields no value, such as a half-typed
 * number or an impossible date. Tests that need focus or layout first show the field in a form.
 * Those about validation rules can set a value on the bare module and read its hint.
 */
#include "kits/smart-fields/form/text/TextSmartFieldModuleBase.h"
#include "platform/ui/text/Pasteboard.h"
#include "tests/smart-fields/form/FormFixture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <functional>

namespace parvelo::fields {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The fully formatted number, which is both the text shown and the value returned.
const QString wholeNumber = "+7 (912) 345-67-89";
const QString clearButton = "SmartFieldsClearButton";

class PhoneFieldTest : public FormFixture {
protected:
    PhoneFieldTest() { show({phone}); }

    std::shared_ptr<TextFieldModule> phone = textFields->makePhoneField("Номер телефона");
};

TEST_F(PhoneFieldTest, ShowsThePrefixOnlyWhileEditedAndFormatsTheDigits)
{
    click(phone->view());
    // The prefix comes from the field and not from the user, so it is shown without reporting a
    // change.
    EXPECT_EQ(textOf(phone), "+7 ");
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(coverCount(), 0);

    host.press(Qt::Key_Return);
    // Leaving with nothing but the prefix removes it again, so the field is empty and has no
    // value.
    EXPECT_EQ(textOf(phone), "");
    EXPECT_EQ(phone->getValue<QString>(), std::nullopt);

    click(phone->view());
    host.type("9123456789");
    EXPECT_EQ(textOf(phone), wholeNumber);
    EXPECT_EQ(phone->getValue<QString>(), wholeNumber);
    EXPECT_TRUE(screen->form->validate());
    host.saveScreen("smart-form-phone");
}

TEST_F(PhoneFieldTest, PartialNumberSurvivesLeavingAndReturning)
{
    click(phone->view());
    // Nine digits, one short of a whole number; the text is kept when the field is left.
    host.type("912345678");
    host.press(Qt::Key_Return);
    std::ignore = takeEvents();

    click(phone->view());
    // The events were emptied just before, so coming back reports the kept text exactly once. One
    // more digit then completes the value.
    EXPECT_THAT(takeEvents(), ElementsAre("text +7 (912) 345-67-8"));
    host.type("9");
    EXPECT_EQ(phone->getValue<QString>(), wholeNumber);
}

TEST_F(PhoneFieldTest, ClearedNumberIsNotValidAnyMore)
{
    phone->setValue(QString("+79123456789"));
    EXPECT_EQ(textOf(phone), wholeNumber);
    click(phone->view());
    host.click(clearButton);

    EXPECT_EQ(textOf(phone), "+7 ");
    EXPECT_EQ(phone->getValue<QString>(), std::nullopt);
    // The prefix alone is no number. Validation fails, ends the editing and colours the title red;
    // with the text empty again, the title rests at 27.
    EXPECT_FALSE(screen->form->validate());
    EXPECT_FALSE(phone->isActive());
    EXPECT_EQ(phone->view()->state(), TextSmartFieldViewState::error);
    EXPECT_EQ(phone->view()->titleView().look().color, ui::Color::rgb(0xF52222));
    EXPECT_EQ(phone->view()->titleView().look().top, 27);
}

TEST_F(PhoneFieldTest, TextAndValueAgreeHoweverTheNumberComesIn)
{
    // Begins with 8 instead of +7, so the three ways of inserting must also convert the first
    // digit to arrive at the same formatted number.
    const QString number = "89123456789";
    ui::TextView& input = phone->view()->textView();
    const auto paste = [&] {
        ui::pasteboard::setString(number);
        host.press(Qt::Key_V, Qt::ControlModifier);
    };
    // Sends text as an input method does, in one piece and without key presses.
    const auto commit = [&] {
        QInputMethodEvent event;
        event.setCommitString(number);
        QCoreApplication::sendEvent(&input, &event);
    };
    const auto drop = [&] {
        QMimeData data;
        data.setText(number);
        // A drop is preceded by a drag entering the view, so both events are sent in that order.
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&input, &enter);
        QDropEvent event({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&input, &event);
    };
    click(phone->view());
    for (const auto& insert : std::vector<std::function<void()>>{commit, drop, paste}) {
        // Puts another full number in place before each round. Otherwise the second and third
        // round would find the right number already there and pass without inserting anything.
        phone->setValue(QString("+79000000000"));
        insert();
        EXPECT_EQ(textOf(phone), wholeNumber);
        EXPECT_EQ(phone->getValue<QString>(), wholeNumber);
    }
}

class TextFieldTest : public FormFixture {
protected:
    static QString hintOf(const std::shared_ptr<TextFieldModule>& field)
    {
        return dynamic_cast<HintTextView&>(*field->hintView()->contentView()).text();
    }
};

TEST_F(TextFieldTest, PhoneRulesReportTheLengthBeforeTheOperator)
{
    const auto phone = textFields->makePhoneField("Телефон", "Пришлём код");
    // The first number is a digit short and also has a wrong operator code; the length is what
    // gets reported. The second is complete and starts with 7, the third with 3, which brings back
    // the ordinary hint.
    for (const auto& [number, hint] : std::vector<std::pair<QString, QString>>{
             {"+7712345678", "Введите номер телефона полностью"},
             {"+77123456789", "Код оператора должен начинаться с 3, 4, 8 или 9"},
             {"+73123456789", "Пришлём код"},
         }) {
        phone->setValue(number);
        // The ordinary hint stands for a valid number, so the expected result follows from the
        // expected text.
        EXPECT_EQ(phone->validate(), hint == "Пришлём код") << number.toStdString();
        EXPECT_EQ(hintOf(phone), hint);
    }
}

TEST_F(TextFieldTest, EmailPatternTakesTheAddressesCustomersHave)
{
    const auto email = makeEmail();
    // Builds an address of 64 + 1 + 63 + 1 + 63 + 1 + n + 3 = 196 + n characters from a last label
    // of length n. The parts before it already have the greatest accepted lengths.
    const auto address = [](qsizetype lastLabel) {
        return QString(64, u'a') + "@" + QString(63, u'b') + "." + QString(63, u'c') + "." + QString(lastLabel, u'd')
               + ".ru";
    };
    const QString longest = address(58);
    // Confirms 196 + 58 = 254, so the list below really tests that length as accepted and 255,
    // from a label of 59, as rejected.
    ASSERT_EQ(longest.size(), 254);
    // The list is evaluated before the loop variable comes into scope, so address(59) in it still
    // calls the lambda, while address in the body is the tested string.
    for (const auto& [address, isValid] : std::vector<std::pair<QString, bool>>{
             {"ivan.p-1@mail.example.org", true},
             {"ivan+shop@gmail.com", true},
             {"ivan@mail.online", true},
             {"anna@studio.moscow", true},
             {"ivan@x.ru", true},
             {"ivan@x1.y.ru", true},
             {"ivan@shop.xn--p1ai", true},
             {"anna@xn--80aswg.xn--80asehdb", true},
             {"IVAN@SHOP.XN--P1AI", true},
             {"Иван_Петров@Mail.RU", true},
             {longest, true},
             {address(59), false},
             {QString(65, u'a') + "@mail.ru", false},
             {"ivan@" + QString(64, u'b') + ".ru", false},
             // The ASCII letters between "Z" and "a" are no part of a host name.
             {"иван@my_host.ru", false},
             {"ivan@mail[1].ru", false},
             {"ivan@ma\\il.ru", false},
             {"ivan@ma^il.ru", false},
             {"ivan@ma`il.ru", false},
             {"ivan@mail.r_u", false},
             {"ivan@@mail.ru", false},
             {"ivan@shop@mail.ru", false},
             {"ivan@mail..ru", false},
             {"ivan@.mail.ru", false},
             {"ivan@mail.ru.", false},
             {".ivan@mail.ru", false},
             {"ivan..p@mail.ru", false},
             {"ivan.@mail.ru", false},
             {"@mail.ru", false},
             {"ivan@", false},
             {"ivan@localhost", false},
             {"ivan@-mail.ru", false},
             {"ivan@mail-.ru", false},
             {"ivan@mail.r", false},
             {"ivan@mail.123", false},
             {"ivan@shop.xn--", false},
             {"ivan @mail.ru", false},
             {"ivan@mail.ru\n", false},
             {"", false},
         }) {
        email->setValue(address);
        EXPECT_EQ(email->validate(), isValid) << address.toStdString();
    }
}

TEST_F(TextFieldTest, PasteInTheMiddleLeavesTheCaretAfterItAndReturnInsertsNothing)
{
    const auto email = makeEmail();
    show({email});
    email->setValue(QString("iv@mail.ru"));
    click(email->view());
    std::ignore = takeEvents();

    email->view()->textView().setCaretPosition(2);
    ui::pasteboard::setString("anov");
    host.press(Qt::Key_V, Qt::ControlModifier);
    // The caret stood after "iv", at 2, and four characters were inserted, so it ends at 6 and not
    // at the end of the text.
    EXPECT_EQ(email->view()->textView().caretPosition(), 6);
    host.press(Qt::Key_Return);

    // The paste reports one change of text, not four. Return then ends the editing and finishes
    // the form without adding a line break to the address.
    EXPECT_THAT(takeEvents(), ElementsAre("text ivanov@mail.ru", "value", "inactive", "finish"));
    EXPECT_EQ(email->getValue<QString>(), "ivanov@mail.ru");
    EXPECT_FALSE(email->isActive());
}

TEST_F(TextFieldTest, FocusRaisesTheTitleAndThickensTheLine)
{
    const auto email = makeEmail();
    show({email});
    const SFTextInputView& view = *email->view();
    EXPECT_EQ(view.height(), view.textView().height() + 27);
    // At rest, an empty field's title lies at 27 in the place of the text; with the focus it moves
    // up to 10 and shrinks from 17 to 13.
    EXPECT_EQ(view.titleView().pos(), QPoint(2, 27));
    EXPECT_EQ(view.titleView().look().fontSize, 17);
    EXPECT_EQ(view.lineView().look().thickness, 0.5);

    click(email->view());
    EXPECT_EQ(view.titleView().pos(), QPoint(2, 10));
    EXPECT_EQ(view.titleView().look().fontSize, 13);
    EXPECT_EQ(view.lineView().look().thickness, 2);
    // The focus alone does not bring the clear button; it needs some text as well, and it goes
    // once the field is left.
    EXPECT_EQ(host.find(clearButton), nullptr);

    host.type("a");
    EXPECT_NE(host.find(clearButton), nullptr);
    host.press(Qt::Key_Return);
    settle();
    EXPECT_EQ(host.find(clearButton), nullptr);
    // Leaving makes the line thin again, but the title stays up because the text now takes its
    // place.
    EXPECT_EQ(view.titleView().y(), 10);
    EXPECT_EQ(view.lineView().look().thickness, 0.5);
}

TEST_F(TextFieldTest, ClearButtonTakesAPressBeyondTheFieldsEdge)
{
    const auto email = makeEmail();
    show({email, makeDate()});
    click(email->view());
    host.type("iv");
    const QRect button = host.frameOf(host.find(clearButton));

    // Presses 10 pixels to the right of the button's own frame. The press still has to clear the
    // text, and the field has to keep the focus.
    host.clickAt({button.right() + 10, button.center().y()});
    settle();
    EXPECT_EQ(textOf(email), "");
    EXPECT_TRUE(email->isActive());
}

TEST_F(TextFieldTest, LongTextMakesTheRowTaller)
{
    const auto email = makeEmail();
    const auto date = makeDate();
    show({email, date});
    const int oneLine = email->view()->height();

    // Too long for one line, so the row grows and the row below has to move down by the same
    // amount.
    email->setValue(QString(70, 'w'));
    settle();
    EXPECT_GT(email->view()->height(), oneLine);
    EXPECT_EQ(date->view()->y(), email->view()->height());
}

TEST_F(TextFieldTest, FadingTitleLeavesTheErrorToTheTextAndTheSymbolFollowsIt)
{
    // Accepts whole numbers from 1 to 9, so the 100 typed below fails and the 5 set later passes.
    const auto validator = GlobalValidatorsFactory::shared()->makeValidator(TextValidationType::intRange(1, 9));
    const auto amount = TextSmartFieldModuleBase<QString>::make({.validationContext = {.validator = validator}},
                                                                {.baseConfiguration = {.title = "Сумма"},
                                                                 .symbol = "₽",
                                                                 .titleDisappearStyle = TitleDisappearStyle::fadeOut});
    show({amount});
    EXPECT_EQ(host.findText("₽"), nullptr);

    click(amount->view());
    host.type("100");
    EXPECT_FALSE(amount->validate());
    settle();
    const ui::TextView& input = amount->view()->textView();
    // The title has faded out and cannot show the error, so the text itself turns red.
    EXPECT_EQ(amount->view()->titleView().alpha(), 0);
    EXPECT_EQ(input.textColor(), ui::Color::rgb(0xF52222));
    ASSERT_NE(host.findText("₽"), nullptr);
    // The symbol starts right where the text ends, at the input's left edge plus the width the
    // text needs.
    EXPECT_EQ(host.findText("₽")->x(), input.x() + input.sizeHint().width());

    amount->setValue(QString("5"));
    EXPECT_EQ(amount->view()->state(), TextSmartFieldViewState::normal);
    EXPECT_EQ(input.textColor(), amount->view()->style().textView.textColor);
}

TEST_F(TextFieldTest, DateThatDoesNotExistGivesNoValueAndSaysSo)
{
    const auto date = makeDate();
    show({date, makeEmail()});
    click(date->view());
    // 2023 is not a leap year. The text stays as typed and formatted, but it yields no value and a
    // message says why.
    host.type("29022023");
    EXPECT_EQ(textOf(date), "29.02.2023");
    EXPECT_EQ(date->getValue<QDateTime>(), std::nullopt);
    EXPECT_EQ(hintOf(date), "В этом месяце нет такого дня");
    settle();
    EXPECT_EQ(host.frameOf(date->hintView()).top(), host.frameOf(date->view()).bottom() + 1);
    EXPECT_GT(date->hintView()->height(), 32);
    host.saveScreen("smart-form-date-message");

    // Clearing keeps the focus, so a correct date can be typed straight away and the message
    // disappears.
    host.click(clearButton);
    host.type("12051990");
    EXPECT_EQ(hintOf(date), "");
    EXPECT_EQ(date->getValue<QDateTime>(), QDateTime({1990, 5, 12}, {0, 0}, Qt::UTC));
    EXPECT_TRUE(date->validate());

    // Two days after the present of the test's clock, so this fails as a date in the future.
    date->setValue(time.now().addDays(2));
    EXPECT_FALSE(date->validate());
}

TEST_F(TextFieldTest, ValueOfAnotherTypeIsIgnoredAndNoValueClears)
{
    const auto email = makeEmail();
    email->setValue(QString("a@mail.ru"));
    // A number is no text, so the call leaves the address alone; asking the field for a double
    // gives nothing either.
    email->setValue(1.5);
    EXPECT_EQ(email->getValue<QString>(), "a@mail.ru");
    EXPECT_EQ(email->getValue<double>(), std::nullopt);

    // An empty optional of the right type is different from a value of another type: it clears the
    // field.
    email->setValue(std::optional<QString>());
    EXPECT_EQ(textOf(email), "");
    EXPECT_EQ(email->getValue<QString>(), std::nullopt);
}

TEST_F(TextFieldTest, EditThatTheFormatterAllowsIsAppliedOnceAndCapitalised)
{
    struct Permissive : ITextInputFormatter {
        // Answers true without touching the text, which leaves the edit to the view. If it were
        // applied twice, the characters would show up doubled.
        bool textInput(ui::TextView&, ui::TextRange, const QString&) override { return true; }
    };
    const auto field = TextSmartFieldModuleBase<QString>::make(
        {.formatter = FormatterContext::textInputNumberFormatter(std::make_shared<Permissive>())}, {});
    show({field});
    click(field->view());
    host.type("ßa b");

    // "ß" becomes two letters in upper case, of which the second is lowered again, so four typed
    // characters give five. The "b" after the space stays small, as only the start of the text is
    // capitalised.
    EXPECT_EQ(textOf(field), "Ssa b");
    EXPECT_EQ(field->getValue<QString>(), "Ssa b");
}

TEST_F(TextFieldTest, HintAskedForAgainDuringItsFadeOutStays)
{
    const auto date = makeDate();
    show({date});
    click(date->view());
    date->deactivate();
    // The hint is still fading when the field is clicked again. The end of the old fade must not
    // remove a hint that is wanted once more.
    time.advance(50ms);
    click(date->view());
    EXPECT_TRUE(date->hintView()->isVisible());
    EXPECT_EQ(date->hintView()->alpha(), 1);

    date->deactivate();
    settle();
    // Without a second click the fade runs to its end and the hint leaves the view tree.
    EXPECT_EQ(date->hintView()->parentWidget(), nullptr);
}

} // namespace

} // namespace parvelo::fields
