/*
 * Turns an order into the model that the schedule screen draws, either as a preview before the
 * backend has made the parts or from the parts in the order's status. Both ways fill the private
 * Schedule and share the path from there on, so whatever sets them apart has to be carried in it.
 * Between calls only the tint and the image resolver factory are kept.
 */
#pragma once

#include "ParveloSDK/Services/Images/IImageResolverFactory.h"
#include "ParveloSDK/Workflows/Schedule/IScheduleViewModelFactory.h"

#include <memory>
#include <optional>
#include <vector>

namespace parvelo {

class ScheduleViewModelFactory final : public IScheduleViewModelFactory {
public:
    explicit ScheduleViewModelFactory(std::shared_ptr<IImageResolverFactory> imageResolverFactory);

    // Reaches only the models made after the call; none goes into them as none.
    void setCustomTintColor(const std::optional<QString>& color) override { m_customTintColor = color; }

    [[nodiscard]] ScheduleDetailsViewModel
    makePreviewViewModel(const Order& order, const PartnerServerConfig& serverConfig,
                         const std::optional<BRKUserInfo>& userInfo,
                         RecordedFirstPart recorded = RecordedFirstPart::none) const override;
    [[nodiscard]] ScheduleDetailsViewModel
    makeOrderViewModel(const Order& order, const PartnerServerConfig& serverConfig, const OrderStatus& orderStatus,
                       const std::optional<BRKUserInfo>& userInfo,
                       RecordedFirstPart recorded = RecordedFirstPart::none) const override;

private:
    struct Part {
        std::int64_t number = 0;
        Decimal amount;
        // Already worded for display. makePayments puts a fixed subtitle in its place for the
        // first part.
        QString dateText;
    };

    /// What a preview and an order's schedule differ in.
    struct Schedule {
        std::vector<Part> parts;
        // None when the backend lists no parts, and the pay button then names no amount. A preview
        // has one every time.
        std::optional<Decimal> firstAmount;
        /// None for a customer who is only invited to continue.
        std::optional<QString> firstName;
        /// The backend holds the order as paid.
        bool isPaid = false;
        /// A payment of the first part is with the bank, which may still confirm it: none is offered.
        bool isWithTheBank = false;
    };

    [[nodiscard]] static std::vector<Part> makeLocalPayments(const Decimal& amount);
    [[nodiscard]] static std::vector<Part> makeServerPayments(std::vector<BRKPaymentInfo> paymentInfo);

    [[nodiscard]] ScheduleDetailsViewModel makeViewModel(const Order& order, const PartnerServerConfig& serverConfig,
                                                         const std::optional<BRKUserInfo>& userInfo,
                                                         const Schedule& schedule) const;
    [[nodiscard]] std::vector<SchedulePaymentViewModel> makePayments(const std::vector<Part>& parts,
                                                                     bool isFirstPaid) const;
    [[nodiscard]] ScheduleCTAViewModel makeCTA(const Schedule& schedule) const;

    // Called without a check whenever the store's icon URL parses, so it must not be null.
    const std::shared_ptr<IImageResolverFactory> m_imageResolverFactory;
    std::optional<QString> m_customTintColor;
};

} // namespace parvelo
