/*
 * Drives a form of a full-name field and an e-mail field with keys, clicks and hand-written
 * suggestion answers, and checks when the list opens, what a pick or Return does with it, and when
 * it goes. Typed text makes a field send a query to a session that only records it; the test then
 * answers the latest query, and the list is built from that answer. The clock moves only when a
 * test moves it, so a test can stop between a keystroke and its answer or halfway through a fade.
 * The events logged by the screen and the recorded queries serve as evidence beside what the
 * window shows.
 */
#include "tests/smart-fields/form/FormFixture.h"
#include "tests/support/Contrast.h"
#include "tests/support/ReaderView.h"

#include <QAccessibleInterface>

#include <algorithm>
#include <iterator>

namespace parvelo::fields {

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

/// Keeps every request until the test answers it, cancelled or not.
class HeldSession : public net::IHttpSession {
public:
    std::shared_ptr<net::HttpTask> send(net::HttpRequest request, Completion<net::HttpResponse> completion) override
    {
        queries << request.url.query();
        // Completions are added and never removed, so the one at a given index belongs to the
        // query at that index, and the last is the latest request.
        m_completions.push_back(std::move(completion));
        return std::make_shared<Task>();
    }

    void answerLast(const QByteArray& payload)
    {
        // Needs a request that has not been answered yet. The completion is moved out before it is
        // called, so it may send another request, and so grow the vector, while it runs. A payload
        // of [] arrives as {"payload":[]}.
        std::exchange(m_completions.back(),
                      nullptr)(net::HttpResponse{.statusCode = 200, .body = R"({"payload":)" + payload + "}"});
    }

    QStringList queries;

private:
    struct Task : net::HttpTask {
        void cancel() override {}
        std::optional<int> statusCode() const override { return std::nullopt; }
    };

    std::vector<Completion<net::HttpResponse>> m_completions;
};

const QString list = "suggestList";
// The gender of a picked name goes into the query of the next name field: after Иванова it ends in
// gender=female.
const QByteArray names = R"([{"value":"Иванов","gender":"male"},{"value":"Иванова","gender":"female"}])";
const QByteArray addresses = R"(["iv@example.com","iv@example.org"])";

class FieldSuggestionsTest : public FormFixture {
protected:
    // The modules are members with initialisers, so they exist by the time this body hands them to
    // the form.
    FieldSuggestionsTest() { show({name, email}); }

    // Moves the clock 200 ms after the text, so that the request is out before a test answers it.
    // Tests that need keystrokes closer together, or an answer with no time between, call
    // host.type themselves.
    void type(const QString& text)
    {
        host.type(text);
        time.advance(200ms);
    }

    void answer(const QByteArray& payload)
    {
        http->answerLast(payload);
        // Work that the answer makes due runs here, before settle finishes the animations. Since
        // settle finishes them first and steps the clock after, an animation started by that work
        // would otherwise be left running.
        time.advance(0s);
        settle();
    }

