/*
 * Runs whole loads through the e-mail, name, organization and address suggestion sources and
 * compares what reaches the caller. The remote cases go over HTTP to a sandbox, which answers from
 * a script and records the requests, and their name providers share one context that carries a
 * picked gender from input to input. Organizations and addresses use services in memory: one
 * answers inside the call, the other holds its completions until the test runs them in an order of
 * its choosing. Answers are delivered through the main loop, so a test has to let it run before
 * checking them.
 */
#include "kits/smart-fields/suggestions/ServiceError.h"
#include "kits/smart-fields/suggestions/address/AddressSuggestDataSource.h"
#include "kits/smart-fields/suggestions/email/EmailSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/names/NameComponentSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/organizations/OrganizationSuggestDataProvider.h"
#include "platform/core/Url.h"
#include "platform/net/HttpSession.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace parvelo::fields {

namespace {

constexpr auto service = "suggestions";

/// The answer of one load, which must come later and on the main thread.
template <class Element>
std::vector<Element> load(
    SFSuggestDataProvider<Element>& provider, const std::optional<QString>& text,
    const std::function<void()>& meanwhile = [] {})
{
    std::optional<std::vector<Element>> answer;
    provider.loadSuggests(text, [&](std::vector<Element> suggests) {
        EXPECT_TRUE(isMainThread());
        answer = std::move(suggests);
    });
    // Nothing may arrive inside loadSuggests itself. EchoingOrganizations completes before it
    // returns, so for it the provider has to postpone the answer.
    EXPECT_FALSE(answer);
    meanwhile();
    // The callback writes to a local variable by reference, so load must not return before it has
    // run. If the wait fails, value() throws and the test ends here instead of comparing an empty
    // list.
    EXPECT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    return answer.value();
}

class RemoteSuggestTest : public testing::Test {
protected:
    // Runs after each remote test, so a refusal recorded by the sandbox fails the test even when
    // its own checks pass.
    void TearDown() override { EXPECT_TRUE(sandbox.refusals().empty()); }

    NameComponentSuggestDataProvider names(PopularNameComponent component) const
    {
        return {component, context, std::make_shared<PopularNamesService>(session)};
    }

    // Compares queries in readable form, Cyrillic included. back() needs at least one recorded
    // request, so call it after a load that sends something.
    QString lastQuery() { return percentDecoded(sandbox.requests(service).back().query).value(); }

