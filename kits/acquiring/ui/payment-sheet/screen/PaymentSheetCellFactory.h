/*
 * Declares a factory that maps each kind of sheet row to a widget, with looks supplied by Style
 * and behaviour by Wiring. It knows nothing of the sheet itself, so a caller can build one, make
 * its cells and drop it.
 */
#pragma once

#include "kits/acquiring/ui/configuration/BrenmarPayButtonStyle.h"
#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/payment-sheet/screen/AcquiringViewTableViewCells.h"

#include <QWidget>
#include <functional>

namespace parvelo::acquiring {

// Forward declarations are enough, as both types appear below only as references in function
// signatures.
class CardCarouselView;
class TextFieldTableViewCell;

/// Builds the cell of each row of the payment sheet.
class PaymentSheetCellFactory {
public:
    struct Style {
        ButtonStyle payButtonStyle;
        BrenmarPayButtonDynamicStyle brenmarPayButtonStyle;
    };

    /// The two inputs are handed over within `makeCell`; the cells keep the other closures.
    struct Wiring {
        // Both bind closures are called without a check, so they must be set before an email or
        // card list row is built.
        std::function<void(TextFieldTableViewCell&, const sheet_row::Email&)> bindEmail;
        std::function<void(CardCarouselView&)> bindCarousel;
        std::function<void()> onChooseAnotherCard;
        std::function<void()> onPay;
        std::function<void()> onSBP;
        std::function<void()> onBrenmarPay;
    };

    PaymentSheetCellFactory(Style style, Wiring wiring);

    /// The caller owns the cell.
    [[nodiscard]] QWidget* makeCell(const AcquiringViewTableViewCells& row) const;

private:
    // The overloads that read the style or the wiring are members; the static ones below depend on
    // their row alone.
    [[nodiscard]] QWidget* cellFor(sheet_row::Plain row) const;
    [[nodiscard]] QWidget* cellFor(const sheet_row::Email& row) const;
    [[nodiscard]] static QWidget* cellFor(const sheet_row::Amount& row);
    [[nodiscard]] static QWidget* cellFor(const sheet_row::ProductDetail& row);
    [[nodiscard]] static QWidget* cellFor(const sheet_row::QrCode& row);
    [[nodiscard]] static QWidget* cellFor(const sheet_row::WaitingPaymentURL& row);
    [[nodiscard]] static QWidget* cellFor(const sheet_row::Failure& row);

    [[nodiscard]] QWidget* cardListCell() const;
    [[nodiscard]] QWidget* chooseAnotherCardCell() const;
    [[nodiscard]] QWidget* payButtonCell() const;
    [[nodiscard]] QWidget* sbpButtonCell() const;
    [[nodiscard]] QWidget* brenmarPayButtonCell() const;

    Style m_style;
    Wiring m_wiring;
};

} // namespace parvelo::acquiring
