#include "kits/acquiring/api/receipt/AgentData.h"

namespace parvelo::acquiring {

AgentData AgentData::fromJson(JsonReader& reader)
{
    reader.expect(Json::Kind::object);
    return {
        .agentSign = agentSignFrom(reader.lenient<QString>("AgentSign").value_or(QString())),
        .operationName = reader.lenient<QString>("OperationName"),
        .phones = reader.lenient<QStringList>("Phones"),
        .receiverPhones = reader.lenient<QStringList>("ReceiverPhones"),
        .transferPhones = reader.lenient<QStringList>("TransferPhones"),
        .operatorName = reader.lenient<QString>("OperatorName"),
        .operatorAddress = reader.lenient<QString>("OperatorAddress"),
        .operatorInn = reader.lenient<QString>("OperatorInn"),
    };
}

Json::Object AgentData::toJson() const
{
    Json::Object json{{"AgentSign", agentSign}};
    json.setIfPresent("OperationName", operationName);
    json.setIfPresent("Phones", phones);
    json.setIfPresent("ReceiverPhones", receiverPhones);
    json.setIfPresent("TransferPhones", transferPhones);
    json.setIfPresent("OperatorName", operatorName);
    json.setIfPresent("OperatorAddress", operatorAddress);
    json.setIfPresent("OperatorInn", operatorInn);
    return json;
}

} // namespace parvelo::acquiring
