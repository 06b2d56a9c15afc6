#pragma once

#include "kits/design/card-field/BRMCardFieldConfig.h"
#include "kits/design/card-field/BRMCardInfo.h"
#include "platform/ui/controls/ImageView.h"

#include <functional>
#include <optional>

namespace parvelo::design {

/// The flag and the payment system's mark at the left of a card field. It is as wide as what it shows.
class BRMCardFieldIconsView : public ui::View {
public:
    explicit BRMCardFieldIconsView(QWidget* parent = nullptr);

    [[nodiscard]] const ui::ImageView& flagImageView() const { return *m_flagImageView; }
    [[nodiscard]] const ui::ImageView& paymentImageView() const { return *m_paymentImageView; }

    void apply(const BRMCardFieldConfig& config);
    void showPaymentSystem(BRMCardType type, bool hidden, bool animated);
    /// Shows the mark of the number's type, unless the configuration turns marks off.
    void updatePaymentSystem(const BRMCardInfo& cardInfo, bool animated);
    void setFlagImage(const std::optional<ui::Image>& image, bool animated);

    /// Told the width that the view is about to take.
    std::function<void(int width)> iconsViewDidUpdateOffset;

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] int iconsWidth() const;
    void updateIconsLayout(bool animated);

    BRMCardFieldConfig m_config;
    std::optional<ui::Image> m_flagImage;
    std::optional<ui::Image> m_paymentImage;
    ui::ImageView* m_flagImageView = new ui::ImageView(this);
    ui::ImageView* m_paymentImageView = new ui::ImageView(this);
};

} // namespace parvelo::design
