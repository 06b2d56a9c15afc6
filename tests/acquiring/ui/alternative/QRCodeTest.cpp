/*
 * Reads the QR codes shown by the kit's widgets with a real scanner and compares the text with the
 * payment link. One code is drawn from the link itself, the other arrives as a finished SVG
 * picture.
 */
#include "kits/acquiring/ui/qr/QRCodeImageTableViewCell.h"
#include "kits/acquiring/ui/qr/QRCodeViewController.h"
#include "kits/acquiring/ui/qr/QRCodeWebTableViewCell.h"
#include "kits/acquiring/ui/qr/QRImage.h"
#include "tests/acquiring/api/AcquiringFixture.h"
#include "tests/support/HostWindow.h"

#include <zbar.h>

namespace parvelo::acquiring {

namespace {

/// What a scanner reads off the widget; empty when it finds no code.
QString scan(QWidget* widget)
{
    const QImage gray = widget->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    // The scanner gets the bytes per line as the width, because QImage pads rows to four bytes: a
    // 301-pixel row takes 304. With the pixel width, rows would drift apart. The buffer is not
    // copied, so gray has to outlive the image.
    zbar::Image image(static_cast<unsigned>(gray.bytesPerLine()), static_cast<unsigned>(gray.height()), "Y800",
                      gray.constBits(), static_cast<unsigned long>(gray.sizeInBytes()));
    zbar::ImageScanner scanner;
    return scanner.scan(image) > 0 ? QString::fromStdString(image.symbol_begin()->get_data()) : QString();
}

class QRCodeTest : public AcquiringFixture {
protected:
    [[nodiscard]] QString qrData(GetQRDataType type)
    {
        return call(&AcquiringSdk::getQR, {paymentId, type}).value().qrCodeData;
    }

    QString paymentId = openPayment();
    QString link = sandbox.url("sbp", "/pay/700001?sum=1999&cur=RUB");
    test::HostWindow host;
};

TEST_F(QRCodeTest, CodeDrawnFromTheLinkScansBackToIt)
{
    auto* cell = new QRCodeImageTableViewCell;
    cell->showLink(qrData(GetQRDataType::url));
    host.showView(cell);
    host.saveScreen("qr-link");
    EXPECT_EQ(scan(cell), link);

    const auto screen = std::make_shared<QRCodeViewController>();
    screen->imageView()->setImage(makeQRImage(link));
    host.present(screen);
    EXPECT_EQ(scan(screen->view()), link);
}

TEST_F(QRCodeTest, AcquirersPictureScansBackToTheLink)
{
    auto* cell = new QRCodeWebTableViewCell;
    cell->showSvg(qrData(GetQRDataType::imageSVG), "Отсканируйте код в приложении банка");
    host.showView(cell);
    // The picture loads on its own time, so the scan is repeated until the spinner has stopped and
    // the code reads correctly.
    EXPECT_TRUE(test::waitUntil([&] { return !cell->activityView()->isAnimating() && scan(cell) == link; }));
    EXPECT_TRUE(cell->buttonShare()->isHidden());
    host.saveScreen("qr-picture");
}

TEST(QRImageTest, TextThatNoCodeCanHoldGivesNoImage)
{
    EXPECT_FALSE(makeQRImage("https://банк.example"));
    EXPECT_FALSE(makeQRImage(""));
    // Lower-case letters take a byte each, and the largest QR code holds 2953 bytes, so 3000 do
    // not fit.
    EXPECT_FALSE(makeQRImage(QString(3000, 'a')));
}

} // namespace

} // namespace parvelo::acquiring
