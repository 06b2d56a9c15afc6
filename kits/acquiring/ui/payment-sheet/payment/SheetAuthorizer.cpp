#include "kits/acquiring/ui/payment-sheet/payment/SheetAuthorizer.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/TerminationPage.h"
#include "platform/core/Callback.h"
#include "platform/core/Overloaded.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

Error unknownStatusError(const PaymentFinishResponse& response)
{
    return {response.errorMessage.value_or(KorvoUILocalizable::unknownResponseStatus()),
            narrowErrorCode(response.errorCode)};
}

} // namespace

SheetAuthorizer::SheetAuthorizer(std::shared_ptr<AcquiringSdk> sdk, std::shared_ptr<PaymentSheetSession> session,
                                 WebConfirmation webConfirmation, std::shared_ptr<ITDSController> tdsController)
    : m_sdk(std::move(sdk))
    , m_session(std::move(session))
    , m_webConfirmation(std::move(webConfirmation))
    , m_tdsController(std::move(tdsController))
{
}

void SheetAuthorizer::finishAuthorize(const PaymentFinishData& data, const QString& messageVersion,
                                      Handlers handlers) const
{
    handlers = whilePaying(std::move(handlers));
    const auto handle = [*this, messageVersion,
                         handlers = std::move(handlers)](const Result<PaymentFinishResponse>& response) {
        if (response) {
            handleFinishAuthorizeResult(*response, messageVersion, handlers);
        } else if (handlers.onRefusal) {
            handlers.onRefusal(response.error());
        } else {
            handlers.completion(std::unexpected(response.error()));
        }
    };
    m_sdk->finishAuthorizeResponse(data, onMainQueue(handle));
}

SheetAuthorizer::Handlers SheetAuthorizer::whilePaying(Handlers handlers) const
{
    // From the moment FinishAuthorize is sent money may move, until one of the handlers hears how it ended.
    const auto mark = std::make_shared<std::shared_ptr<const void>>(m_session->markPaying(m_session->acquiringView));
    return {
        .completion =
            [mark, completion = std::move(handlers.completion)](const Result<PaymentStatusResponse>& outcome) {
                mark->reset();
                completion(outcome);
            },
        .onCancel =
            [mark, onCancel = std::move(handlers.onCancel)] {
                mark->reset();
                callIfSet(onCancel);
            },
        .onRefusal = handlers.onRefusal ? std::function<void(const Error&)>(
                         [mark, onRefusal = std::move(handlers.onRefusal)](const Error& error) {
                             mark->reset();
                             onRefusal(error);
                         })
                                        : nullptr,
    };
}

void SheetAuthorizer::handleFinishAuthorizeResult(const PaymentFinishResponse& response, const QString& messageVersion,
                                                  const Handlers& handlers) const
{
    using namespace finish_status;
    const ThreeDSURLRequestBuilder requests = m_sdk->threeDSFacade().requestBuilder();
    const Overloaded route{
        [&](const NeedConfirmation3DS& step) {
            confirmInBrowser(requests.buildConfirmation3DSRequest(step.data), handlers);
        },
        [&](const NeedConfirmation3DSACS& step) {
            confirmInBrowser(requests.buildConfirmation3DSRequestACS(step.data, messageVersion), handlers);
        },
        [&](const NeedConfirmation3DS2AppBased& step) { confirmInApp(step.data, handlers); },
        [&](const Done& done) { handlers.completion(done.response); },
        [&](const Unknown&) { handlers.completion(std::unexpected(unknownStatusError(response))); },
    };
    std::visit(route, response.responseStatus);
}

void SheetAuthorizer::confirmInBrowser(const Result<net::HttpRequest>& request, const Handlers& handlers) const
{
    const auto complete = [completion = handlers.completion](const Result<QByteArray>& page) {
        completion(TerminationPage::decode<PaymentStatusResponse>(page));
    };
    m_webConfirmation.presentWebView(request, complete, handlers.onCancel);
}

void SheetAuthorizer::confirmInApp(const Confirmation3DS2AppBasedData& data, const Handlers& handlers) const
{
    // The handlers keep their controller alive, so the challenge's end must drop them.
    const auto dropHandlers = [controller = m_tdsController] {
        controller->completionHandler = nullptr;
        controller->cancelHandler = nullptr;
    };
    m_tdsController->completionHandler =
        onMainQueue([dropHandlers, completion = handlers.completion](const Result<PaymentStatusResponse>& outcome) {
            dropHandlers();
            completion(outcome);
        });
    m_tdsController->cancelHandler = onMainQueue([dropHandlers, session = m_session, onCancel = handlers.onCancel] {
        dropHandlers();
        session->closeSheet(onCancel);
    });
    m_tdsController->doChallenge(data);
}

} // namespace parvelo::acquiring