    test::Sandbox sandbox;
    // Members are initialised in the order of declaration: the session needs the sandbox's address
    // and emails needs the session, so this order has to stay.
    SuggestionsSession session{std::make_shared<net::HttpSession>(net::HttpSessionConfiguration::ephemeral()),
                               QUrl(sandbox.url(service))};
    // Each provider made by names() gets this same object, which is how a pick in one input
    // changes the queries of another.
    std::shared_ptr<NameSuggestsContext> context = std::make_shared<NameSuggestsContext>();
    EmailSuggestDataProvider emails{std::make_shared<EmailDomainsService>(session)};
};

TEST_F(RemoteSuggestTest, EmailSendsTheWholeText)
{
    load(emails, "a");
    const auto request = sandbox.requests(service).at(0);
    EXPECT_EQ(request.method + ' ' + request.path + '?' + request.query,
              "GET /v1/get_mail_domain?prefix=a&suggest=true");

    // The + and & would change the query if they were sent unescaped. The part before the @ comes
    // back untouched, and "ex" is completed to two domains.
    const std::vector expected{makeTextSuggest("a+b&c@example.com"), makeTextSuggest("a+b&c@example.org")};
    EXPECT_EQ(load(emails, "a+b&c@ex"), expected);
}

TEST_F(RemoteSuggestTest, NothingIsSentForAnEmptyTextOrWithoutABackend)
{
    auto surnames = names(PopularNameComponent::surname);
    // This session has an HTTP client but no address, so the load must end empty without a
    // request.
    EmailSuggestDataProvider unconfigured(std::make_shared<EmailDomainsService>(SuggestionsSession{session.http}));
    EXPECT_TRUE(load(emails, std::nullopt).empty());
    EXPECT_TRUE(load(surnames, "").empty());
    EXPECT_TRUE(load(unconfigured, "a").empty());
    EXPECT_TRUE(sandbox.requests(service).empty());
}

TEST_F(RemoteSuggestTest, OnlyTheBodyDecides)
{
    // The status is ignored: a 500 with a readable payload still gives its one suggestion, and the
    // unknown member "more" does no harm.
    sandbox.script(service, {.status = 500, .body = R"({"payload": ["a@b.ru"], "more": 1})", .times = 1});
    EXPECT_EQ(load(emails, "a").size(), 1U);

    // A wrong element spoils the whole list: ["a", 1] gives nothing, not "a" alone.
    for (const char* body : {"{}", R"({"payload": 1})", R"({"payload": ["a", 1]})", "<html>", ""}) {
        sandbox.script(service, {.status = 200, .body = body, .times = 1});
        EXPECT_TRUE(load(emails, "a").empty()) << body;
    }

    auto firstNames = names(PopularNameComponent::name);
    // One entry lacks a gender and the other has "Male" with a capital letter. The result is
    // empty, so no part of such a list is kept.
    sandbox.script(
        service,
        {.status = 200, .body = R"({"payload": [{"value": "А"}, {"value": "Б", "gender": "Male"}]})", .times = 1});
    EXPECT_TRUE(load(firstNames, "А").empty());
}

TEST_F(RemoteSuggestTest, CancelledLoadCompletesEmpty)
{
    // The sandbox holds the reply back, so the completion can come from nothing but the cancel. A
    // cancelled load still calls its completion, with an empty list.
    sandbox.script(service, {.held = true});
    EXPECT_TRUE(load(emails, "a", [this] { emails.cancel(); }).empty());
}

TEST_F(RemoteSuggestTest, PickedGenderServesTheOtherInputsUntilItsOwnLoadsAgain)
{
    auto firstNames = names(popularNameComponent(FullNameComponentType::firstName));
    auto surnames = names(popularNameComponent(FullNameComponentType::lastName));

    firstNames.didSelect(load(firstNames, "Анн").at(0));
    EXPECT_EQ(lastQuery(), "name=Анн&type=name");

    // The gender picked with the first name narrows the surnames: "Петр" now gives the feminine
    // "Петрова".
    EXPECT_EQ(load(surnames, "Петр").at(0).data, "Петрова");
    EXPECT_EQ(lastQuery(), "name=Петр&type=surname&gender=female");

    // A new load in the input that made the pick drops that pick, so no gender is sent although
    // female was set before.
    const auto unisex = load(firstNames, "Саш").at(0);
    EXPECT_EQ(lastQuery(), "name=Саш&type=name");

    surnames.didSelect(load(surnames, "Петр").at(0));
    EXPECT_EQ(context->gender, PupularNameGender::male);
    // Picking a name without a gender clears the male set by the surname; the old value must not
    // linger.
    firstNames.didSelect(unisex);
    EXPECT_FALSE(context->gender);
}

// Completes before returning and hands back a null handle, so the provider has to cope with both.
struct EchoingOrganizations : IOrganizationsService {
    CancellablePtr suggestOrganizations(const QString& query, Completion<std::vector<QString>> completion) override
    {
        completion(std::vector<QString>{"ООО " + query});
        return nullptr;
    }
};

TEST(OrganizationSuggestDataProvider, AsksEvenWithoutAText)
{
    OrganizationSuggestDataProvider provider(std::make_shared<EchoingOrganizations>());
    EXPECT_EQ(load(provider, std::nullopt), std::vector{makeTextSuggest("ООО ")});
}

TEST(OrganizationSuggestDataProvider, PickIsKeptUntilTheNextLoad)
{
    OrganizationSuggestDataProvider provider(std::make_shared<EchoingOrganizations>());
    provider.didSelect(makeTextSuggest("ООО Ромашка"));
    EXPECT_EQ(provider.selectedSuggest(), makeTextSuggest("ООО Ромашка"));
    load(provider, "Р");
    EXPECT_FALSE(provider.selectedSuggest());
}

class AddressSuggestTest : public testing::Test {
protected:
    // Keeps each completion at the index of its load, so a test can answer loads late, out of
    // order or from other threads.
    struct HeldAddresses : IAddressService<Address> {
        CancellablePtr suggestAddresses(const QString& query, Completion<std::vector<Address>> completion) override
        {
            queries.append(query);
            pending.push_back(std::move(completion));
            return nullptr;
        }

