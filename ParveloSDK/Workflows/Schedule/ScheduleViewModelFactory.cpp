/*
 * Builds what the schedule screen draws from one of two sources: a split of the order's unpaid
 * amount worked out here, or the parts that the backend lists in the order's status. Both public
 * makers first reduce their source to a Schedule, then pass it to makeViewModel, which formats the
 * total, items, payments and buttons alike for both. The tint is read as a model is built, so it
 * has to be set before.
 */
#include "ParveloSDK/Workflows/Schedule/ScheduleViewModelFactory.h"

#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Theme/L10n.h"
#include "platform/core/Url.h"
#include "platform/core/time/Clock.h"
#include "platform/core/time/Dates.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace parvelo {

namespace {

constexpr int previewPartsCount = 4;
constexpr int daysBetweenParts = 14;
/// The backend's parts are in kopecks, and so are those shown before it has made them.
constexpr int kopeckDigits = 2;
constexpr char paymentDayFormat[] = "d MMMM";
constexpr char serverDateFormat[] = "yyyy-MM-dd";

// User info with personalInfoUpdate set counts as none at all: its name goes unused, and
// orderCreationRequiresAuth comes out true.
bool isKnownCustomer(const std::optional<BRKUserInfo>& userInfo)
{
    return userInfo && !userInfo->personalInfoUpdate;
}

std::optional<QString> contactFirstName(const OrderStatus& orderStatus)
{
    const auto& contact = orderStatus.orderStatusResponse.values.contact;
    return contact && contact->fio ? contact->fio->firstName : std::nullopt;
}

QString paymentDateText(QDate date)
{
    return L10n::textPaymentDate2week(formatDate(date, paymentDayFormat));
}

QString serverPaymentDateText(const QString& text)
{
    // Takes the calendar day in UTC, so the customer's time zone plays no part in it. Text that
    // does not parse is shown as it came, within the same phrase.
    const auto date = parseDate(text, serverDateFormat);
    return date ? paymentDateText(date->toUTC().date()) : L10n::textPaymentDate2week(text);
}

std::vector<ScheduleItemViewModel> makeItems(const std::vector<ParveloPaymentConfiguration::Order::Item>& items)
{
    std::vector<ScheduleItemViewModel> models;
    for (const auto& item : items) {
        const std::int64_t number = std::ssize(models) + 1;
        models.push_back({.name = item.name, .quantity = item.quantity, .amount = item.price, .number = number});
    }
    return models;
}

} // namespace

ScheduleViewModelFactory::ScheduleViewModelFactory(std::shared_ptr<IImageResolverFactory> imageResolverFactory)
    : m_imageResolverFactory(std::move(imageResolverFactory))
{
}

ScheduleDetailsViewModel ScheduleViewModelFactory::makePreviewViewModel(const Order& order,
                                                                        const PartnerServerConfig& serverConfig,
                                                                        const std::optional<BRKUserInfo>& userInfo,
                                                                        RecordedFirstPart recorded) const
{
    // What is prepaid is left out of the split but not out of the total shown: 1000 with 200
    // prepaid gives four parts of 200 under a total of 1000.
    Schedule schedule{
        .parts = makeLocalPayments(order.amount - order.prepaidAmount),
        .isPaid = recorded == RecordedFirstPart::paid,
        .isWithTheBank = recorded == RecordedFirstPart::withTheBank,
    };
    // makeLocalPayments returns previewPartsCount parts even for an amount of zero, so front() has
    // an element to read.
    schedule.firstAmount = schedule.parts.front().amount;
    // A known customer without a name gets an empty one, not none: unless a payment is already
    // recorded, makeCTA takes even an empty name as the sign to offer the first amount.
    if (isKnownCustomer(userInfo))
        schedule.firstName = userInfo->firstName.value_or(QString());
    return makeViewModel(order, serverConfig, userInfo, schedule);
}

ScheduleDetailsViewModel ScheduleViewModelFactory::makeOrderViewModel(const Order& order,
                                                                      const PartnerServerConfig& serverConfig,
                                                                      const OrderStatus& orderStatus,
                                                                      const std::optional<BRKUserInfo>& userInfo,
                                                                      RecordedFirstPart recorded) const
{
    const auto& paymentInfo = orderStatus.orderStatusResponse.paymentInfo;
    // The stage alone settles whether the order is paid; recorded matters only while it is not,
    // and then only as withTheBank.
    const bool isPaid = orderStatus.orderStatusResponse.stage == BRKOrderStage::paid;
    const Schedule schedule{
        .parts = makeServerPayments(paymentInfo),
        .firstAmount = paymentInfo.empty() ? std::nullopt : std::optional(firstPaymentAmount(paymentInfo).value_or(0)),
        .firstName = isKnownCustomer(userInfo) ? userInfo->firstName : contactFirstName(orderStatus),
        .isPaid = isPaid,
        .isWithTheBank = !isPaid && recorded == RecordedFirstPart::withTheBank,
    };
    return makeViewModel(order, serverConfig, userInfo, schedule);
}

