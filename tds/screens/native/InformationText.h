#pragma once

#include "tds/customization/UiCustomization.h"
#include "tds/messages/CRes.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// The main text of a native screen, as the host wants it shown.
struct InformationText {
    QString text;
    CustTextCustomization look;
    bool showsWarningIndicator = false;
};

/// None if the response has no such text. The customization may be null.
[[nodiscard]] std::optional<InformationText> informationText(const CRes& cRes, const UiCustomization* customization);

} // namespace parvelo::tds
