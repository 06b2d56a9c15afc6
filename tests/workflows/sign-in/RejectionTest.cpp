/*
 * Checks how a rejection turns into texts and buttons, and how the screen made of them behaves.
 * The content tests hand solutions straight to makeRejectionContent() and read the errors back
 * from a RecordingLog. The screen tests start the coordinator with a code and its parameters, wait
 * until the sheet has its image laid out, then measure the buttons and click them.
 */
#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedContent.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedCoordinator.h"
#include "platform/ui/controls/Label.h"
#include "tests/support/RecordingUrlOpener.h"
#include "tests/workflows/sign-in/ScreenFixture.h"

#include <QStringList>

namespace parvelo {

namespace {

using Solution = ConfigRejectionSolution;
using Button = ScoringRejectedContent::Button;

// Drops events and keeps the errors in two lists that grow together, so the same index in both
// belongs to one error.
struct RecordingLog final : ILoggingService {
    void log(const SDKEvent&, LogSite) override {}

    void logError(const ParveloChainableError& error, LogSite) override
    {
        codes.append(error.chainCode());
        // An error logged here must hold a logger-friendly error in its chain, since the
        // parameters are read straight through the returned pointer.
        parameters.push_back(firstLoggerFriendlyError(error)->logParameters());
    }

    QStringList codes;
    std::vector<Json> parameters;
};

TEST(RejectionContentTest, SolutionIsChosenByCodeAndRejectedServesOnlyWithoutInfo)
{
    const std::vector<Solution> solutions{
        {.code = "rejected", .title = "general %{limit}"},
        {.code = "limit", .title = "first"},
        {.code = "limit", .title = "second"},
    };
    RecordingLog log;

    // With no info there are no values either, so the placeholder stays in the title as written.
    EXPECT_EQ(makeRejectionContent(solutions, std::nullopt, log).primaryTitle, "general %{limit}");
    // Two solutions have this code, and the first in the list wins. What it lacks stays empty and
    // is not filled from the built-in content.
    const auto matching = makeRejectionContent(solutions, BRKRejectionInfo{"limit"}, log);
    EXPECT_EQ(matching.primaryTitle, "first");
    EXPECT_FALSE(matching.secondaryTitle || matching.primaryButton);
    // Codes are compared with regard to case. An unmatched code leads to the built-in texts,
    // although a "rejected" solution is in the list.
    const auto fallback = makeRejectionContent(solutions, BRKRejectionInfo{"LIMIT"}, log);
    EXPECT_EQ(fallback.primaryTitle, L10n::errorScoringTitle());
    EXPECT_EQ(fallback.primaryButton, Button{L10n::returnToPartner()});
}

TEST(RejectionContentTest, PlaceholdersTakeTextsAndAmountsCutToWholeRoubles)
{
    const BRKRejectionInfo info{
        "x", {{"sum", *Decimal::parse("12345.67")}, {"name", QString("Анна")}, {"odd", BRKRejectionInfo::Unknown{}}}};
    const Solution solution{
        .code = "x",
        .title = "%{sum} и %{sum}",
        .textNew = "%{odd} %{Name} ${name}",
        .addInfo = "%{name}",
        .primaryButton = Solution::Button{"Внести %{sum}", "closeSDK"},
    };
    RecordingLog log;

    const auto content = makeRejectionContent({solution}, info, log);
    // Rounding would give 12 346, so this shows that the fraction is cut; the placeholder is
    // replaced at both of its places.
    EXPECT_EQ(content.primaryTitle, "12 345 и 12 345");
    // Nothing is replaced here: the first value is of an unknown kind, the second name differs in
    // case, and the third has the wrong mark before its brace.
    EXPECT_EQ(content.secondaryTitle, "%{odd} %{Name} ${name}");
    EXPECT_EQ(content.infoBoxText, "Анна");
    EXPECT_EQ(content.primaryButton, Button{"Внести 12 345"});
}

TEST(RejectionContentTest, UnusableActionsCloseTheSdkAndAreLoggedOnlyWithInfo)
{
    const std::pair<QString, QString> cases[] = {
        {"openWEB(not a url)", "SRJ1"},
        {"openWEB(file:///etc/passwd)", "SRJ1"},
        {"openDeeplink(/usr/bin/xterm)", "SRJ1"},
        {"dance", "SRJ2"},
    };
    for (const auto& [action, code] : cases) {
        SCOPED_TRACE(action.toStdString());
        const Solution solution{.code = "rejected", .secondaryButton = Solution::Button{"Ok", action}};
        RecordingLog log;

        // The button keeps its title and only loses its action. This first call has no info and
        // must log nothing, which the single code expected after both calls proves.
        EXPECT_EQ(makeRejectionContent({solution}, std::nullopt, log).secondaryButton, Button{"Ok"});
        EXPECT_EQ(makeRejectionContent({solution}, BRKRejectionInfo{"rejected"}, log).secondaryButton, Button{"Ok"});
        ASSERT_EQ(log.codes, QStringList{code});
        EXPECT_EQ(log.parameters[0], Json(Json::Object{{"rejectionInfo.code", "rejected"}, {"button.action", action}}));
    }
}

class RejectionScreenTest : public ScreenFixture {
protected:
    void open(const BRKRejectionInfo& info)
    {
        prepareFlow();
        results = start(std::make_shared<ScoringRejectedCoordinator>(ScoringRejectedParams{info}, di()));
        // Waits for the image to have a height, as positions measured before that could still
        // move.
        ASSERT_TRUE(waitFor([this] { return host.find("sheetImage") && host.find("sheetImage")->height() > 0; }));
    }

