/*
 * Checks which input holds the editing as focus moves by click, Tab, code, hiding and window
 * changes. Two fields and the keyboard subscription write their events into one log, and the tests
 * compare that log in order. A test can name one log entry as refused, which makes the matching
 * question to a delegate return false. Work left for the next turn of the main queue has to be run
 * with settle() before the log is complete.
 */
#include "platform/ui/controls/Button.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/text/Keyboard.h"
#include "platform/ui/text/TextField.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <QTest>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace parvelo::ui {
namespace {

class ResponderTest : public test::TextScreenFixture {
protected:
    // The "should" callbacks return what note() answers, so they can refuse; the "did" callbacks
    // just record. The name is captured by copy because the callbacks outlive this call.
    TextField* addField(const QString& name)
    {
        auto* field = add<TextField>();
        field->delegate.shouldBeginEditing = [=, this] { return note(name + u" should begin"_s); };
        field->delegate.didBeginEditing = [=, this] { note(name + u" did begin"_s); };
        field->delegate.shouldEndEditing = [=, this] { return note(name + u" should end"_s); };
        field->delegate.didEndEditing = [=, this] { note(name + u" did end"_s); };
        return field;
    }

    // The entry is logged even when it is refused, so a refused question still appears in the log.
    bool note(const QString& entry)
    {
        log << entry;
        return entry != refusal;
    }

    // The frame is stored for any event, but just the two "will" events are logged, which keeps
    // the expected sequences short.
    void noteKeyboard(const KeyboardNotification& notification)
    {
        keyboardFrame = notification.endFrame;
        if (notification.event == KeyboardEvent::willShow || notification.event == KeyboardEvent::willHide) {
            note(notification.event == KeyboardEvent::willShow ? u"show"_s : u"hide"_s);
        }
    }

    // Clears the log after the click, so the start of editing in the first field does not count in
    // what a test expects.
    void startInFirst()
    {
        host.click(first);
        log.clear();
    }

    /// Gives both fields one bar with a button.
    Button* attachBar()
    {
        bar->setFixedHeight(88);
        auto* submit = new Button(u"Добавить"_s, bar.get());
        submit->setGeometry(16, 16, 200, 56);
        first->setInputAccessoryView(bar.get());
        second->setInputAccessoryView(bar.get());
        return submit;
    }

    // Looked up on each call, since the geometry changes when the host is resized.
    QWidget* area() const { return Window::of(host.widget()).area(); }

