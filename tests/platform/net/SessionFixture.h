/*
 * Gives the session tests a sandbox server and a way to wait for asynchronous results. Outcomes
 * hands out a completion that stores what it is called with, await() blocks until the first result
 * is there, and failureOf() reduces that result to a code for comparison.
 */
#pragma once

#include "platform/core/Guarded.h"
#include "platform/core/TransportError.h"
#include "platform/net/HttpSession.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace parvelo::net {

/// Collects what a completion is called with, on whichever thread.
template <class T>
class Outcomes {
public:
    // The completion shares ownership of the list, so a call that comes after the Outcomes object
    // is gone still has somewhere to write.
    [[nodiscard]] Completion<T> completion() const
    {
        return [results = m_results](Result<T> result) { results->with([&](auto& all) { all.push_back(result); }); };
    }

    [[nodiscard]] std::size_t count() const { return m_results->get().size(); }

    // Returns the first result even if more have come, which count() reveals. With none in time,
    // at(0) throws after the failed expectation.
    [[nodiscard]] Result<T> await() const
    {
        EXPECT_TRUE(test::waitUntil([this] { return count() > 0; }));
        return m_results->get().at(0);
    }

private:
    using Results = Guarded<std::vector<Result<T>>>;

    std::shared_ptr<Results> m_results = std::make_shared<Results>();
};

// Success gives nullopt, which equals no code. An error has to be a TransportError.
template <class T>
std::optional<TransportErrorCode> failureOf(const Result<T>& result)
{
    if (result)
        return std::nullopt;
    return result.error().template as<TransportError>()->code;
}

inline Result<HttpResponse> fetchWith(HttpSession& session, const HttpRequest& request)
{
    const Outcomes<HttpResponse> outcomes;
    session.send(request, outcomes.completion());
    return outcomes.await();
}

class SessionFixture : public testing::Test {
protected:
    [[nodiscard]] QUrl url(const QString& path = "/", const QString& service = "echo") const
    {
        return {sandbox.url(service, path)};
    }

    [[nodiscard]] HttpRequest payment(const QString& path = "/pay") const
    {
        return {.url = url(path), .method = "POST", .body = "amount=1999"};
    }

    // As a base class member it is built before the sessions of derived fixtures and destroyed
    // after them.
    test::Sandbox sandbox;
};

} // namespace parvelo::net
