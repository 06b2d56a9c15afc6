#pragma once

#include "kits/acquiring/ui/presentation/VerticalSizeClass.h"
#include "platform/ui/controls/Button.h"

#include <functional>

namespace parvelo::acquiring {

/// The bar with one large button that accompanies an input.
class ButtonInputAccessoryView : public ui::View, public ViewSizeDependenceUITraitCollectionSize {
public:
    ButtonInputAccessoryView();

    /// Its title has the tint colour.
    [[nodiscard]] ui::Button& buttonAction() const { return *m_buttonAction; }

    void updateLayout(VerticalSizeClass sizeClass) override;

    std::function<void()> onButtonTouchUpInside;

private:
    ui::Button* m_buttonAction = new ui::Button(this);
};

} // namespace parvelo::acquiring
