#pragma once

#include "platform/core/Subscription.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QRect>
#include <optional>

namespace parvelo::ui {

/// While the keyboard covers a part of it, enlarges its bottom inset and keeps the edited input in view.
class KeyboardAvoidingScrollView : public ScrollView {
public:
    explicit KeyboardAvoidingScrollView(QWidget* parent = nullptr);

private:
    void avoidKeyboard(const QRect& keyboardFrame);
    void restoreInset();
    void setBottomInset(int bottom);

    std::optional<int> m_bottomInsetWithoutKeyboard;
    Subscription m_keyboardSubscription;
};

} // namespace parvelo::ui
