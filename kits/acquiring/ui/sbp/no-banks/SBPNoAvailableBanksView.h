/*
 * Declares a view that handles layout and colours only; its owner fills in the content and the tap
 * handlers through the accessors.
 */
#pragma once

#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/controls/BigButton.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"

namespace parvelo::acquiring {

/// A picture, and below it two texts and two buttons.
class SBPNoAvailableBanksView final : public ui::View {
public:
    // Covers the confirm button alone; the information button's colour is a constant in the source
    // file.
    struct Style {
        ButtonStyle confirmButtonStyle;
    };

    explicit SBPNoAvailableBanksView(const Style& style, QWidget* parent = nullptr);

    [[nodiscard]] ui::ImageView* imageView() const { return m_imageView; }
    [[nodiscard]] ui::Label* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] ui::Label* descriptionLabel() const { return m_descriptionLabel; }
    [[nodiscard]] BigButton* confirmButton() const { return m_confirmButton; }
    [[nodiscard]] BigButton* informationButton() const { return m_informationButton; }

private:
    void arrange();

    // These are child widgets, owned by the widget tree rather than through these pointers.
    ui::ImageView* m_imageView;
    ui::Label* m_titleLabel;
    ui::Label* m_descriptionLabel;
    BigButton* m_confirmButton;
    BigButton* m_informationButton;
};

} // namespace parvelo::acquiring
