/*
 * Puts the controls into a host window, works them with simulated clicks and keys, and checks
 * their state, their accessibility, their layout and their pixels. Most tests take their controls
 * from add(), while those about layout and the spinner build a tree of their own. Drawing is
 * judged by single pixels through colorAt(), or by comparing whole images with those of a control
 * that was given the expected look from the start.
 */
#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Separator.h"
#include "platform/ui/text/TextField.h"
#include "platform/ui/text/TextView.h"
#include "tests/platform/text/TextScreenFixture.h"

#include <QAccessible>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace parvelo::ui {
namespace {

// Long enough for at least three lines at a width of 300, which the tests of wrapping and
// truncation rely on.
const QString terms = u"Нажимая «Готово», вы принимаете условия сервиса и соглашаетесь на обработку данных"_s;

class ControlsTest : public test::TextScreenFixture {
protected:
    QColor colorAt(const QWidget* widget, QPoint point)
    {
        // The pixel is taken from the window and not from the widget, so it includes what lies
        // behind, and `point` may be outside the widget, as for a shadow.
        const QPoint inWindow = host.frameOf(widget).topLeft() + point;
        return host.widget()->grab(QRect(inWindow, QSize(1, 1))).toImage().pixelColor(0, 0);
    }
};

TEST_F(ControlsTest, AButtonTapsOnlyOnAReleaseInsideWhileEnabled)
{
    auto* button = add<Button>();
    int tapCount = 0;
    button->onTap = [&] { ++tapCount; };
    const QPoint centre = host.frameOf(button).center();

    // Four attempts that must not tap follow, all judged by the one count after them: a release
    // outside, a button disabled during the press, and a click and a key while the page takes no
    // input.
    host.mouseDown(centre);
    EXPECT_EQ(button->state(), ControlState::highlighted);
    host.mouseUp(centre + QPoint(0, 100));
    host.mouseDown(centre);
    // The button is enabled again before the release, so only a press forgotten on disabling keeps
    // this from being a tap.
    button->setEnabled(false);
    button->setEnabled(true);
    host.mouseUp(centre);
    page->setUserInteractionEnabled(false);
    host.clickAt(centre);
    button->setFocus();
    host.press(Qt::Key_Space);
    EXPECT_EQ(tapCount, 0);

    page->setUserInteractionEnabled(true);
    host.clickAt(centre);
    EXPECT_EQ(tapCount, 1);
    EXPECT_EQ(button->state(), ControlState::normal);
}

TEST_F(ControlsTest, AssistiveToolsCanNameAndPressAButton)
{
    auto* button = add<Button>();
    button->setTitle(u"Оплатить"_s);
    bool isTapped = false;
    button->onTap = [&] { isTapped = true; };

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Оплатить"_s);
    // The action has to reach onTap without any mouse or key event, as a screen reader would press
    // the button.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(isTapped);
}

TEST_F(ControlsTest, AControlThatBecomesAChoiceIsHeardCheckedWhileSelected)
{
    auto* button = add<Button>();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    button->setSelected(true);
    // Selection alone does not make a plain button checkable. It is reported as a checked state
    // only once the role is that of a choice.
    EXPECT_FALSE(accessible->state().checkable);

    setAccessibleRole(*button, QAccessible::RadioButton);
    EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_TRUE(accessible->state().checked);
    button->setSelected(false);
    EXPECT_FALSE(accessible->state().checked);
}

TEST_F(ControlsTest, ALabelWrapsUpToItsLineLimitOrShrinksToFit)
{
    auto* label = add<Label>(100);
    const int line = lineHeight(label->font());
    label->setText(terms);
    label->setNumberOfLines(0);
    EXPECT_GE(label->heightForWidth(300), 3 * line);
    EXPECT_FALSE(label->isTruncated());
    label->setNumberOfLines(2);
    EXPECT_EQ(label->heightForWidth(300), 2 * line);
    EXPECT_TRUE(label->isTruncated());

    label->setNumberOfLines(1);
    // Forty characters are too wide for one line at full size, but fit once the font may go down
    // to half of it.
    label->setText(terms.left(40));
    EXPECT_TRUE(label->isTruncated());
    label->setMinimumScaleFactor(0.5);
    EXPECT_FALSE(label->isTruncated());
}

TEST_F(ControlsTest, AWrappedTextIsDrawnWithTheTitleAndColourOfTheMomentWhateverALayoutMeasuredBefore)
{
    const auto wrapped = [this](auto* control) {
        control->setNumberOfLines(0);
        return control;
    };
    auto* button = wrapped(add<Button>(88));
    button->setTitle(terms);
    button->setTitleColor(Color(Qt::black));
    button->setTitle(u"Другой ответ, тоже в две строки, если места мало"_s, ControlState::highlighted);
    button->setTitleColor(Color(Qt::red), ControlState::highlighted);
    auto* label = wrapped(add<Label>(88));
    label->setText(terms);
    // Measuring and then drawing the first look gives any layout kept from it the chance to be
    // reused wrongly after the changes below.
    for (QWidget* measured : std::initializer_list<QWidget*>{button, label}) {
        static_cast<void>(measured->heightForWidth(measured->width()));
    }
    static_cast<void>(page->grab());

    button->setHighlighted(true);
    label->setTextColor(Color(Qt::blue));
    // These controls have the expected look from the start and the same height as the changed
    // ones, so the images must agree pixel for pixel.
    auto* highlightedLook = wrapped(add<Button>(88));
    highlightedLook->setTitle(button->title(ControlState::highlighted));
    highlightedLook->setTitleColor(Color(Qt::red));
    auto* blueLook = wrapped(add<Label>(88));
    blueLook->setText(terms);
    blueLook->setTextColor(Color(Qt::blue));
    EXPECT_EQ(button->grab().toImage(), highlightedLook->grab().toImage());
    EXPECT_EQ(label->grab().toImage(), blueLook->grab().toImage());
}

TEST_F(ControlsTest, OnlyTheLinkOfALabelIsTappable)
{
    auto* label = add<Label>();
    label->setAttributedText(AttributedText().append(u"Читайте "_s).append(u"условия"_s, {.link = u"terms"_s}));
    QStringList opened;
    label->onLinkTap = [&](const QString& link) { opened << link; };
    const QRect frame = host.frameOf(label);

    // The clicks fall on the plain word, on the link at the end of the text, and at the right end
    // of the label past the text. Only the second may open anything.
    for (const int x : {5, label->sizeHint().width() - 5, frame.width() - 5}) {
        host.clickAt({frame.left() + x, frame.center().y()});
    }
    EXPECT_EQ(opened, QStringList{u"terms"_s});
}

TEST_F(ControlsTest, TheHostsStyleSheetDoesNotShow)
{
    add<Label>()->setText(u"<b>Текст</b> & ещё"_s);
    add<Button>()->setTitle(u"Кнопка"_s);
    add<TextField>()->setText(u"Поле"_s);
    const QImage plain = page->grab().toImage();

    // A style sheet on an ancestor reaches all widgets below it, so each control has to withstand
    // the colour, the font and the border.
    host.widget()->setStyleSheet(u"QWidget { color: red; font: italic 40px serif; border: 3px solid red; }"_s);
    settle();
    EXPECT_EQ(page->grab().toImage(), plain);
}

TEST_F(ControlsTest, OpacityClippingShadowAndScaleApplyToTheWholeView)
{
    auto* card = add<View>(100);
    auto* child = new View(card);
    // The black child fills the card up to its corners, so a corner turns white only if the card
    // clips its children.
    child->setGeometry(card->rect());
    child->setBackgroundColor(Qt::black);
    child->show();

    card->setCornerRadius(20, Corners::top());
    card->setClipsToBounds(true);
    // The point (1, 1) is about 27 from the centre of the corner's arc at (20, 20), beyond the
    // radius of 20, so the page shows. The bottom corners stay square.
    EXPECT_EQ(colorAt(card, {1, 1}), QColor(Qt::white));
    EXPECT_EQ(colorAt(card, {1, 98}), QColor(Qt::black));

    card->setAlpha(0.5);
    child->setAlpha(0.5);
    // The two opacities multiply: 0.5 × 0.5 leaves a quarter of black over white, and 255 × 0.75
    // is about 191.
    EXPECT_NEAR(colorAt(card, {150, 50}).red(), 191, 2);

    card->setShadow(Shadow{.opacity = 1, .radius = 4, .offset = {0, 6}});
    // The card is 100 high, so only its shadow can darken a point at 103.
    EXPECT_LT(colorAt(card, {150, 103}).red(), 220);

    card->setTransform({.scale = 0.5});
    // At half its size the card draws back from its left edge, leaving 20 to the page while 150 is
    // still covered.
    EXPECT_EQ(colorAt(card, {20, 50}), QColor(Qt::white));
    EXPECT_NE(colorAt(card, {150, 50}), QColor(Qt::white));
}

TEST_F(ControlsTest, ColoursFollowTheAppearanceOfAnAncestor)
{
    auto* view = add<View>();
    view->setBackgroundColor({QColor(Qt::red), QColor(Qt::blue)});
    EXPECT_EQ(colorAt(view, {5, 5}), QColor(Qt::red));
    // The appearance is set on the page and not on the view, which must look it up through its
    // parents and pick the second colour.
    overrideAppearance(*page, Appearance::dark);
    EXPECT_EQ(colorAt(view, {5, 5}), QColor(Qt::blue));
}

TEST_F(ControlsTest, LayoutIfNeededPlacesNestedViewsThatWereNeverShown)
{
    View outer;
    auto* inner = new View;
    auto* label = new Label(terms);
    label->setNumberOfLines(0);
    (new QVBoxLayout(&outer))->addWidget(inner);
    outer.layout()->setContentsMargins(10, 10, 10, 10);
    (new QVBoxLayout(inner))->addWidget(label);
    inner->layout()->setContentsMargins(5, 5, 5, 5);
    // Zero is no width that the loop expects, so a layout that never reaches the label fails the
    // test.
    int labelWidth = 0;
    label->onLayout = [&] { labelWidth = label->width(); };

    for (const int width : {300, 200}) {
        outer.resize(width, 400);
        // Qt puts off the layout of widgets that are not shown, so the new width has to be carried
        // down through both levels by this call.
        outer.layoutIfNeeded();
        // Margins of 10 and 5 on both sides take 30: a width of 300 leaves 270 for the label, and
        // 200 leaves 170.
        EXPECT_EQ(labelWidth, width - 30);
    }
}

TEST_F(ControlsTest, AStoppedSpinnerIsHiddenAndAParentlessOneOpensNoWindow)
{
    auto* spinner = new ActivityIndicator;
    // A widget without a parent would open as a window of its own if shown, so starting must not
    // show it yet.
    spinner->startAnimating();
    EXPECT_FALSE(spinner->isVisible());
    (new QVBoxLayout(page))->addWidget(spinner);
    settle();
    // Adding it to the page's layout gave it a parent, and the animation started earlier now makes
    // it visible without another call.
    EXPECT_TRUE(spinner->isVisible());
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isVisible());
}

