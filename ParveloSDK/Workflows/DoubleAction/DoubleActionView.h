#pragma once

#include "ParveloSDK/Theme/Controls/ParveloActionView.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionContentView.h"

namespace parvelo {

/// The body of a closing sheet: its content, centred in the room above two actions. A hidden action keeps its place.
class DoubleActionView : public ui::View {
public:
    explicit DoubleActionView(QWidget* parent = nullptr);

    [[nodiscard]] DoubleActionContentView* contentView() const { return m_contentView; }
    [[nodiscard]] ParveloPrimaryActionView* primaryButton() const { return m_primaryButton; }
    [[nodiscard]] ParveloSecondaryActionView* secondaryButton() const { return m_secondaryButton; }

protected:
    void layoutSubviews() override;

    /// Returns where the primary button has to end.
    int placeSecondaryButton();
    /// Returns the button's top.
    int placePrimaryButton(int bottom);
    void placeContentAbove(int limit);

private:
    DoubleActionContentView* m_contentView;
    ParveloPrimaryActionView* m_primaryButton;
    ParveloSecondaryActionView* m_secondaryButton;
};

} // namespace parvelo
