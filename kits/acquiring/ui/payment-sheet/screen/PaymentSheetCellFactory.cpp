/*
 * Turns one row description into a new widget. makeCell visits the variant and overload resolution
 * picks the cellFor that fits; plain rows go on through a switch to the helpers for buttons,
 * statuses and the carousel. Rows with their own data copy it into the cell, while the input rows
 * are handed to the wiring for binding and the buttons receive its closures. The factory keeps no
 * pointer to what it builds, so each call yields an independent cell.
 */
#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetCellFactory.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/controls/KorvoButton.h"
#include "kits/acquiring/ui/pay-app/BrenmarPayButton.h"
#include "kits/acquiring/ui/payment-sheet/cells/AmountTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/ButtonTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/CellMetrics.h"
#include "kits/acquiring/ui/payment-sheet/cells/ContainerTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/LabelTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/LinkTappingView.h"
#include "kits/acquiring/ui/payment-sheet/cells/ResistanceSpaceTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/ScrollableTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/StatusTableViewCell.h"
#include "kits/acquiring/ui/payment-sheet/cells/TextFieldTableViewCell.h"
#include "kits/acquiring/ui/qr/QRCodeImageTableViewCell.h"
#include "kits/acquiring/ui/qr/QRCodeWebTableViewCell.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr int spacerHeight = 90;
constexpr QMargins linkInsets{cellSideInset, 8, cellSideInset, 12};
constexpr QMargins buttonInsets{cellSideInset, 7, cellSideInset, 7};

// Shared by the two waiting rows and the failure row, which differ in text and in whether the
// activity indicator is stopped.
StatusTableViewCell* statusCell(const QString& text)
{
    auto* cell = new StatusTableViewCell;
    cell->labelStatus()->setText(text);
    cell->labelStatus()->show();
    return cell;
}

QWidget* separatorCell()
{
    auto* cell = new LabelTableViewCell;
    cell->labelTitle()->setTextAlignment(ui::TextAlignment::center);
    cell->labelTitle()->setText(KorvoUILocalizable::textOr());
    return cell;
}

} // namespace

PaymentSheetCellFactory::PaymentSheetCellFactory(Style style, Wiring wiring)
    : m_style(std::move(style))
    , m_wiring(std::move(wiring))
{
}

QWidget* PaymentSheetCellFactory::makeCell(const AcquiringViewTableViewCells& row) const
{
    // Each alternative of the row variant needs a matching cellFor; a new row type without one
    // fails to compile here.
    return std::visit([&](const auto& kind) { return cellFor(kind); }, row);
}

QWidget* PaymentSheetCellFactory::cellFor(sheet_row::Plain row) const
{
    using enum sheet_row::Plain;
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new plain row missing from this switch.
    switch (row) {
    case empty: return new ResistanceSpaceTableViewCell(spacerHeight);
    case cardList: return cardListCell();
    case chooseAnotherCard: return chooseAnotherCardCell();
    case waitingPayment: return statusCell(KorvoUILocalizable::textStatusWaitingPayment());
    case waitingInitPayment: return statusCell(KorvoUILocalizable::textStatusWaitingInitPayment());
    case buttonPay: return payButtonCell();
    case separatorLabel: return separatorCell();
    case buttonPaySBP: return sbpButtonCell();
    case brenmarPay: return brenmarPayButtonCell();
    }
    // Reached only by a value outside the enumerators, which is undefined behaviour; each new
    // enumerator therefore needs its own case above.
    std::unreachable();
}

QWidget* PaymentSheetCellFactory::cellFor(const sheet_row::Email& row) const
{
    auto* cell = new TextFieldTableViewCell;
    cell->textField()->setObjectName("receiptEmail");
    // Called right here, not stored in the cell, so bindEmail must be set: an empty std::function
    // would throw. It also fills in the text and hint, which is why the row is passed along.
    m_wiring.bindEmail(*cell, row);
    return cell;
}

QWidget* PaymentSheetCellFactory::cellFor(const sheet_row::Amount& row)
{
    auto* cell = new AmountTableViewCell;
    cell->labelTitle()->setAttributedText(row.title);
    cell->setAmount(row.amount);
    return cell;
}

QWidget* PaymentSheetCellFactory::cellFor(const sheet_row::ProductDetail& row)
{
    auto* cell = new LabelTableViewCell;
    cell->labelTitle()->setAttributedText(row.title);
    return cell;
}

QWidget* PaymentSheetCellFactory::cellFor(const sheet_row::QrCode& row)
{
    auto* cell = new QRCodeWebTableViewCell;
    cell->showSvg(row.qrCode, row.title);
    return cell;
}

QWidget* PaymentSheetCellFactory::cellFor(const sheet_row::WaitingPaymentURL& row)
{
    auto* cell = new QRCodeImageTableViewCell;
    cell->showLink(row.url);
    return cell;
}

QWidget* PaymentSheetCellFactory::cellFor(const sheet_row::Failure& row)
{
    StatusTableViewCell* cell = statusCell(row.description);
    // A failure is final, so the indicator must not suggest that work is still going on.
    cell->activityIndicator()->stopAnimating();
    return cell;
}

QWidget* PaymentSheetCellFactory::cardListCell() const
{
    auto* cell = new ScrollableTableViewCell;
    // The carousel is set up before the cell is returned, so the table receives it already bound
    // to its controller.
    m_wiring.bindCarousel(*cell->contentCollectionView());
    return cell;
}

QWidget* PaymentSheetCellFactory::chooseAnotherCardCell() const
{
    auto* link = new LinkTappingView;
    link->linkButton()->setTitle(KorvoUILocalizable::acquiringPaymentButtonChooseCard());
    // The closure is copied into the link, so the tap keeps working after this factory is gone.
    // The same holds for the other buttons below.
    link->onButtonTap = m_wiring.onChooseAnotherCard;
    return new ContainerTableViewCell(link, linkInsets);
}

QWidget* PaymentSheetCellFactory::payButtonCell() const
{
    auto* cell = new ButtonTableViewCell;
    cell->buttonAction()->setObjectName("payByCardButton");
    cell->buttonAction()->setTitle(KorvoUILocalizable::buttonPayByCard());
    // The pay button takes its colours from the style given to the sheet, whereas the SBP button
    // uses a fixed style of its own.
    cell->buttonAction()->setTintColor(m_style.payButtonStyle.titleColor);
    cell->buttonAction()->setBackgroundColor(m_style.payButtonStyle.backgroundColor);
    cell->onButtonTouch = m_wiring.onPay;
    return cell;
}

QWidget* PaymentSheetCellFactory::sbpButtonCell() const
{
    auto* button = new KorvoButton(KorvoButton::Style::sbp());
    button->setObjectName("sbpButton");
    button->onTap = m_wiring.onSBP;
    return new ContainerTableViewCell(button, buttonInsets);
}

QWidget* PaymentSheetCellFactory::brenmarPayButtonCell() const
{
    auto* button = new BrenmarPayButton(m_style.brenmarPayButtonStyle);
    // The object names give the buttons stable handles for lookup through Qt, independent of their
    // translated titles.
    button->setObjectName("brenmarPayButton");
    button->onTap = m_wiring.onBrenmarPay;
    return new ContainerTableViewCell(button, buttonInsets);
}

} // namespace parvelo::acquiring
