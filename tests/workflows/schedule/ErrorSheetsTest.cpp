/*
 * Opens error sheets one after another, leaves each by a button, a swipe or the Return key, and
 * compares what the starter receives. `leave` does this for both tests and checks that a sheet
 * ends once. The first test then reads the analytics that its sheets have left, so the order of
 * its calls decides the order of the expected events; the second compares Return with a click on
 * the main button.
 */
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Errors/OrderCancelledCoordinator.h"
#include "ParveloSDK/Workflows/Errors/SDKUnavailableErrorCoordinator.h"
#include "ParveloSDK/Workflows/Errors/SomethingWrongCoordinator.h"
#include "ParveloSDK/Workflows/Errors/TerminalErrorCoordinator.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedCoordinator.h"
#include "tests/support/flow/FlowFixture.h"

#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

// These two values choose a key press in `leave`; other values are taken as the name or the text
// of something to click.
const QString swipe = "swipe";
const QString returnKey = "Return";

class ErrorSheetsTest : public FlowFixture {
protected:
    /// Shows the sheet, leaves it by that button or by a swipe, and gives what its starter received.
    template <class Sheet>
    [[nodiscard]] auto leave(std::shared_ptr<Sheet> sheet, const QString& way)
    {
        const auto results = start(std::move(sheet));
        if (way == swipe)
            host.press(Qt::Key_Escape);
        else if (way == returnKey)
            host.press(Qt::Key_Return);
        else
            host.click(way);
        finishAnimations();
        // A sheet that ends without a value still reports once, with nullopt as the entry. The
        // count is checked apart because the line below gives nullopt for a missing report too.
        EXPECT_EQ(results->size(), 1U) << way.toStdString();
        return results->empty() ? std::nullopt : results->front();
    }
};

TEST_F(ErrorSheetsTest, ClosingASheetIsReportedOnceExceptOnTheTerminalOneAndASwipeNever)
{
    prepareFlow();
    EXPECT_EQ(leave(std::make_shared<SDKUnavailableErrorCoordinator>(di()), L10n::returnToPartner()), std::nullopt);
    EXPECT_EQ(leave(std::make_shared<SDKUnavailableErrorCoordinator>(di()), "navigationRight"), std::nullopt);
    EXPECT_EQ(leave(std::make_shared<OrderCancelledCoordinator>(di()), L10n::returnToPartner()), std::nullopt);
    EXPECT_EQ(leave(std::make_shared<OrderCancelledCoordinator>(di()), swipe), std::nullopt);
    EXPECT_EQ(leave(std::make_shared<TerminalErrorCoordinator>(std::nullopt, di()), L10n::returnToPartner()),
              std::nullopt);
    EXPECT_EQ(leave(std::make_shared<TerminalErrorCoordinator>(std::nullopt, di()), "navigationRight"), std::nullopt);
    // Makes a new coordinator at every call, since one sheet is used up by each way of leaving.
    const auto somethingWrong = [this] {
        return std::make_shared<SomethingWrongCoordinator>(std::nullopt, SomethingWrongSource::personalData, di());
    };
    EXPECT_EQ(leave(somethingWrong(), "navigationRight"), SomethingWrongCoordinatorResult::close);
    EXPECT_EQ(leave(somethingWrong(), swipe), std::nullopt);
    EXPECT_EQ(leave(std::make_shared<ScoringRejectedCoordinator>(ScoringRejectedParams{}, di()), "navigationRight"),
              std::nullopt);
    EXPECT_EQ(leave(std::make_shared<ScoringRejectedCoordinator>(ScoringRejectedParams{}, di()), swipe), std::nullopt);

    // Ten sheets were left above, but five closes are expected: the three swipes and the two
    // terminal sheets add none.
    QStringList closes;
    for (const QJsonObject& event : eventsBeforeNow("SDK_Closed")) {
        EXPECT_EQ(event["Partner"], configuration.partner.id);
        QString line = event["Screen"].toString();
        // A flag is added only if the event has it, so the exact lines expected below also prove
        // which flags are absent. A flag must be sent as text: `toString()` gives an empty string
        // for a JSON boolean, which would read "Call_Support=" and fail.
        for (const QString flag : {"Auth", "Scoring", "Personal_info_update", "Payment_in_progress", "Call_Support"}) {
            if (event.contains(flag))
                line += ' ' + flag + '=' + event[flag].toString();
        }
        closes.append(line);
    }
    EXPECT_EQ(closes, QStringList({"parvelo_not_available", "parvelo_not_available", "order_canceled",
                                   "error_screen Call_Support=false", "scoring_failure Call_Support=false"}));
    // Two cancelled sheets were opened, and the swiped one counts here although it reported no
    // close.
    EXPECT_EQ(eventsBeforeNow("Check_Payment_Order_Canceled").size(), 2U);
    const auto shown = eventsBeforeNow("Error_Screen_Shown");
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0]["Source"], "personal_data");
}

TEST_F(ErrorSheetsTest, ReturnRightAfterASheetAppearsWorksItsMainButton)
{
    prepareFlow();
    const auto expectAsMainButton = [this](const auto& make, const QString& mainButton) {
        // Each way ends the sheet once, as `leave` checks.
        const auto byReturn = leave(make(), returnKey);
        // Compares only whether the two ways give a value, not which value, as sheets of different
        // types have results of different types.
        EXPECT_EQ(byReturn.has_value(), leave(make(), mainButton).has_value()) << mainButton.toStdString();
    };
    expectAsMainButton([this] { return std::make_shared<SDKUnavailableErrorCoordinator>(di()); },
                       L10n::returnToPartner());
    expectAsMainButton([this] { return std::make_shared<OrderCancelledCoordinator>(di()); }, L10n::returnToPartner());
    expectAsMainButton([this] { return std::make_shared<TerminalErrorCoordinator>(std::nullopt, di()); },
                       L10n::returnToPartner());
    expectAsMainButton(
        [this] {
            return std::make_shared<SomethingWrongCoordinator>(std::nullopt, SomethingWrongSource::personalData, di());
        },
        L10n::errorTryAgain());
    expectAsMainButton([this] { return std::make_shared<ScoringRejectedCoordinator>(ScoringRejectedParams{}, di()); },
                       L10n::returnToPartner());
    // The check above would accept any value, so the exact answer to Return is pinned here, for an
    // error of another source.
    EXPECT_EQ(
        leave(std::make_shared<SomethingWrongCoordinator>(std::nullopt, SomethingWrongSource::config, di()), returnKey),
        SomethingWrongCoordinatorResult::retry);
}

} // namespace
} // namespace parvelo::test
