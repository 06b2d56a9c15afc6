/*
 * Provides the order service of the payment and scoring tests, along with builders for its
 * answers. A call is written down as text and its completion is kept; the test later passes a
 * result to answer(), which runs that completion. A completion may call the service again while it
 * runs, and that new call is then the one waiting.
 */
#pragma once

#include "ParveloSDK/Services/Backend/Messages/BRKFillRequest.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "platform/core/Callback.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace parvelo::test {

// Adds rejection details for the rejected stage alone. The 2 is the payment attempt number that
// the tests expect to get back.
inline OrderResult orderIn(BRKOrderStage stage, std::optional<BRKScoring::Status> scoring = std::nullopt)
{
    BRKOrderStatusResponse order{.appId = "A1", .stage = stage, .options = BRKOptions{2}};
    if (scoring) {
        order.scoring = BRKScoring{*scoring};
    }
    if (stage == BRKOrderStage::rejected) {
        order.rejectionInfo = BRKRejectionInfo{.code = "limit"};
    }
    return OrderStatus("+79000000001", order);
}

inline OrderResult failedWith(BRKOrderServiceErrorCode code)
{
    return std::unexpected(BRKOrderServiceError(code));
}

/// Records the calls, and leaves answering the latest one to the test.
class ScriptedOrderService final : public IBRKOrderService {
public:
    void create(OrderCompletion completion) override { record("create", completion); }
    // Leaves fills untouched, so that list holds payment reports alone, though the text in calls
    // is the same for the three kinds of fill.
    void fill(const QString& id, const BRKFillContact&, const BRKJuicyScoreValues&, OrderCompletion completion) override
    {
        record("fill " + id, completion);
    }
    void fillPaymentSuccess(const BRKFillPaymentSuccessRequest& request, OrderCompletion completion) override
    {
        // Stores the request as the JSON that would be sent, so tests see the names and omissions
        // of the wire format.
        fills.emplace_back(BRKFillRequest::paymentSuccess(request));
        record("fill " + request.id, completion);
    }
    void fillPaymentFailure(const BRKFillPaymentFailureRequest& request, OrderCompletion completion) override
    {
        fills.emplace_back(BRKFillRequest::paymentFailure(request));
        record("fill " + request.id, completion);
    }
    void resume(const QString& id, OrderCompletion completion) override { record("resume " + id, completion); }
    void complete(const QString& id, BRKCompleteRequest::Stage stage, OrderCompletion completion) override
    {
        record("complete " + id + ' ' + wireName(stage), completion);
    }

    void answer(const OrderResult& result) { callOnce(m_pending, result); }

    QStringList calls;
    std::vector<Json> fills;

private:
    void record(const QString& call, const OrderCompletion& completion)
    {
        calls.append(call);
        m_pending = completion;
    }

    // One slot: a new call drops an older completion that was not answered.
    OrderCompletion m_pending;
};

} // namespace parvelo::test
