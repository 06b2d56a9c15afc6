#include "platform/ui/controls/ImageView.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/drawing/TextBlock.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>
#include <vector>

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

/// Consonants of Khmer, each with one below it after a coeng.
QString khmerClusters(int count)
{
    QString khmer;
    for (int consonant = 0; consonant < count; ++consonant) {
        khmer.append(QChar(char16_t(0x1780 + consonant % 30))).append(QChar(0x17D2)).append(QChar(0x1780));
    }
    return khmer;
}

bool isWithoutFontSearch(const TextBlock& block)
{
    return (block.font().styleStrategy() & QFont::NoFontMerging) != 0;
}

bool hasNoFontFor(QFontDatabase::WritingSystem system)
{
    return QFontDatabase::families(system).isEmpty();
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

TEST(TextBlockTest, OnlyATextOfAScriptWithoutAnyFontIsLaidOutWithoutSearchingTheInstalledFonts)
{
    using enum QFontDatabase::WritingSystem;
    struct Case {
        QString text;
        /// The writing systems of its characters that the font lacks.
        std::vector<QFontDatabase::WritingSystem> lacked;
        /// Whether the font lacks some character of a script that is shared by many, as an emoji's.
        bool lacksShared = false;
    };
    const QString khmer = khmerClusters(15);
    const QString tamil = u"க்ஷ"_s.repeated(15);
    const std::vector<Case> cases{
        {u"Подтвердить покупку"_s, {}},
        {u"Confirm, ﻿‍ then pay"_s, {}},
        {khmer, {Khmer}},
        {tamil, {Tamil}},
        {khmer + u" Оплатить 6 990 "_s + tamil, {Khmer, Tamil}},
        {u"ยืนยันการซื้อ"_s, {Thai}},
        {u"تأكيد عملية الشراء"_s, {Arabic}},
        {u"אישור הרכישה"_s, {Hebrew}},
        {u"ဝယ်ယူမှုကို အတည်ပြုပါ"_s, {Myanmar}},
        {khmer + u"ยืนยัน"_s, {Khmer, Thai}},
        {khmer + u" 👨‍👩‍👧"_s, {Khmer}, true},
    };
    const TextStyle style{.font = systemFont(17, FontWeight::semibold)};
    bool triedBoth[2] = {};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        const bool isSearchFutile =
            !row.lacked.empty() && !row.lacksShared && std::ranges::all_of(row.lacked, hasNoFontFor);
        triedBoth[isSearchFutile] = true;
        for (const std::optional<double> width : {std::optional<double>(), std::optional(60.0)}) {
            const TextBlock block(AttributedText{row.text}, style, width);
            EXPECT_EQ(isWithoutFontSearch(block), isSearchFutile);
            EXPECT_EQ(block.font().pixelSize(), 17);
        }
        // A stretch in a font of its own is laid out as the rest.
        AttributedText attributed{row.text};
        attributed.runs.push_back({{0, 2}, {.font = systemFont(13)}});
        EXPECT_EQ(isWithoutFontSearch(TextBlock(attributed, style)), isSearchFutile);
    }
    if (!triedBoth[0] || !triedBoth[1]) {
        GTEST_SKIP() << "every script here has a font, or none has";
    }
}

TEST(TextBlockTest, AScriptWithoutAnyFontShrinksOrIsElidedAndDrawsAlikeWhateverFontsWereLoadedBefore)
{
    if (!hasNoFontFor(QFontDatabase::Khmer)) {
        GTEST_SKIP() << "a font for Khmer is installed";
    }
    const TextStyle style{.font = systemFont(17, FontWeight::semibold)};
    constexpr double width = 300;
    constexpr double minimumScale = 0.5;
    // A title that fits once shrunk, and one that does not fit at the smallest size either.
    for (const auto& [words, isElided] : {std::pair(khmerClusters(8) + u" ОК"_s, false), {khmerClusters(45), true}}) {
        SCOPED_TRACE(words.toStdString());
        const AttributedText text{words};
        const auto shrunkAndDrawn = [&] {
            const TextStyle shrunk = shrunkToFit(text, style, width, minimumScale);
            const TextBlock block(text, shrunk, width);
            QImage picture(static_cast<int>(width) + 40, 40, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            block.draw(painter, {0, 0});
            painter.end();
            EXPECT_EQ(block.isTruncated(), isElided);
            EXPECT_LE(block.size().width(), width);
            // Nothing is drawn beyond the width.
            for (int x = static_cast<int>(width) + 1; x < picture.width(); ++x) {
                for (int y = 0; y < picture.height(); ++y) {
                    EXPECT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << x << ", " << y;
                }
            }
            return std::pair(shrunk.font.pixelSize(), picture);
        };
        const auto [size, picture] = shrunkAndDrawn();
        EXPECT_EQ(size, isElided ? qCeil(17 * minimumScale) : size);
        EXPECT_LT(size, 17);

        // Qt's search through the installed fonts at every size that the text could be shrunk to.
        for (int searched = 8; searched <= 17; ++searched) {
            QTextLayout layout(text.text, withSize(style.font, searched));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
        }
        const auto [sizeAgain, pictureAgain] = shrunkAndDrawn();
        EXPECT_EQ(sizeAgain, size);
        EXPECT_EQ(pictureAgain, picture);
        QImage blank(picture.size(), picture.format());
        blank.fill(Qt::white);
        EXPECT_NE(picture, blank) << "nothing was drawn";
    }
}

} // namespace
} // namespace parvelo::ui
