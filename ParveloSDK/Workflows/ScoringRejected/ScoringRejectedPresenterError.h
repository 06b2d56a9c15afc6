/*
 * Declares the error that is logged when a button's action yields neither an address nor a request
 * to close. The code tells how the action failed, and the two strings tell which rejection and
 * which action it was.
 */
#pragma once

#include "ParveloSDK/Services/Errors/IBrenmarLoggerFriendlyError.h"
#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

#include <QString>
#include <optional>

namespace parvelo {

// `brokenButtonAction` also covers an address that `UrlOpener` does not allow. Numbering starts at
// 1, so `unknownButtonAction` is 2.
enum class ScoringRejectedPresenterErrorCode { brokenButtonAction = 1, unknownButtonAction };

[[nodiscard]] WireNames<ScoringRejectedPresenterErrorCode> wireNames(ScoringRejectedPresenterErrorCode);

/// A button of the partner's rejection solution has an action that cannot be carried out.
class ScoringRejectedPresenterError final : public ParveloBaseError<ScoringRejectedPresenterErrorCode>,
                                            public IBrenmarLoggerFriendlyError {
public:
    ScoringRejectedPresenterError(ScoringRejectedPresenterErrorCode code, QString rejectionInfoCode,
                                  QString buttonAction);

    [[nodiscard]] const QString& rejectionInfoCode() const { return m_rejectionInfoCode; }
    [[nodiscard]] const QString& buttonAction() const { return m_buttonAction; }

    [[nodiscard]] QString prefix() const override { return "SRJ"; }
    [[nodiscard]] QString logTag() const override;

private:
    // There is no free text to log; the details go out as parameters.
    [[nodiscard]] std::optional<QString> unredactedLogMessage() const override { return std::nullopt; }
    [[nodiscard]] Json::Object unredactedLogParameters() const override;

    // Held by value, so the error does not depend on the rejection's details staying alive.
    QString m_rejectionInfoCode;
    QString m_buttonAction;
};

} // namespace parvelo
