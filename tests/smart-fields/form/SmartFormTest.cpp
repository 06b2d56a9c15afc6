/*
 * Runs whole forms on a screen in a host window and acts on them as a user does, with clicks,
 * typed text and keys. What comes out is read from three sides: the focused input, the events the
 * screen has collected, and the geometry or pixels of the views. Most tests share a form of a name
 * row with three inputs, a date and an e-mail address, so the expected path through the inputs is
 * the same throughout. Animations move only with the manual clock, which lets tests stop halfway
 * through one; settle() lets pending work finish. The tests at the end build smaller forms for
 * single rules.
 */
#include "kits/smart-fields/form/suggest/picker/SFDataListProvider.h"
#include "kits/smart-fields/form/text/TextSmartFieldModuleBase.h"
#include "kits/smart-fields/suggestions/lists/CarDocumentSuggestDataProvider.h"
#include "tests/smart-fields/form/FormFixture.h"
#include "tests/support/ReaderView.h"

namespace parvelo::fields {

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

class PersonalDataFormTest : public FormFixture {
protected:
    // Member initialisers run before the constructor's body, so the three fields declared further
    // down already exist when show() receives them.
    PersonalDataFormTest() { show({name, date, email}); }

    // Gives the accessible name of the focused input, or an empty string when nothing is focused;
    // tests compare with "" to prove that editing has ended.
    [[nodiscard]] QString editedTitle() const
    {
        return ui::Responder::current() ? ui::Responder::current()->accessibleName() : QString();
    }

    // Renders the window and reads one pixel. The point is used unscaled as an image coordinate,
    // so it matches a device pixel ratio of 1.
    [[nodiscard]] QColor colorAt(QPoint point) const { return host.widget()->grab().toImage().pixelColor(point); }
    // A point 8 pixels inside the view's top-left corner, used both for sampling its background
    // and as a target for the mouse.
    [[nodiscard]] QPoint edgeOf(const QWidget* view) const { return host.frameOf(view).topLeft() + QPoint(8, 8); }
    // Casts to a reference, so a hint with any other kind of content throws and fails the test
    // instead of yielding an empty text.
    [[nodiscard]] static QString hintText(const TextFieldModule& field)
    {
        return dynamic_cast<const HintTextView&>(*field.hintView()->contentView()).text();
    }
    /// Paints the background of a hint's words, which the hint sets again with every text.
    static void blacken(const KeyboardAvoidingContainer& hint)
    {
        hint.contentView()->contentView()->setBackgroundColor(Qt::black);
    }

