#pragma once

#include "platform/ui/controls/ImageView.h"
#include "platform/ui/screens/ViewController.h"

namespace parvelo::acquiring {

/// A plain screen for one QR code, which its owner puts into the image view.
class QRCodeViewController final : public ui::ViewController {
public:
    /// Loads the view.
    [[nodiscard]] ui::ImageView* imageView();

private:
    void viewDidLoad() override;

    ui::ImageView* m_imageView = nullptr;
};

} // namespace parvelo::acquiring
