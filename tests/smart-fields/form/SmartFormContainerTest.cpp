/*
 * Checks a form inside its container: where it stands between an optional header and footer, and
 * whether an edited field stays clear of the next button. The screen builds the form and then the
 * container in viewDidLoad, so the fixture can fetch the container only after the page has been
 * presented.
 */
#include "kits/smart-fields/form/SmartFormContainer.h"

#include "kits/design/layout/Pinning.h"
#include "tests/smart-fields/form/FormFixture.h"

namespace parvelo::fields {

namespace {

using namespace std::chrono_literals;

class ContainerScreen : public FormScreen {
public:
    using FormScreen::FormScreen;

    SmartFormContainer* container = nullptr;

protected:
    void viewDidLoad() override
    {
        // The screen holds the form and also serves as its data source and container provider, so
        // it is handed over as a weak reference.
        const auto self = ui::weakRef(this);
        form = new SmartForm({.dataSource = self, .containerProvider = self});
        container = new SmartFormContainer(form, view());
        design::pinToSuperview(*container);
    }
};

class SmartFormContainerTest : public FormFixture {
protected:
    void SetUp() override
    {
        const auto page = std::make_shared<ContainerScreen>(std::vector{FieldLayoutType::single(email)});
        screen = page;
        host.present(page);
        settle();
        container = page->container;
    }

    static ui::View* makeBlock(int height)
    {
        auto* block = new ui::View;
        block->setFixedHeight(height);
        return block;
    }

    std::shared_ptr<TextFieldModule> email = makeEmail();
    SmartFormContainer* container = nullptr;
};

TEST_F(SmartFormContainerTest, FormStandsBetweenTheLatestHeaderAndTheFooter)
{
    container->setFooterView(makeBlock(30));
    container->setHeaderView(makeBlock(100));
    // Replaces the header of 100, so the form starts at 40 and not at 140.
    container->setHeaderView(makeBlock(40));
    settle();
    EXPECT_EQ(container->form()->y(), 40);
    EXPECT_EQ(container->footerView()->y(), 40 + email->view()->height());

    container->setHeaderView(nullptr);
    settle();
    EXPECT_EQ(container->form()->y(), 0);
}

TEST_F(SmartFormContainerTest, EditedFieldIsScrolledClearOfTheNextButton)
{
    // Twice the visible height pushes the field out of sight, so the final check can hold only if
    // the content was scrolled.
    container->setHeaderView(makeBlock(2 * container->height()));
    settle();

    email->view()->becomeFirstResponder();
    time.advance(300ms);
    settle();
    EXPECT_LT(host.frameOf(email->view()).bottom(), host.frameOf(&screen->form->nextButton()).top());
}

} // namespace

} // namespace parvelo::fields
