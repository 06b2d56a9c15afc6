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
    /// Return or Enter, freshly pressed, that nothing inside has taken.
    std::function<void()> onReturn;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Ends any editing at or below the widget, and hands a focus that is there to the container around it.
void withdrawFocusFrom(QWidget* widget);

} // namespace parvelo::ui
