/*
 * Checks both logo addresses, then downloads the two logos one after the other and reports them
 * together.
 */
#include "tds/exchange/LogoLoading.h"

#include "platform/core/Url.h"
#include "tds/errors/SdkError.h"

namespace parvelo::tds {

namespace {

using Logo = std::optional<ui::Image>;

bool isMalformed(const std::optional<ImageUrls>& urls)
{
    return urls && !parseUrl(urls->high);
}

void loadLogo(const std::optional<ImageUrls>& urls, HttpClient& client, std::function<void(const Logo&)> onLoaded)
{
    const auto url = urls ? parseUrl(urls->high) : std::nullopt;
    if (!url) {
        // Called at once, so with neither logo given the completion runs before loadLogos returns.
        onLoaded(std::nullopt);
        return;
    }
    client.downloadImage(*url, [onLoaded = std::move(onLoaded)](const HttpAnswer& answer) {
        onLoaded(answer.body ? ui::Image::fromData(*answer.body) : std::nullopt);
    });
}

} // namespace

void loadLogos(const CRes& cRes, const std::shared_ptr<HttpClient>& client, Completion<ChallengeLogos> completion)
{
    // Both are checked first, so a malformed second address fails before anything is fetched.
    if (isMalformed(cRes.psImage) || isMalformed(cRes.issuerImage)) {
        completion(invalidInput("Can not create imageUrl."));
        return;
    }
    // Holding the client keeps it alive for the second download, and the issuer's addresses are
    // copied because the response may be gone by then.
    loadLogo(cRes.psImage, *client, [client, issuerUrls = cRes.issuerImage, completion](const Logo& psImage) {
        loadLogo(issuerUrls, *client, [psImage, completion](const Logo& issuerImage) {
            completion(ChallengeLogos{psImage, issuerImage});
        });
    });
}

} // namespace parvelo::tds
