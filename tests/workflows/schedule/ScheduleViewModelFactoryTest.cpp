/*
 * Checks how the factory turns an order, the partner's configuration, the order's status and user
 * info into the texts, amounts and button state of the schedule. The fixture fixes the clock and
 * holds the inputs, which a test changes before it calls makePreviewViewModel or
 * makeOrderViewModel. Small helpers flatten the resulting model into strings, so that a whole
 * schedule or the button's state compares in one expectation. No window is involved, and icon
 * addresses are only recorded.
 */
#include "ParveloSDK/Workflows/Schedule/ScheduleViewModelFactory.h"

#include "ParveloSDK/Theme/L10n.h"

#include "tests/support/ManualTime.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

using AuthorizedData = ScheduleCTAViewModel::AuthorizedData;

// Notes each address asked for and hands back no resolver, so nothing is loaded. The list is
// mutable because the overridden method is const.
class RecordingResolverFactory final : public IImageResolverFactory {
public:
    std::shared_ptr<design::IImageResolver> makeResolver(const QString& url) const override
    {
        urls.append(url);
        return nullptr;
    }

    mutable QStringList urls;
};

QStringList rows(const ScheduleDetailsViewModel& model)
{
    QStringList texts;
    for (const auto& payment : model.payments) {
        // Gives rows such as "1/4 224,99 ₽, Сегодня", with ", veiled" added to a faded one.
        // simplified() turns non-breaking spaces into plain ones, so the expected strings can be
        // typed with ordinary spaces.
        const QString text = QString("%1/%2 %3, %4%5")
                                 .arg(payment.number)
                                 .arg(payment.paymentsCount)
                                 .arg(payment.title, payment.subtitle, payment.needFade ? ", veiled" : "");
        texts.append(text.simplified());
    }
    return texts;
}

// Empty when the button is not in the authorized state, which keeps "nobody is known" apart from a
// known customer whose name is blank.
std::optional<QString> offeredName(const ScheduleDetailsViewModel& model)
{
    const auto* customer = std::get_if<AuthorizedData>(&model.cta.state);
    return customer ? std::optional(customer->firstName) : std::nullopt;
}

