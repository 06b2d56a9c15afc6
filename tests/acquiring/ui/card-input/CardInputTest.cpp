/*
 * Types, pastes and scans card details into a hosted cell and checks what the controller reports,
 * how the fields look and where the focus lands. The fixture connects the cell to the controller
 * and clicks the number field, so typing in a test starts there. Focus moves between the fields as
 * they fill up, which lets one typed string run across several of them.
 */
#include "kits/acquiring/ui/card-input/requisites/InputCardRequisitesController.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "platform/ui/drawing/SystemColors.h"
#include "platform/ui/text/Pasteboard.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

// Sixteen digits with a valid checksum; dropping the last one leaves a number that is one key
// short of moving on.
const QString visa = "4111111111111111";

// Keeps the completion instead of calling it, so a test decides when a scan ends and can deliver
// several results through one click.
struct Scanner : ICardRequisitesScanner {
    void scanCard(AcquiringScanerProtocol::ScanCompletion completion) override { finish = std::move(completion); }

    AcquiringScanerProtocol::ScanCompletion finish;
};

class CardInput : public test::TextScreenFixture {
protected:
    CardInput()
    {
        cell->setGeometry(0, 16, test::phoneSize.width(), CardShapedCell::rowHeight);
        input.setup({}, *cell, std::make_unique<ButtonInputAccessoryView>(), scanner);
        settle();
        host.click(&number);
    }

    std::shared_ptr<Scanner> scanner = std::make_shared<Scanner>();
    InputCardRequisitesController input;
    // Must stay above the three references below, since members are initialised in the order of
    // declaration and the references are bound through this pointer.
    InputCardRequisitesTableViewCell* cell = add<InputCardRequisitesTableViewCell>();
    ui::TextField& number = cell->textFieldCardNumber();
    ui::TextField& expDate = cell->textFieldCardExpDate();
    ui::TextField& cvc = cell->textFieldCardCVC();
};

} // namespace

TEST_F(CardInput, LeadsThroughTheFieldsToTheAccessoryButton)
{
    int additions = 0;
    input.onButtonInputAccessoryTouch = [&additions] { ++additions; };

    host.type(visa.chopped(1));
    EXPECT_EQ(number.text(), "4111 1111 1111 111");
    EXPECT_EQ(cell->imageViewPSLogo().image(), asset::visaLogo.image());
    EXPECT_EQ(cell->imageViewPSLogo().width(), 20);
    host.saveScreen("acquiring-card-input-number");

    // The first 1 completes the number and moves the focus, so 1325 lands in the expiry field.
    // There is no month 13, hence the red text and the focus that stays put.
    host.type("11325");
    EXPECT_TRUE(host.shows("*1111"));
    EXPECT_EQ(expDate.textColor(), ui::colors::systemRed());
    EXPECT_TRUE(expDate.isFirstResponder());

    host.press(Qt::Key_A, Qt::ControlModifier);
    // Replaces the selected date: 1230 fills the expiry field and 98 runs on into the CVC.
    host.type("123098");
    EXPECT_EQ(expDate.text(), "12/30");
    settle();
    host.click("Добавить");
    EXPECT_EQ(additions, 0);

    // The 7 completes the CVC as 987 and the 6 has no room left. With two digits the same button
    // did nothing.
    host.type("76");
    host.saveScreen("acquiring-card-input-details");
    host.click("Добавить");
    EXPECT_EQ(additions, 1);
    EXPECT_FALSE(cvc.isFirstResponder());
    EXPECT_EQ(input.inputCardNumber(), visa);
    EXPECT_EQ(input.inputCardExpDate(), "1230");
    EXPECT_EQ(input.inputCardCVC(), "987");
}

