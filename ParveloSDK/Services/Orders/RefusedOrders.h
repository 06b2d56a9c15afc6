#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "platform/store/UserDefaults.h"

#include <QString>
#include <memory>

namespace parvelo {

/// The last order that the backend refused a customer, by the partner, the order's id and amount, the host's customer
/// and the phone number. The schedule of that order, opened again for them, asks the backend before it offers a payment
/// that could only be refused again; a refusal since lifted is forgotten. Kept in the host application's defaults as a
/// digest, which tells nothing of the customer.
class RefusedOrders {
public:
    explicit RefusedOrders(std::shared_ptr<store::UserDefaults> defaults);

    void note(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber);
    [[nodiscard]] bool isNoted(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber) const;
    void forget();

private:
    std::shared_ptr<store::UserDefaults> m_defaults;
};

} // namespace parvelo
