#include "ParveloSDK/Services/Backend/Messages/BRKCreateRequest.h"

#include "ParveloSDK/Model/DateFormatter.h"

#include <utility>

namespace parvelo {

namespace {

std::optional<QString> birthDateOf(const std::optional<QString>& birthday)
{
    const auto date = birthday ? DateFormatter::dayMonthYear().date(*birthday) : std::nullopt;
    return date ? std::optional(DateFormatter::yearMonthDay().string(*date)) : std::nullopt;
}

std::optional<BRKDemoFlow> demoFlowOf(std::optional<DemoFlowState> state)
{
    if (!state) {
        return std::nullopt;
    }
    switch (*state) {
    case DemoFlowState::reject: return BRKDemoFlow::reject;
    case DemoFlowState::paymentFail: return BRKDemoFlow::paymentFail;
    case DemoFlowState::paymentSuccess:
    case DemoFlowState::pendingPaymentSuccess:
    case DemoFlowState::pendingPaymentFailure: return BRKDemoFlow::paymentSuccess;
    }
    std::unreachable();
}

Json itemJson(const BRKCreateRequest::Order::Item& item)
{
    return Json::Object()
        .set("name", item.name)
        .set("quantity", item.quantity)
        .set("price", item.price)
        .setIfPresent("sku", item.sku);
}

/// Member by member: a list of members would be copied, and the items with it.
Json orderJson(const BRKCreateRequest::Order& order)
{
    Json::Array items;
    items.reserve(order.items.size());
    for (const auto& item : order.items) {
        items.push_back(itemJson(item));
    }
    return Json::Object()
        .set("id", order.id)
        .set("amount", order.amount)
        .set("prepaid_amount", order.prepaidAmount)
        .set("items", std::move(items));
}

} // namespace

BRKCreateRequest::ClientInfo
BRKCreateRequest::ClientInfo::fromCustomer(const ParveloPaymentConfiguration::Customer& customer)
{
    return {
        .firstName = customer.firstName,
        .lastName = customer.lastName,
        .middleName = customer.middleName,
        .birthDate = birthDateOf(customer.birthday),
        .email = customer.email,
    };
}

Json BRKCreateRequest::ClientInfo::toJson() const
{
    return Json::Object()
        .setIfPresent("first_name", firstName)
        .setIfPresent("last_name", lastName)
        .setIfPresent("middle_name", middleName)
        .setIfPresent("birthdate", birthDate)
        .setIfPresent("email", email);
}

Json BRKCreateRequest::Values::toJson() const
{
    return Json::Object().set("juicyScore", juicyScore).setIfPresent("demoFlow", demoFlow);
}

BRKCreateRequest BRKCreateRequest::make(const ParveloPaymentConfiguration& configuration,
                                        BRKJuicyScoreValues juicyScore, std::optional<DemoFlowState> demoState)
{
    return {
        .order = configuration.order,
        .clientInfo = ClientInfo::fromCustomer(configuration.customer),
        .notificationUrl = configuration.partner.notificationUrl,
        .values = {.juicyScore = std::move(juicyScore), .demoFlow = demoFlowOf(demoState)},
    };
}

Json BRKCreateRequest::toJson() const
{
    return Json::Object()
        .set("order", orderJson(order))
        .set("client_info", clientInfo)
        .set("mcc", QString::number(order.mcc))
        .setIfPresent("notification_url", notificationUrl)
        .set("values", values);
}

} // namespace parvelo