    // The order of these members matters: the session takes http, and both fields take the
    // session.
    std::shared_ptr<HeldSession> http = std::make_shared<HeldSession>();
    SuggestionsSession session{http, QUrl("https://suggest.example")};
    std::shared_ptr<CombinedFieldModule> name = makeFullName(FullNameFieldConfiguration::default_(session));
    std::shared_ptr<TextFieldModule> email = makeEmail(session);
};

// Two queries in all prove the point: one for the typed и, sent as И, and one for the а typed into
// the next field. Putting Иванова into the surname sends none.
TEST_F(FieldSuggestionsTest, PickFillsTheFieldAndMovesOnWithoutAnotherLoad)
{
    const auto& surname = name->modules()[0];
    click(name->view());
    type("и");
    answer(names);
    ASSERT_NE(host.find(list), nullptr);
    EXPECT_EQ(host.frameOf(surname->view()).top(), host.frameOf(screen->scrollView).top());
    // The bottom of a QRect is its last row of pixels, top + height - 1, hence the 1: a field at
    // 100 that is 50 high ends at 149, and the list starts at 150.
    EXPECT_EQ(host.frameOf(host.find(list)).top(), host.frameOf(surname->view()).bottom() + 1);
    host.saveScreen("smart-form-suggestions");

    host.click("Иванова");
    settle();
    // Gives a delayed request a whole second to show up before the queries are compared.
    time.advance(1s);
    EXPECT_EQ(surname->getValue<QString>(), "Иванова");
    EXPECT_TRUE(name->modules()[1]->isActive());
    EXPECT_EQ(host.find(list), nullptr);
    EXPECT_TRUE(screen->children().empty());
    EXPECT_EQ(screen->scrollView->contentOffset(), 0);

    type("а");
    EXPECT_EQ(http->queries, (QStringList{"name=И&type=surname", "name=А&type=name&gender=female"}));
}

// A reader finds the folded name as one field, which its press opens; then the list of suggestions as a list of items
// named by their texts, and none of the fields that the list stands over until it has gone.
TEST_F(FieldSuggestionsTest, AReaderMeetsOneNameFieldAndThenTheSuggestionsAsAListOverNothingElse)
{
    // Reads the window afresh at each call, so the same lambda serves before, during and after the
    // list.
    const auto nodesNamed = [this](const QString& name) {
        std::vector<test::ReaderNode> found;
        std::ranges::copy_if(test::readerView(host.widget()), std::back_inserter(found),
                             [&](const test::ReaderNode& node) { return node.name == name; });
        return found;
    };
    // Beside its title, which every field has.
    auto folded = nodesNamed("Фамилия, Имя, Отчество");
    // The title bears the same name as the field, so it is taken out and only what can be worked
    // by a reader remains.
    std::erase_if(folded, [](const test::ReaderNode& node) { return node.role == QAccessible::StaticText; });
    ASSERT_EQ(folded.size(), 1U) << test::describe(test::readerView(host.widget())).toStdString();
    EXPECT_EQ(folded[0].role, QAccessible::EditableText);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(folded[0].widget);
    ASSERT_TRUE(field->actionInterface());
    EXPECT_TRUE(field->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Opens the field the way a reader does, through its accessible action and with no mouse
    // click.
    field->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_TRUE(name->modules()[0]->isActive());

    type("и");
    answer(names);
    ASSERT_NE(host.find(list), nullptr);
    const std::vector<test::ReaderNode> nodes = test::readerView(host.widget());
    const auto listNode = std::ranges::find(nodes, QAccessible::List, &test::ReaderNode::role);
    ASSERT_NE(listNode, nodes.end()) << test::describe(nodes).toStdString();
    QStringList items;
    // The view is flat and gives each node's depth, so the list's descendants are the nodes right
    // after it that lie deeper. With the list at depth 4, nodes at 5 or more belong to it and the
    // next one at 4 ends the walk. A descendant of another role is kept as "other", which fails
    // the comparison.
    for (auto node = std::next(listNode); node != nodes.end() && node->depth > listNode->depth; ++node) {
        items.append(QString("%1 %2").arg(node->role == QAccessible::ListItem ? "item" : "other", node->name));
    }
    EXPECT_EQ(items, (QStringList{"item Иванов", "item Иванова"})) << test::describe(nodes).toStdString();
    EXPECT_EQ(nodesNamed("Иванов").size(), 1U) << "a row's text is read once, as the item's name";
    for (const QString covered : {"Имя", "Отчество", "E-Mail"}) {
        EXPECT_TRUE(nodesNamed(covered).empty()) << covered.toStdString() << " shows under the list";
    }

    host.press(Qt::Key_Escape);
    settle();
    time.advance(1s);
    ASSERT_EQ(host.find(list), nullptr);
    EXPECT_EQ(nodesNamed("E-Mail").size(), 2U) << "the field and its title are back";
}

// The rows on show were made for и, while the text has grown to Ива with no further answer. The
// pick must still take the gender from its row, and the later keystrokes must not lose it.
TEST_F(FieldSuggestionsTest, PickRightAfterAKeystrokeKeepsItsGender)
{
    click(name->view());
    type("и");
    answer(names);
    host.type("в");
    time.advance(0s);
    host.type("а");
    host.click("Иванова");
    settle();

    type("а");
    EXPECT_EQ(http->queries.last(), "name=А&type=name&gender=female");
}

// While the list is open the form cannot be scrolled. The request for iva is still unanswered when
// Return ends the typing, so its answer comes too late and must neither open the list nor lock the
// scrolling again.
TEST_F(FieldSuggestionsTest, LeavingTheFieldFreesTheScrollingAndALateAnswerShowsNothing)
{
    click(email->view());
    type("iv");
    answer(addresses);
    EXPECT_FALSE(screen->scrollView->isScrollEnabled());

    type("a");
    host.press(Qt::Key_Return);
    answer(addresses);
    EXPECT_EQ(host.find(list), nullptr);
    EXPECT_TRUE(screen->scrollView->isScrollEnabled());
    EXPECT_EQ(screen->scrollView->contentOffset(), 0);
}

// Once the form is filled in, Return in any field works the screen's main button; over a list of names it first only
// closes that list, and the name being typed stays as it is.
TEST_F(FieldSuggestionsTest, ReturnThatWouldSendTheFilledFormFirstClosesTheList)
{
    screen->setDefaultControl(screen->doneButton);
    // An empty third name still counts as filled in, since the second Return below submits the
    // form.
    name->setValue(FullName{"Иванов", "Иван", ""});
    email->setValue(QString("iv@example.com"));
    const auto& surname = name->modules()[0];
    click(name->view());
    // Added to the Иванов already there, this makes Иванова, the value expected at the end.
    type("а");
    answer(names);
    ASSERT_NE(host.find(list), nullptr);
    // Taking the events also empties the log, so each later check sees only what happened since
    // the one before.
    ASSERT_THAT(takeEvents(), Not(Contains("submit")));

    host.press(Qt::Key_Return);
    settle();
    EXPECT_EQ(host.find(list), nullptr);
    EXPECT_TRUE(surname->isActive());
    EXPECT_THAT(takeEvents(), Not(Contains("submit")));
    EXPECT_TRUE(screen->scrollView->isScrollEnabled());

    host.press(Qt::Key_Return);
    settle();
    EXPECT_THAT(takeEvents(), Contains("submit"));
    EXPECT_EQ(surname->getValue<QString>(), "Иванова");
}

TEST_F(FieldSuggestionsTest, ArrowsMarkASuggestionAndReturnPicksIt)
{
    click(email->view());
    type("iv");
    answer(R"(["iv@example.com","iv@example.org","iv@mail.example"])");
    // Looks at one pixel near the corner of the text's frame, where the row's background shows; a
    // colour other than white counts as a mark.
    const auto marked = [this](const QString& text) {
        const QColor shown = host.widget()->grab(host.frameOf(host.findText(text))).toImage().pixelColor(1, 1);
        return shown != QColor(Qt::white);
    };
    EXPECT_FALSE(marked("iv@example.com"));

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        host.press(key);
    }
    EXPECT_TRUE(marked("iv@example.org"));
    EXPECT_FALSE(marked("iv@example.com") || marked("iv@mail.example"));
    // The caret stays behind the two typed letters, so the arrows moved the mark and not the
    // caret.
    EXPECT_EQ(email->view()->textView().caretPosition(), 2);
    host.saveScreen("smart-form-suggestion-marked");

    host.press(Qt::Key_Return);
    settle();
    EXPECT_EQ(email->getValue<QString>(), "iv@example.org");
    EXPECT_EQ(host.find(list), nullptr);
}

// Return in a name half typed takes the first name offered that finishes it, and moves on as a pick does, also while
// the rows still stand for an earlier text; a name typed whole stays, though longer ones begin with it. An e-mail
// address stays as typed.
TEST_F(FieldSuggestionsTest, ReturnFinishesAHalfTypedNameWithTheOneOffered)
{
    const auto& components = name->modules();
    click(name->view());
    type("Ким");
    answer(R"([{"value":"Ким","gender":null},{"value":"Кимов","gender":"male"}])");
    ASSERT_NE(host.find(list), nullptr);
    host.press(Qt::Key_Return);
    settle();
    EXPECT_EQ(components[0]->getValue<QString>(), "Ким");
    ASSERT_TRUE(components[1]->isActive());

    // No answer is given here, so Return finds no list for Иван and just moves on to the third
    // name.
    type("Иван");
    host.press(Qt::Key_Return);
    settle();
    ASSERT_TRUE(components[2]->isActive());
    type("П");
    answer(R"([{"value":"Павлович","gender":"male"},{"value":"Петрович","gender":"male"}])");
    // Left unanswered, so the rows still stand for П while the text is Пе. Павлович comes first
    // but does not begin with Пе, so Return has to take Петрович.
    type("е");
    ASSERT_NE(host.find(list), nullptr);
    host.press(Qt::Key_Return);
    settle();
    time.advance(1s);
    EXPECT_EQ(components[2]->getValue<QString>(), "Петрович");
    EXPECT_EQ(host.find(list), nullptr);
    ASSERT_TRUE(email->isActive());

    // Both addresses offered begin with iv, yet Return leaves the text alone, unlike in the name
    // fields.
    type("iv");
    answer(addresses);
    ASSERT_NE(host.find(list), nullptr);
    host.press(Qt::Key_Return);
    settle();
    EXPECT_EQ(email->view()->textView().text(), "iv");
}

TEST_F(FieldSuggestionsTest, MarkedSuggestionStandsOutFromTheWhiteAsAFocusRingDoes)
{
    click(email->view());
    type("iv");
    answer(addresses);
    host.press(Qt::Key_Down);
    host.saveScreen("smart-form-suggestion-mark");

    // A mark that is no text needs a contrast of 3:1 with what surrounds it to be seen: the strongest along the row's
    // top and bottom edges, where the text of the row never reaches.
    const auto edgeContrast = [this](const QString& text) {
        // The text's parent is the whole row, whose edges are measured here, not the frame of the
        // text alone.
        const QImage shown = host.widget()->grab(host.frameOf(host.findText(text)->parentWidget())).toImage();
        double strongest = 1;
        // The two outermost lines at each edge: for a row 48 high, those at 0, 1, 46 and 47. The
        // search starts from 1, the contrast of white with white.
        for (const int y : {0, 1, shown.height() - 2, shown.height() - 1}) {
            for (int x = 0; x < shown.width(); ++x)
                strongest = std::max(strongest, test::contrastWithWhite(shown.pixelColor(x, y)));
        }
        return strongest;
    };
    EXPECT_GE(edgeContrast("iv@example.com"), 3.0);
    // The unmarked row shows that the contrast comes from the mark and not from an edge that both
    // rows have.
    EXPECT_LT(edgeContrast("iv@example.org"), 1.5);
}

TEST_F(FieldSuggestionsTest, ListAskedForAgainDuringItsFadeOutStays)
{
    click(email->view());
    type("i");
    answer(addresses);
    type("v");
    // Sent past the answer helper, whose settle would finish the fade at once; the 50 ms then stop
    // it partway, with the list still there but no longer opaque.
    http->answerLast("[]");
    time.advance(50ms);
    ASSERT_LT(host.find<ui::View>(list)->alpha(), 1);
    host.type("@");
    time.advance(0s);
    answer(addresses);

    ASSERT_NE(host.find(list), nullptr);
    // Full opacity shows that the new answer ended the fade, beyond the list merely not having
    // been removed yet.
    EXPECT_EQ(host.find<ui::View>(list)->alpha(), 1);
}

} // namespace

} // namespace parvelo::fields
