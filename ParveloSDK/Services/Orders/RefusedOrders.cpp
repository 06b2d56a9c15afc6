#include "ParveloSDK/Services/Orders/RefusedOrders.h"

namespace parvelo {

namespace {

QStringList keyOf(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber)
{
    // The amount belongs to the order: the backend scores an order whose amount the partner has changed anew.
    return {configuration.partner.id, configuration.order.id, configuration.order.amount.toString(),
            configuration.customer.id, phoneNumber};
}

} // namespace

std::shared_ptr<RefusedOrders> RefusedOrders::shared()
{
    static const auto refusedOrders = std::make_shared<RefusedOrders>();
    return refusedOrders;
}

void RefusedOrders::note(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber)
{
    m_noted.set(keyOf(configuration, phoneNumber));
}

bool RefusedOrders::isNoted(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber) const
{
    return m_noted.get() == keyOf(configuration, phoneNumber);
}

void RefusedOrders::forget()
{
    m_noted.set(std::nullopt);
}

} // namespace parvelo
