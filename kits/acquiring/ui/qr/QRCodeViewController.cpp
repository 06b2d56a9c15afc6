/*
 * Shows one image view inset by 32 on each side, on the system background.
 */
#include "kits/acquiring/ui/qr/QRCodeViewController.h"

#include "kits/design/layout/Pinning.h"
#include "platform/ui/drawing/SystemColors.h"

namespace parvelo::acquiring {

namespace {

constexpr QMargins codeInsets(32, 32, 32, 32);

} // namespace

ui::ImageView* QRCodeViewController::imageView()
{
    // m_imageView is null until viewDidLoad has run, so the view is loaded before the pointer is
    // handed out.
    loadViewIfNeeded();
    return m_imageView;
}

void QRCodeViewController::viewDidLoad()
{
    view()->setBackgroundColor(ui::colors::systemBackground());
    m_imageView = new ui::ImageView(view());
    design::followSuperviewSize(*m_imageView, codeInsets);
}

} // namespace parvelo::acquiring
