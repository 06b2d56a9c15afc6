#pragma once

#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "platform/core/Guarded.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace parvelo {

/// The last order that the backend refused a customer: the partner, the order's id and amount, the host's customer
/// and the phone number. The schedule of that order, opened again for them, asks the backend before it offers a payment
/// that could only be refused again; a refusal since lifted is forgotten. It is kept for the life of the process only,
/// so that nothing of the customer reaches a file. Usable from any thread, as a host's logout may be.
class RefusedOrders {
public:
    /// Shared by every purchase of the process.
    [[nodiscard]] static std::shared_ptr<RefusedOrders> shared();

    void note(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber);
    [[nodiscard]] bool isNoted(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber) const;
    void forget();

private:
    Guarded<std::optional<QStringList>> m_noted;
};

} // namespace parvelo
