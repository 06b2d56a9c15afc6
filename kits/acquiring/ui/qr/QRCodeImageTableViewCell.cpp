/*
 * Draws a link as a QR code in a fixed square, with a spinner in the same grid cell. showLink
 * draws at once and leaves the spinner alone, so the owner runs it through activityIndicator().
 */
#include "kits/acquiring/ui/qr/QRCodeImageTableViewCell.h"

#include "kits/acquiring/ui/qr/QRImage.h"

#include <QGridLayout>

namespace parvelo::acquiring {

namespace {

constexpr QSize codeSize(280, 280);
constexpr QMargins insets(16, 16, 16, 16);
constexpr double codeCornerRadius = 20;

} // namespace

QRCodeImageTableViewCell::QRCodeImageTableViewCell(QWidget* parent)
    : ui::View(parent)
    , m_imageViewIcon(new ui::ImageView)
    , m_activityIndicator(new ui::ActivityIndicator(ui::ActivityIndicator::Style::medium, this))
{
    m_imageViewIcon->setFixedSize(codeSize);
    m_imageViewIcon->setCornerRadius(codeCornerRadius);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(insets);
    // The layout makes this view the parent of the image view, which was created without one.
    layout->addWidget(m_imageViewIcon, 0, 0, Qt::AlignCenter);
    layout->addWidget(m_activityIndicator, 0, 0, Qt::AlignCenter);
}

void QRCodeImageTableViewCell::showLink(const QString& link)
{
    m_imageViewIcon->setImage(makeQRImage(link));
}

} // namespace parvelo::acquiring
