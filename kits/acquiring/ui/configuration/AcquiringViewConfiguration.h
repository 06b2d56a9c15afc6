#pragma once

#include "kits/acquiring/ui/configuration/AcquiringAlertViewProtocol.h"
#include "kits/acquiring/ui/configuration/AcquiringScanerProtocol.h"
#include "kits/acquiring/ui/configuration/BrenmarPayButtonStyle.h"
#include "platform/core/ResourceBundle.h"
#include "platform/ui/drawing/AttributedText.h"

#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace parvelo::acquiring {

/// The order's rows at the top of the payment sheet.
namespace info_field {

struct Amount {
    ui::AttributedText title;
    ui::AttributedText amount;
};

struct Detail {
    ui::AttributedText title;
};

/// The input of the address for the receipt.
struct Email {
    std::optional<QString> value;
    QString placeholder;
};

} // namespace info_field

/// What the payment sheet shows, and how it is presented.
struct AcquiringViewConfiguration {
    enum class PopupStyle { bottomSheet, dynamic };

    using InfoFields = std::variant<info_field::Amount, info_field::Detail, info_field::Email>;

    /// Which of the optional payment buttons the sheet gets.
    struct FeaturesOptions {
        bool fpsEnabled = false;
        bool brenmarPayEnabled = true;
    };

    /// Where the merchant keeps texts of its own.
    struct LocalizableInfo {
        std::optional<QString> table{};
        std::optional<ResourceBundle> bundle{};
        std::optional<QString> lang{};
    };

    std::optional<LocalizableInfo> localizableInfo{};
    std::weak_ptr<AcquiringScanerProtocol> scaner{};
    std::weak_ptr<AcquiringAlertViewProtocol> alertViewHelper{};
    bool alertViewEnable = true;
    FeaturesOptions featuresOptions{};
    std::vector<InfoFields> fields{};
    std::optional<QString> viewTitle{};
    /// The sheet's starting height before its rows are counted; none leaves it to the sheet.
    std::optional<int> startViewHeight{};
    PopupStyle popupStyle = PopupStyle::dynamic;
    BrenmarPayButtonDynamicStyle brenmarPayButtonStyle{};
};

} // namespace parvelo::acquiring
