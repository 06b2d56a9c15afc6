#pragma once

#include "kits/design/images/IImageResolver.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace parvelo {

struct ScheduleItemViewModel {
    QString name;
    std::int64_t quantity = 0;
    /// Of one unit.
    Decimal amount;
    /// The position in the host's list, from 1.
    std::int64_t number = 0;
};

struct SchedulePaymentViewModel {
    std::int64_t number = 0;
    /// The amount.
    QString title;
    /// The date.
    QString subtitle;
    bool needFade = false;
    std::int64_t paymentsCount = 0;
    /// In hexadecimal, as the partner wrote it.
    std::optional<QString> tintColor;
};

/// What the buttons below the schedule offer.
struct ScheduleCTAViewModel {
    struct AuthorizedData {
        /// Of the first part.
        std::optional<Decimal> amount;
        QString firstName;
    };
    struct Unathorized {};
    /// The order is paid: nothing is offered but the way back to the shop.
    struct Paid {};
    /// The order's payment is with the bank: no payment is offered, only the way to what became of it, through the
    /// sign-in where it is needed.
    struct WithTheBank {
        /// Of a customer who is known, who may sign out.
        std::optional<QString> firstName;
    };
    using State = std::variant<AuthorizedData, Unathorized, Paid, WithTheBank>;

    State state = Unathorized{};
    /// In hexadecimal, as the partner wrote it.
    std::optional<QString> tintColor;
};

/// Everything that the schedule screen shows.
struct ScheduleDetailsViewModel {
    QString title;
    QString subtitle;
    QString companyName;
    /// Null when the partner's icon address is no URL.
    std::shared_ptr<design::IImageResolver> companyIconResolver;
    QString totalAmount;
    std::vector<ScheduleItemViewModel> items;
    std::vector<SchedulePaymentViewModel> payments;
    ScheduleCTAViewModel cta;
    /// The customer is unknown, or the backend wants their personal data again.
    bool orderCreationRequiresAuth = true;
};

} // namespace parvelo
