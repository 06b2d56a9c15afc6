#pragma once

#include "platform/ui/text/TextView.h"

namespace parvelo::fields {

/// A text view that can capitalise the first character of the texts assigned to it.
class CustomTextView : public ui::TextView {
public:
    using TextView::TextView;

    void setText(const QString& text) override;

    bool capitalazedFirstLetter = true;
};

} // namespace parvelo::fields
