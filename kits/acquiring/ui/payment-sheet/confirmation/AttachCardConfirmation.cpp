/*
 * Picks the step that confirms an attached card from the status that came with it: a page in the
 * browser, a check of an amount, or nothing more. The two 3DS steps differ only in how their
 * request is built and then share one road. Whichever way is taken, the outcome reaches the same
 * completion as confirmed, cancelled or an error.
 */
#include "kits/acquiring/ui/payment-sheet/confirmation/AttachCardConfirmation.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/RandomAmountConfirmation.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/TerminationPage.h"
#include "platform/core/Overloaded.h"

#include <utility>

namespace parvelo::acquiring {

AttachCardConfirmation::AttachCardConfirmation(std::shared_ptr<AcquiringSdk> sdk,
                                               std::shared_ptr<PaymentSheetSession> session,
                                               WebConfirmation webConfirmation)
    : m_sdk(std::move(sdk))
    , m_session(std::move(session))
    , m_webConfirmation(std::move(webConfirmation))
{
}

void AttachCardConfirmation::confirmAttachCard(const AttachCardPayload& payload, const QString& messageVersion,
                                               const std::shared_ptr<AcquiringAlertViewProtocol>& alertViewHelper,
                                               const Completion<AddCardConfirmation>& completion) const
{
    using namespace attach_status;
    const ThreeDSURLRequestBuilder requests = m_sdk->threeDSFacade().requestBuilder();
    // Capturing by reference holds because `std::visit` runs the chosen branch before this method
    // returns. For `Done` the completion runs within that time too.
    const Overloaded route{
        [&](const NeedConfirmation3DS& step) {
            confirmInBrowser(requests.buildConfirmation3DSRequest(step.data), completion);
        },
        [&](const NeedConfirmation3DSACS& step) {
            confirmInBrowser(requests.buildConfirmation3DSRequestACS(step.data, messageVersion), completion);
        },
        [&](const NeedConfirmationRandomAmount& step) {
            // Has to be shared: the check puts itself into the callbacks of its screen, which keep
            // it alive once this pointer is gone.
            const auto check =
                std::make_shared<RandomAmountConfirmation>(m_sdk, m_session, step.requestKey, alertViewHelper);
            check->presentRandomAmountChecking(completion);
        },
        [&](const Done&) { completion(AddCardConfirmation::confirmed); },
    };
    // Each kind of status needs a branch above; a new kind without one does not compile.
    std::visit(route, payload.attachCardStatus);
}

void AttachCardConfirmation::confirmInBrowser(const Result<net::HttpRequest>& request,
                                              const Completion<AddCardConfirmation>& completion) const
{
    const auto complete = [completion](const Result<QByteArray>& page) {
        // The page has to decode as an `AddCardStatusResponse`. Its contents are then dropped, as
        // a good answer is enough to confirm, while an error goes on to the completion.
        const auto answer = TerminationPage::decode<AddCardStatusResponse>(page);
        completion(mapValue(answer, [](const auto&) { return AddCardConfirmation::confirmed; }));
    };
    // A cancellation is a value, not an error. The request is passed on still as a result, so one
    // that could not be built is reported from there.
    m_webConfirmation.presentWebView(request, complete, [completion] { completion(AddCardConfirmation::cancelled); });
}

} // namespace parvelo::acquiring
