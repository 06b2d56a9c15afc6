#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace parvelo {

/// One purchase, as your app describes it to the SDK.
///
/// On the device `start()` refuses only a blank id, a partner's id that cannot go into an address as it is, and an
/// amount or a price finer than a kopeck. Nothing is normalised. The backend judges the rest, and what it finds wrong
/// reaches you as a `ParveloUnexpectedEvent`.
struct ParveloPaymentConfiguration {
    /// Who sells.
    struct Partner {
        /// The identifier you were given as a partner; it selects your remote configuration.
        QString id{};
        /// Where the backend notifies your server of the order's progress.
        std::optional<QString> notificationUrl{};
        /// Plays a purchase with an outcome of the user's choice; no money moves.
        bool demoFlow = false;
    };

    /// What is bought. Amounts are in roubles, no finer than a kopeck.
    struct Order {
        struct Item {
            QString name{};
            std::int64_t quantity = 0;
            /// Of one unit.
            Decimal price{};
            /// Your article number.
            std::optional<QString> sku{};
        };

        /// Your own identifier of the order.
        QString id{};
        /// The order's total amount.
        Decimal amount{};
        /// The part of the amount that has already been paid.
        Decimal prepaidAmount{};
        std::vector<Item> items{};
        /// The merchant category code.
        std::int64_t mcc = 0;
    };

    /// What you know of the buyer. Whatever you give saves them typing.
    struct Customer {
        /// Your own identifier of the customer. When it changes, the previous customer is signed out.
        QString id{};
        std::optional<QString> firstName{};
        std::optional<QString> lastName{};
        std::optional<QString> middleName{};
        std::optional<QString> phone{};
        /// Written "dd.MM.yyyy", such as "07.11.1985"; any other form is ignored.
        std::optional<QString> birthday{};
        std::optional<QString> email{};
    };

    Partner partner{};
    Order order{};
    Customer customer{};
    /// Lets the anti-fraud client report whether a phone call is in progress.
    bool enableCallKitUsage = false;
};

} // namespace parvelo
