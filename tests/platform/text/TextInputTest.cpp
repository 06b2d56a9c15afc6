/*
 * Drives a text field, and in places a text view, through typing, shortcuts, input methods, drops,
 * menus and accessibility. The fixture makes the field first responder, records each proposed
 * change as a string and counts the changes that took effect. Most checks compare the list of
 * proposals with the resulting text, so they cover both what the delegate was asked and what came
 * of it. Clearing allowsEdits turns the delegate into a veto.
 */
#include "platform/core/Callback.h"
#include "platform/ui/text/Pasteboard.h"
#include "platform/ui/text/TextField.h"
#include "platform/ui/text/TextView.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace parvelo::ui {
namespace {

class TextInputTest : public test::TextScreenFixture {
protected:
    TextInputTest()
    {
        field->delegate.shouldChange = [this](TextRange range, const QString& replacement) {
            // Written as location+length:replacement, so "2+1:" removes one unit at 2 and "3+0:x"
            // inserts x at 3. The entry is made before the answer, which is why vetoed edits are
            // listed too.
            proposals << u"%1+%2:%3"_s.arg(range.location).arg(range.length).arg(replacement);
            return allowsEdits;
        };
        field->delegate.didChange = [this] { ++changeCount; };
        field->becomeFirstResponder();
    }

    // Stands in for an input method: the preedit is the unfinished composition and the commit is
    // the final text. It goes straight to the field, whether or not that has the focus.
    void compose(const QString& preedit, const QString& commit)
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(field, &event);
    }

