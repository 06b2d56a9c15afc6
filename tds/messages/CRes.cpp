/*
 * Decodes a challenge response and interprets two of its text members on request. The JSON text is
 * parsed, then each known member is fetched through a wrapper that looks for repeated names before
 * it passes the request to the JSON reader. Failures are collected during the fetch and examined
 * once at the end, so the structure is built in full before it is known to be usable.
 */
#include "tds/messages/CRes.h"

#include "tds/errors/ParsingError.h"
#include "tds/messages/ChallengeCounter.h"

#include <QStringList>

namespace parvelo::tds {

namespace {

/// Reads the members of one object and notes which of those that were asked for occur more than once.
class MemberReader {
public:
    // If the document is not an object, the key list stays empty and no repetition is found; the
    // reader is then left to report the wrong structure.
    explicit MemberReader(JsonReader& reader)
        : m_reader(reader)
    {
        if (const Json::Object* object = reader.json().asObject()) {
            m_keys = object->keys();
        }
    }

    template <class T>
    T required(const QString& key)
    {
        // With the keys messageType, acsHTML, messageType, a request for messageType counts 2 and
        // notes the name. A repeated member that nobody asks for goes unnoticed, as does one
        // inside a nested object.
        if (m_keys.count(key) > 1) {
            m_repeatedKeys.append(key);
        }
        return m_reader.required<T>(key);
    }

    // Goes through required with an optional type, so that the repetition check exists in one
    // place.
    template <class T>
    std::optional<T> optional(const QString& key)
    {
        return required<std::optional<T>>(key);
    }

    const QStringList& repeatedKeys() const { return m_repeatedKeys; }

private:
    // Borrowed, so the reader must outlive this object.
    JsonReader& m_reader;
    // Has to keep duplicates, since the repetition check counts them.
    QStringList m_keys;
    QStringList m_repeatedKeys;
};

// Braced initializers are evaluated in the order written, so that order decides which failure
// comes first and how the repeated names are listed. Each name should be requested once, or a
// repeated one is listed twice.
CRes readCRes(MemberReader& members)
{
    return {
        .threeDSServerTransID = members.required<QString>("threeDSServerTransID"),
        .acsCounterAtoS = members.required<QString>("acsCounterAtoS"),
        .acsTransID = members.required<QString>("acsTransID"),
        .acsHTML = members.optional<QString>("acsHTML"),
        .acsHTMLRefresh = members.optional<QString>("acsHTMLRefresh"),
        .acsUiType = members.optional<QString>("acsUiType"),
        .challengeCompletionInd = members.required<QString>("challengeCompletionInd"),
        .challengeInfoHeader = members.optional<QString>("challengeInfoHeader"),
        .challengeInfoLabel = members.optional<QString>("challengeInfoLabel"),
        .challengeInfoText = members.optional<QString>("challengeInfoText"),
        .challengeInfoTextIndicator = members.optional<QString>("challengeInfoTextIndicator"),
        .challengeSelectInfo = members.optional<CRes::SelectInfo>("challengeSelectInfo"),
        .expandInfoLabel = members.optional<QString>("expandInfoLabel"),
        .expandInfoText = members.optional<QString>("expandInfoText"),
        .issuerImage = members.optional<ImageUrls>("issuerImage"),
        .messageExtension = members.optional<std::vector<MessageExtensionAttribute>>("messageExtension"),
        .messageType = members.required<QString>("messageType"),
        .messageVersion = members.required<QString>("messageVersion"),
        .oobAppURL = members.optional<QString>("oobAppURL"),
        .oobAppLabel = members.optional<QString>("oobAppLabel"),
        .oobContinueLabel = members.optional<QString>("oobContinueLabel"),
        .psImage = members.optional<ImageUrls>("psImage"),
        .resendInformationLabel = members.optional<QString>("resendInformationLabel"),
        .sdkTransID = members.required<QString>("sdkTransID"),
        .submitAuthenticationLabel = members.optional<QString>("submitAuthenticationLabel"),
        .whitelistingInfoText = members.optional<QString>("whitelistingInfoText"),
        .whyInfoLabel = members.optional<QString>("whyInfoLabel"),
        .whyInfoText = members.optional<QString>("whyInfoText"),
        .transStatus = members.optional<QString>("transStatus"),
        .challengeAddInfo = members.optional<QString>("challengeAddInfo"),
    };
}

} // namespace

Result<CRes> CRes::decode(const QByteArray& json)
{
    const auto document = Json::parse(json);
    if (!document) {
        return std::unexpected(document.error());
    }
    JsonReader reader(*document);
    MemberReader members(reader);
    // Not to be used until both checks below have passed, because a failed read does not stop the
    // remaining ones.
    CRes cRes = readCRes(members);
    // Two repeated members, such as messageType and sdkTransID, give the text
    // "messageType,sdkTransID". Checking this first keeps a repetition from being hidden by a type
    // error.
    if (!members.repeatedKeys().isEmpty()) {
        return std::unexpected(ParsingError{members.repeatedKeys().join(u',')});
    }
    if (reader.error()) {
        return std::unexpected(*reader.error());
    }
    return cRes;
}

// An unknown code does not make decode fail; it shows up here, while the received text stays in
// acsUiType.
std::optional<UiType> CRes::uiType() const
{
    return acsUiType ? fromWireName<UiType>(*acsUiType) : std::nullopt;
}

// The text "012" gives 12, but "12" gives none.
std::optional<std::int64_t> CRes::counter() const
{
    return parseChallengeCounter(acsCounterAtoS);
}

} // namespace parvelo::tds
