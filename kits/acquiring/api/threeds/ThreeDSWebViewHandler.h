#pragma once

#include "kits/acquiring/api/decoding/AcquiringDecoder.h"
#include "kits/acquiring/api/request/AcquiringRequest.h"
#include "kits/acquiring/api/threeds/ThreeDSURLBuilder.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QUrl>

#include <optional>
#include <variant>

namespace parvelo::acquiring {

namespace web_result {

/// The page is the acquiring API's answer.
template <class Payload>
struct Finished {
    Result<Payload> result;
};

struct Cancelled {};

/// The challenge's result has gone to the acquiring API, but no answer of its can be read: the payment's state tells
/// what the acquirer made of it.
struct Unanswered {};

} // namespace web_result

template <class Payload>
using ThreeDSWebViewHandlingResult =
    std::variant<web_result::Finished<Payload>, web_result::Cancelled, web_result::Unanswered>;

/// Decides whether a page that a challenge's web view has loaded ends the challenge.
///
/// The address must be the web view's own: what a page says about itself, `document.baseURI` included, can be forged.
class ThreeDSWebViewHandler {
public:
    explicit ThreeDSWebViewHandler(ThreeDSURLBuilder urlBuilder);

    [[nodiscard]] static bool isCancelPage(const QUrl& pageUrl);
    /// True for exactly the two addresses at which the acquiring API answers a challenge.
    [[nodiscard]] bool isCallbackPage(const QUrl& pageUrl) const;

    /// `responseData` is the text of the page's first `pre` element, if it has one. No result means: keep waiting.
    /// A callback page without an answer that reads as the acquiring API's, an empty or a broken one, is unanswered.
    template <class Payload>
    [[nodiscard]] std::optional<ThreeDSWebViewHandlingResult<Payload>>
    handle(const QUrl& pageUrl, const std::optional<QByteArray>& responseData) const
    {
        if (isCancelPage(pageUrl)) {
            return web_result::Cancelled{};
        }
        if (!isCallbackPage(pageUrl)) {
            return std::nullopt;
        }
        if (!responseData) {
            return web_result::Unanswered{};
        }
        auto result = AcquiringDecoder::decode<Payload>(*responseData, AcquiringDecodingStrategy::standard);
        if (!result && isUnreadable(result.error())) {
            return web_result::Unanswered{};
        }
        return web_result::Finished<Payload>{std::move(result)};
    }

private:
    /// Not a refusal of the acquiring API's, which would be a real answer.
    [[nodiscard]] static bool isUnreadable(const Error& error);

    ThreeDSURLBuilder m_urlBuilder;
};

} // namespace parvelo::acquiring
