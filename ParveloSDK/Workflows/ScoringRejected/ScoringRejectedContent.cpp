/*
 * Turns a partner's configured rejection solutions and the details of one rejection into the texts
 * and buttons of the rejection screen. The code picks a solution, whose texts go through
 * placeholder replacement and whose buttons go through address resolution. A small converter
 * carries the rejection's details and the logger through both steps. An unusable action costs a
 * button its address, not its place on the screen.
 */
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedContent.h"

#include "ParveloSDK/Model/AmountFormatter.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedPresenterError.h"
#include "platform/core/Overloaded.h"
#include "platform/core/Result.h"
#include "platform/ui/application/UrlOpener.h"

#include <algorithm>

namespace parvelo {

namespace {

using ConfigButton = ConfigRejectionSolution::Button;
using AddressResult = Result<std::optional<QUrl>, ScoringRejectedPresenterErrorCode>;

/// Stands in for the code of a rejection that came without details.
const QString defaultRejectionCode = QStringLiteral("rejected");

ScoringRejectedContent defaultContent()
{
    return {
        .primaryTitle = L10n::errorScoringTitle(),
        .secondaryTitle = L10n::errorScoringText(),
        .primaryButton = ScoringRejectedContent::Button{L10n::returnToPartner()},
    };
}

// A key is looked up in the text as %{key}: with the key "sum" and the string "5", "Pay %{sum}"
// becomes "Pay 5". A placeholder without a value stays in the text. The keys are applied one after
// another to the same text, so a placeholder inside an inserted value can still be replaced by a
// later key.
QString replacePlaceholders(QString text, const BRKRejectionInfo& rejectionInfo)
{
    const AmountFormatter wholeRoubles(AmountFormatter::RoundingType::roundedDown, false);
    for (const auto& [key, value] : rejectionInfo.values) {
        const QString placeholder = "%{" + key + '}';
        if (const auto* amount = std::get_if<Decimal>(&value)) {
            text.replace(placeholder, wholeRoubles.string(*amount));
        } else if (const auto* string = std::get_if<QString>(&value)) {
            text.replace(placeholder, *string);
        }
    }
    return text;
}

AddressResult addressOf(const ConfigButton& button)
{
    using enum ScoringRejectedPresenterErrorCode;
    // The named overloads win over the generic one, which takes the remaining alternatives. Each
    // of those must have a `url`, or this does not compile.
    const Overloaded toAddress{
        [](const ConfigButton::CloseSDK&) -> AddressResult { return std::nullopt; },
        [](const ConfigButton::BrokenAction&) -> AddressResult { return std::unexpected(brokenButtonAction); },
        [](const ConfigButton::UnknownAction&) -> AddressResult { return std::unexpected(unknownButtonAction); },
        [](const auto& opening) -> AddressResult {
            if (!ui::UrlOpener::isAllowed(opening.url)) {
                return std::unexpected(brokenButtonAction);
            }
            return opening.url;
        },
    };
    return std::visit(toAddress, button.parsedAction());
}

// Holds references only, so it must not outlive the arguments it was made from.
struct SolutionConverter {
    const std::optional<BRKRejectionInfo>& rejectionInfo;
    ILoggingService& loggingService;

    [[nodiscard]] std::optional<QString> text(const std::optional<QString>& configured) const
    {
        // Without the rejection's details the configured text is returned with its placeholders
        // unreplaced.
        return configured && rejectionInfo ? replacePlaceholders(*configured, *rejectionInfo) : configured;
    }

    [[nodiscard]] std::optional<ScoringRejectedContent::Button>
    button(const std::optional<ConfigButton>& configured) const
    {
        if (!configured) {
            return std::nullopt;
        }
        const AddressResult address = addressOf(*configured);
        // The log entry needs the rejection's code, so without details the failure passes
        // silently.
        if (!address && rejectionInfo) {
            loggingService.logError(
                ScoringRejectedPresenterError(address.error(), rejectionInfo->code, configured->action),
                LogSite::named("convertSolutionButtonToPresenterButton(_:rejectionInfo:di:)"));
        }
        // `text()` returns a value whenever it is given one. An error in `address` becomes a
        // missing address here.
        return ScoringRejectedContent::Button{*text(configured->text), address.value_or(std::nullopt)};
    }
};

} // namespace

ScoringRejectedContent makeRejectionContent(const std::vector<ConfigRejectionSolution>& solutions,
                                            const std::optional<BRKRejectionInfo>& rejectionInfo,
                                            ILoggingService& loggingService)
{
    const QString& code = rejectionInfo ? rejectionInfo->code : defaultRejectionCode;
    const auto solution = std::ranges::find(solutions, code, &ConfigRejectionSolution::code);
    // An empty list of solutions ends here too.
    if (solution == solutions.end()) {
        return defaultContent();
    }
    const SolutionConverter convert{rejectionInfo, loggingService};
    return {
        .primaryTitle = convert.text(solution->title),
        .secondaryTitle = convert.text(solution->textNew),
        .primaryButton = convert.button(solution->primaryButton),
        .secondaryButton = convert.button(solution->secondaryButton),
        .infoBoxText = convert.text(solution->addInfo),
    };
}

} // namespace parvelo
