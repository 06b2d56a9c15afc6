/*
 * Stands in for the acquirer's payment and 3DS services: each request is recorded in call order
 * and stays open until the test answers it. The overridden request methods only forward to a
 * recorder of their own kind, and the caller gets back a handle to cancel with. An answer reaches
 * the completion on a background queue while the test's thread waits, so a test can check the
 * effects on its next line.
 */
#pragma once

#include "kits/acquiring/api/cancellation/CancellableNode.h"
#include "kits/acquiring/api/payment/IAcquiringPaymentsService.h"
#include "kits/acquiring/api/threeds/IAcquiringThreeDSService.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <vector>

namespace parvelo::acquiring {

/// The calls of one kind, which a test answers by hand: even cancelled ones, as an answer may cross a cancellation.
template <class Data, class Payload>
class ScriptedCalls {
public:
    // The record and the caller share one handle, so a cancellation made through the caller's copy
    // can be seen here.
    struct Call {
        Data data;
        Completion<Payload> completion;
        std::shared_ptr<CancellableNode> handle = std::make_shared<CancellableNode>();
    };

    std::shared_ptr<Cancellable> add(const Data& data, Completion<Payload> completion)
    {
        m_calls.push_back({data, std::move(completion)});
        return last().handle;
    }

    [[nodiscard]] std::size_t count() const { return m_calls.size(); }
    // With no calls, count() - 1 wraps round and at() throws, so a request that was never sent
    // stops the test instead of reading past the end. The reference holds only until the next add,
    // which may move the vector's storage.
    [[nodiscard]] const Call& last() const { return m_calls.at(count() - 1); }

    void answer(const Result<Payload>& result) { answer(count() - 1, result); }

    /// From a background thread, as the network does.
    void answer(std::size_t index, const Result<Payload>& result)
    {
        // The completion is copied out of the record, because running it may send a further
        // request of the same kind and so grow m_calls. The record keeps its own copy, so one call
        // can be answered twice.
        DispatchQueue::global().async([completion = m_calls.at(index).completion, result] { completion(result); });
        waitUntilQueuesIdle();
    }

private:
    std::vector<Call> m_calls;
};

class ScriptedAcquirer final : public IAcquiringPaymentsService, public IAcquiringThreeDSService {
public:
    std::shared_ptr<Cancellable> initPayment(const PaymentInitData& data, Completion<InitPayload> completion) override
    {
        return inits.add(data, completion);
    }

    std::shared_ptr<Cancellable> check3DSVersion(const Check3DSVersionData& data,
                                                 Completion<Check3DSVersionPayload> completion) override
    {
        return versionChecks.add(data, completion);
    }

    std::shared_ptr<Cancellable> finishAuthorize(const FinishAuthorizeData& data,
                                                 Completion<FinishAuthorizePayload> completion) override
    {
        return authorizations.add(data, completion);
    }

    std::shared_ptr<Cancellable> charge(const ChargeData& data, Completion<ChargePayload> completion) override
    {
        return charges.add(data, completion);
    }

    std::shared_ptr<Cancellable> getPaymentState(const GetPaymentStateData& data,
                                                 Completion<GetPaymentStatePayload> completion) override
    {
        return stateRequests.add(data, completion);
    }

    std::shared_ptr<Cancellable> submit3DSAuthorizationV2(const CresData& data,
                                                          Completion<PaymentStatusResponse> completion) override
    {
        return challengeResults.add(data, completion);
    }

    const ThreeDSFacade& threeDSFacade() const override { return m_facade; }

    // Public, so that a test can count and answer the calls of one kind, or forget them by
    // assigning an empty value.
    ScriptedCalls<PaymentInitData, InitPayload> inits;
    ScriptedCalls<Check3DSVersionData, Check3DSVersionPayload> versionChecks;
    ScriptedCalls<FinishAuthorizeData, FinishAuthorizePayload> authorizations;
    ScriptedCalls<ChargeData, ChargePayload> charges;
    ScriptedCalls<GetPaymentStateData, GetPaymentStatePayload> stateRequests;
    ScriptedCalls<CresData, PaymentStatusResponse> challengeResults;

private:
    // Names under .invalid are reserved and never resolve, so nothing sent to this address can
    // reach a real host.
    ThreeDSFacade m_facade{QUrl("https://acquirer.invalid/"), std::nullopt, std::chrono::seconds(40)};
};

} // namespace parvelo::acquiring
