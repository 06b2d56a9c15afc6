#pragma once

#include "platform/ui/controls/Button.h"

#include <functional>

namespace parvelo::acquiring {

/// A button that looks like a link and starts at the leading edge.
class LinkTappingView final : public ui::View {
public:
    explicit LinkTappingView(QWidget* parent = nullptr);

    [[nodiscard]] ui::Button* linkButton() const { return m_linkButton; }

    std::function<void()> onButtonTap;

private:
    ui::Button* m_linkButton;
};

} // namespace parvelo::acquiring
