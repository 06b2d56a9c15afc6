#pragma once

#include "platform/ui/controls/View.h"

namespace parvelo::acquiring {

/// The marks of the payment systems whose cards are taken.
class PSLogoTableViewCell final : public ui::View {
public:
    explicit PSLogoTableViewCell(QWidget* parent = nullptr);
};

} // namespace parvelo::acquiring
