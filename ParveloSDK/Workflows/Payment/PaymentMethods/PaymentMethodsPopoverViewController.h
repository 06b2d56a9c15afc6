#pragma once

#include "ParveloSDK/Workflows/Payment/PaymentMethods/UI/PaymentMethodsCardView.h"
#include "platform/core/Decimal.h"
#include "platform/ui/screens/ViewController.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace parvelo {

class CTAButtonView;
class ParveloApplePayButton;
class PaymentMethodsCardsListView;

/// The panel at the bottom of the payment-methods screen. It shows a model and reports taps.
class PaymentMethodsPopoverViewController : public ui::ViewController {
public:
    struct Model {
        enum class MainButtonType { applePay, pay };

        struct CardsList {
            std::vector<PaymentMethodsCardView::Model> models;
        };
        struct AddNewCardButton {};
        using BodyViewType = std::variant<CardsList, AddNewCardButton>;

        /// None when the order does not say.
        std::optional<Decimal> amount;
        /// Null for no image.
        std::shared_ptr<design::IImageResolver> storeImageResolver;
        MainButtonType mainButtonType = MainButtonType::pay;
        BodyViewType bodyViewType;
        /// The row of the list that Return works and the focus starts at, in place of the main button: the new
        /// card's, where the customer last typed one. None for the main button.
        std::optional<std::size_t> offeredRow;
    };

    void configure(const Model& model);

    std::function<void(std::size_t index)> onItemSelected;
    std::function<void()> onPayButtonPressed;
    std::function<void()> onAddNewCardButtonPressed;

protected:
    void viewDidLoad() override;

private:
    [[nodiscard]] ui::View* makeSheet();
    [[nodiscard]] ui::View* makeCardsBody();
    [[nodiscard]] ui::View* makeNewCardBody();
    void makeMainButtons();
    void addStoreImage();

    ui::ImageView* m_storeImageView = nullptr;
    ui::Label* m_amountLabel = nullptr;
    ui::View* m_cardsBody = nullptr;
    PaymentMethodsCardsListView* m_cardsListView = nullptr;
    ui::View* m_newCardBody = nullptr;
    CTAButtonView* m_payButton = nullptr;
    ParveloApplePayButton* m_applePayButton = nullptr;
};

} // namespace parvelo