TEST_F(CardInput, BackspaceStepsBackFromAnEmptyField)
{
    host.type(visa + "1230");
    // The CVC is still empty here, so the key moves the focus back and must not take a digit from
    // the date.
    host.press(Qt::Key_Backspace);
    settle();
    EXPECT_TRUE(expDate.isFirstResponder());
    EXPECT_EQ(expDate.text(), "12/30");

    // The count is fixed at five, the length of "12/30", but there are just four digits to delete.
    // The fifth press therefore meets an empty field and steps back to the number.
    for (qsizetype left = expDate.text().size(); left > 0; --left) {
        host.press(Qt::Key_Backspace);
    }
    settle();
    EXPECT_TRUE(number.isFirstResponder());
    EXPECT_EQ(number.text(), "4111 1111 1111 1111");
}

TEST_F(CardInput, OnlyAValidNumberThatCannotGrowMovesOnByItself)
{
    host.type("4111111111111112");
    EXPECT_EQ(number.textColor(), ui::colors::systemRed());

    host.press(Qt::Key_A, Qt::ControlModifier);
    // Valid at sixteen digits, yet a number starting with 2200 may run to nineteen, so the focus
    // has to wait for the button.
    host.type("2200000000000004");
    EXPECT_EQ(number.textColor(), ui::colors::label());
    EXPECT_TRUE(number.isFirstResponder());

    settle();
    host.click("Далее");
    EXPECT_TRUE(expDate.isFirstResponder());
    settle();
    host.click(&cell->buttonShowCardNumber());
    EXPECT_TRUE(number.isFirstResponder());
}

TEST_F(CardInput, ALongNumberPastedOverAShorterKindStaysWhole)
{
    // 41 marks the field as a kind that ends at sixteen digits. The pasted number has nineteen and
    // must be measured by its own kind, or its last three digits would be lost.
    host.type("41");
    ui::pasteboard::setString("2200 0000 0000 0000 004");
    host.press(Qt::Key_A, Qt::ControlModifier);
    host.press(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(input.inputCardNumber(), "2200000000000000004");
    EXPECT_TRUE(expDate.isFirstResponder());
}

TEST_F(CardInput, AScanFillsInWhatIsValid)
{
    host.click("Сканировать карту");

    // A wrong checksum leaves the number empty and the focus where it was, although the date is
    // good.
    scanner->finish("4111111111111112", 3, 27);
    EXPECT_EQ(number.text(), "");
    EXPECT_TRUE(number.isFirstResponder());

    // Spaces and the line break are dropped from the number. Year 100 does not fit two digits, so
    // the date is left for the customer to type.
    scanner->finish(" 4111 1111 1111 1111\n", 3, 100);
    EXPECT_EQ(expDate.text(), "");
    EXPECT_TRUE(expDate.isFirstResponder());

    // Month 3 is padded to "03".
    scanner->finish(visa, 3, 27);
    EXPECT_EQ(expDate.text(), "03/27");
    EXPECT_TRUE(cvc.isFirstResponder());
}

TEST_F(CardInput, ANewViewShowsTheValuesThatWouldBePaidWith)
{
    host.type(visa + "12309");
    auto* fresh = add<InputCardRequisitesTableViewCell>();
    input.setup({}, *fresh, nullptr, {});
    // Typed without a click after the switch to the fresh cell; it must add to the 9 already held.
    host.type("8");

    EXPECT_EQ(fresh->textFieldCardNumber().text(), "4111 1111 1111 1111");
    EXPECT_EQ(fresh->labelShortCardNumber().text(), "*1111");
    EXPECT_EQ(fresh->textFieldCardExpDate().text(), "12/30");
    EXPECT_EQ(input.inputCardCVC(), "98");
}

TEST_F(CardInput, TheAccessoryBarShrinksOnAWideScreen)
{
    EXPECT_EQ(number.inputAccessoryView()->height(), 88);

    host.resize({844, 390});
    // The bar's height is read again after typing in the resized window.
    host.type(visa);
    EXPECT_EQ(number.inputAccessoryView()->height(), 45);
}

} // namespace parvelo::acquiring
