#include "kits/acquiring/ui/bundle/BundleImageProvider.h"
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"

#include <QFile>

namespace parvelo::acquiring {
namespace {

TEST(BundleTest, TextsKeepTheirOddCharacters)
{
    using namespace KorvoUILocalizable;
    EXPECT_EQ(bpNoBrenmarBankAppButtonCancel(), "Отменить");
    EXPECT_EQ(buttonPayBy(), "Оплатить через ");
    EXPECT_TRUE(sbpBanksListHeaderSubtitle().contains("для\u00a0подтверждения"));
    EXPECT_EQ(unknownErrorStatus(), "Неизвестная ошибка.\nПопробуйте повторить операцию.");
    EXPECT_EQ(cardListAlertMessageDeleteCard("*0004"), "Вы уверены, что хотите удалить карту *0004?");
}

TEST(BundleTest, ABitmapIsFoundForTheWholeScaleOnly)
{
    const QUrl url = BundleImageProvider(2.75).urlForImage("brenmar_40", "png").value();
    EXPECT_EQ(url.fileName(), "brenmar_40@2x.png");
    EXPECT_TRUE(QFile::exists(':' + url.path()));
    EXPECT_EQ(BundleImageProvider(4).urlForImage("brenmar_40", "png"), std::nullopt);
}

} // namespace
} // namespace parvelo::acquiring
