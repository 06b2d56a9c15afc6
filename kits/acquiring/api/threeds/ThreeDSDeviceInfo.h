#pragma once

#include "platform/core/json/Json.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

/// The browser in which a version 2 challenge would be shown, as the issuer is told about it.
struct ThreeDSDeviceInfo {
    /// "Y" if the 3-D Secure method was run, else "N".
    QString threeDSCompInd;
    QString javaEnabled = "true";
    int colorDepth = 32;
    QString language = "ru";
    /// Minutes east of GMT.
    int timezone = 0;
    /// In pixels.
    int screenHeight = 0;
    int screenWidth = 0;
    QString cresCallbackUrl{};

    // Of the app-based flow.
    std::optional<QString> sdkAppID{};
    std::optional<QString> sdkEphemPubKey{};
    std::optional<QString> sdkReferenceNumber{};
    std::optional<QString> sdkTransID{};
    std::optional<QString> sdkMaxTimeout{};
    std::optional<QString> sdkEncData{};

    QString sdkInterface = "03";
    QString sdkUiType = "01,02,03,04,05";

    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const ThreeDSDeviceInfo&) const = default;
};

} // namespace parvelo::acquiring
