#pragma once

#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"

#include <functional>

namespace parvelo::acquiring {

/// What the sheet is busy with, or why it has stopped. It starts as a running spinner; the text and the button are
/// hidden until its owner shows them.
class StatusTableViewCell final : public ui::View {
public:
    explicit StatusTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::ActivityIndicator* activityIndicator() const { return m_activityIndicator; }
    [[nodiscard]] ui::Label* labelStatus() const { return m_labelStatus; }
    [[nodiscard]] ui::Button* buttonUpdate() const { return m_buttonUpdate; }

    std::function<void()> onButtonTouch;

private:
    ui::ActivityIndicator* m_activityIndicator;
    ui::Label* m_labelStatus;
    ui::Button* m_buttonUpdate;
};

} // namespace parvelo::acquiring