    std::shared_ptr<CombinedFieldModule> name = makeFullName();
    std::shared_ptr<TextFieldModule> date = makeDate();
    std::shared_ptr<TextFieldModule> email = makeEmail();
};

TEST_F(PersonalDataFormTest, NextGoesThroughEveryInputAndThenFinishesOnce)
{
    host.saveScreen("smart-form-empty");
    // The button is hidden by its opacity until a field is edited, so tests look at alpha and not
    // at visibility.
    EXPECT_EQ(screen->form->nextButton().alpha(), 0);
    click(name->view());
    const QRect button = host.frameOf(&screen->form->nextButton());
    EXPECT_EQ(button.bottomRight(), host.frameOf(screen->view()).bottomRight() - QPoint(16, 16));

    // Five steps for three fields, because the name row contributes three inputs. The title
    // announces the end on the last input alone, and the fifth press ends the editing.
    for (const auto& [title, buttonTitle] : std::vector<std::pair<QString, QString>>{{"Фамилия", "Далее"},
                                                                                     {"Имя", "Далее"},
                                                                                     {"Отчество", "Далее"},
                                                                                     {"Дата рождения", "Далее"},
                                                                                     {"E-Mail", "Готово"}}) {
        EXPECT_EQ(editedTitle(), title);
        EXPECT_EQ(nextTitle(), buttonTitle);
        EXPECT_EQ(screen->form->nextButton().alpha(), 1);
        pressNext();
    }
    EXPECT_EQ(editedTitle(), "");
    EXPECT_EQ(takeEvents().count("finish"), 1);
    EXPECT_EQ(screen->form->nextButton().alpha(), 0);
    EXPECT_EQ(coverCount(), 0);
}

TEST_F(PersonalDataFormTest, DisabledAndHiddenFieldsAreSkipped)
{
    // A disabled field neither takes a click nor stops the next button on its way.
    date->setDisabled(true);
    click(date->view());
    EXPECT_EQ(editedTitle(), "");

    click(name->view());
    // The first click opens the row, which makes its last input reachable. From there the next
    // button passes over the disabled date.
    click(name->modules().back()->view());
    pressNext();
    EXPECT_EQ(editedTitle(), "E-Mail");

    click(name->view());
    click(name->modules().back()->view());
    // With the date disabled and the address hidden, nothing follows the name row's last input, so
    // the press finishes the form.
    email->view()->hide();
    pressNext();
    EXPECT_THAT(takeEvents(), Contains("finish"));
}

TEST_F(PersonalDataFormTest, ValidationMarksEveryVisibleInvalidField)
{
    // The valid name set further down differs only in its Cyrillic surname, so the Latin letters
    // cause this error and the empty third part does not.
    name->setValue(FullName{"Ivanov", "Иван", ""});
    EXPECT_FALSE(screen->form->validate());
    EXPECT_EQ(name->view()->inactiveView().state(), TextSmartFieldViewState::error);
    EXPECT_EQ(date->view()->state(), TextSmartFieldViewState::error);
    EXPECT_EQ(email->view()->state(), TextSmartFieldViewState::error);
    host.saveScreen("smart-form-invalid");
    // A screen reader hears the message with the field's name, and no state written for programs.
    const auto nodes = test::readerView(host.widget());
    // Looks an editable node up by name in the list taken above, which later changes do not
    // update. The marker "not shown" keeps a missing node apart from one with an empty
    // description.
    const auto spoken = [&](const QString& name) {
        const auto node = std::ranges::find_if(nodes, [&](const test::ReaderNode& each) {
            return each.role == QAccessible::EditableText && each.name == name;
        });
        return node == nodes.end() ? QString("not shown") : node->description;
    };
    EXPECT_EQ(hintText(*email), "Введите адрес электронной почты");
    EXPECT_EQ(spoken("E-Mail"), hintText(*email));
    EXPECT_FALSE(
        std::ranges::any_of(nodes, [](const test::ReaderNode& node) { return node.description.contains("state"); }));
    // Programs that drive the form read each field's state as its value.
    const auto valueOf = [](QWidget* view) {
        // Asks the view itself at the time of the call, so unlike the node list it also reports
        // states that change later in the test.
        return QAccessible::queryAccessibleInterface(view)->text(QAccessible::Value);
    };
    EXPECT_EQ(valueOf(email->view()), R"({"state":"error"})");
    EXPECT_EQ(valueOf(date->view()), R"({"state":"error"})");
    EXPECT_EQ(spoken("Фамилия"), "not shown") << "the name row's separate inputs are not read while it is folded";
    // While folded, the row is read as one input under the joined title.
    EXPECT_NE(spoken("Фамилия, Имя, Отчество"), "not shown");

    name->setValue(FullName{"Иванов", "Иван", ""});
    date->setValue(QDateTime({1990, 5, 12}, {0, 0}, Qt::UTC));
    // Setting a good value clears the error at once, with no further call of validate().
    EXPECT_EQ(valueOf(date->view()), R"({"state":"normal"})");
    // The address is still empty; the form passes because hidden fields are left out of
    // validation.
    email->view()->hide();
    EXPECT_TRUE(screen->form->validate());
}

TEST_F(PersonalDataFormTest, ReturnInAWrongAddressSaysWhatIsWrongAndAReaderHearsIt)
{
    // As a screen's main button does, the form's is pressed only to have the form checked.
    screen->setDefaultControl(screen->doneButton);
    // Replaces the button's action, so the logged word tells what validate() answered at the
    // moment of the press.
    screen->doneButton->tapBlock = [this] { screen->events << (screen->form->validate() ? "sent" : "refused"); };
    name->setValue(FullName{"Иванов", "Иван", ""});
    date->setValue(QDateTime({1990, 5, 12}, {0, 0}, Qt::UTC));
    click(email->view());
    host.type("ivan@mail");
    settle();
    // The address is the last input, so Return works the screen's default button and through it
    // the validation.
    host.press(Qt::Key_Return);
    settle();
    EXPECT_THAT(takeEvents(), Contains("refused"));
    EXPECT_EQ(email->view()->state(), TextSmartFieldViewState::error);
    EXPECT_EQ(hintText(*email), "Проверьте адрес электронной почты");
    EXPECT_TRUE(email->hintView()->isVisible());
    host.saveScreen("smart-form-email-message");
    const auto nodes = test::readerView(host.widget());
    const auto input = std::ranges::find_if(nodes, [](const test::ReaderNode& node) {
        return node.role == QAccessible::EditableText && node.name == "E-Mail";
    });
    ASSERT_NE(input, nodes.end());
    EXPECT_EQ(input->description, "Проверьте адрес электронной почты");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(email->view())->text(QAccessible::Value), R"({"state":"error"})");

