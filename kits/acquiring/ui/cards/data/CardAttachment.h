#pragma once

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/cards/data/AddCardOptions.h"
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// The calls that give a card to the acquirer, up to the owner's confirmation: AddCard, the 3-D Secure version check
/// where the check type needs it, and AttachCard. It keeps itself alive until it has completed, once, on the main
/// queue.
class CardAttachment final : public std::enable_shared_from_this<CardAttachment> {
public:
    struct Outcome {
        /// As AttachCard named it.
        std::optional<QString> cardId;
        AddCardConfirmation confirmation = AddCardConfirmation::confirmed;
    };

    CardAttachment(std::shared_ptr<AcquiringSdk> coreSDK, AddCardOptions options, AddCardHandlers handlers,
                   Completion<Outcome> completion);

    void start(const QString& customerKey);

private:
    /// A completion that goes on with the step on the main queue, or ends with the failure.
    template <class Value>
    [[nodiscard]] Completion<Value> then(void (CardAttachment::*step)(const Value&));

    void cardAdded(const AddCardPayload& payload);
    void versionChecked(const Check3DSVersionPayload& payload);
    void attach(std::optional<ThreeDSDeviceInfo> deviceInfo);
    void cardAttached(const AttachCardPayload& payload);
    void confirmationEnded(const AddCardConfirmation& confirmation);
    void finish(Result<Outcome> outcome);

    std::shared_ptr<AcquiringSdk> m_coreSDK;
    AddCardOptions m_options;
    AddCardHandlers m_handlers;
    Completion<Outcome> m_completion;
    QString m_requestKey;
    QString m_messageVersion;
    std::optional<QString> m_cardId;
};

} // namespace parvelo::acquiring
