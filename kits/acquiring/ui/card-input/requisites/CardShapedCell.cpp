#include "kits/acquiring/ui/card-input/requisites/CardShapedCell.h"

#include "kits/design/layout/Pinning.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr QMargins cardInsets(16, 12, 16, 12);
constexpr QMargins contentInsets(16, 9, 16, 8);
constexpr int cardRadius = 12;
constexpr double shadowOpacity = 0.1;
constexpr double shadowRadius = 8;
constexpr QColor darkCardColor(0x2C, 0x2C, 0x2E);
constexpr int cvcWidth = 48;

ui::Color textColorFor(InputFieldStatus status)
{
    switch (status) {
    case InputFieldStatus::normal: return ui::colors::label();
    case InputFieldStatus::error: return ui::colors::systemRed();
    case InputFieldStatus::disabled: break;
    }
    return ui::colors::lightGray();
}

} // namespace

CardShapedCell::CardShapedCell(QWidget* parent)
    : View(parent)
{
    setMinimumHeight(rowHeight);

    auto* viewBorder = new ui::View(this);
    viewBorder->setBackgroundColor({Qt::white, darkCardColor});
    viewBorder->setCornerRadius(cardRadius);
    viewBorder->setShadow(ui::Shadow{.color = ui::colors::label(), .opacity = shadowOpacity, .radius = shadowRadius});
    design::followSuperviewSize(*viewBorder, cardInsets);

    auto* column = new QVBoxLayout(viewBorder);
    column->setContentsMargins(contentInsets);
    column->setSpacing(0);
    column->addLayout(m_row, 1);
    column->addWidget(m_viewSeparator);
    m_row->setSpacing(itemSpacing);
    m_viewSeparator->setFixedHeight(1);
}

QSize CardShapedCell::sizeHint() const
{
    return {0, rowHeight};
}

UITextFieldCardRequisites* CardShapedCell::makeCvcField()
{
    auto* field = new UITextFieldCardRequisites;
    field->setPlaceholder(QStringLiteral("CVC"));
    field->setSecureTextEntry(true);
    field->setFixedWidth(cvcWidth);
    return field;
}

void CardShapedCell::showStatus(InputFieldStatus status, std::initializer_list<ui::TextField*> fields)
{
    for (ui::TextField* field : fields) {
        field->setTextColor(textColorFor(status));
    }
    m_viewSeparator->setBackgroundColor(status == InputFieldStatus::error ? ui::colors::systemRed()
                                                                          : ui::colors::clear());
}

} // namespace parvelo::acquiring