    click(email->view());
    host.type(".ru");
    // The message goes as soon as the address is completed, before the form is validated again.
    EXPECT_EQ(hintText(*email), "");
    host.press(Qt::Key_Return);
    settle();
    EXPECT_THAT(takeEvents(), Contains("sent"));
}

TEST_F(PersonalDataFormTest, ScreenShowsAndHidesFieldsInAnswerToAChange)
{
    click(date->view());
    // Prepared in advance; the screen hands it to the form when the typed character reports a
    // change.
    screen->update = {.removedFields = {email}};
    const int rowHeight = email->view()->height();
    host.type("1");
    // The title changes right away, ahead of the animation, since the date is now the last input.
    EXPECT_EQ(nextTitle(), "Готово");
    time.advance(150ms);
    screen->view()->layoutIfNeeded();
    // 150 ms is half of the animation, so opacity and height are both near their half. The layout
    // is forced first so that the height belongs to this moment.
    EXPECT_NEAR(email->view()->alpha(), 0.5, 0.1);
    EXPECT_NEAR(email->view()->height(), rowHeight / 2, 5);
    settle();
    EXPECT_FALSE(email->view()->isVisible());

    // The same view comes back, so it has to regain its full opacity and height after having been
    // shrunk and hidden.
    screen->update = {.insertedFields = {email}};
    host.type("2");
    settle();
    EXPECT_TRUE(email->view()->isVisible());
    EXPECT_EQ(email->view()->alpha(), 1);
    EXPECT_EQ(email->view()->height(), rowHeight);
    EXPECT_EQ(nextTitle(), "Далее");
}

TEST_F(PersonalDataFormTest, NameRowExpandsAndStaysOpenUntilItIsLeft)
{
    const int collapsed = name->view()->height();
    host.click("Фамилия, Имя, Отчество");
    EXPECT_EQ(editedTitle(), "Фамилия");
    time.advance(150ms);
    screen->view()->layoutIfNeeded();
    EXPECT_GT(name->view()->height(), collapsed);
    // Halfway through, the row is higher than one line but has not reached its three; another 150
    // ms complete the expansion.
    EXPECT_LT(name->view()->height(), 3 * collapsed);
    time.advance(150ms);
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(name->view()->height(), 3 * collapsed);

    host.type("иванов");
    click(name->modules()[1]->view());
    host.type("иван");
    host.saveScreen("smart-form-name");
    EXPECT_EQ(name->view()->height(), 3 * collapsed);
    // Moving between inputs of the same row does not count as leaving it. Taking the events here
    // also empties the list, so the count below covers the departure alone.
    EXPECT_THAT(takeEvents(), Not(Contains("inactive")));

    click(email->view());
    EXPECT_EQ(takeEvents().count("inactive"), 1);
    EXPECT_EQ(name->view()->height(), collapsed);
    // The typed lower-case names come back capitalised, and the empty third part leaves no
    // trailing space.
    EXPECT_EQ(name->view()->inactiveView().textView().text(), "Иванов Иван");
    EXPECT_EQ(name->getValue<FullName>(), (FullName{"Иванов", "Иван", ""}));
}

