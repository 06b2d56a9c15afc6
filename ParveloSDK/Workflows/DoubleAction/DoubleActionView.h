#pragma once

#include "ParveloSDK/Theme/Controls/ParveloActionView.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionContentView.h"

namespace parvelo {

/// The body of a closing sheet: its content, centred in the room above two actions. A hidden action keeps its place.
class DoubleActionView : public ui::View {
public:
    explicit DoubleActionView(QWidget* parent = nullptr);

    /// The least height that holds the content, its picture at the smallest, and the actions.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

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

    /// The actions below the content, with their margins.
    [[nodiscard]] virtual int heightBelowContent(int width) const;
    /// Lets the screen know when the least height has changed, as when the picture has arrived.
    void reportHeightChange();

private:
    DoubleActionContentView* m_contentView;
    ParveloPrimaryActionView* m_primaryButton;
    ParveloSecondaryActionView* m_secondaryButton;
    int m_reportedHeight = 0;
};

/// Fills the screen's view with the body, which scrolls where the view is too low for it.
void placeScrolling(DoubleActionView* body, QWidget& screenView);

} // namespace parvelo
