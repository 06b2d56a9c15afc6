/*
 * Types into two card views that take turns with one CVC presenter, and checks that digits are
 * filtered, that the former card is cleared and cut off, and that a listener can refuse the focus.
 * Each setup call moves the presenter to another view, or to none.
 */
#include "kits/acquiring/ui/cards/cvc/InputCardCVCRequisitesPresenter.h"
#include "tests/support/HostWindow.h"
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

class CardView final : public ui::View, public InputCardCVCRequisitesPresenterProtocol {
public:
    explicit CardView(QWidget* parent)
        : View(parent)
    {
        // The parent must already have a layout, which is why the carousel gets one before its
        // cards.
        parent->layout()->addWidget(this);
        (new QVBoxLayout(this))->addWidget(field);
    }

    ui::TextField* textFieldCardCVC() const override { return field; }
    void setStatus(InputFieldStatus newStatus, const std::optional<QString>&) override { status = newStatus; }

    ui::TextField* field = new ui::TextField;
    // Starts as error, so reading normal later proves that the presenter set it.
    InputFieldStatus status = InputFieldStatus::error;
};

class RefusingListener final : public BecomeFirstResponderListener {
public:
    bool textFieldShouldBecomeFirstResponder(ui::TextInput&) override { return false; }
};

TEST(InputCardCVCRequisitesPresenterTest, KeepsThreeDigitsForOneCardOnly)
{
    test::HostWindow window;
    auto* carousel = new ui::View;
    new QVBoxLayout(carousel);
    auto* first = new CardView(carousel);
    auto* second = new CardView(carousel);
    window.showView(carousel);

    InputCardCVCRequisitesPresenter presenter;
    presenter.setup({}, first);
    window.click(first->field);
    window.type("1a234");
    // From "1a234" the letter is dropped and 4 is one digit too many.
    EXPECT_EQ(presenter.inputCardCVC(), "123");
    EXPECT_EQ(first->status, InputFieldStatus::normal);

    const auto listener = std::make_shared<RefusingListener>();
    presenter.setup(listener, second);
    EXPECT_EQ(first->field->text(), "");
    // The focus has not been moved to the second card, so this digit must not reach the
    // presenter's value.
    window.type("9");
    EXPECT_EQ(presenter.inputCardCVC(), std::nullopt);
    EXPECT_FALSE(second->field->becomeFirstResponder());

    // The presenter is still set up with this view when it is destroyed, and the next setup must
    // cope with that.
    delete second;
    presenter.setup({}, nullptr);
}

} // namespace

} // namespace parvelo::acquiring
