#pragma once

#include "kits/design/images/ScalyImageView.h"
#include "platform/ui/controls/Label.h"

#include <optional>

namespace parvelo {

/// An image over a title over a text, all centred. Given less height than it asks for, it shrinks the image, but not
/// below a size that can still be made out.
class DoubleActionContentView : public ui::View {
public:
    explicit DoubleActionContentView(QWidget* parent = nullptr);

    [[nodiscard]] design::ScalyImageView* mainImageView() const { return m_mainImageView; }
    [[nodiscard]] ui::Label* primaryLabel() const { return m_primaryLabel; }
    [[nodiscard]] ui::Label* secondaryLabel() const { return m_secondaryLabel; }

    /// An absent text takes no room; an empty one keeps the gap above it.
    void configure(const std::optional<QString>& primaryText, const std::optional<QString>& secondaryText);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    /// With the image as small as it may be.
    [[nodiscard]] int smallestHeightForWidth(int width) const;

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] QSize imageSize(int width) const;
    [[nodiscard]] int smallestImageHeight(int width) const;
    [[nodiscard]] int gapAbove(const ui::Label* label) const;
    /// The labels with the gaps above them.
    [[nodiscard]] int textsHeight(int width) const;

    design::ScalyImageView* m_mainImageView;
    ui::Label* m_primaryLabel;
    ui::Label* m_secondaryLabel;
};

} // namespace parvelo
