#pragma once

#include "platform/core/Result.h"
#include "tds/challenge/ChallengeLogos.h"
#include "tds/challenge/ICardholderActions.h"
#include "tds/messages/CRes.h"
#include "tds/progress/ProgressDialog.h"

#include <memory>

namespace parvelo::tds {

/// What a transaction asks of its screens, always on the main thread. The transaction owns its presentation.
class IChallengePresentation {
public:
    virtual ~IChallengePresentation() = default;

    /// Shows the first screen, at once or once it is laid out. The presented screens keep `transaction` alive; the
    /// presentation itself must not, but while the screen on its way is laid out. A failure ends the challenge,
    /// reported as "Got error on challenge VC init from CRes: " and its description.
    [[nodiscard]] virtual Result<void> presentChallengeRoot(const CRes& cRes, const ChallengeLogos& logos,
                                                            std::shared_ptr<ICardholderActions> transaction) = 0;

    /// Shows a further response, and stops the spinner as it does: at once or once its screen is laid out. A failure
    /// ends the challenge; its description is the whole message for the host.
    [[nodiscard]] virtual Result<void> showNextChallengeScreen(const CRes& cRes) = 0;

    /// True from the sending of a request until its answer has been shown; rotation changes nothing meanwhile.
    virtual void setAwaitingAnswer(bool isAwaiting) = 0;

    /// Stops the spinner, stops following rotation and takes the screens away. Called once, at the end of the
    /// challenge, also when nothing was presented.
    virtual void dismiss() = 0;

    /// The indicator that the host may show while it waits for its own server.
    [[nodiscard]] virtual std::shared_ptr<ProgressDialog> makeProgressView() = 0;
};

} // namespace parvelo::tds
