#pragma once

#include "kits/design/images/IImageResolver.h"
#include "kits/design/images/ScalyImageView.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/Label.h"

#include <memory>

namespace parvelo {

/// One payment method in the list: its icon, its name, and a tick or an arrow.
class PaymentMethodsCardView : public ui::Control {
public:
    struct Model {
        enum class RightViewType { none, checkmark, disclosureIndicator };

        /// Null for no icon.
        std::shared_ptr<design::IImageResolver> iconResolver;
        QString description;
        RightViewType rightViewType = RightViewType::none;
    };

    explicit PaymentMethodsCardView(QWidget* parent = nullptr);

    void configure(const Model& model);

protected:
    void layoutSubviews() override;

private:
    design::ScalyImageView* m_iconView;
    ui::Label* m_descriptionLabel;
    ui::ImageView* m_rightImageView;
};

} // namespace parvelo
