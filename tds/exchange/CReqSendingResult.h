#pragma once

#include "tds/exchange/ChallengeContext.h"
#include "tds/exchange/HttpClient.h"
#include "tds/keys/KeysContainer.h"
#include "tds/messages/CRes.h"
#include "tds/messages/Erro.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// What came of one request: a valid response, an error message, or neither.
struct CReqSendingResult {
    std::optional<CRes> cres{};
    std::optional<Erro> erro{};
    /// The error message is the ACS's own, and so is not to be sent to it.
    bool receivedError = false;
    /// Why there is no response.
    QString errorDescription{};

    /// Decrypts, decodes and validates the answer to the context's latest request.
    [[nodiscard]] static CReqSendingResult read(const HttpAnswer& answer, const KeysContainer& keys,
                                                const ChallengeContext& context);
};

} // namespace parvelo::tds
