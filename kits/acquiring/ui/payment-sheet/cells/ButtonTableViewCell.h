#pragma once

#include "platform/ui/controls/Button.h"

#include <functional>

namespace parvelo::acquiring {

/// One wide button, dark grey on yellow until given other colours. Its title has the tint colour.
class ButtonTableViewCell final : public ui::View {
public:
    explicit ButtonTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::Button* buttonAction() const { return m_buttonAction; }

    std::function<void()> onButtonTouch;

private:
    ui::Button* m_buttonAction;
};

} // namespace parvelo::acquiring
