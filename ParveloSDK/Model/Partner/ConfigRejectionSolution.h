#pragma once

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <variant>

namespace parvelo {

/// What the rejection screen says and offers for one of the backend's rejection codes.
struct ConfigRejectionSolution {
    struct Button {
        struct OpenDeeplink {
            QUrl url;
            bool operator==(const OpenDeeplink&) const = default;
        };
        struct OpenUrl {
            QUrl url;
            bool operator==(const OpenUrl&) const = default;
        };
        /// A known form whose address does not parse.
        struct BrokenAction {
            QString action;
            bool operator==(const BrokenAction&) const = default;
        };
        struct UnknownAction {
            QString action;
            bool operator==(const UnknownAction&) const = default;
        };
        struct CloseSDK {
            bool operator==(const CloseSDK&) const = default;
        };
        using Action = std::variant<OpenDeeplink, OpenUrl, BrokenAction, UnknownAction, CloseSDK>;

        QString text;
        /// As the server wrote it: "closeSDK", "openWEB(address)" or "openDeeplink(address)".
        QString action;

        [[nodiscard]] Action parsedAction() const;

        [[nodiscard]] static Button fromJson(JsonReader& reader);
        [[nodiscard]] Json::Object toJson() const;
        bool operator==(const Button&) const = default;
    };

    QString code;
    std::optional<QString> title;
    /// The main text. "%{key}" stands for a value that came with the rejection.
    std::optional<QString> textNew;
    /// The text of the information box.
    std::optional<QString> addInfo;
    std::optional<Button> primaryButton;
    std::optional<Button> secondaryButton;

    [[nodiscard]] static ConfigRejectionSolution fromJson(JsonReader& reader);
    [[nodiscard]] Json::Object toJson() const;
    bool operator==(const ConfigRejectionSolution&) const = default;
};

} // namespace parvelo