        QStringList queries;
        std::vector<Completion<std::vector<Address>>> pending;
    };

    static Address at(FIASLevel level, const QString& value)
    {
        return {.value = value, .baseInfo = AddressBaseInfo{.fiasLevel = level}};
    }

    // Appends one list per delivery, so answers is in the order of arrival, not of the loads. The
    // callback captures the fixture and not the source, and so stays valid after source.reset().
    void startLoad(const std::optional<QString>& text = "т")
    {
        source->loadSuggests(text, [this](const std::vector<AddressSuggestElement<Address>>& suggests) {
            answers.emplace_back();
            for (const auto& suggest : suggests) {
                answers.back().append(suggest.text);
            }
        });
    }

    std::shared_ptr<HeldAddresses> addresses = std::make_shared<HeldAddresses>();
    // Optional, so that a test can destroy the source or build it anew with other levels.
    std::optional<AddressSuggestDataSource<Address>> source{std::in_place, addresses, std::set{FIASLevel::city}};
    std::vector<QStringList> answers;
};

TEST_F(AddressSuggestTest, EachLoadGetsItsOwnListOfAllowedLevels)
{
    startLoad();
    startLoad();
    // The second load is answered first and fails, which gives the empty list in front. Of the
    // three addresses for the first load, the street and the one without any level are filtered
    // out.
    addresses->pending[1](std::unexpected(ServiceError::parsing));
    addresses->pending[0](
        std::vector{at(FIASLevel::street, "Тверская"), at(FIASLevel::city, "Тверь"), Address{.value = "Т"}});
    test::runMainLoop();

    EXPECT_EQ(answers, (std::vector<QStringList>{{}, {"Тверь"}}));
    EXPECT_EQ(source->firstSuggest().value().text, "Тверь");
}

TEST_F(AddressSuggestTest, WithoutATextOrAnyLevelTheServiceIsStillAsked)
{
    // An empty set lets no level through, so even a city is dropped. The service is still asked,
    // and a missing text reaches it as an empty string.
    source.emplace(addresses, std::set<FIASLevel>());
    startLoad(std::nullopt);
    startLoad("");
    for (const auto& answer : addresses->pending) {
        answer(std::vector{at(FIASLevel::city, "Тверь")});
    }
    test::runMainLoop();

    EXPECT_EQ(addresses->queries, QStringList({"", ""}));
    EXPECT_EQ(answers, (std::vector<QStringList>{{}, {}}));
    EXPECT_FALSE(source->firstSuggest());
}

TEST_F(AddressSuggestTest, AnswersFromTheServicesThreadsKeepTheirOwnLists)
{
    constexpr int loads = 20;
    for (int load = 0; load < loads; ++load) {
        startLoad();
    }
    for (int load = 0; load < loads; ++load) {
        // The completion is copied into the task, so the worker threads don't touch the pending
        // vector.
        DispatchQueue::global().async([answer = addresses->pending[load], load] {
            answer(std::vector(load % 3 + 1, at(FIASLevel::city, QString::number(load))));
        });
    }
    ASSERT_TRUE(test::waitUntil([&] { return answers.size() == loads; }));

    for (const QStringList& answer : answers) {
        ASSERT_FALSE(answer.isEmpty());
        // Each list names its own load and its length follows from that: load 7 sends 7 % 3 + 1 =
        // 2 copies of "7". A mixed or truncated list would break one of these two checks.
        EXPECT_EQ(answer.size(), answer.front().toInt() % 3 + 1);
        EXPECT_EQ(answer.count(answer.front()), answer.size());
    }
    // The first suggestion belongs to the answer delivered last, whichever load that was.
    EXPECT_EQ(source->firstSuggest().value().text, answers.back().front());
}

TEST_F(AddressSuggestTest, AnswerAfterTheSourceIsGoneIsDroppedButOneInTimeIsDelivered)
{
    startLoad();
    startLoad();
    // This answer comes before the reset and must be delivered although the loop runs later; the
    // next one comes after the reset and is dropped.
    addresses->pending[0](std::vector{at(FIASLevel::city, "Тверь")});
    source.reset();
    addresses->pending[1](std::vector{at(FIASLevel::city, "Тула")});
    test::runMainLoop();
    EXPECT_EQ(answers, std::vector<QStringList>{{"Тверь"}});
}

} // namespace

} // namespace parvelo::fields
