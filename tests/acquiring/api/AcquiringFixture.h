/*
 * Lets tests use the callback-based SDK as if it were synchronous, with a sandbox as its server.
 * call() passes the operation a completion made by an Answers, which stores whatever arrives, and
 * then blocks until the first result is there. The facade is built from the sandbox's credential
 * and addresses; use() swaps it for one with another configuration.
 */
#pragma once

#include "kits/acquiring/api/AcquiringSdk.h"
#include "platform/core/Guarded.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// Collects what a completion is called with, on whatever thread.
template <class T>
class Answers {
public:
    [[nodiscard]] Completion<T> completion() const
    {
        // The lambda shares ownership of the results, so a completion that comes after wait() has
        // given up still writes to live storage.
        return [results = m_results](Result<T> result) {
            results->with([&](auto& all) { all.push_back(std::move(result)); });
        };
    }

    [[nodiscard]] std::size_t count() const { return m_results->get().size(); }

    [[nodiscard]] Result<T> wait() const
    {
        if (!test::waitUntil([this] { return count() > 0; })) {
            throw std::runtime_error("The completion was never called.");
        }
        // Reads the first result without removing it, so count() still shows whether the
        // completion was called more than once.
        return m_results->get().front();
    }

private:
    using Results = Guarded<std::vector<Result<T>>>;

    std::shared_ptr<Results> m_results = std::make_shared<Results>();
};

/// The error of a result that should have failed.
template <class T>
[[nodiscard]] Error failureOf(const Result<T>& result)
{
    // A success becomes an error of its own, so the caller's comparison fails instead of reading
    // an error that is not there.
    return result ? Error("The call succeeded", 0) : result.error();
}

/// A facade over the sandbox's terminal.
class AcquiringFixture : public testing::Test {
protected:
    static constexpr char customer[] = "customer-1";

    // A test whose own checks passed still fails if the sandbox has refusals to report.
    void TearDown() override { EXPECT_EQ(sandbox.refusals(), QStringList()); }

    [[nodiscard]] AcquiringSdkConfiguration configuration()
    {
        const QJsonValue credential = sandbox.call("acquiring", "credential");
        // authority() drops the scheme and path of each address and keeps the host and port.
        return {
            .credential = {credential["terminalKey"].toString(), credential["publicKey"].toString()},
            .serverEnvironment = AcquiringSdkEnvironment::test(QUrl(sandbox.url("acquiring")).authority(),
                                                               QUrl(sandbox.url("acquiring-config")).authority()),
        };
    }

    void use(const AcquiringSdkConfiguration& changed) { sdk = AcquiringSdk::make(changed).value(); }

    /// Runs an operation that takes one input, and waits for its end.
    template <class Data, class T>
    Result<T> call(std::shared_ptr<Cancellable> (AcquiringSdk::*operation)(const Data&, Completion<T>),
                   const std::type_identity_t<Data>& data)
    {
        // Data is deduced from the operation alone, as type_identity_t keeps the argument out of
        // deduction. That is what lets tests pass a braced list such as {customer}.
        const Answers<T> answers;
        (*sdk.*operation)(data, answers.completion());
        return answers.wait();
    }

    [[nodiscard]] QString openPayment()
    {
        const PaymentInitData data{
            .amount = 1999, .orderId = "order-1", .customerKey = customer, .savingAsParentPayment = true};
        return call(&AcquiringSdk::initPayment, data).value().paymentId;
    }

    [[nodiscard]] static PaymentSourceData card(const QString& number)
    {
        return payment_source::CardNumber{number, "1225", "123"};
    }

    void answerNext(const QByteArray& body, int status = 200)
    {
        sandbox.script("acquiring", {.status = status, .body = body});
    }

    // Needs an earlier request to "acquiring", since back() must not be called on an empty list.
    [[nodiscard]] Json lastBody() const { return Json::parse(sandbox.requests("acquiring").back().body).value(); }
    [[nodiscard]] int charges() const { return sandbox.state("acquiring")["charges"].toInt(); }

    // Must stay declared before sdk, whose initialiser calls configuration() and so already uses
    // the sandbox.
    test::Sandbox sandbox;
    std::shared_ptr<AcquiringSdk> sdk = AcquiringSdk::make(configuration()).value();
};

} // namespace parvelo::acquiring
