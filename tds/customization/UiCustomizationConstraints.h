#pragma once

#include <map>
#include <optional>

namespace parvelo::tds {

/// The elements of the native challenge screens.
enum class UiObject {
    bankLogo,
    psLogo,
    challengeInfoHeader,
    challengeInfoLabel,
    challengeInfoText,
    whyInfoButton,
    whyInfo,
    extInfoButton,
    extInfo,
    warningImage,
    otp,
    submitButton,
    resendButton,
    continueButton,
    tableView,
    nextButton,
};

/// One element's distances to its neighbours or the screen's edges, and its size, in points. An absent value leaves
/// the screen's own.
struct UiConstraints {
    std::optional<double> leading{};
    std::optional<double> trailing{};
    std::optional<double> top{};
    std::optional<double> bottom{};
    std::optional<double> height{};
    std::optional<double> width{};

    bool operator==(const UiConstraints&) const = default;
};

/// The host's layout for the native challenge screens.
class UiCustomizationConstraints {
public:
    /// Replaces the element's whole entry.
    void setConstraints(UiObject to, const UiConstraints& constraints);
    [[nodiscard]] UiConstraints getConstraints(UiObject to) const;

private:
    std::map<UiObject, UiConstraints> m_entries;
};

} // namespace parvelo::tds
