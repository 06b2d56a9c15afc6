/*
 * Gives a 3-D Secure flow error its domain, numeric code and localized text. The text depends on
 * the kind, and for failed certificate updates it also lists the message of each failure.
 */
#include "kits/acquiring/ui/app-based/TDSFlowError.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"

#include <QStringList>

#include <ranges>
#include <utility>

namespace parvelo::acquiring {

namespace {

// Messages "a" and "b" give "[a, b]"; the keys of the failures are left out.
QString describe(const tds_wrapper::UpdateFailures& failures)
{
    QStringList messages;
    for (const tds_wrapper::TDSWrapperError& failure : std::views::values(failures))
        messages.append(failure.message);
    return '[' + messages.join(", ") + ']';
}

QString describe(const TDSFlowError& error)
{
    using enum TDSFlowError::Kind;
    switch (error.kind) {
    case updatingCertsError:
        return KorvoUILocalizable::threedsErrorUpdatingCertsError() + describe(error.failedUpdates);
    // Without a transaction, no directory server is known for the card.
    case missingTransaction:
    // Both kinds show the same text, so only the code tells them apart: 1 for this one and 3 for
    // `missingTransaction`.
    case invalidPaymentSystem: return KorvoUILocalizable::threedsErrorInvalidPaymentSystem();
    case timeout: return KorvoUILocalizable::threedsErrorTimeout();
    }
    return {};
}

} // namespace

ErrorInfo TDSFlowError::errorInfo() const
{
    // The code is the position of the kind in its enumeration, from 0 for `updatingCertsError`, so
    // reordering the kinds changes the codes that callers see.
    return {.domain = "TDSFlowError", .code = std::to_underlying(kind), .localizedDescription = describe(*this)};
}

} // namespace parvelo::acquiring