    void drop(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        // The last column of the field lies behind any short text, so the drop lands at its end.
        const QPoint point(field->width() - 1, 5);
        // The enter event comes before the drop, as in a real drag, giving the field the chance to
        // accept the data.
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent event(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }

    TextField* field = add<TextField>();
    QStringList proposals;
    int changeCount = 0;
    bool allowsEdits = true;
};

// The veto is set after three letters were typed, so the text must stay as it is and the change
// count must stay at 3. The pasted line break is already a space in the proposal, and undo has to
// ask as well, offering to remove the last letter as "2+1:".
TEST_F(TextInputTest, EveryWayOfEditingCanBeVetoed)
{
    host.type(u"абв"_s);
    proposals.clear();
    allowsEdits = false;
    pasteboard::setString(u"x\ny"_s);

    host.type(u"г"_s);
    host.press(Qt::Key_Backspace);
    host.press(Qt::Key_V, Qt::ControlModifier);
    host.press(Qt::Key_Z, Qt::ControlModifier);
    compose({}, u"слово"_s);
    drop(u"груз"_s);
    host.press(Qt::Key_Home);
    host.press(Qt::Key_Delete);
    host.press(Qt::Key_A, Qt::ControlModifier);
    host.press(Qt::Key_X, Qt::ControlModifier);

    EXPECT_THAT(proposals, ElementsAre("3+0:г", "2+1:", "3+0:x y", "2+1:", "3+0:слово", "3+0:груз", "0+1:", "0+3:"));
    EXPECT_EQ(field->text(), u"абв"_s);
    EXPECT_EQ(changeCount, 3);
}

TEST_F(TextInputTest, EditsAtTheCaretByWholeCharacters)
{
    // The emoji takes two UTF-16 units, so the text has length 4 and Left puts the caret at 3.
    // Backspace must remove both units, "1+2:", since half a pair is not a character. Setting the
    // text from code is not proposed to the delegate.
    field->setText(u"a😀b"_s);
    host.press(Qt::Key_Left);
    host.press(Qt::Key_Backspace);
    host.type(u"-"_s);
    host.press(Qt::Key_End, Qt::ShiftModifier);
    host.type(u"c"_s);

    EXPECT_THAT(proposals, ElementsAre("1+2:", "1+0:-", "2+1:c"));
    EXPECT_EQ(field->text(), "a-c");
}

TEST_F(TextInputTest, UndoStopsAtATextSetByTheProgram)
{
    host.type(u"old"_s);
    field->setText(u"new"_s);
    host.type(u"12"_s);
    // Two steps take back the typed digits. The other two find nothing to undo, as setText() cut
    // off the history that led back to "old".
    for (int step = 0; step < 4; ++step) {
        host.press(Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_EQ(field->text(), "new");

    // Redo brings back a single typed character, not both.
    host.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "new1");
}

TEST_F(TextInputTest, CompositionIsNotTextUntilCommitted)
{
    compose(u"ив"_s, {});
    // The preedit is neither in text() nor proposed to the delegate; the commit is proposed once,
    // as a whole.
    EXPECT_EQ(field->text(), "");
    compose({}, u"Иван"_s);
    EXPECT_THAT(proposals, ElementsAre("0+0:Иван"));
}

TEST_F(TextInputTest, NumberPadTakesAsciiDigitsOnly)
{
    field->setKeyboardType(KeyboardType::numberPad);
    // The Arabic and the full-width digit count as digits in Unicode, so a general digit test
    // would let them through. The second one arrives by composition, which has to be filtered like
    // typing.
    host.type(u"4*a ٣2"_s);
    compose({}, u"５"_s);
    EXPECT_EQ(field->text(), "42");
}

TEST_F(TextInputTest, SecureTextCannotBeReadOrCopiedOut)
{
    pasteboard::setString(u"before"_s);
    field->setSecureTextEntry(true);
    host.type(u"123"_s);
    host.press(Qt::Key_A, Qt::ControlModifier);
    host.press(Qt::Key_C, Qt::ControlModifier);
    host.press(Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(pasteboard::string(), "before");
    EXPECT_EQ(field->inputMethodQuery(Qt::ImSurroundingText).toString(), u"•••"_s);
    // The picture of 123 fully selected must equal that of 888 fully selected, or the drawing
    // would give away something about the digits. The selection is made again because the text was
    // replaced in between.
    const QImage shown = field->grab().toImage();
    field->setText(u"888"_s);
    field->performAction(EditAction::selectAll);
    EXPECT_EQ(field->grab().toImage(), shown);
}

TEST_F(TextInputTest, AReaderReadsWhatShowsAndMovesTheCaretAndTheSelection)
{
    host.type(u"Иван"_s);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4);
    // An end of -1 means the end of the text. Otherwise the end is exclusive, so 1 to 3 yields the
    // characters at 1 and 2.
    EXPECT_EQ(text->text(0, -1), u"Иван"_s);
    EXPECT_EQ(text->text(1, 3), u"ва"_s);
    EXPECT_EQ(text->cursorPosition(), 4);
    EXPECT_EQ(text->selectionCount(), 0);

    text->setSelection(0, 1, 3);
    EXPECT_EQ(field->selectedRange(), TextRange::between(1, 3));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    text->setCursorPosition(2);
    EXPECT_EQ(field->caretPosition(), 2);
    // Going from an offset to its rectangle and back must return the same offset, including at the
    // first character.
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(3).center()), 3);
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(0).center()), 0);

    field->setSecureTextEntry(true);
    // In secure mode a reader gets one bullet for each character, and the interface obtained
    // earlier must reflect the switch.
    EXPECT_EQ(text->text(0, -1), u"••••"_s);
}

TEST_F(TextInputTest, BackspaceInAnEmptyFieldReachesTheSubclass)
{
    struct SteppingField : TextField {
        // Counts calls without deleting anything. The field is empty, so the call must come
        // through even though there is nothing to remove.
        void deleteBackward() override { ++backspaceCount; }
        int backspaceCount = 0;
    };
    auto* stepping = add<SteppingField>();
    host.click(stepping);
    host.press(Qt::Key_Backspace);
    EXPECT_EQ(stepping->backspaceCount, 1);
}

