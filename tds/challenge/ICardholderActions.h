#pragma once

#include <QString>

namespace parvelo::tds {

/// What the challenge screens ask of their transaction. Call it on the main thread; every call returns at once.
///
/// One answer is under way at a time: a further one is ignored meanwhile, though a cancel is not. Once the challenge
/// has ended, all of these do nothing.
class ICardholderActions {
public:
    virtual ~ICardholderActions() = default;

    /// The code that was typed, or the keys of the chosen options joined by ",".
    virtual void sendChallengeData(const QString& data) = 0;
    virtual void resendChallenge() = 0;
    virtual void sendOobContinue() = 0;
    virtual void sendHtmlChallengeData(const QString& formData) = 0;
    /// Tells the ACS, and ends the challenge as cancelled whatever it answers.
    virtual void sendCancel() = 0;
    /// Dismisses the screens and reports the message to the host as runtime error "-1".
    virtual void endWithRuntimeError(const QString& message) = 0;
};

} // namespace parvelo::tds
