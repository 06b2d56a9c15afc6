#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Auth/AuthCoordinator.h"
#include "ParveloSDK/Workflows/Scoring/ScoringStandaloneCoordinator.h"
#include "kits/smart-fields/form/contract/FieldView.h"
#include "kits/smart-fields/form/covering/CoverView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/text/Responder.h"
#include "tests/workflows/sign-in/ScreenFixture.h"

#include <QSet>
#include <QWidget>
#include <chrono>
#include <vector>

namespace parvelo {

namespace {

constexpr QSize smallestWindow{568, 320};

/// The floating next button of the smart form, on the phone screen and the personal-data form, in the smallest window
/// and a tall one.
class FloatingNextButtonTest : public ScreenFixture {
protected:
    void openPhoneScreen(QSize size)
    {
        host.resize(size);
        prepareFlow();
        signIn = start(std::make_shared<AuthCoordinator>(std::nullopt, BRMAAuth::no, di()));
        settle();
    }

    void openPersonalDataForm(QSize size)
    {
        host.resize(size);
        scoring = start(std::make_shared<ScoringStandaloneCoordinator>(createOrder(test::phones::newCustomer), di()));
        settle();
    }

    [[nodiscard]] ui::View* nextButton() const
    {
        return host.topViewController()->view()->findChild<ui::View*>("SmartFieldsNextButton");
    }

    [[nodiscard]] bool showsNextButton() const
    {
        const ui::View* button = nextButton();
        return button && button->isVisible() && button->alpha() > 0;
    }

    /// The widget that the customer sees at that point of the window, were the next button not there. Covers only dim
    /// what lies under them.
    [[nodiscard]] QWidget* frontmostBesideTheNextButton(QWidget* root, QPoint point) const
    {
        const QWidgetList children = root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const auto* view = dynamic_cast<const ui::View*>(*child);
            const bool isShown = (*child)->isVisible() && !(view && view->alpha() <= 0);
            if (isShown && *child != nextButton() && !dynamic_cast<fields::CoverView*>(*child)
                && host.frameOf(*child).contains(point)) {
                return frontmostBesideTheNextButton(*child, point);
            }
        }
        return root;
    }

    /// The labels, controls and fields of the top screen that show under the next button.
    [[nodiscard]] QSet<QWidget*> contentUnderTheNextButton() const
    {
        QSet<QWidget*> content;
        QWidget* screen = host.topViewController()->view();
        const QRect button = host.frameOf(nextButton());
        for (int y = button.top(); y <= button.bottom(); y += 2) {
            for (int x = button.left(); x <= button.right(); x += 2) {
                for (QWidget* shown = frontmostBesideTheNextButton(screen, {x, y}); shown != screen;
                     shown = shown->parentWidget()) {
                    if (dynamic_cast<ui::Label*>(shown) || dynamic_cast<ui::Control*>(shown)
                        || dynamic_cast<fields::FieldView*>(shown)) {
                        content.insert(shown);
                    }
                }
            }
        }
        return content;
    }

    /// Whether the button shows as expected, and if it does, that it covers nothing.
    void expectNothingUnderTheNextButton(const char* moment, bool isShown)
    {
        EXPECT_EQ(showsNextButton(), isShown) << moment;
        if (!showsNextButton()) {
            return;
        }
        const QRect button = host.frameOf(nextButton());
        for (const QWidget* widget : contentUnderTheNextButton()) {
            const QRect frame = host.frameOf(widget);
            ADD_FAILURE() << moment << ": the next button at " << button.x() << "," << button.y() << " "
                          << button.width() << "x" << button.height() << " covers \""
                          << widget->accessibleName().toStdString() << "\" at " << frame.x() << "," << frame.y() << " "
                          << frame.width() << "x" << frame.height();
        }
    }

    Results<AuthCoordinator> signIn;
    Results<ScoringStandaloneCoordinator> scoring;
};

// The phone screen's one input is its last: the button would only end the editing beside «Продолжить», whatever room
// the window has for it.
TEST_F(FloatingNextButtonTest, NeverShowsBesideThePhoneScreensButton)
{
    openPhoneScreen(smallestWindow);
    ASSERT_NE(nextButton(), nullptr);
    host.saveScreen("floating-next-phone-smallest");
    expectNothingUnderTheNextButton("opened", false);
    host.type("9123456789");
    settle();
    host.saveScreen("floating-next-phone-smallest-typed");
    expectNothingUnderTheNextButton("typed", false);

    host.resize(test::phoneSize);
    settle();
    expectNothingUnderTheNextButton("grown", false);
    host.press(Qt::Key_Backspace);
    settle();
    expectNothingUnderTheNextButton("edited in the grown window", false);
}

TEST_F(FloatingNextButtonTest, CoversNothingOnThePersonalDataFormInTheSmallestWindow)
{
    configuration.customer = {.id = configuration.customer.id};
    openPersonalDataForm(smallestWindow);
    ASSERT_NE(nextButton(), nullptr);
    host.saveScreen("floating-next-scoring-smallest");
    // Under the main button there is room for it, up to the last input, where it would repeat that button.
    expectNothingUnderTheNextButton("opened", true);
    const std::vector<const char*> texts{"Сидорова", "Мария", "", "07111985"};
    for (const char* text : texts) {
        host.type(text);
        host.press(Qt::Key_Tab);
        settle();
        expectNothingUnderTheNextButton(text, text != texts.back());
    }
    host.saveScreen("floating-next-scoring-smallest-email");
}

// It floats in the corner while an input is edited, gives way on the last input to the screen's «Готово», comes back
// while the addresses suggested there cover that button, and goes with the editing.
TEST_F(FloatingNextButtonTest, FloatsInTheCornerOfATallWindowWhileAFieldIsEdited)
{
    configuration.customer = {.id = configuration.customer.id};
    openPersonalDataForm(test::phoneSize);
    ASSERT_TRUE(showsNextButton());
    const QRect button = host.frameOf(nextButton());
    const QRect screen = host.frameOf(host.topViewController()->view());
    EXPECT_EQ(button.right(), screen.right() - 16);
    EXPECT_EQ(button.bottom(), screen.bottom() - 16);

    for (const char* text : {"Сидорова", "Мария", "", "07111985"}) {
        host.type(text);
        click("SmartFieldsNextButton");
    }
    EXPECT_FALSE(showsNextButton()) << "on the last input";
    host.type("maria@");
    time.advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(waitFor([this] { return host.findText("maria@example.com") != nullptr; }));
    host.saveScreen("floating-next-scoring-addresses");
    expectNothingUnderTheNextButton("over the addresses", true);

    host.press(Qt::Key_Escape);
    settle();
    ASSERT_EQ(host.find("suggestList"), nullptr);
    EXPECT_FALSE(showsNextButton()) << "the addresses closed";
    ui::endEditing(host.topViewController()->view());
    settle();
    EXPECT_FALSE(showsNextButton());
}

TEST_F(FloatingNextButtonTest, FloatsBesideThePersonalDataFormOfATallWindow)
{
    configuration.customer = {.id = configuration.customer.id};
    openPersonalDataForm(test::phoneSize);
    ASSERT_TRUE(showsNextButton());
    host.saveScreen("floating-next-scoring-tall");
    expectNothingUnderTheNextButton("personal-data form", true);
}

} // namespace
} // namespace parvelo
