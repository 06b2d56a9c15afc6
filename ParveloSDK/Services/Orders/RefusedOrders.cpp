#include "ParveloSDK/Services/Orders/RefusedOrders.h"

#include "platform/crypto/Digest.h"

#include <QStringList>
#include <utility>

namespace parvelo {

namespace {

constexpr char refusedOrderKey[] = "parvelo.refusedOrder";

QByteArray digestOf(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber)
{
    // The amount belongs to the order: the backend scores an order whose amount the partner has changed anew.
    const QStringList parts{configuration.partner.id, configuration.order.id, configuration.order.amount.toString(),
                            configuration.customer.id, phoneNumber};
    return crypto::sha256(parts.join(u'\n').toUtf8());
}

} // namespace

RefusedOrders::RefusedOrders(std::shared_ptr<store::UserDefaults> defaults)
    : m_defaults(std::move(defaults))
{
}

void RefusedOrders::note(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber)
{
    m_defaults->set(refusedOrderKey, digestOf(configuration, phoneNumber));
}

bool RefusedOrders::isNoted(const ParveloPaymentConfiguration& configuration, const QString& phoneNumber) const
{
    return m_defaults->data(refusedOrderKey) == digestOf(configuration, phoneNumber);
}

void RefusedOrders::forget()
{
    m_defaults->remove(refusedOrderKey);
}

} // namespace parvelo
