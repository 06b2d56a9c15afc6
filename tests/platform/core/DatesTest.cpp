/*
 * Checks that dates are written in Russian and in the asked zone, and that parsing refuses
 * partial, loose or impossible input.
 */
#include "platform/core/time/Dates.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

// Late on a leap day, so that three hours east it is already 01:05 on 1 March.
const QDateTime moment(QDate(2024, 2, 29), QTime(22, 5, 9, 70), Qt::UTC);
const QTimeZone moscow(3 * 3600);

TEST(Dates, FormatInRussianInTheGivenZone)
{
    EXPECT_EQ(formatDate(moment, "d MMMM"), "29 февраля");
    EXPECT_EQ(formatDate(moment, "EEEE, d MMMM yy 'd' LLLL", moscow), "пятница, 1 марта 24 d март");
    EXPECT_EQ(formatDate(moment, "yyyyMMddHHmmss.SSSZ"), "20240229220509.070+0000");
    EXPECT_EQ(formatIso8601(moment), "2024-02-29T22:05:09Z");
    EXPECT_EQ(formatIso8601(moment, QTimeZone(-12600)), "2024-02-29T18:35:09-03:30");
    EXPECT_EQ(formatDate(QDate(), "d MMMM"), "");
}

TEST(Dates, ParseOnlyWholeTextsOfRealDates)
{
    EXPECT_EQ(parseDate("29.02.2024", "dd.MM.yyyy"), moment.date().startOfDay(Qt::UTC));
    // Parts that the pattern lacks take their first value: March 2029 becomes its first day, at
    // midnight in the given zone.
    EXPECT_EQ(parseDate("0329", "MMyy", moscow), QDate(2029, 3, 1).startOfDay(moscow));
    for (const char* text : {"29.02.2023", "1.02.2024", "01.13.2024", "01x02x2024", "01.02.24", "01.02.2024\n", ""}) {
        EXPECT_EQ(parseDate(text, "dd.MM.yyyy"), std::nullopt) << text;
    }
}

TEST(Dates, Iso8601NeedsAnOffset)
{
    // Digits beyond milliseconds are dropped: .070123 gives the 70 ms of the moment.
    EXPECT_EQ(parseIso8601("2024-03-01T01:05:09.070123+03:00"), moment);
    EXPECT_EQ(parseIso8601("2024-02-29T22:05:09Z"), moment.addMSecs(-70));
    for (const char* text : {"2024-02-29T22:05:09", "2024-02-29", "2024-02-29T25:05:09Z"}) {
        EXPECT_EQ(parseIso8601(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace parvelo
