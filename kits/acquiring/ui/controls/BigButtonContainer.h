#pragma once

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/View.h"
#include <QPointer>

namespace parvelo::acquiring {

/// The panel that holds a button at the bottom of a sheet.
class BigButtonContainer : public ui::View {
public:
    explicit BigButtonContainer(QWidget* parent = nullptr);

    [[nodiscard]] ui::Button* button() const { return m_button; }
    /// The panel owns the button, and deletes the previous one.
    void setButton(ui::Button* button);

private:
    QPointer<ui::Button> m_button;
};

} // namespace parvelo::acquiring
