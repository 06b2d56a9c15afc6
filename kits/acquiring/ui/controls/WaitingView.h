#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// A veil with a spinner that covers its parent and takes its clicks while a request runs. Hidden until `show()`.
class WaitingView : public ui::View {
public:
    explicit WaitingView(QWidget* parent);
};

} // namespace parvelo::acquiring
