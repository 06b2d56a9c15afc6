#include "kits/acquiring/ui/card-input/carousel/PaymentCardCollectionViewCell.h"

#include "kits/acquiring/ui/card-input/rules/PaymentSystemImageResolver.h"
#include "platform/ui/drawing/SystemColors.h"

namespace parvelo::acquiring {

namespace {

constexpr int logoWidth = 32;
/// Lets a long number fit on a narrow screen.
constexpr double smallestNumberScale = 0.6;

} // namespace

PaymentCardCollectionViewCell::PaymentCardCollectionViewCell(QWidget* parent)
    : CardShapedCell(parent)
{
    row().addWidget(m_imageViewLogo);
    row().addWidget(m_labelCardName, 1);
    row().addWidget(m_labelCardExpData);
    row().addWidget(m_cvc);

    m_imageViewLogo->setFixedWidth(logoWidth);
    m_imageViewLogo->hide();
    m_labelCardName->setMinimumScaleFactor(smallestNumberScale);
    m_labelCardName->setElideMode(Qt::ElideLeft);
    m_labelCardName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_labelCardExpData->setTextColor(ui::colors::secondaryLabel());
    m_cvc->setObjectName("savedCardCVC");
}

void PaymentCardCollectionViewCell::configure(const PaymentCard& card, bool asksForCvc)
{
    const auto logo = PaymentSystemImageResolver::resolve(card.pan);
    m_imageViewLogo->setImage(logo);
    m_imageViewLogo->setVisible(logo.has_value());
    m_labelCardName->setText(card.pan);
    m_labelCardExpData->setText(card.expDateFormatted().value_or(QString()));
    m_labelCardExpData->setVisible(asksForCvc);
    m_cvc->setVisible(asksForCvc);
}

void PaymentCardCollectionViewCell::setStatus(InputFieldStatus status, const std::optional<QString>&)
{
    showStatus(status, {m_cvc});
}

} // namespace parvelo::acquiring
