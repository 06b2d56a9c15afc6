/*
 * Shows at most one button inside fixed margins; setting null empties the panel.
 */
#include "kits/acquiring/ui/controls/BigButtonContainer.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr QMargins buttonInsets(16, 16, 16, 24);

} // namespace

BigButtonContainer::BigButtonContainer(QWidget* parent)
    : View(parent)
{
    setBackgroundColor(korvo_colors::background());
    (new QVBoxLayout(this))->setContentsMargins(buttonInsets);
}

void BigButtonContainer::setButton(ui::Button* button)
{
    // Without this check, setting the same button again would delete it.
    if (button == m_button) {
        return;
    }
    if (m_button) {
        // deleteLater() waits for the event loop, so the old button is hidden at once.
        m_button->hide();
        m_button->deleteLater();
    }
    m_button = button;
    if (button) {
        layout()->addWidget(button);
    }
}

} // namespace parvelo::acquiring