TEST_F(PersonalDataFormTest, EmptiedNameRowLowersItsTitle)
{
    name->setValue(FullName{"Ким", "", ""});
    click(name->view());
    // Empties the surname, the one part that was filled in, so the folded row has nothing to show
    // and its title returns to the resting height of 27.
    host.click("SmartFieldsClearButton");
    click(email->view());
    EXPECT_EQ(name->view()->inactiveView().titleView().y(), 27);
}

TEST_F(PersonalDataFormTest, LeavingTheNameRowWhileItExpandsKeepsTheNewFocus)
{
    host.click(name->view());
    // The expansion takes 300 ms, so focus moves away in the middle of it. What the row does on
    // finishing must not pull focus back to the surname.
    time.advance(50ms);
    email->view()->becomeFirstResponder();
    settle();
    EXPECT_EQ(editedTitle(), "E-Mail");
}

TEST_F(PersonalDataFormTest, NameRowOpensAgainForAnInputReachedWhileItCollapses)
{
    click(name->view());
    const int expanded = name->view()->height();
    // Starts the collapse. Tab then reaches the second input 50 ms later, and the row has to turn
    // round, regain its full height and dim the screen again instead of folding over a focused
    // input.
    ui::endEditing(host.widget());
    time.advance(50ms);
    host.press(Qt::Key_Tab);
    settle();

    EXPECT_EQ(editedTitle(), "Имя");
    EXPECT_EQ(name->view()->height(), expanded);
    EXPECT_GT(coverCount(), 0);
}

TEST_F(PersonalDataFormTest, KeyboardAloneReachesEveryInput)
{
    click(date->view());
    // Going back from the date lands on the folded name row, which Space opens with the focus in
    // its first input.
    host.press(Qt::Key_Backtab, Qt::ShiftModifier);
    host.press(Qt::Key_Space);
    settle();
    for (const char* title : {"Фамилия", "Имя", "Отчество", "Дата рождения", "E-Mail"}) {
        EXPECT_EQ(editedTitle(), title);
        host.press(Qt::Key_Tab);
        settle();
    }
    // The Tab after the address leaves the form, so the dimming has to be gone.
    EXPECT_EQ(coverCount(), 0);
}

TEST_F(PersonalDataFormTest, ReturnMovesOnAndFromTheLastInputWorksTheScreensMainButton)
{
    screen->setDefaultControl(screen->doneButton);
    click(name->view());
    // One text for each of the first four inputs. The empty third one shows that Return moves on
    // without any typing.
    for (const char* text : {"Соколова", "Мария", "", "07111991"}) {
        host.type(text);
        host.press(Qt::Key_Return);
        settle();
    }
    EXPECT_EQ(editedTitle(), "E-Mail");
    EXPECT_THAT(takeEvents(), Not(Contains("submit")));

    // Return in the last input presses the main button even though the address is still empty; a
    // press here does not depend on validation.
    host.press(Qt::Key_Return);
    settle();
    EXPECT_THAT(takeEvents(), Contains("submit"));

    host.type("maria@example.com");
    click(name->view());
    // Now the needed inputs are filled, so Return presses the main button from the very first
    // input instead of moving on, and the focus stays.
    host.press(Qt::Key_Return);
    settle();
    EXPECT_THAT(takeEvents(), Contains("submit"));
    EXPECT_EQ(editedTitle(), "Фамилия");

    // With the button disabled, Return in a complete form does nothing at all: no submission and
    // no change of focus.
    screen->doneButton->setEnabled(false);
    host.press(Qt::Key_Return);
    settle();
    EXPECT_THAT(takeEvents(), Not(Contains("submit")));
    EXPECT_EQ(editedTitle(), "Фамилия");
}

