/*
 * Builds validators from rules through the shared factory and checks what they accept, what they
 * refuse and which message comes out. A validator returns nothing for a good value and a failure
 * for a bad one, so EXPECT_FALSE on validate means accepted. Containers and contexts wrap single
 * validators and decide whose message wins. The date cases put the clock under manual control to
 * show which moment a rule is measured from.
 */
#include "kits/smart-fields/form/name/FullNameFieldConfiguration.h"
#include "kits/smart-fields/formatting/conversion/TextSmartFieldDataConverterBase.h"
#include "kits/smart-fields/validation/AddressValidator.h"
#include "kits/smart-fields/validation/GlobalValidatorsFactory.h"
#include "kits/smart-fields/validation/LimitsDoubleValidator.h"
#include "kits/smart-fields/validation/SmartFieldValidatorContainer.h"
#include "kits/smart-fields/validation/date/DeviceCurrentDateProvider.h"
#include "platform/core/time/Clock.h"
#include "platform/core/time/Dates.h"
#include "tests/support/ManualTime.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace parvelo::fields {

namespace {

using namespace std::chrono_literals;
using Text = TextValidationType;
using Date = DateValidationType;

// The message is set on the finished validator and is not part of the rule; without one the
// failure carries no text.
ValidatorPtr<QString> make(const Text& rule, std::optional<QString> message = std::nullopt)
{
    auto validator = GlobalValidatorsFactory::shared()->makeValidator(rule);
    validator->errorDescription = std::move(message);
    return validator;
}

// With no provider the age rules count from the current clock.
ValidatorPtr<QDateTime> make(const Date& rule, const std::shared_ptr<ICurrentDateProvider>& provider = nullptr)
{
    return GlobalValidatorsFactory::shared()->makeValidator(rule, provider);
}

TEST(TextValidators, AcceptAndRefuse)
{
    // Length counts characters as the reader sees them: "и" with a combining breve and a thumb
    // with a skin tone make two. The expression has to match the whole text, so even a trailing
    // line break fails. A range without limits still means an unsigned 64-bit number:
    // 18446744073709551615 passes and one more fails, and "-0" passes where "-1" does not.
    const struct {
        Text rule;
        QStringList valid, invalid;
    } cases[] = {
        {Text::exactLength(2), {"ab", "и\u0306👍🏽"}, {"a", "abc"}},
        {Text::length(std::nullopt, std::nullopt), {"", "abc"}, {}},
        {Text::regex("[a-z]+"), {"abc"}, {"abc1", "1abc", "abc\n", ""}},
        {Text::dateMask("dd.MM.yyyy"), {"29.02.2024"}, {"29.02.2023", "29.02.202"}},
        {Text::intRange(std::nullopt, std::nullopt),
         {"007", "+7", "-0", "18446744073709551615"},
         {"", "-", "-1", "+-0", "1a", " 1", "18446744073709551616"}},
        {Text::intRange(5, 10), {"5", "10"}, {"4", "11"}},
    };
    for (const auto& [rule, valid, invalid] : cases) {
        for (const QString& text : valid) {
            EXPECT_FALSE(make(rule)->validate(text)) << text.toStdString();
        }
        for (const QString& text : invalid) {
            EXPECT_EQ(make(rule, "нет")->validate(text), ValidationFailure{"нет"}) << text.toStdString();
        }
    }
}

TEST(SmartFieldValidatorContainer, AnswersTheFirstFailureUnlessItHasItsOwnMessage)
{
    SmartFieldValidatorContainer<QString> container(
        {make(Text::exactLength(2), "длина"), make(Text::regex("\\d+"), "цифры")});
    EXPECT_FALSE(container.validate("12"));
    // "a" breaks both rules, and the message of the earlier one is returned, so the order in the
    // list matters.
    EXPECT_EQ(container.validate("a"), ValidationFailure{"длина"});
    EXPECT_EQ(container.validate("ab"), ValidationFailure{"цифры"});
    // A message on the container replaces those of its members.
    container.errorDescription = "общее";
    EXPECT_EQ(container.validate("ab"), ValidationFailure{"общее"});
}

TEST(ValidationContext, JudgesAnEmptyValueByThePolicyBeforeTheFlag)
{
    ValidationContext<QString> context{.validator = make(Text::exactLength(2), "длина")};
    // An empty value fails before the validator is asked, so the failure has no message instead of
    // the one about length.
    EXPECT_EQ(context.validate(QString()), ValidationFailure{});
    EXPECT_EQ(context.validate("a"), ValidationFailure{"длина"});
    context.canBeEmpty = true;
    EXPECT_FALSE(context.validate(std::nullopt));
    // Once a policy is set it outweighs canBeEmpty, which is still true here.
    context.mayBeEmpty = ValidationEmptinessPolicy::cannotBeEmpty("пусто");
    EXPECT_EQ(context.validate(std::nullopt), ValidationFailure{"пусто"});
}

TEST(LimitsDoubleValidator, IncludesItsLimitsAndRefusesWhatCannotBeReadBack)
{
    const LimitsDoubleValidator<double> limits(1, 2.5, std::make_shared<TextSmartFieldDataConverterBase<double>>());
    EXPECT_FALSE(limits.validate(1));
    EXPECT_FALSE(limits.validate(2.5));
    EXPECT_TRUE(limits.validate(0.99));
    EXPECT_TRUE(limits.validate(2.51));
    // 2 lies between 1 and 3, so this refusal comes from the conversion and not from the limits.
    EXPECT_TRUE(
        LimitsDoubleValidator<Decimal>(1, 3, std::make_shared<TextSmartFieldDataConverterBase<Decimal>>()).validate(2));
}

TEST(DateValidators, PastAndFutureMeetAtTheMomentOfCreation)
{
    // Has to exist before the clock is first read, or the moments below would come from real time.
    test::ManualTime time;
    const QDateTime created = Clock::current()->now();
    const auto past = make(Date::inPast("рано"));
    const auto future = make(Date::inFuture());
    // The validators keep the moment at which they were made. If they read the clock on each call,
    // a value 1 ms after creation would count as past by now.
    time.advance(1h);

    EXPECT_FALSE(past->validate(created));
    EXPECT_FALSE(future->validate(created));
    EXPECT_EQ(past->validate(created.addMSecs(1)), ValidationFailure{"рано"});
    EXPECT_TRUE(future->validate(created.addMSecs(-1)));
    EXPECT_TRUE(make(Date::interval({created, created.addDays(1)}))->validate(created.addDays(2)));
    // A custom rule hands back the very validator it was given, and its own message survives.
    EXPECT_EQ(make(Date::custom(past)), past);
    EXPECT_EQ(past->errorDescription, "рано");
}

TEST(DateValidators, AgeCountsFromTheProviderWhileItLivesAndThenFromTheClock)
{
    test::ManualTime time;
    auto provider = std::make_shared<DeviceCurrentDateProvider>();
    const QDateTime now = provider->currentDate();
    const auto adult = make(Date::minAge(18), provider);
    // One second short of 18 years. It stays refused an hour later, because the provider keeps the
    // date it started with.
    const QDateTime almostAdult = now.addYears(-18).addSecs(1);
    time.advance(1h);

    EXPECT_FALSE(adult->validate(now.addYears(-18)));
    EXPECT_TRUE(adult->validate(almostAdult));
    // A minimum age also has an upper bound: 201 years is refused.
    EXPECT_TRUE(adult->validate(now.addYears(-201)));
    EXPECT_TRUE(make(Date::maxAge(30), provider)->validate(now.addYears(-30).addSecs(-1)));
    // The largest possible number of years must not overflow into a date that refuses everyone.
    EXPECT_FALSE(make(Date::maxAge(std::numeric_limits<std::uint64_t>::max()))->validate(now.addYears(-500)));

    // This is the last owner, so the validator must not keep the provider alive. It falls back to
    // the clock, which is an hour ahead, and the same birth date now passes.
    provider.reset();
    EXPECT_FALSE(adult->validate(almostAdult));
}

TEST(FullNameFieldConfiguration, DefaultWantsRussianNamesAndAnOptionalPatronymic)
{
    const auto components = FullNameFieldConfiguration::default_({}).components;
    const auto accepts = [&](std::size_t index, const QString& text) {
        return !components.at(index).validationContext.validate(text);
    };
    // In Unicode "ё" lies outside the range from "а" to "я", so a rule written as that range alone
    // would refuse it.
    const QString letter = "ё";
    EXPECT_TRUE(accepts(0, "Салтыков-Щедрин"));
    EXPECT_FALSE(accepts(0, letter.repeated(31)));
    EXPECT_TRUE(accepts(1, letter.repeated(50)));
    EXPECT_FALSE(accepts(1, "Ivan"));
    EXPECT_FALSE(accepts(1, ""));
    EXPECT_TRUE(accepts(2, ""));

    // The components of one configuration share a context, while a second configuration gets its
    // own, so picks in one form don't affect another.
    EXPECT_EQ(components[0].suggestsContext, components[2].suggestsContext);
    EXPECT_NE(components[0].suggestsContext, FullNameFieldConfiguration::default_({}).components[0].suggestsContext);
}

TEST(AddressValidator, ChecksTextLevelAndFlat)
{
    Address address{.value = R"(г. Тверь, ул "Мира" (юг), д 1/2\3-а)"};
    // An empty set of levels lifts the checks of level and flat: this address has no details, yet
    // passes although a flat is asked for. In AddressSuggestDataSource an empty set lets nothing
    // through instead.
    const AddressValidator<Address> anyLevel({}, true);
    const AddressValidator<Address> house({FIASLevel::house}, false);
    const AddressValidator<Address> flat({FIASLevel::house}, true);
    EXPECT_FALSE(anyLevel.validate(address));
    EXPECT_TRUE(anyLevel.validate({.value = "Tver"}));
    EXPECT_TRUE(anyLevel.validate({.value = QString("я").repeated(151)}));
    EXPECT_TRUE(house.validate(address));

    address.baseInfo = AddressBaseInfo{.fiasLevel = FIASLevel::house};
    // A flat number alone is not enough: "офис" is refused where a flat is required, and changing
    // the type to "квартира" is all it takes to pass.
    address.additionalInfo = AddressAdditionalInfo{.flatTypeFull = "офис", .flat = "5"};
    EXPECT_FALSE(house.validate(address));
    EXPECT_TRUE(flat.validate(address));

    address.additionalInfo->flatTypeFull = "квартира";
    EXPECT_FALSE(flat.validate(address));
}

} // namespace

} // namespace parvelo::fields
