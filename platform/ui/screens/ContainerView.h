#pragma once

#include "platform/ui/controls/View.h"

#include <functional>

namespace parvelo::ui {

/// Holds one presentation. It covers everything below it, and takes the keys while nothing inside has the focus. It
/// never takes the focus itself, which a reader would name as nothing.
class ContainerView : public View {
public:
    explicit ContainerView(QWidget* area);

    std::function<void()> onEscape;
    /// Return or Enter, freshly pressed, that nothing inside has taken.
    std::function<void()> onReturn;
    /// Once its presentation has begun to leave.
    std::function<void()> onLeave;

    [[nodiscard]] bool isLeaving() const { return m_isLeaving; }
    /// From the request to dismiss on, what it shows is on its way out and for the customer no longer there.
    void markLeaving();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool scrollContentForKey(int key);

    bool m_isLeaving = false;
};

} // namespace parvelo::ui