TEST_F(PersonalDataFormTest, NextButtonGivesWayToTheScreensMainButtonWhereverThatMoves)
{
    screen->setDefaultControl(screen->doneButton);
    click(name->view());
    const design::BRMButton& next = screen->form->nextButton();
    EXPECT_EQ(next.alpha(), 1);

    // The main button sinks into the corner where the next button floats, with no change of the window.
    QLayout* panel = screen->doneButton->parentWidget()->layout();
    panel->setContentsMargins(16, 12, 16, 16);
    settle();
    // Stops the test if the two buttons do not overlap, because the opacity check below would then
    // prove nothing.
    ASSERT_TRUE(host.frameOf(screen->doneButton).intersects(host.frameOf(&next)));
    EXPECT_EQ(next.alpha(), 0);

    // The larger bottom margin lifts the main button out of the corner, and the next button has to
    // come back and work as before.
    panel->setContentsMargins(16, 12, 16, 80);
    settle();
    EXPECT_EQ(next.alpha(), 1);
    pressNext();
    EXPECT_EQ(editedTitle(), "Имя");
}

TEST_F(PersonalDataFormTest, EditingBeginsWhereSomethingIsLeftToFillIn)
{
    // The result tells whether an input was found to start with; the focus goes to the first one
    // that still needs a value.
    EXPECT_TRUE(screen->form->beginEditing());
    EXPECT_EQ(editedTitle(), "Фамилия");
    ui::endEditing(host.widget());
    settle();

    // The third part is empty but not required, so the whole row counts as filled and editing
    // starts at the date.
    name->setValue(FullName{"Соколова", "Мария", ""});
    EXPECT_TRUE(screen->form->beginEditing());
    EXPECT_EQ(editedTitle(), "Дата рождения");
    ui::endEditing(host.widget());
    settle();

    // The date is still empty, yet a disabled field is no place to begin, so the address is next.
    date->setDisabled(true);
    EXPECT_TRUE(screen->form->beginEditing());
    EXPECT_EQ(editedTitle(), "E-Mail");
    ui::endEditing(host.widget());
    settle();

    // A complete form stays readable rather than dimmed.
    email->setValue(QString("maria@example.com"));
    EXPECT_FALSE(screen->form->beginEditing());
    EXPECT_EQ(editedTitle(), "");
}

TEST_F(PersonalDataFormTest, OnlyTheEditedFieldAndTheNextButtonStayUndimmed)
{
    // Black backgrounds make the dimming measurable: an untouched spot reads 0 and a covered one
    // turns grey.
    for (const auto& field : FieldModules{name, date, email}) {
        field->view()->setBackgroundColor(Qt::black);
    }
    screen->title->setBackgroundColor(Qt::black);
    screen->doneButton->setBackgroundColor(Qt::black);
    click(date->view());

    // A cover that lets white make up 0.65 of the colour turns black into 0.65 * 255 = 165.75,
    // rounded to 166. The checks allow 1 for rounding in the blending.
    const int dimmed = qRound(0.65 * 255);
    EXPECT_NEAR(colorAt(edgeOf(name->view())).red(), dimmed, 1);
    EXPECT_NEAR(colorAt(edgeOf(email->view())).red(), dimmed, 1);
    EXPECT_NEAR(colorAt(edgeOf(screen->doneButton)).red(), dimmed, 1);
    EXPECT_NEAR(colorAt(edgeOf(screen->title)).red(), dimmed, 1);
    EXPECT_EQ(colorAt(edgeOf(date->view())), QColor(Qt::black));
    EXPECT_EQ(colorAt(edgeOf(&screen->form->nextButton())), QColor(0x428BF9));

    // There is no 31 April, so a message appears under the date while it is edited, and it has to
    // stay as clear as the field.
    host.type("3104");
    blacken(*date->hintView());
    EXPECT_EQ(colorAt(edgeOf(date->hintView())), QColor(Qt::black));
}