TEST_F(TextInputTest, ReturnIsReportedByAFieldAndOfferedAsTextByAView)
{
    int returnCount = 0;
    field->delegate.didPressReturn = [&] { ++returnCount; };
    host.press(Qt::Key_Return);
    // The last argument marks the event as an automatic repeat, which must not report Return a
    // second time.
    QKeyEvent heldDown(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QCoreApplication::sendEvent(field, &heldDown);
    EXPECT_EQ(returnCount, 1);
    EXPECT_TRUE(proposals.isEmpty());

    auto* view = add<TextView>();
    // Measured while the view is empty, so that the line break typed below can be seen to add
    // exactly one line height.
    const int oneLine = view->heightForWidth(300);
    host.click(view);
    host.press(Qt::Key_Return);
    EXPECT_EQ(view->text(), "\n");
    EXPECT_EQ(view->heightForWidth(300), oneLine + lineHeight(view->font()));
}

TEST_F(TextInputTest, AHeldReturnBreaksLinesInAViewButRepeatsNoCommandThatTookItsPlace)
{
    auto* view = add<TextView>();
    // Sends one press, three repeats and a release. The events go to the window instead of a
    // widget, so each reaches whichever input has the editing at that moment, and the callback can
    // move it between the press and the repeats.
    const auto holdReturn = [this](const std::function<void()>& whileHeld = {}) {
        QWindow* window = host.widget()->windowHandle();
        QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", false);
        settle();
        callIfSet(whileHeld);
        for (int repeat = 0; repeat < 3; ++repeat)
            QTest::simulateEvent(window, true, Qt::Key_Return, {}, "\r", true);
        QTest::simulateEvent(window, false, Qt::Key_Return, {}, "\r", false);
        settle();
    };
    host.click(view);
    holdReturn();
    // One break comes from the press and three from the repeats.
    EXPECT_EQ(view->text(), "\n\n\n\n");

    // The key went down in another input, which handed the editing on.
    view->setText({});
    field->becomeFirstResponder();
    // The press went to the field, so the view sees nothing but repeats and must not turn them
    // into line breaks.
    holdReturn([this, view] { view->becomeFirstResponder(); });
    EXPECT_EQ(view->text(), "");

    // As a form's field does, which moves on to the next field instead.
    int commands = 0;
    // Refuses the line break and counts how often it is offered. After the refused press, the
    // three repeats must not offer it again, so the count stays at 1.
    view->delegate.shouldChange = [&](TextRange, const QString& replacement) {
        commands += replacement == "\n" ? 1 : 0;
        return replacement != "\n";
    };
    holdReturn();
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(view->text(), "");
}

TEST_F(TextInputTest, ClickPlacesTheCaretAndALongTextKeepsItInSight)
{
    field->setText(u"1234567890"_s);
    // The caret rectangle is relative to the field, so the field's position in the host is added
    // before clicking.
    host.clickAt(host.frameOf(field).topLeft() + field->caretRect(4).center());
    EXPECT_EQ(field->caretPosition(), 4);

    field->setText(QString(200, u'8'));
    // Offset 200 is the end of a text far wider than the field, so it can be in sight only if the
    // content has scrolled. Home then has to scroll it back.
    EXPECT_TRUE(field->rect().contains(field->caretRect(200).center()));
    host.press(Qt::Key_Home);
    EXPECT_TRUE(field->rect().contains(field->caretRect(0)));
}

TEST_F(TextInputTest, TheEditMenuPastesWithoutEndingTheEditing)
{
    pasteboard::setString(u"42"_s);
    QContextMenuEvent request(QContextMenuEvent::Mouse, {}, field->mapToGlobal(QPoint()));
    QApplication::sendEvent(field, &request);
    auto* menu = field->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    // The action is picked by position, so this test depends on paste being the third entry of the
    // menu.
    menu->actions().at(2)->trigger();
    menu->close();
    settle();

    EXPECT_THAT(proposals, ElementsAre("0+0:42"));
    EXPECT_TRUE(field->isFirstResponder());
}

TEST_F(TextInputTest, ADelegateMayDestroyTheField)
{
    field->delegate.shouldChange = [this](TextRange, const QString&) {
        // The field is gone when true is returned, so the edit must stop there without reporting a
        // change. The fixture's pointer may not be used after this.
        delete field;
        return true;
    };
    host.type(u"1"_s);
    settle();
    EXPECT_EQ(changeCount, 0);
    EXPECT_EQ(Responder::current(), nullptr);
}

} // namespace
} // namespace parvelo::ui
