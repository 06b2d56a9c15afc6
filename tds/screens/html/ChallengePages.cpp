/*
 * Decodes the Base64 pages of a response into HTML strings, with a separate error for each stage
 * that can fail. Only the main page can fail the whole result.
 */
#include "tds/screens/html/ChallengePages.h"

#include "platform/core/encoding/Base64.h"
#include "platform/core/encoding/Utf8.h"
#include "tds/errors/SdkError.h"

namespace parvelo::tds {

namespace {

constexpr int base64GroupLength = 4;

/// Takes either Base64 alphabet, padded or not.
Result<QString> decodePage(std::optional<QString> encoded)
{
    if (!encoded) {
        return invalidInput("Can not get cRes.acsHTML");
    }
    encoded->replace(u'-', u'+').replace(u'_', u'/');
    // Base64 comes in groups of 4 characters, so a text of 6 gets two padding signs.
    while (encoded->size() % base64GroupLength != 0) {
        encoded->append(u'=');
    }
    const auto bytes = decodeBase64(*encoded);
    if (!bytes) {
        return invalidInput("Can not encode cRes.acsHTML from base64url to base64.");
    }
    const auto page = decodeUtf8(*bytes);
    if (!page) {
        return invalidInput("Can not create HTML string from base64 encoded cRes.acsHTML.");
    }
    return *page;
}

} // namespace

Result<ChallengePages> ChallengePages::decode(const CRes& cRes)
{
    return mapValue(decodePage(cRes.acsHTML), [&cRes](const QString& page) {
        // toOptional drops the error, so a missing or broken refresh page just leaves the field
        // empty.
        return ChallengePages{page, toOptional(decodePage(cRes.acsHTMLRefresh))};
    });
}

} // namespace parvelo::tds
