#pragma once

#include "platform/ui/text/TextInput.h"

#include <QMargins>

namespace parvelo::ui {

/// Editable text that wraps; its height follows its width and text.
class TextView : public TextInput {
public:
    /// The contents margins that a new text view has.
    static constexpr QMargins defaultInsets{5, 8, 5, 8};

    explicit TextView(QWidget* parent = nullptr);
};

} // namespace parvelo::ui