// Words under a field push the rows below down, stay once the field is left and are dimmed with it while another is
// edited; they go, with their room, when a value takes their place, and words that come later are not dimmed.
TEST_F(PersonalDataFormTest, WordsUnderAFieldTakeRoomOfTheirOwn)
{
    // Position before any message; the later comparisons use it to show that the room for the
    // words is given back completely.
    const QRect emailAtRest = host.frameOf(email->view());
    click(date->view());
    EXPECT_EQ(host.frameOf(email->view()), emailAtRest);
    host.type("3104");
    settle();
    const QRect words = host.frameOf(date->hintView());
    // QRect::bottom() is the last row inside the rectangle, so a view directly below starts at
    // bottom() + 1.
    EXPECT_EQ(words.top(), host.frameOf(date->view()).bottom() + 1);
    EXPECT_GT(words.height(), 32);
    EXPECT_EQ(host.frameOf(email->view()).top(), words.bottom() + 1);

    click(email->view());
    // Moving to another field leaves the message exactly where it was; it is dimmed from now on
    // together with its field.
    EXPECT_EQ(host.frameOf(date->hintView()), words);
    blacken(*date->hintView());
    EXPECT_NEAR(colorAt(edgeOf(date->hintView())).red(), qRound(0.65 * 255), 1);

    date->setValue(QDateTime({1990, 4, 30}, {0, 0}, Qt::UTC));
    settle();
    // The hint is taken out of the view tree and not merely hidden, which frees its room.
    EXPECT_EQ(date->hintView()->parentWidget(), nullptr);
    EXPECT_EQ(host.frameOf(email->view()), emailAtRest);

    // With nobody editing, a date before 1900 set by code brings up its message without a call of
    // validate(), and the words appear undimmed.
    ui::endEditing(host.widget());
    date->setValue(QDateTime({1890, 1, 1}, {0, 0}, Qt::UTC));
    settle();
    EXPECT_EQ(hintText(*date), "Дата не может быть раньше 1900 года");
    blacken(*date->hintView());
    EXPECT_EQ(colorAt(edgeOf(date->hintView())), QColor(Qt::black));
}

TEST_F(PersonalDataFormTest, PressOutsideTheFormOnlyEndsTheEditing)
{
    for (QWidget* outside : std::vector<QWidget*>{screen->title, screen->doneButton}) {
        click(date->view());
        click(email->view());
        // Moving the mouse or scrolling over a view outside the form must leave the editing alone;
        // a click is what ends it.
        host.mouseMove(edgeOf(outside));
        host.scroll(edgeOf(outside), 40);
        settle();
        EXPECT_EQ(editedTitle(), "E-Mail");

        click(outside);
        settle();
        EXPECT_EQ(editedTitle(), "");
        EXPECT_FALSE(screen->form->isActive());
        // The press that ends the editing does not reach the main button beneath. The click after
        // the loop, made with nothing being edited, does.
        EXPECT_THAT(takeEvents(), Not(Contains("submit")));
        EXPECT_EQ(coverCount(), 0);
    }
    click(screen->doneButton);
    EXPECT_THAT(takeEvents(), Contains("submit"));
}

