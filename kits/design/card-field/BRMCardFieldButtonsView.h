#pragma once

#include "kits/design/card-field/BRMCardFieldConfig.h"
#include "kits/design/card-field/BRMCardInfo.h"
#include "kits/design/card-field/RevealProgress.h"
#include "platform/ui/controls/Button.h"

#include <memory>

namespace parvelo::design {

/// The scan and next buttons at the right of a card field, of which one shows at most. It is as wide as that needs.
class BRMCardFieldButtonsView : public ui::View {
public:
    BRMCardFieldButtonsView(std::shared_ptr<const BRMCardInfo> cardInfo, QWidget* parent);

    [[nodiscard]] ui::Button& scanButton() const { return *m_scanButton; }
    [[nodiscard]] ui::Button& nextButton() const { return *m_nextButton; }
    [[nodiscard]] bool offersNext() const { return m_next.isRevealed(); }

    void apply(const BRMCardFieldConfig& config);
    /// While the number is expanded: the scan button at first, the next button once it may be complete.
    void updateButtons(bool expanded, bool animated);

    bool isScanAllowed = false;

protected:
    void layoutSubviews() override;

private:
    /// The distance from the right edge to the button.
    [[nodiscard]] int position(const RevealProgress& progress) const;
    void place(ui::Button& button, const RevealProgress& progress);
    void buttonsDidMove();

    std::shared_ptr<const BRMCardInfo> m_cardInfo;
    ui::Button* m_scanButton = new ui::Button(this);
    ui::Button* m_nextButton = new ui::Button(this);
    RevealProgress m_scan{[this] { buttonsDidMove(); }};
    RevealProgress m_next{[this] { buttonsDidMove(); }};
    bool m_isCollapseAllowed = false;
    int m_rightIconMargin = 0;
};

} // namespace parvelo::design
