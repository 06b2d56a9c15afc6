#pragma once

#include "kits/design/gestures/TouchForwarder.h"
#include "platform/ui/controls/View.h"

namespace parvelo::design {

/// Lets touches on its empty area reach the views behind it, while its children still get theirs.
class PassthroughView : public ui::View {
public:
    explicit PassthroughView(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    TouchForwarder m_forwarder;
};

} // namespace parvelo::design
