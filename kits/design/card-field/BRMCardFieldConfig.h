#pragma once

#include "kits/design/card-field/CardImages.h"
#include "platform/ui/drawing/AttributedText.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/Image.h"

#include <QFont>
#include <QString>
#include <optional>

namespace parvelo::design {

/// The looks and modes of a card field. The margins that depend on the screen are decided at creation.
struct BRMCardFieldConfig {
    /// A screen of exactly this width gets smaller fonts and margins.
    static constexpr int narrowDeviceWidth = 320;

    [[nodiscard]] static BRMCardFieldConfig defaults();
    [[nodiscard]] static bool isNarrowScreen();

    [[nodiscard]] QFont inputFont() const;
    [[nodiscard]] ui::TextAttributes placeholderAttributes() const;
    [[nodiscard]] ui::TextAttributes invalidPlaceholderAttributes() const;

    ui::Color textColor = Qt::black;
    ui::Color invalidTextColor = Qt::red;
    ui::Color suspiciousTextColor = ui::Color::rgb(0xFF8000);
    QFont font = ui::systemFont(17);
    QFont narrowDeviceFont = ui::systemFont(16);
    ui::Color tintColor = ui::Color::rgb(0x007AFF);

    bool showDoneButton = false;
    QString doneButtonTitle = QStringLiteral("Готово");
    ui::Color accessoryViewTintColor = Qt::white;
    ui::Color accessoryViewBarTintColor = ui::Color::rgb(0x3E4757);

    ui::Color backgroundColor = Qt::white;
    ui::Color disabledBackgroundColor = ui::Color::rgb(0xF6F7F8);

    /// Asks for the expiry date too, for which the number collapses.
    bool extendedModeEnabled = true;
    /// For a saved card: the number stays collapsed, and neither it nor the date can be touched.
    bool secureModeEnabled = false;
    bool needCVC = true;
    bool showCardType = true;
    /// Shows only the last four digits of a saved card's number.
    bool shouldMaskBin = true;

    std::optional<ui::Image> nextButtonImage = cardImage(QStringLiteral("next"));
    std::optional<ui::Image> scanCardImage = cardImage(QStringLiteral("scan_card_image"));

    double cornerRadius = 0;
    int minHeight = 64;
    ui::Color flagOutlineColor = ui::Color::rgb(0xC7C9CC);
    double flagOutlineWidth = 0.5;

    int fromLeftToIconMargin = isNarrowScreen() ? 8 : 16;
    int fromLeftToNumberFieldMargin = isNarrowScreen() ? 8 : 16;
    int betweenIconsMargin = isNarrowScreen() ? 6 : 8;
    int fromIconsToNumberFieldMargin = isNarrowScreen() ? 6 : 8;
    int rightIconMargin = isNarrowScreen() ? 8 : 16;

    QString numberPlaceholder = QStringLiteral("Номер карты");
    QString datePlaceholder = QStringLiteral("ММ/ГГ");
    /// What a screen reader calls the date field; it reads the placeholder after it, as the format to type.
    QString dateAccessibleName = QStringLiteral("Срок действия");
    QString cvcPlaceholder = QStringLiteral("CVC");
    /// What is wrong with a part that the field marks, in words that its owner shows under it and that a reader hears
    /// as that input's description.
    QString invalidNumberMessage = QStringLiteral("Проверьте номер карты");
    QString incompleteDateMessage = QStringLiteral("Введите срок действия полностью");
    QString invalidMonthMessage = QStringLiteral("Месяц в сроке действия — от 01 до 12");
    QString expiredDateMessage = QStringLiteral("Срок действия карты истёк");
    QString incompleteCvcMessage = QStringLiteral("Введите CVC полностью");
    /// One "_" for each digit of the CVC.
    QString cvcPlaceholderMask = QStringLiteral("___");
    ui::Color placeholderColor = ui::Color::rgb(0xC7C9CC);
    QFont placeholderFont = ui::systemFont(17);
    QFont narrowDevicePlaceholderFont = ui::systemFont(16);

    /// Offers a card number found on the pasteboard, in place of the usual paste command.
    bool preferredShouldSuggestPasteNumber = false;
};

} // namespace parvelo::design