TEST_F(PersonalDataFormTest, ModulesOutliveAScreenThatGoesInMidEdit)
{
    click(name->view());
    host.type("Ким");
    // The window and then the screen go away in the middle of an edit, while the fixture still
    // holds the modules. settle() runs whatever was left pending, which must cope with the missing
    // views.
    host.destroy();
    screen.reset();
    settle();

    date->setValue(QDateTime({1990, 5, 12}, {0, 0}, Qt::UTC));
    EXPECT_EQ(textOf(date), "12.05.1990");
    EXPECT_FALSE(name->validate());
    // The surname was typed but the row never left; the module has kept it all the same.
    EXPECT_EQ(name->getValue<FullName>()->lastName, "Ким");
    EXPECT_EQ(name->focusHeight(), 0);
}

TEST_F(PersonalDataFormTest, FocusedFieldIsScrolledIntoSightInALowWindow)
{
    host.resize({390, 380});
    settle();
    email->view()->becomeFirstResponder();
    settle();
    const int roomBelow = host.frameOf(screen->scrollView).bottom() - host.frameOf(email->view()).bottom();
    // Adds up to 68, the height the next test passes to focusField(). The 16 is the next button's
    // distance from the screen's corner.
    EXPECT_EQ(roomBelow, 16 + 44 + 8);

    // The address is the last input, so this press ends the editing and the inset has to return to
    // 0.
    pressNext();
    EXPECT_EQ(screen->scrollView->contentInset().bottom(), 0);
}

TEST_F(PersonalDataFormTest, InputThatEndsBeforeTheKeyboardAnswersLeavesNoInset)
{
    ScrollStrategy strategy(screen->scrollView);
    strategy.focusField(*email, *screen->form, SFUserInputSource::systemKeyboard(), 68);
    // Ends the input before any keyboard frame has arrived. The second that follows would let
    // delayed work run, and it must not add an inset for input that is over.
    strategy.endUserInput();
    time.advance(1s);
    EXPECT_EQ(screen->scrollView->contentInset().bottom(), 0);
}

using SmartFormTest = FormFixture;

TEST_F(SmartFormTest, FieldsOfALineShareItsWidth)
{
    const auto date = makeDate();
    const auto email = makeEmail();
    email->setValue(QString("ivanov@mail.ru"));
    showRows({FieldLayoutType::line({date, email})});
    // Both fields are 179 wide and the second starts where the first ends, with no gap between
    // them.
    EXPECT_EQ(date->view()->geometry(), QRect(0, 0, 179, date->view()->height()));
    EXPECT_EQ(email->view()->geometry(), date->view()->geometry().translated(179, 0));
}

TEST_F(SmartFormTest, JointRuleShowsItsMessageAndALockedRowStaysLocked)
{
    // Looks at the name as a whole and rejects equal surname and first name; both parts are
    // acceptable on their own, so a failure comes from the joint rule.
    struct NoNamesakes : SmartFieldValidator<FullName> {
        ValidationResult validate(const FullName& name) const override
        {
            return validIf(name.lastName != name.firstName);
        }
    };
    auto configuration = FullNameFieldConfiguration::default_({});
    configuration.validationContext = {.validator = std::make_shared<NoNamesakes>()};
    // Has to follow the assignment above, which puts the validator in place.
    configuration.validationContext->validator->errorDescription = "Проверьте имя";
    const auto name = makeFullName(configuration);
    const auto& hint = dynamic_cast<HintTextView&>(*name->hintView()->contentView());
    show({name});

    name->setValue(FullName{"Иван", "Иван", ""});
    EXPECT_FALSE(name->validate());
    EXPECT_EQ(hint.text(), "Проверьте имя");
    // A failure of the joint rule marks the inputs inside the row as well, down to the empty last
    // one.
    EXPECT_TRUE(name->modules().back()->needToShowError());
    settle();
    EXPECT_EQ(host.frameOf(name->hintView()).top(), host.frameOf(name->view()).bottom() + 1);
    EXPECT_TRUE(name->hintView()->isVisible());

    // Locking keeps the user out, not the program: a value can still be set, and it clears the
    // message. The later click does not open the row.
    name->setDisabled(true);
    name->setValue(FullName{"Иванов", "Иван", ""});
    EXPECT_EQ(hint.text(), "");
    settle();
    EXPECT_EQ(name->hintView()->parentWidget(), nullptr);
    EXPECT_TRUE(name->validate());
    click(name->view());
    EXPECT_FALSE(name->isActive());
    EXPECT_EQ(name->view()->inactiveView().titleView().look().color, ui::Color::rgb(0x6B727A));
    host.saveScreen("smart-form-locked");
}

