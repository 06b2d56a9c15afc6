/*
 * Fills itself with one left-aligned button in the link colour and passes its taps on.
 */
#include "kits/acquiring/ui/payment-sheet/cells/LinkTappingView.h"

#include "platform/core/Callback.h"
#include "platform/ui/drawing/Font.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int fontSize = 17;
constexpr QRgb linkColor = 0x428BF9;

} // namespace

LinkTappingView::LinkTappingView(QWidget* parent)
    : View(parent)
    , m_linkButton(new ui::Button(this))
{
    m_linkButton->setContentAlignment(ui::TextAlignment::left);
    m_linkButton->setFont(ui::systemFont(fontSize));
    m_linkButton->setTitleColor(ui::Color::rgb(linkColor));
    // The handler is read at the tap, so it may be set after construction.
    m_linkButton->onTap = [this] { callIfSet(onButtonTap); };

    auto* column = new QVBoxLayout(this);
    // No margins of its own, unlike the cells with `cellSideInset`: whoever places this view
    // decides its distance from the sides.
    column->setContentsMargins({});
    column->addWidget(m_linkButton);
}

} // namespace parvelo::acquiring
