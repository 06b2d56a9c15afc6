/*
 * Lists the kit's pictures as compile-time constants that hold only a name. Nothing is loaded
 * until image() is called, and each call looks the picture up again, so a name that is misspelt
 * still compiles and fails only when it is used.
 */
#pragma once

#include "platform/ui/drawing/Image.h"

namespace parvelo::acquiring {

/// A picture of the kit's bundle.
struct ImageAsset {
    // Only the pointer is kept, so the text must outlive the asset, as a string literal does.
    const char* name;

    /// A missing picture is a fault of the build, and stops the process.
    [[nodiscard]] ui::Image image() const;
};

namespace asset {

inline constexpr ImageAsset cancel{"cancel"};
inline constexpr ImageAsset done{"done"};
inline constexpr ImageAsset checkCirclePositive{"check-circle-positive"};
inline constexpr ImageAsset crossCircle{"cross-circle"};
inline constexpr ImageAsset popupBar{"popup-bar"};

// The string is what the lookup uses, and it need not resemble the constant: `serviceCross` stands
// for "bui_ic_service_cross_24".
inline constexpr ImageAsset next{"next"};
inline constexpr ImageAsset scan{"scan"};
inline constexpr ImageAsset serviceCross{"bui_ic_service_cross_24"};
inline constexpr ImageAsset cardIllustration{"illustrations-common-light-card"};

inline constexpr ImageAsset maestroLogo{"maestro_logo"};
inline constexpr ImageAsset mcLogo{"mc_logo"};
inline constexpr ImageAsset mirLogo{"mir_logo"};
inline constexpr ImageAsset unionPayLogo{"payment-system-unionpay"};
inline constexpr ImageAsset visaLogo{"visa_logo"};

inline constexpr ImageAsset buttonIconSBP{"buttonIconSBP"};
inline constexpr ImageAsset emptyBanks{"empty_banks"};
inline constexpr ImageAsset tick24{"tick_24"};
inline constexpr ImageAsset brenmarPayLogoBlack{"brenmar_pay_logo_black"};
inline constexpr ImageAsset brenmarPayLogoWhite{"brenmar_pay_logo_white"};

} // namespace asset

} // namespace parvelo::acquiring
