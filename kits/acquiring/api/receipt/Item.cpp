#include "kits/acquiring/api/receipt/Item.h"

namespace parvelo::acquiring {

Item Item::fromJson(JsonReader& reader)
{
    return {
        .price = reader.required<std::int64_t>("Price"),
        .quantity = reader.required<double>("Quantity"),
        .name = reader.lenient<QString>("Name"),
        .amount = reader.required<std::int64_t>("Amount"),
        .tax = reader.lenient<Tax>("Tax"),
        .ean13 = reader.lenient<QString>("Ean13"),
        .shopCode = reader.lenient<QString>("ShopCode"),
        .measurementUnit = reader.lenient<QString>("MeasurementUnit"),
        .paymentMethod = reader.lenient<PaymentMethod>("PaymentMethod"),
        .paymentObject = reader.lenient<PaymentObject>("PaymentObject"),
        .agentData = reader.lenient<AgentData>("AgentData"),
        .supplierInfo = reader.lenient<SupplierInfo>("SupplierInfo"),
    };
}

Json::Object Item::toJson() const
{
    Json::Object json{{"Price", price}, {"Amount", amount}, {"Quantity", quantity}};
    json.setIfPresent("Name", name);
    json.setIfPresent("Tax", tax);
    json.setIfPresent("Ean13", ean13);
    json.setIfPresent("ShopCode", shopCode);
    json.setIfPresent("MeasurementUnit", measurementUnit);
    json.setIfPresent("PaymentMethod", paymentMethod);
    json.setIfPresent("PaymentObject", paymentObject);
    json.setIfPresent("AgentData", agentData);
    json.setIfPresent("SupplierInfo", supplierInfo);
    return json;
}

} // namespace parvelo::acquiring
