#pragma once

#include "platform/ui/controls/View.h"

#include <functional>

namespace parvelo::ui {

/// Holds one presentation. It covers everything below it, and keeps the keyboard focus while
/// nothing inside has it.
class ContainerView : public View {
public:
    explicit ContainerView(QWidget* area);

    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// If the focus is at or below the widget, hands it to the container around it. That ends editing.
void withdrawFocusFrom(QWidget* widget);

} // namespace parvelo::ui
