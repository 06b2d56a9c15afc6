#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "platform/ui/controls/ImageView.h"
#include "tests/support/HostWindow.h"

#include <QHBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace parvelo {
namespace {

TEST(L10nTest, CountsItemsByTheRussianRule)
{
    const std::pair<int, QString> cases[] = {
        {1, "1 товар"}, {2, "2 товара"}, {5, "5 товаров"}, {11, "11 товаров"}, {21, "21 товар"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(L10n::itemsCount(count), text);
    }
}

TEST(L10nTest, PutsArgumentsInAsTheyAre)
{
    for (const auto text : {L10n::commonErrorCode, L10n::logout, L10n::payNow, L10n::textPaymentDate2week,
                            L10n::titlePaymentScheduleWithName}) {
        EXPECT_EQ(text("100%% %@").count(u"100%% %@"_s), 1);
    }
    EXPECT_EQ(L10n::titlePaymentScheduleWithName(""), L10n::titlePaymentSchedule());
}

TEST(L10nTest, TheTermsContainTheirLinkAndNameTheirButton)
{
    EXPECT_TRUE(L10n::parveloContract().contains(L10n::parveloContractHighlightedPart()));
    EXPECT_TRUE(L10n::parveloContract().contains(L10n::commonDone()));
}

TEST(SDKImagesTest, TheCatalogueHoldsEveryPicture)
{
    test::HostWindow host;
    auto* row = new ui::View;
    auto* layout = new QHBoxLayout(row);
    for (const ui::Image& image : {SDKImages::parveloLogo(), SDKImages::infoBox(), SDKImages::paymentCheckox(),
                                   SDKImages::disclosureIndicator(), SDKImages::mainButtonContainer()}) {
        const ui::Image blank = ui::Image::drawn(image.size(), [](QPainter&) {});
        EXPECT_NE(image.toBitmap(), blank.toBitmap());
        layout->addWidget(new ui::ImageView(image), 0, Qt::AlignCenter);
    }
    host.showView(row);
    host.saveScreen(u"product-images"_s);
}

TEST(SDKImagesDeathTest, AMissingPictureIsAPackagingFault)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)SDKImages::image(u"absent"_s), "Unable to load image asset named absent\\.");
}

} // namespace
} // namespace parvelo
