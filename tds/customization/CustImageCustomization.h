#pragma once

#include "platform/core/ResourceBundle.h"

#include <QString>

namespace parvelo::tds {

/// A picture of the host's that replaces one of the screens' own.
struct CustImageCustomization {
    ResourceBundle imageBundle;
    QString imageName{};
};

} // namespace parvelo::tds