    // The log and the refusal are declared before the fields and the subscription whose callbacks
    // use them, so they are ready first and destroyed last.
    QStringList log;
    QString refusal;
    QRect keyboardFrame;
    std::unique_ptr<View> bar = std::make_unique<View>();
    TextField* first = addField(u"1"_s);
    TextField* second = addField(u"2"_s);
    Button* button = add<Button>();
    Subscription keyboard = keyboardNotifications().subscribe([this](const auto& sent) { noteKeyboard(sent); });
};

TEST_F(ResponderTest, TheNewFieldIsAskedBeforeTheOldOneEnds)
{
    const std::vector<std::function<void()>> ways{[this] { host.click(second); }, [this] { host.press(Qt::Key_Tab); },
                                                  [this] { second->becomeFirstResponder(); }};
    // Each pass begins by clicking back into the first field, so all three ways start from the
    // same state.
    for (const auto& moveOn : ways) {
        startInFirst();
        moveOn();
        settle();
        EXPECT_THAT(log, ElementsAre("2 should begin", "1 should end", "1 did end", "show", "2 did begin"));
    }
}

TEST_F(ResponderTest, ARefusalOfEitherFieldLeavesTheKeysWhereTheyWere)
{
    startInFirst();
    // Each refused click is followed by one typed x. Both land in the first field, hence "xx".
    for (const QString& refused : {u"2 should begin"_s, u"1 should end"_s}) {
        refusal = refused;
        host.click(second);
        host.type(u"x"_s);
    }
    EXPECT_EQ(first->text(), "xx");
    // The refusal of "1 should end" is still set from the last pass. Passing false lets the field
    // refuse, while the default call ends the editing in spite of it.
    EXPECT_FALSE(endEditing(page, false));
    EXPECT_TRUE(endEditing(page));
    EXPECT_EQ(Responder::current(), nullptr);
}

TEST_F(ResponderTest, NeitherAButtonNorAnotherWindowEndsTheEditing)
{
    // Qt offers click focus to the parents of a widget that does not take it, so a page that
    // accepts focus could draw it away from the field when the button is clicked.
    page->setFocusPolicy(Qt::ClickFocus);
    int tapCount = 0;
    button->onTap = [&] { ++tapCount; };
    startInFirst();

    host.click(button);
    host.type(u"a"_s);
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    // Activation is asynchronous. Without this wait the final checks could run before the other
    // window had taken over.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    settle();

    EXPECT_EQ(tapCount, 1);
    EXPECT_EQ(first->text(), "a");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ResponderTest, HidingEndsTheEditingUnlessTheFieldComesStraightBack)
{
    startInFirst();
    // Hiding and showing happen within one turn, before settle(), so the field keeps its editing
    // and nothing is logged. When it stays hidden past settle(), the editing ends without a
    // "should end" question.
    first->hide();
    first->show();
    settle();
    host.type(u"a"_s);
    EXPECT_EQ(first->text(), "a");
    EXPECT_THAT(log, IsEmpty());

    first->hide();
    settle();
    EXPECT_THAT(log, ElementsAre("1 did end", "hide"));
}

TEST_F(ResponderTest, TabGoesOnFromAFieldThatHasEnded)
{
    int tapCount = 0;
    button->onTap = [&] { ++tapCount; };
    host.click(second);
    second->resignFirstResponder();
    // No input is being edited here, so this letter is lost, but Tab still continues from the
    // second field and reaches the button, which Space then taps.
    host.type(u"a"_s);
    host.press(Qt::Key_Tab);
    host.press(Qt::Key_Space);

    EXPECT_EQ(second->text(), "");
    EXPECT_EQ(tapCount, 1);
}

TEST_F(ResponderTest, AFieldFocusedBeforeItIsShownGetsTheKeysAndTheKeyboardLater)
{
    auto* late = new TextField;
    // The field has no parent yet, so it accepts the role while the keyboard is not announced.
    // That follows once it is shown on the page.
    EXPECT_TRUE(late->becomeFirstResponder());
    EXPECT_THAT(log, IsEmpty());
    late->setParent(page);
    late->show();
    settle();
    host.type(u"a"_s);

    EXPECT_EQ(late->text(), "a");
    EXPECT_THAT(log, ElementsAre("show"));
    // With no accessory bar the keyboard frame has no height and lies at the bottom edge of the
    // area.
    EXPECT_EQ(keyboardFrame, QRect(0, area()->height(), area()->width(), 0));
}

TEST_F(ResponderTest, TheAccessoryBarIsDockedWhileItsFieldIsEditedAndFollowsTheWindow)
{
    attachBar();
    startInFirst();
    host.resize(test::desktopSize);
    // Computed after the resize, so a bar that kept its old place would fail. In an area 800 high,
    // the bar would start at 712.
    const QRect docked(0, area()->height() - 88, area()->width(), 88);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), docked);
    EXPECT_EQ(keyboardFrame, docked);

    first->resignFirstResponder();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(keyboardFrame.top(), area()->height());
}

TEST_F(ResponderTest, TheAccessoryButtonWorksByMouseAndByKeyboard)
{
    Button* submit = attachBar();
    int tapCount = 0;
    // A tap counts just when endEditing() returns true, so a total of 2 shows that both the click
    // and the Return key ended the editing.
    submit->onTap = [&] { tapCount += endEditing(page); };

    host.click(second);
    host.click(submit);
    host.click(second);
    host.press(Qt::Key_Tab);
    host.press(Qt::Key_Return);

    EXPECT_EQ(tapCount, 2);
    EXPECT_EQ(Responder::current(), nullptr);
}

TEST_F(ResponderTest, DestroyingTheWindowLeavesTheBarToItsOwner)
{
    attachBar();
    // The QPointer turns null if the window deletes the bar along with its children. The fixture's
    // unique_ptr still owns the bar, so it must come back alive and without a parent.
    const QPointer<View> watched(bar.get());
    startInFirst();
    host.destroy();
    settle();

    ASSERT_TRUE(watched);
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_TRUE(log.endsWith(u"hide"_s));
}

} // namespace
} // namespace parvelo::ui
