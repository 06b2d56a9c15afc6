#pragma once

#include "kits/acquiring/ui/card-input/requisites/CardShapedCell.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"

#include <optional>

namespace parvelo::acquiring {

/// The one-line input of a new card, driven by `InputCardRequisitesController`. It shows either the number with a
/// button at its right, or the short number with the expiry date and the CVC.
class InputCardRequisitesTableViewCell : public CardShapedCell {
public:
    explicit InputCardRequisitesTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] UITextFieldCardRequisites& textFieldCardNumber() const { return *m_number; }
    [[nodiscard]] UITextFieldCardRequisites& textFieldCardExpDate() const { return *m_expDate; }
    [[nodiscard]] UITextFieldCardRequisites& textFieldCardCVC() const { return *m_cvc; }
    [[nodiscard]] const ui::ImageView& imageViewPSLogo() const { return *m_logo; }
    [[nodiscard]] ui::Label& labelShortCardNumber() const { return *m_shortNumber; }
    /// Lies over the short number, and brings the whole one back.
    [[nodiscard]] ui::Button& buttonShowCardNumber() const { return *m_buttonShowCardNumber; }
    /// Starts the scanner or goes on to the expiry date.
    [[nodiscard]] ui::Button& buttonRight() const { return *m_buttonRight; }

    /// Without a logo the number moves up to the edge.
    void setLogo(const std::optional<ui::Image>& logo);
    /// Shows the number field; the right-hand button is left to the caller.
    void showNumber();
    void showDetails(bool withCvc);

private:
    void setUpShortNumber();
    void setUpFields();

    ui::ImageView* m_logo = new ui::ImageView;
    ui::Button* m_buttonShowCardNumber = new ui::Button;
    ui::Label* m_shortNumber = new ui::Label(m_buttonShowCardNumber);
    UITextFieldCardRequisites* m_number = new UITextFieldCardRequisites;
    UITextFieldCardRequisites* m_expDate = new UITextFieldCardRequisites;
    UITextFieldCardRequisites* m_cvc = makeCvcField();
    ui::Button* m_buttonRight = new ui::Button;
};

} // namespace parvelo::acquiring
