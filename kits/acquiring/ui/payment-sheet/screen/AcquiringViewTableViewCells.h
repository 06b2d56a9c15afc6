#pragma once

#include "platform/ui/drawing/AttributedText.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace parvelo::acquiring {

namespace sheet_row {

struct Amount {
    ui::AttributedText title;
    ui::AttributedText amount;

    bool operator==(const Amount&) const = default;
};

struct ProductDetail {
    ui::AttributedText title;

    bool operator==(const ProductDetail&) const = default;
};

struct Email {
    std::optional<QString> value;
    QString placeholder;

    bool operator==(const Email&) const = default;
};

/// The code of one payment or a static one, as an SVG document.
struct QrCode {
    QString qrCode;
    std::optional<QString> title;

    bool operator==(const QrCode&) const = default;
};

/// A payment link, drawn as a QR code.
struct WaitingPaymentURL {
    QString url;

    bool operator==(const WaitingPaymentURL&) const = default;
};

struct Failure {
    QString description;

    bool operator==(const Failure&) const = default;
};

/// The rows that have nothing of their own to show.
enum class Plain {
    empty,
    cardList,
    chooseAnotherCard,
    waitingPayment,
    waitingInitPayment,
    buttonPay,
    separatorLabel,
    buttonPaySBP,
    brenmarPay
};

} // namespace sheet_row

/// One row of the payment sheet.
using AcquiringViewTableViewCells =
    std::variant<sheet_row::Plain, sheet_row::Amount, sheet_row::ProductDetail, sheet_row::Email, sheet_row::QrCode,
                 sheet_row::WaitingPaymentURL, sheet_row::Failure>;

using SheetRows = std::vector<AcquiringViewTableViewCells>;

[[nodiscard]] inline bool hasRow(const SheetRows& rows, const AcquiringViewTableViewCells& row)
{
    return std::ranges::find(rows, row) != rows.end();
}

} // namespace parvelo::acquiring
