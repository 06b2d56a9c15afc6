#include "kits/acquiring/ui/payment-sheet/confirmation/TerminationPage.h"

#include "kits/acquiring/api/decoding/AnswerMembers.h"
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"

namespace parvelo::acquiring {

Result<AcquiringResponse> TerminationPage::acceptedHead(const Result<QByteArray>& page)
{
    if (!page) {
        return std::unexpected(page.error());
    }
    const auto head = decodeJson<AcquiringResponse>(*page);
    if (!head) {
        return std::unexpected(Error(KorvoUILocalizable::unknownResponseStatus(), 0));
    }
    if (!head->success) {
        return std::unexpected(errorOf(*head));
    }
    return *head;
}

Error TerminationPage::errorOf(const AcquiringResponse& head)
{
    return Error(ErrorInfo{
        .domain = head.errorMessage.value_or(KorvoUILocalizable::unknownErrorStatus()),
        .code = narrowErrorCode(head.errorCode),
        .userInfo = head.jsonObject(),
    });
}

} // namespace parvelo::acquiring
