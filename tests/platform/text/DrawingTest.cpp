#include "platform/ui/controls/ImageView.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/drawing/TextBlock.h"

#include <QBuffer>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace parvelo::ui {
namespace {

/// Ten points square, with a red stripe of half a point along its left edge.
const QByteArray stripe = R"(<svg width="10" height="10"><rect width="0.5" height="10" fill="red"/></svg>)";

QByteArray encoded(const char* format)
{
    QImage bitmap(20, 10, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    QBuffer buffer;
    bitmap.save(&buffer, format);
    return buffer.data();
}

QImage render(QWidget& view, int scale)
{
    QImage picture(view.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    view.render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

TEST(ImageTest, ATintedVectorStaysSharpAtDoubleScale)
{
    View page;
    page.resize(10, 10);
    page.setTintColor(Qt::blue);
    ImageView view(Image::fromSvg(stripe)->asTemplate(), &page);
    view.resize(10, 10);
    view.setCornerRadius(1);

    const QImage picture = render(page, 2);
    EXPECT_EQ(picture.pixelColor(0, 10), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(1, 10), QColor(Qt::white));
}

TEST(ImageTest, DownloadedBytesAreDecodedOnlyAsCommonBitmaps)
{
    EXPECT_EQ(Image::fromData(encoded("PNG"), 2).value().size(), QSize(10, 5));
    for (const QByteArray& refused : {stripe, encoded("PPM"), encoded("PNG").left(30), QByteArray()}) {
        EXPECT_FALSE(Image::fromData(refused));
    }
}

TEST(ImageTest, FittingLeavesBandsThatFillingCovers)
{
    ImageView view(*Image::fromData(encoded("PNG")));
    view.resize(40, 40);
    EXPECT_EQ(render(view, 1).pixelColor(20, 9), QColor(Qt::white));
    EXPECT_EQ(render(view, 1).pixelColor(20, 10), QColor(Qt::red));
    view.setContentMode(ContentMode::scaleAspectFill);
    EXPECT_EQ(render(view, 1).pixelColor(20, 0), QColor(Qt::red));
}

TEST(FontTest, FindsAnInstalledFontByFamilyAndStyleOnly)
{
    EXPECT_EQ(QFontInfo(systemFont(17)).family(), "Inter");
    EXPECT_TRUE(namedFont(u"Inter-Bold"_s, 12).value().bold());
    EXPECT_FALSE(namedFont(u"Inter-Wavy"_s, 12));
    EXPECT_FALSE(namedFont(u"No Such Font"_s, 12));
}

TEST(TextBlockTest, ShrinkingTakesTheLargestSizeThatFitsWithinAPixel)
{
    constexpr int fullSize = 17;
    constexpr double minimumScale = 0.6;
    constexpr int smallestSize = 11;
    const auto fitsAt = [](const AttributedText& text, TextStyle style, int size, double width) {
        style.font = withSize(style.font, size);
        style.elideMode = Qt::ElideNone;
        return !TextBlock(text, style, width).isTruncated();
    };
    QString khmer;
    QString tamil;
    for (char16_t consonant = 0; consonant < 20; ++consonant) {
        khmer.append(QChar(char16_t(0x1780 + consonant))).append(QChar(0x17D2));
        tamil.append(QChar(0x0B95)).append(QChar(0x0BCD));
    }
    const QStringList texts{u"Подтвердить покупку"_s,
                            u"Confirm the purchase with the code"_s,
                            khmer,
                            tamil,
                            u"تأكيد عملية الشراء"_s,
                            u"Оплатить 👨‍👩‍👧 🇷🇺 сейчас"_s};
    for (const QString& words : texts) {
        const AttributedText text{words};
        for (const int lines : {1, 2}) {
            for (const double width : {30.0, 120.0, 180.0, 260.0, 400.0}) {
                SCOPED_TRACE(testing::Message() << words.toStdString() << ", " << lines << " lines, " << width);
                const TextStyle style{.font = systemFont(fullSize, FontWeight::semibold), .numberOfLines = lines};
                int largestFitting = fullSize;
                while (largestFitting > smallestSize && !fitsAt(text, style, largestFitting, width)) {
                    --largestFitting;
                }
                const int size = shrunkToFit(text, style, width, minimumScale).font.pixelSize();
                EXPECT_NEAR(size, largestFitting, 1);
                EXPECT_TRUE(size == smallestSize || fitsAt(text, style, size, width));
            }
        }
    }
}

} // namespace
} // namespace parvelo::ui