TEST_F(ControlsTest, ASampleOfEveryControlFitsItsFrame)
{
    auto* label = add<Label>(70);
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::center);
    label->setAttributedText(AttributedText{terms}.highlight(u"условия сервиса"_s, {.color = colors::systemBlue()}));
    auto* button = add<Button>(56);
    button->setTitle(u"Оплатить 2 500 ₽"_s);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(Qt::black);
    button->setCornerRadius(12);
    button->setShadow(Shadow{.opacity = 0.3, .radius = 10, .offset = {0, 6}});
    add<Separator>(1);
    add<ActivityIndicator>()->startAnimating();
    auto* field = add<TextField>();
    field->setPlaceholder(u"Номер карты"_s);
    field->setBorder(1, colors::separator());
    field->setCornerRadius(8);
    field->setContentsMargins(12, 0, 12, 0);
    auto* view = add<TextView>(100);
    view->setText(terms);
    view->becomeFirstResponder();
    view->setSelectedRange({8, 8});

    host.saveScreen(u"controls"_s);
    // Neither text may be cut off at the height chosen for it above, 70 for the label and 100 for
    // the text view.
    EXPECT_FALSE(label->isTruncated());
    EXPECT_LE(view->heightForWidth(view->width()), view->height());
}

} // namespace
} // namespace parvelo::ui