class ScheduleViewModelFactoryTest : public ::testing::Test {
protected:
    // Makes 10 December 2024 today, so a part due on that day reads "Сегодня" and the later dates
    // in the tests are fixed.
    test::ManualTime time{QDateTime(QDate(2024, 12, 10), QTime(23, 30))};
    // Must stay ahead of the factory: members are initialized in the order of declaration, and the
    // factory is built from it.
    std::shared_ptr<RecordingResolverFactory> resolvers = std::make_shared<RecordingResolverFactory>();
    ScheduleViewModelFactory factory{resolvers};
    ParveloPaymentConfiguration::Order order{.amount = Decimal::fromKopecks(99'999), .prepaidAmount = 100};
    PartnerServerConfig config;
    OrderStatus status{"+79000000001", {}};
    const BRKUserInfo anna{.firstName = "Анна"};
};

TEST_F(ScheduleViewModelFactoryTest, PreviewSplitsWhatIsLeftToPayToTheKopeckTwoWeeksApart)
{
    // What is left is 999,99 - 100 = 899,99. A quarter is 224,9975, cut to 224,99; three of these
    // make 674,97, and the last part takes the remaining 225,02. The dates step by 14 days from 10
    // December to 24 December, 7 January and 21 January.
    const auto model = factory.makePreviewViewModel(order, config, anna);

    EXPECT_EQ(rows(model),
              (QStringList{"1/4 224,99 ₽, Сегодня", "2/4 224,99 ₽, Спишем 24 декабря, veiled",
                           "3/4 224,99 ₽, Спишем 7 января, veiled",
                           "4/4 225,02 ₽, Спишем 21 января, veiled"}));
    EXPECT_EQ(std::get<AuthorizedData>(model.cta.state).amount, Decimal::fromKopecks(22'499));
}

/// The backend cuts each of the first three parts to the kopeck and gives the last the remainder; the first is charged.
TEST_F(ScheduleViewModelFactoryTest, PreviewPartsAreTheBackendsForAmountsThatDoNotSplitIntoRoubles)
{
    // In the first case 747 990 / 4 = 186 997,5 is cut to 186 997 kopecks, and the last part is
    // 747 990 - 3 x 186 997 = 186 999. The fourth leaves its 3 extra kopecks to the last part.
    // Whole roubles are written without kopecks.
    const struct {
        std::int64_t amountKopecks;
        std::int64_t firstKopecks;
        QStringList titles;
    } cases[] = {
        {747'990, 186'997, {"1 869,97 ₽", "1 869,97 ₽", "1 869,97 ₽", "1 869,99 ₽"}},
        {699'000, 174'750, {"1 747,50 ₽", "1 747,50 ₽", "1 747,50 ₽", "1 747,50 ₽"}},
        {100'000, 25'000, {"250 ₽", "250 ₽", "250 ₽", "250 ₽"}},
        {100'003, 25'000, {"250 ₽", "250 ₽", "250 ₽", "250,03 ₽"}},
        {300, 75, {"0,75 ₽", "0,75 ₽", "0,75 ₽", "0,75 ₽"}},
    };
    for (const auto& each : cases) {
        // Replaces the whole order, which also drops the fixture's prepaid 100, so the parts add
        // up to the full amount.
        order = {.amount = Decimal::fromKopecks(each.amountKopecks)};
        const auto model = factory.makePreviewViewModel(order, config, anna);
        QStringList titles;
        for (const auto& payment : model.payments)
            titles.append(payment.title.simplified());
        EXPECT_EQ(titles, each.titles) << order.amount.toString().toStdString();
        EXPECT_EQ(std::get<AuthorizedData>(model.cta.state).amount, Decimal::fromKopecks(each.firstKopecks));
    }
}

TEST_F(ScheduleViewModelFactoryTest, BackendPartsAreSortedAndBadValuesFallBack)
{
    // A reference into status, so both the filling here and the clearing further down reach the
    // factory through the next call.
    auto& parts = status.orderStatusResponse.paymentInfo;
    // Given as 3, 1, 2 to show the sorting. Part 3 has a date in another format, which is shown as
    // it came, and an amount that is no number, which becomes 0.
    parts = {{3, "07.01.2025", "many"}, {1, "2024-12-10", "333.35"}, {2, "2024-12-24", "333.00"}};
    const auto model = factory.makeOrderViewModel(order, config, status, anna);

    EXPECT_EQ(rows(model),
              (QStringList{"1/3 333,35 ₽, Сегодня", "2/3 333 ₽, Спишем 24 декабря, veiled",
                           "3/3 0 ₽, Спишем 07.01.2025, veiled"}));
    // The button charges part 1, although part 3 came first in the list.
    EXPECT_EQ(std::get<AuthorizedData>(model.cta.state).amount, Decimal::fromKopecks(33'335));

    // Without any parts there is nothing to charge: the state stays authorized, but its amount has
    // no value.
    parts.clear();
    const auto empty = factory.makeOrderViewModel(order, config, status, anna);
    EXPECT_TRUE(empty.payments.empty());
    EXPECT_EQ(std::get<AuthorizedData>(empty.cta.state).amount, std::nullopt);
}

TEST_F(ScheduleViewModelFactoryTest, NameComesFromUserInfoUnlessThatIsMissingOrStale)
{
    // The second source for a name. Only the order's schedule can use it, since the preview is
    // made without a status.
    status.orderStatusResponse.values.contact =
        BRKOrderStatusContact{.fio = BRKOrderStatusContact::FIO{.firstName = "Ольга"}};
    // User info that is absent or marked for an update makes authorization necessary, and the
    // order then greets by the contact's name. User info that is merely blank does not: the
    // contact's name is not borrowed, and the title stays the plain one.
    const struct {
        std::optional<BRKUserInfo> userInfo;
        std::optional<QString> previewName;
        std::optional<QString> orderName;
        bool requiresAuth;
    } cases[] = {
        {anna, "Анна", "Анна", false},
        {BRKUserInfo{}, "", std::nullopt, false},
        {BRKUserInfo{.firstName = "Анна", .personalInfoUpdate = true}, std::nullopt, "Ольга", true},
        {std::nullopt, std::nullopt, "Ольга", true},
    };
    for (const auto& each : cases) {
        const auto preview = factory.makePreviewViewModel(order, config, each.userInfo);
        const auto ordered = factory.makeOrderViewModel(order, config, status, each.userInfo);
        EXPECT_EQ(offeredName(preview), each.previewName);
        EXPECT_EQ(offeredName(ordered), each.orderName);
        EXPECT_EQ(ordered.title, each.orderName ? *each.orderName + ", ваш график платежей" : "График платежей");
        EXPECT_EQ(preview.orderCreationRequiresAuth, each.requiresAuth);
        EXPECT_EQ(ordered.orderCreationRequiresAuth, each.requiresAuth);
    }
}

/// What the button offers, as a word.
QString offer(const ScheduleDetailsViewModel& model)
{
    // A payment with the bank carries the name for the logout, and "none" marks a customer who is
    // not known, so the cases can tell the two apart.
    if (const auto* withTheBank = std::get_if<ScheduleCTAViewModel::WithTheBank>(&model.cta.state))
        return "check, logout " + withTheBank->firstName.value_or("none");
    if (std::holds_alternative<ScheduleCTAViewModel::Paid>(model.cta.state))
        return "back";
    // Of the states left, only the authorized one can pay at once; any other reads "continue".
    return std::holds_alternative<AuthorizedData>(model.cta.state) ? "pay" : "continue";
}

// A payment that the record tells is with the bank is said to be, and no payment is offered, on the preview and on the
// order's schedule alike, with the logout of a customer who is known; a paid order is the backend's to tell, and so is
// the order's schedule once the backend has read it: a record of a paid order adds nothing there.
TEST_F(ScheduleViewModelFactoryTest, WhatTheRecordTellsOfTheFirstPartGivesWayToAPaidOrder)
{
    using enum RecordedFirstPart;
    // A case without a stage goes to the preview, one with a stage to the order's schedule.
    // Comparing the two cases recorded as paid shows the difference: the preview offers the way
    // back, while an order at the payment stage still offers to pay.
    const struct {
        std::optional<BRKOrderStage> stage;
        RecordedFirstPart recorded;
        std::optional<BRKUserInfo> userInfo;
        QString subtitle;
        QString offer;
    } cases[] = {
        {std::nullopt, withTheBank, anna, L10n::textPaymentScheduleWithTheBank(), "check, logout Анна"},
        {std::nullopt, withTheBank, std::nullopt, L10n::textPaymentScheduleWithTheBank(), "check, logout none"},
        {std::nullopt, paid, anna, L10n::textPaymentSchedulePaid(), "back"},
        {BRKOrderStage::payment, withTheBank, anna, L10n::textPaymentScheduleWithTheBank(), "check, logout Анна"},
        {BRKOrderStage::paid, withTheBank, anna, L10n::textPaymentSchedulePaid(), "back"},
        {BRKOrderStage::payment, paid, anna, L10n::textPaymentSchedule(), "pay"},
        {BRKOrderStage::payment, none, anna, L10n::textPaymentSchedule(), "pay"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offer.toStdString());
        // The fallback value only fills the field when there is no stage, as the preview does not
        // receive the status.
        status.orderStatusResponse.stage = each.stage.value_or(BRKOrderStage::payment);
        const auto model = each.stage ? factory.makeOrderViewModel(order, config, status, each.userInfo, each.recorded)
                                      : factory.makePreviewViewModel(order, config, each.userInfo, each.recorded);
        EXPECT_EQ(model.subtitle, each.subtitle);
        EXPECT_EQ(offer(model), each.offer);
    }
}

TEST_F(ScheduleViewModelFactoryTest, OnlyAValidIconAddressIsLoaded)
{
    for (const QString url : {"not a url", "https://cdn.example.com/store.png"}) {
        config.storeIconUrl = url;
        // Only the request for a resolver matters here, so the model is dropped.
        std::ignore = factory.makePreviewViewModel(order, config, std::nullopt);
    }
    // Exactly one entry: the text that is no address never reached the resolver factory, and the
    // valid one was asked for once.
    EXPECT_EQ(resolvers->urls, QStringList{"https://cdn.example.com/store.png"});
}

} // namespace
} // namespace parvelo
