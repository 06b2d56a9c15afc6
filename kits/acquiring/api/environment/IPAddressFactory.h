#pragma once

#include "kits/acquiring/api/environment/IPAddress.h"

#include <QString>

#include <memory>

namespace parvelo::acquiring {

class IPAddressFactory {
public:
    /// None for a text that is neither kind of address, such as one with a "%" scope.
    [[nodiscard]] static std::unique_ptr<IPAddress> makeAddress(const QString& text);
};

} // namespace parvelo::acquiring