    [[nodiscard]] int topOf(const QString& name) const { return host.frameOf(host.find(name)).top(); }
    // The first row below the widget, so that a difference from another widget's top is the gap
    // itself, with no + 1.
    [[nodiscard]] int bottomOf(const QString& name) const { return topOf(name) + host.find(name)->height(); }

    Results<ScoringRejectedCoordinator> results;
};

TEST_F(RejectionScreenTest, AddressButtonLeavesTheScreenOpenAndTheOtherOneClosesIt)
{
    test::RecordingUrlOpener opener;
    opener.schemes << "parvelo";
    // The half rouble is cut, not rounded: the screen has to show 1 999 and not 2 000.
    open({"overdue_payment", {{"debt", *Decimal::parse("1999.5")}}});
    EXPECT_TRUE(host.shows("Внесите 1 999 ₽"));
    EXPECT_EQ(topOf("secondaryAction") - bottomOf("primaryAction"), 26);
    host.saveScreen("rejection-two-actions");

    click("Внести платёж");
    EXPECT_EQ(opener.opened, QList{QUrl("parvelo://payments")});
    // Opening the address does not end the flow; only the other button gives a result.
    EXPECT_TRUE(results->empty());

    click("Вернуться в магазин");
    EXPECT_EQ(results->size(), 1U);
    EXPECT_EQ(analyticsEvent("SDK_Closed")["Screen"], "scoring_failure");
}

TEST_F(RejectionScreenTest, WithoutASecondActionTheFirstSinksToTheBottomUnderTheNote)
{
    open({"limit_exceeded", {{"limit", *Decimal::parse("10000")}}});
    // The first button stands at the bottom margin itself: no room is kept here for the missing
    // second one.
    EXPECT_EQ(host.widget()->height() - bottomOf("primaryAction"), 34);
    EXPECT_EQ(topOf("primaryAction") - bottomOf("rejectionInfoBox"), 24);
    EXPECT_GE(topOf("rejectionInfoBox") - bottomOf("sheetText"), 16);
    // The spaces are non-breaking, so a line break cannot split the amount or part it from its
    // currency sign.
    EXPECT_TRUE(host.find<ui::Label>("sheetText")->text().contains(u"10\u00A0000\u00A0₽"));
    host.saveScreen("rejection-with-note");
}

} // namespace

} // namespace parvelo
