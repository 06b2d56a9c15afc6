#pragma once

#include "kits/acquiring/api/cards/PaymentCard.h"
#include "kits/acquiring/ui/card-input/requisites/CardShapedCell.h"
#include "kits/acquiring/ui/cards/cvc/InputCardCVCRequisitesPresenterProtocol.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"

namespace parvelo::acquiring {

/// The carousel's page for a saved card.
class PaymentCardCollectionViewCell : public CardShapedCell, public InputCardCVCRequisitesPresenterProtocol {
public:
    explicit PaymentCardCollectionViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::TextField* textFieldCardCVC() const override { return m_cvc; }

    /// The expiry date shows only together with the CVC field.
    void configure(const PaymentCard& card, bool asksForCvc);

    /// The text is not shown.
    void setStatus(InputFieldStatus status, const std::optional<QString>& statusText) override;

private:
    ui::ImageView* m_imageViewLogo = new ui::ImageView;
    ui::Label* m_labelCardName = new ui::Label;
    ui::Label* m_labelCardExpData = new ui::Label;
    UITextFieldCardRequisites* m_cvc = makeCvcField();
};

} // namespace parvelo::acquiring
