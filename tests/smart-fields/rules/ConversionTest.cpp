/*
 * Checks the conversions between the text of a field and its typed value at two levels. The free
 * functions textOf and valueFromText are tried on dates, numbers, list items and full names, with
 * texts they must refuse beside texts they must take. The combiner and converter classes are then
 * built with their own settings, such as an order of components, a separator or letter pairs, and
 * called directly. The data list for citizenship is covered too, since its answer has to come
 * within the call.
 */
#include "kits/design/editing/BRMNumberEditor.h"
#include "kits/smart-fields/formatting/conversion/AddressSmartFieldDataConverterBase.h"
#include "kits/smart-fields/formatting/conversion/DecimalSmartFieldDataConverterBase.h"
#include "kits/smart-fields/formatting/conversion/LicensePlateSmartFieldDataConverterBase.h"
#include "kits/smart-fields/formatting/name/FullNameDataCombiner.h"
#include "kits/smart-fields/suggestions/address/Address.h"
#include "kits/smart-fields/suggestions/lists/CarDocumentSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/lists/CitizenshipSuggestDataProvider.h"
#include "platform/core/time/Dates.h"

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace parvelo::fields {

namespace {

using enum FullNameComponentType;

TEST(TextConversion, DateIsAWholeExistingDayInGmt)
{
    // 02:00 at +03:00 is 23:00 of the day before in GMT, so the day, month and year all step back.
    EXPECT_EQ(textOf(*parseIso8601("2000-01-01T02:00:00+03:00")), "31.12.1999");
    EXPECT_EQ(valueFromText<QDateTime>("12.05.1990"), parseIso8601("1990-05-12T00:00:00Z"));
    // The refused texts are near misses: a short or absent year, a day and month without leading
    // zeros, 29 February in 1900 (divisible by 100 but not by 400, so no leap year), a trailing
    // line break, digits that are not ASCII, and nothing at all.
    for (const char* text : {"12.05.199", "12.05.", "1.5.1990", "29.02.1900", "12.05.1990\n", "١٢.٠٥.١٩٩٠", ""}) {
        EXPECT_FALSE(valueFromText<QDateTime>(text)) << text;
    }
}

TEST(TextConversion, FloatingPointIsShortestAndReadsNonsenseAsZero)
{
    EXPECT_EQ(textOf(12.0), "12.0");
    EXPECT_EQ(textOf(0.1), "0.1");
    // A large whole number is written out with its ".0", not with an exponent.
    EXPECT_EQ(textOf(1000000.0), "1000000.0");
    EXPECT_EQ(valueFromText<double>("-2.5"), -2.5);
    // Unlike a date, an unreadable number gives a value, so a caller cannot tell "2x" from a typed
    // zero.
    EXPECT_EQ(valueFromText<double>("2x"), 0.0);
}

TEST(TextConversion, ListItemNeedsItsExactLabel)
{
    EXPECT_EQ(valueFromText<CarDocumentType>("ПТС (Паспорт ТС)"), CarDocumentType::pts);
    EXPECT_FALSE(valueFromText<CarDocumentType>("ПТС"));
    EXPECT_FALSE(valueFromText<CarDocumentType>("птс (паспорт тс)"));
    EXPECT_EQ(valueFromText<CitizenshipType>("Другое государство"), CitizenshipType::nonResident);
}

TEST(DataLists, CitizenshipAnswersBothItemsBeforeTheCallReturns)
{
    CitizenshipSuggestDataProvider citizenship;
    EXPECT_EQ(citizenship.title(), "Гражданство");
    for (int load = 0; load < 2; ++load) {
        // A fresh optional for each pass, compared with no main loop run in between: a late
        // answer, or none on the second load, would leave it empty and unequal to the list.
        std::optional<std::vector<CitizenshipType>> items;
        citizenship.loadItems([&](const Result<std::vector<CitizenshipType>>& answer) { items = answer.value(); });
        EXPECT_EQ(items, (std::vector{CitizenshipType::resident, CitizenshipType::nonResident}));
    }
}

TEST(TextConversion, FullNameSplitsOnlyAtNoBreakSpaces)
{
    // The first name holds an ordinary space and the patronymic is empty. The text therefore still
    // has both separators, the last one at its end, and reads back into the same three parts.
    const FullName name{"Иванова", "Анна Мария", ""};
    EXPECT_EQ(textOf(name), "Иванова\u00A0Анна Мария\u00A0");
    EXPECT_EQ(valueFromText<FullName>(textOf(name)), name);
    // Ordinary spaces do not separate, so this is one part instead of three.
    EXPECT_FALSE(valueFromText<FullName>("Иванов Иван Иванович"));
    // A third separator would make four parts, which is refused, not cut down to three.
    EXPECT_FALSE(valueFromText<FullName>(textOf(name) + QChar::Nbsp));
}

TEST(FullNameDataCombiner, FollowsTheOrderOfItsComponents)
{
    const FullNameDataCombiner combiner(" ", {firstName, lastName});
    // The patronymic is not among the components, so it is left out of the raw texts.
    EXPECT_EQ(combiner.convertToRaw({"Иванов", "Иван", "Ильич"}), (ComponentTexts{"Иван", "Иванов"}));
    // The places follow the component order: the missing text is the first name, which becomes an
    // empty string, as does the patronymic that has no component.
    EXPECT_EQ(combiner.convertToModel({std::nullopt, "Иванов"}), (FullName{"Иванов", "", ""}));
    // One text for two components is refused as a whole; the last name is not taken to be empty.
    EXPECT_FALSE(combiner.convertToModel({QString("Иван")}));
    // The display text skips an empty component together with its separator, so no space is left
    // at the end.
    EXPECT_EQ(FullNameDataCombiner(" ", {lastName, firstName, patronomyc}).displayText({"Иванов", "Иван", ""}),
              "Иванов Иван");
}

TEST(Converters, DecimalTakesAFullStopForItsSeparator)
{
    const DecimalSmartFieldDataConverterBase converter(std::make_shared<design::BRMNumberEditor>(), ",");
    EXPECT_EQ(converter.convertToModel("12.5"), Decimal::parse("12.5"));
    EXPECT_EQ(converter.convertToModel("12,5"), Decimal::parse("12.5"));
    EXPECT_FALSE(converter.convertToModel("много"));
}

TEST(Converters, AddressEndsWithASpace)
{
    EXPECT_EQ(AddressSmartFieldDataConverterBase<Address>().convertToRaw({.value = "ул Мира"}), "ул Мира ");
}

TEST(Converters, LicensePlateIsReplacedUpToTheFirstLetterWithoutAPair)
{
    using Converter = LicensePlateSmartFieldDataConverterBase<QString>;
    const Converter converter(true, {{"A", "А"}, {"B", "В"}}, CharacterSet::of("ABZ"));
    // The letters are swapped for their Cyrillic pairs and the spaces are dropped.
    EXPECT_EQ(converter.convertToModel("A 123 BA"), "А123ВА");
    // Z is in the character set but has no pair, so replacing ends there: B keeps its Latin form
    // although it has one. Normalizing also keeps the spaces that the model loses.
    EXPECT_EQ(converter.normalize("A Z BA"), "А Z BА");
    // With false as the first argument both the letter and the space come back unchanged, even
    // though A has a pair.
    EXPECT_EQ(Converter(false, {{"A", "B"}, {"B", "A"}}, CharacterSet::of("AB")).convertToModel("A 1"), "A 1");
}

} // namespace

} // namespace parvelo::fields