/// As the backend splits what is left to pay: equal parts cut to the kopeck, the last taking the remainder, so that the
/// first part, which the pay button names, is the one that the card is charged.
std::vector<ScheduleViewModelFactory::Part> ScheduleViewModelFactory::makeLocalPayments(const Decimal& amount)
{
    // 1000.01 / 4 is 250.0025, cut to 250.00. Cutting down keeps the last part from falling below
    // the others: rounded up, 0.01 would make three parts of 0.01 and a last of -0.02.
    const Decimal share = (amount / previewPartsCount).rounded(kopeckDigits, Rounding::down);
    const QDate today = Clock::current()->now().toLocalTime().date();

    std::vector<Part> parts;
    // The parts fall 0, 14, 28 and 42 days from today, numbered 1 to 4.
    for (int index = 0; index < previewPartsCount; ++index)
        parts.push_back({index + 1, share, paymentDateText(today.addDays(index * daysBetweenParts))});
    // Taken from the whole amount, so that the parts add up to it exactly: 1000.01 - 3 * 250.00 =
    // 250.01.
    parts.back().amount = amount - share * (previewPartsCount - 1);
    return parts;
}

std::vector<ScheduleViewModelFactory::Part>
ScheduleViewModelFactory::makeServerPayments(std::vector<BRKPaymentInfo> paymentInfo)
{
    // Sorts its own copy, which leaves the order status as it was. makePayments treats whichever
    // part comes first as the one due now, so the order matters; parts with equal numbers keep the
    // order they came in.
    std::ranges::stable_sort(paymentInfo, {}, &BRKPaymentInfo::no);

    std::vector<Part> parts;
    for (const BRKPaymentInfo& info : paymentInfo)
        parts.push_back({info.no, Decimal::parse(info.amountStr).value_or(0), serverPaymentDateText(info.date)});
    return parts;
}

ScheduleDetailsViewModel ScheduleViewModelFactory::makeViewModel(const Order& order,
                                                                 const PartnerServerConfig& serverConfig,
                                                                 const std::optional<BRKUserInfo>& userInfo,
                                                                 const Schedule& schedule) const
{
    const auto iconUrl = parseUrl(serverConfig.storeIconUrl);
    return {
        .title = L10n::titlePaymentScheduleWithName(schedule.firstName.value_or(QString())),
        .subtitle = schedule.isPaid          ? L10n::textPaymentSchedulePaid()
                    : schedule.isWithTheBank ? L10n::textPaymentScheduleWithTheBank()
                                             : L10n::textPaymentSchedule(),
        .companyName = serverConfig.storeName,
        .companyIconResolver = iconUrl ? m_imageResolverFactory->makeResolver(absoluteString(*iconUrl)) : nullptr,
        .totalAmount = AmountFormatter().string(order.amount),
        .items = makeItems(order.items),
        .payments = makePayments(schedule.parts, schedule.isPaid),
        .cta = makeCTA(schedule),
        .orderCreationRequiresAuth = !isKnownCustomer(userInfo),
    };
}

/// The first part is due today, whatever its date says, unless it is paid.
std::vector<SchedulePaymentViewModel> ScheduleViewModelFactory::makePayments(const std::vector<Part>& parts,
                                                                             bool isFirstPaid) const
{
    const QString firstSubtitle = isFirstPaid ? L10n::textPaymentDatePaid() : L10n::textPaymentDate();
    std::vector<SchedulePaymentViewModel> payments;
    for (const Part& part : parts) {
        // Goes by position and not by part.number, as nothing here requires the backend's numbers
        // to start at 1.
        const bool isFirst = payments.empty();
        payments.push_back({
            .number = part.number,
            .title = AmountFormatter().string(part.amount),
            .subtitle = isFirst ? firstSubtitle : part.dateText,
            .needFade = !isFirst,
            .paymentsCount = std::ssize(parts),
            .tintColor = m_customTintColor,
        });
    }
    return payments;
}

ScheduleCTAViewModel ScheduleViewModelFactory::makeCTA(const Schedule& schedule) const
{
    ScheduleCTAViewModel cta{.tintColor = m_customTintColor};
    // Paid and with the bank come before the name, as a schedule in either state may also hold one
    // and must not offer a payment. With none of the three, the state stays at its default.
    if (schedule.isPaid)
        cta.state = ScheduleCTAViewModel::Paid{};
    else if (schedule.isWithTheBank)
        cta.state = ScheduleCTAViewModel::WithTheBank{schedule.firstName};
    else if (schedule.firstName)
        cta.state = ScheduleCTAViewModel::AuthorizedData{schedule.firstAmount, *schedule.firstName};
    return cta;
}

} // namespace parvelo
