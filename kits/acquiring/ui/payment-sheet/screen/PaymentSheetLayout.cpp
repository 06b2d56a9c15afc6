#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetLayout.h"

#include "platform/core/Overloaded.h"

#include <algorithm>

namespace parvelo::acquiring {

namespace {

using sheet_row::Plain;

constexpr int defaultStartHeight = 300;
constexpr int amountHeight = 50;
constexpr int detailHeight = 50;
constexpr int emailHeight = 64;
constexpr int sbpHeight = 120;
constexpr int brenmarPayHeight = 58;

} // namespace

PaymentSheetLayout::PaymentSheetLayout(const AcquiringViewConfiguration& configuration)
    : m_features(configuration.featuresOptions)
    , m_startHeight(configuration.startViewHeight.value_or(defaultStartHeight))
{
    for (const auto& field : configuration.fields) {
        std::visit([this](const auto& each) { append(each); }, field);
    }
    if (m_features.fpsEnabled) {
        m_startHeight += sbpHeight;
    }
    if (m_features.brenmarPayEnabled) {
        m_startHeight += brenmarPayHeight;
    }
}

bool PaymentSheetLayout::asksForEmail() const
{
    return std::ranges::any_of(m_orderRows,
                               [](const auto& row) { return std::holds_alternative<sheet_row::Email>(row); });
}

SheetRows PaymentSheetLayout::rows(const AcquiringViewStatus& status, Offers offers) const
{
    using namespace view_status;
    const Overloaded rowsOf{
        [](const InitWaiting&) { return SheetRows{Plain::waitingInitPayment}; },
        [&](const Ready&) { return readyRows(offers); },
        [&](const PaymentWaiting&) { return readyRows(offers); },
        [](const PaymentWaitingSBPQrCode& sbp) {
            return SheetRows{sheet_row::QrCode{sbp.qrCode, sbp.status}};
        },
        [](const PaymentWaitingSBPUrl& sbp) { return SheetRows{sheet_row::WaitingPaymentURL{sbp.url}}; },
        [](const QrCodeStatic& code) {
            return SheetRows{sheet_row::QrCode{code.qrCode, code.title}};
        },
        [&](const PaymentWainingCVC&) { return cvcRows(); },
        [](const Failure& failure) { return SheetRows{sheet_row::Failure{failure.error.localizedDescription()}}; },
    };
    return std::visit(rowsOf, status);
}

void PaymentSheetLayout::append(const info_field::Amount& field)
{
    m_orderRows.emplace_back(sheet_row::Amount{field.title, field.amount});
    m_startHeight += amountHeight;
}

void PaymentSheetLayout::append(const info_field::Detail& field)
{
    m_orderRows.emplace_back(sheet_row::ProductDetail{field.title});
    m_startHeight += detailHeight;
}

void PaymentSheetLayout::append(const info_field::Email& field)
{
    m_orderRows.emplace_back(sheet_row::Email{field.value, field.placeholder});
    m_startHeight += emailHeight;
}

SheetRows PaymentSheetLayout::readyRows(Offers offers) const
{
    SheetRows result = m_orderRows;
    result.emplace_back(Plain::cardList);
    if (offers.anotherCard) {
        result.emplace_back(Plain::chooseAnotherCard);
    }
    result.emplace_back(Plain::buttonPay);
    if (m_features.fpsEnabled) {
        result.emplace_back(Plain::buttonPaySBP);
    }
    if (m_features.brenmarPayEnabled && offers.brenmarPay) {
        result.emplace_back(Plain::brenmarPay);
    }
    result.emplace_back(Plain::empty);
    return result;
}

SheetRows PaymentSheetLayout::cvcRows() const
{
    SheetRows result = m_orderRows;
    result.insert(result.end(), {Plain::cardList, Plain::buttonPay, Plain::empty});
    return result;
}

} // namespace parvelo::acquiring
