#pragma once

#include "kits/design/gestures/TouchForwarder.h"
#include "platform/ui/scrolling/KeyboardAvoidingScrollView.h"

#include <QVBoxLayout>

namespace parvelo::design {

/// A scrolling column of rows. A placeholder after them stretches the column to the visible height.
class BRMStackViewContainer : public ui::KeyboardAvoidingScrollView {
public:
    explicit BRMStackViewContainer(QWidget* parent = nullptr);

    /// Insert rows at `contentViewsCount()`, so that the placeholder stays last.
    [[nodiscard]] QVBoxLayout* stackView() const { return m_stackView; }
    [[nodiscard]] ui::View* placeholderView() const { return m_placeholderView; }
    [[nodiscard]] int contentViewsCount() const;

    /// Lets touches in the inset above the first row reach the views behind.
    bool shouldAvoidContentInsetTouches = false;

protected:
    bool event(QEvent* event) override;

private:
    QVBoxLayout* m_stackView;
    ui::View* m_placeholderView;
    TouchForwarder m_forwarder;
};

} // namespace parvelo::design
