/*
 * Asks the terminal service for its pay methods and reduces the answer to an optional Yandex Pay
 * method. The completion is called straight from the service's answer, with no change of thread.
 */
#include "kits/acquiring/ui/yandex-pay/button/YandexPayMethodProvider.h"

#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

std::optional<YandexPayMethod> yandexPayMethodOf(const GetTerminalPayMethodsPayload& payload)
{
    const auto& methods = payload.terminalInfo.payMethods;
    // Only the first entry is read: with two entries the second is ignored, and an empty list
    // gives none rather than an error.
    return methods.empty() ? std::nullopt : std::optional(methods.front().yandexPay);
}

} // namespace

YandexPayMethodProvider::YandexPayMethodProvider(std::shared_ptr<IAcquiringTerminalService> terminalService)
    : m_terminalService(std::move(terminalService))
{
}

void YandexPayMethodProvider::provideMethod(Completion<std::optional<YandexPayMethod>> completion)
{
    m_terminalService->getTerminalPayMethods(
        [completion = std::move(completion)](const Result<GetTerminalPayMethodsPayload>& answer) {
            callIfSet(completion, mapValue(answer, yandexPayMethodOf));
        });
}

} // namespace parvelo::acquiring
