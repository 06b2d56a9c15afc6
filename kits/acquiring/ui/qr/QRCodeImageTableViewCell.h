#pragma once

#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/View.h"

#include <QString>

namespace parvelo::acquiring {

/// A row of the payment sheet with the QR code that the kit draws from a link.
class QRCodeImageTableViewCell final : public ui::View {
public:
    explicit QRCodeImageTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::ImageView* imageViewIcon() const { return m_imageViewIcon; }
    [[nodiscard]] ui::ActivityIndicator* activityIndicator() const { return m_activityIndicator; }

    /// A link that cannot be drawn leaves the row empty.
    void showLink(const QString& link);

private:
    ui::ImageView* m_imageViewIcon;
    ui::ActivityIndicator* m_activityIndicator;
};

} // namespace parvelo::acquiring
