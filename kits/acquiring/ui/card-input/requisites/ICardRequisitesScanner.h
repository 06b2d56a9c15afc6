#pragma once

#include "kits/acquiring/ui/configuration/AcquiringScanerProtocol.h"

namespace parvelo::acquiring {

/// The screen around a card input, when it can show a scanner.
class ICardRequisitesScanner {
public:
    virtual ~ICardRequisitesScanner() = default;

    virtual void scanCard(AcquiringScanerProtocol::ScanCompletion completion) = 0;
};

} // namespace parvelo::acquiring
