#pragma once

#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QLabel>
#include <QWidget>

#include <memory>

namespace shop {

/// A basket, the button, and the result of the last purchase.
class ShopWindow : public QWidget {
public:
    explicit ShopWindow(parvelo::ParveloPaymentConfiguration configuration);

private:
    void pay();
    void showResult(parvelo::ParveloPaymentCoordinatorResult result);

    parvelo::ParveloPaymentConfiguration m_configuration;
    QLabel* m_status = new QLabel(this);
    std::unique_ptr<parvelo::ParveloPaymentCoordinator> m_purchase;
};

} // namespace shop
