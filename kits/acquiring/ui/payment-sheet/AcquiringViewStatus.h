#pragma once

#include "platform/core/Error.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace parvelo::acquiring {

namespace view_status {

/// The payment is being opened.
struct InitWaiting {};

/// The sheet waits for the customer.
struct Ready {};

/// A payment runs.
struct PaymentWaiting {
    std::optional<QString> status{};
};

struct PaymentWaitingSBPQrCode {
    /// An SVG document.
    QString qrCode;
    std::optional<QString> status{};
};

struct PaymentWaitingSBPUrl {
    QString url;
    std::optional<QString> status{};
};

struct QrCodeStatic {
    /// An SVG document.
    QString qrCode;
    std::optional<QString> title{};
};

/// A recurrent payment needs the security code of the saved card with this parent payment.
struct PaymentWainingCVC {
    std::int64_t cardParentId = 0;
};

struct Failure {
    Error error;
};

} // namespace view_status

using AcquiringViewStatus =
    std::variant<view_status::InitWaiting, view_status::Ready, view_status::PaymentWaiting,
                 view_status::PaymentWaitingSBPQrCode, view_status::PaymentWaitingSBPUrl, view_status::QrCodeStatic,
                 view_status::PaymentWainingCVC, view_status::Failure>;

} // namespace parvelo::acquiring
