/*
 * Checks the product's texts, pictures and button style. The text tests call L10n for plurals,
 * arguments and line breaks, and one reads the string tables straight from the source tree to
 * check their spelling. The picture and button tests compare rendered pixels, so they notice a
 * picture that loads but is empty, or a state that draws in the wrong colour.
 */
#include "ParveloSDK/Theme/Controls/NextButtonStyle.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "kits/design/buttons/BRMButton.h"
#include "platform/ui/controls/ImageView.h"
#include "tests/support/HostWindow.h"

#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace parvelo {
namespace {

TEST(L10nTest, CountsItemsByTheRussianRule)
{
    // 11 ends in 1 but takes the form of 5, while 21 takes the form of 1; a rule that looked at
    // the last digit alone would fail on 11.
    const std::pair<int, QString> cases[] = {
        {1, "1 товар"}, {2, "2 товара"}, {5, "5 товаров"}, {11, "11 товаров"}, {21, "21 товар"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(L10n::itemsCount(count), text);
    }
    // The number and its word are joined by a no-break space, as is the preposition before them,
    // so a line cannot end between them.
    const std::pair<int, QString> minutes[] = {{1, "1\u00a0минуту"},  {2, "2\u00a0минуты"},  {4, "4\u00a0минуты"},
                                               {5, "5\u00a0минут"},   {11, "11\u00a0минут"}, {21, "21\u00a0минуту"},
                                               {22, "22\u00a0минуты"}};
    for (const auto& [count, words] : minutes) {
        EXPECT_TRUE(L10n::withTheBankText(count).endsWith(u"через\u00a0"_s + words));
    }
}

TEST(L10nTest, PutsArgumentsInAsTheyAre)
{
    // The argument looks like a format itself. Finding it whole and once shows that its %% was not
    // reduced to % and its %@ was not filled in a second time.
    for (const auto text : {L10n::commonErrorCode, L10n::logout, L10n::payNow, L10n::textPaymentDate2week,
                            L10n::titlePaymentScheduleWithName}) {
        EXPECT_EQ(text("100%% %@").count(u"100%% %@"_s), 1);
    }
    // An empty name falls back to the title without one.
    EXPECT_EQ(L10n::titlePaymentScheduleWithName(""), L10n::titlePaymentSchedule());
}

TEST(L10nTest, AnErrorCodeIsNeverBrokenAcrossLines)
{
    const QString code = u"PPP3-AF0-KE123002"_s;
    const QString line = L10n::commonErrorCode(code);
    const auto start = line.indexOf(u"PPP3"_s);
    ASSERT_GE(start, 0);
    QString read = line.mid(start);
    // The line holds invisible word joiners (U+2060) inside the code; without them the rest must
    // be the code exactly, with nothing after it.
    EXPECT_EQ(read.remove(QChar(0x2060)), code);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    for (auto at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        // A break right before the code is allowed, and the end of the text always counts as one.
        // Any boundary between the two would split the code.
        EXPECT_FALSE(at > start && at < line.size()) << "a line may break at " << at;
    }
}

TEST(L10nTest, TheTermsContainTheirLinkAndNameTheirButton)
{
    // The terms, the link's words and the button's title are separate texts, so rewording one
    // alone fails here.
    EXPECT_TRUE(L10n::parveloContract().contains(L10n::parveloContractHighlightedPart()));
    EXPECT_TRUE(L10n::parveloContract().contains(L10n::commonDone()));
}

/// Every text of a value, the forms of a plural included.
void collectTexts(const QJsonValue& value, QStringList& texts)
{
    if (value.isString())
        texts.append(value.toString());
    // toObject() gives an empty object for a value that is not one, so the recursion ends at
    // strings.
    for (const QJsonValue member : value.toObject())
        collectTexts(member, texts);
}

TEST(StringTablesTest, WriteTheLetterYoWhereTheWordsHaveIt)
{
    // The words that were once written with «е» in these tables.
    const QRegularExpression withoutYo(R"(\b(еще|ее|платеж|платежн\w*|займет|сохраненн\w*)\b)",
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::UseUnicodePropertiesOption);
    int tables = 0;
    for (const QString folder : {"ParveloSDK", "kits"}) {
        QDirIterator files(QString(SOURCE_ROOT) + '/' + folder, {"*Localizable.json"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile table(files.next());
            ASSERT_TRUE(table.open(QIODevice::ReadOnly)) << table.fileName().toStdString();
            ++tables;
            QStringList texts;
            collectTexts(QJsonDocument::fromJson(table.readAll()).object(), texts);
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(withoutYo)) << table.fileName().toStdString() << ": " << text.toStdString();
        }
    }
    // Without the count, a wrong path would find no tables and the test would pass unseen. Adding
    // or removing a table means changing this number.
    EXPECT_EQ(tables, 4);
}

TEST(SDKImagesTest, TheCatalogueHoldsEveryPicture)
{
    test::HostWindow host;
    auto* row = new ui::View;
    auto* layout = new QHBoxLayout(row);
    for (const ui::Image& image : {SDKImages::parveloLogo(), SDKImages::infoBox(), SDKImages::paymentCheckox(),
                                   SDKImages::disclosureIndicator(), SDKImages::mainButtonContainer()}) {
        // An empty picture of the same size: a bitmap equal to it would mean that nothing was
        // drawn.
        const ui::Image blank = ui::Image::drawn(image.size(), [](QPainter&) {});
        EXPECT_NE(image.toBitmap(), blank.toBitmap());
        layout->addWidget(new ui::ImageView(image), 0, Qt::AlignCenter);
    }
    host.showView(row);
    host.saveScreen(u"product-images"_s);
}

/// The lightest grey in a button's picture, which is its title's colour over its background.
int lightestGrey(QWidget& button)
{
    // Works for a title lighter than its background, where the maximum is found inside the
    // letters; a white title gives 255.
    const QImage image = button.grab().toImage();
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
    }
    return lightest;
}

TEST(NextButtonStyleTest, IsBlackWithAWhiteTitleThatOnlyDimsWhenDisabled)
{
    test::HostWindow host;
    auto* column = new ui::View;
    auto* layout = new QVBoxLayout(column);
    design::BRMButton* buttons[3];
    for (design::BRMButton*& button : buttons) {
        button = new design::BRMButton(makeNextButtonStyle(), {.title = L10n::commonContinue()});
        layout->addWidget(button);
    }
    auto* highlighted = buttons[1];
    auto* disabled = buttons[2];
    highlighted->setHighlighted(true);
    disabled->setEnabled(false);
    host.showView(column);
    host.saveScreen(u"ui-next-button"_s);

    // Reads a pixel near the left edge at half height, away from the rounded corners and the
    // centred title.
    const auto background = [](QWidget* button) {
        return button->grab().toImage().pixelColor(4, button->height() / 2);
    };
    EXPECT_EQ(background(buttons[0]), ProductPalette::buttonBackground);
    EXPECT_EQ(background(highlighted), ProductPalette::gray40);
    EXPECT_EQ(background(disabled), ProductPalette::gray20);
    EXPECT_EQ(lightestGrey(*buttons[0]), 0xFF);
    EXPECT_EQ(lightestGrey(*highlighted), 0xFF);
    // White at 0.3 over the opaque 0.2 grey.
    EXPECT_NEAR(lightestGrey(*disabled), 0.3 * 0xFF + 0.7 * 0x33, 3);
    for (const design::BRMButton* button : buttons)
        EXPECT_EQ(button->height(), 44);
}

TEST(SDKImagesDeathTest, AMissingPictureIsAPackagingFault)
{
    // This style runs the test binary afresh for the dying child instead of going on from a plain
    // fork, which is unreliable once other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)SDKImages::image(u"absent"_s), "Unable to load image asset named absent\\.");
}

} // namespace
} // namespace parvelo
