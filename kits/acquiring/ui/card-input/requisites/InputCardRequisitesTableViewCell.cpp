#include "kits/acquiring/ui/card-input/requisites/InputCardRequisitesTableViewCell.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/design/layout/Pinning.h"

namespace parvelo::acquiring {

namespace {

constexpr int logoWidth = 20;
constexpr int shortNumberWidth = 96;
constexpr QSize rightButtonSize(28, 36);

} // namespace

InputCardRequisitesTableViewCell::InputCardRequisitesTableViewCell(QWidget* parent)
    : CardShapedCell(parent)
{
    row().addWidget(m_logo);
    row().addWidget(m_number, 1);
    row().addWidget(m_buttonRight);
    row().addWidget(m_buttonShowCardNumber);
    row().addWidget(m_expDate, 1);
    row().addWidget(m_cvc);

    setUpShortNumber();
    setUpFields();
    m_buttonRight->setObjectName("cardRightButton");
    m_buttonRight->setFixedSize(rightButtonSize);
    m_buttonRight->hide();
    setLogo(std::nullopt);
    showNumber();
}

void InputCardRequisitesTableViewCell::setLogo(const std::optional<ui::Image>& logo)
{
    m_logo->setImage(logo);
    m_logo->setFixedWidth(logo ? logoWidth : 0);
    m_logo->setVisible(logo.has_value());
}

void InputCardRequisitesTableViewCell::showNumber()
{
    m_number->show();
    m_buttonShowCardNumber->hide();
    m_expDate->hide();
    m_cvc->hide();
}

void InputCardRequisitesTableViewCell::showDetails(bool withCvc)
{
    m_buttonShowCardNumber->show();
    m_expDate->show();
    m_cvc->setVisible(withCvc);
    m_number->hide();
    m_buttonRight->hide();
}

void InputCardRequisitesTableViewCell::setUpShortNumber()
{
    m_buttonShowCardNumber->setObjectName("cardShortNumber");
    m_buttonShowCardNumber->setAccessibleName(KorvoUILocalizable::placeholderCardNumber());
    m_buttonShowCardNumber->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_buttonShowCardNumber->setFixedWidth(shortNumberWidth);
    design::followSuperviewSize(*m_shortNumber);
}

void InputCardRequisitesTableViewCell::setUpFields()
{
    m_number->setObjectName("cardNumber");
    m_number->setPlaceholder(KorvoUILocalizable::placeholderCardNumber());
    m_expDate->setObjectName("cardExpDate");
    m_expDate->setPlaceholder(QStringLiteral("01/23"));
    m_expDate->setAccessibleName(QStringLiteral("Срок действия"));
    m_cvc->setObjectName("cardCVC");
}

} // namespace parvelo::acquiring
