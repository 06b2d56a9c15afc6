#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Separator.h"
#include "tds/screens/controls/ChallengeButton.h"

namespace parvelo::tds {

/// The bar above every challenge screen: a title in the middle, the cancel button at the right.
class ChallengeToolbar final : public ui::View {
public:
    explicit ChallengeToolbar(QWidget* parent);

    [[nodiscard]] ui::Label& titleLabel() const { return *m_title; }
    [[nodiscard]] ChallengeButton& cancelButton() const { return *m_cancelButton; }

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_title;
    ChallengeButton* m_cancelButton;
    ui::Separator* m_separator;
};

} // namespace parvelo::tds
