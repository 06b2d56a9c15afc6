#pragma once

#include "kits/acquiring/ui/card-input/requisites/CardShapedCell.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"

#include <functional>

namespace parvelo::acquiring {

/// A page with a status line and an action in place of a card.
class CardListStatusCollectionViewCell : public CardShapedCell {
public:
    explicit CardListStatusCollectionViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label& labelStatus() const { return *m_labelStatus; }
    [[nodiscard]] ui::Button& buttonAction() const { return *m_buttonAction; }

    void prepareForReuse();

    std::function<void()> onButtonActionTouchUpInside;

private:
    ui::Label* m_labelStatus = new ui::Label;
    ui::Button* m_buttonAction = new ui::Button;
};

} // namespace parvelo::acquiring