TEST_F(SmartFormTest, ScreensTitleReplacesEachRefreshedTitleButNotTheLastPress)
{
    // Gives one fixed title for the button, to be compared with the titles the form picks by
    // itself.
    struct OwnTitle : SmartFormConfigurationDataSource {
        std::optional<QString> nextButtonTitle() const override { return "Дальше"; }
    };
    const auto date = makeDate();
    const auto email = makeEmail();
    show({date, email}, [](FormScreen& screen) { screen.configuration = std::make_shared<OwnTitle>(); });

    click(date->view());
    EXPECT_EQ(nextTitle(), "Дальше");
    pressNext();
    EXPECT_TRUE(email->isActive());
    EXPECT_EQ(nextTitle(), "Дальше");
    pressNext();
    // The last press leaves the form's own closing title on the button, although the screen's
    // title has replaced it after the earlier steps.
    EXPECT_EQ(nextTitle(), "Готово");
    EXPECT_EQ(takeEvents().count("finish"), 1);
}

TEST_F(SmartFormTest, LoneFieldDimsTheScreenWhenTheScreenAsks)
{
    const auto email = makeEmail();
    // A form of one field is not dimmed unless asked, as the phone field's tests show with a cover
    // count of 0.
    show({email}, [](FormScreen& screen) { screen.isSingleFieldCoveringSuitable = true; });
    click(email->view());
    EXPECT_GT(coverCount(), 0);

    host.click(screen->title);
    settle();
    EXPECT_FALSE(email->isActive());
    EXPECT_FALSE(screen->form->isActive());
    EXPECT_EQ(coverCount(), 0);
}

TEST_F(SmartFormTest, ListTakesTheKeyboardsPlaceAndItsPickMovesOn)
{
    constexpr int listHeight = 320;
    // The list has a height of its own, which the position of the next button is checked against
    // below.
    const auto list = std::make_shared<SFDataListProvider<CarDocumentType>>(
        std::make_shared<CarDocumentSuggestDataProvider>("Документ"), listHeight);
    const auto document = TextSmartFieldModuleBase<CarDocumentType>::make(
        {.inputDataSource = list}, {.baseConfiguration = {.title = "Документ на автомобиль"}});
    const auto email = makeEmail();
    show({document, email});
    const auto gapUnderButton = [this] {
        return host.frameOf(screen->view()).bottom() - host.frameOf(&screen->form->nextButton()).bottom();
    };

    click(email->view());
    click(document->view());
    // Choosing from a list needs no text input, so the address typed into before gives up the
    // focus; the form is still being edited and keeps its button.
    EXPECT_EQ(ui::Responder::current(), nullptr);
    EXPECT_EQ(screen->form->nextButton().alpha(), 1);
    // The button stands 16 above the list's upper edge, so its distance from the screen's bottom
    // is 320 + 16 = 336.
    EXPECT_EQ(gapUnderButton(), listHeight + 16);

    host.click(fields::textOf(CarDocumentType::sts));
    settle();
    // A single pick sets the value, closes the list and moves on to the address. With the list
    // gone the button drops back to 16 from the bottom.
    EXPECT_EQ(document->getValue<CarDocumentType>(), CarDocumentType::sts);
    EXPECT_FALSE(document->isActive());
    EXPECT_TRUE(email->isActive());
    EXPECT_EQ(screen->form->nextButton().alpha(), 1);
    EXPECT_EQ(gapUnderButton(), 16);
}

} // namespace

} // namespace parvelo::fields
