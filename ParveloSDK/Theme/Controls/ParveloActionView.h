#pragma once

#include "platform/ui/controls/Button.h"

#include <functional>

namespace parvelo {

/// A view filled by one button; the common part of the two actions at the bottom of a sheet.
class ParveloActionView : public ui::View {
public:
    [[nodiscard]] ui::Button* button() const { return m_button; }

    std::function<void()> onTap;

protected:
    explicit ParveloActionView(QWidget* parent);

private:
    ui::Button* m_button;
};

/// The black, rounded main action.
class ParveloPrimaryActionView : public ParveloActionView {
public:
    explicit ParveloPrimaryActionView(QWidget* parent = nullptr);
};

/// The plain, tinted text action.
class ParveloSecondaryActionView : public ParveloActionView {
public:
    explicit ParveloSecondaryActionView(QWidget* parent = nullptr);
};

} // namespace parvelo
