#pragma once

#include "kits/design/card-field/BRMCardInfo.h"
#include "kits/design/card-field/ICardScanner.h"

#include <QString>
#include <memory>

namespace parvelo::design {

/// What an owner does with a card field.
class ICardField {
public:
    virtual ~ICardField() = default;

    [[nodiscard]] virtual const BRMCardInfo& cardInfo() const = 0;

    /// The scan button shows only with both a scanner and a screen to present it from.
    virtual void setScanner(std::shared_ptr<ICardScanner> scanner,
                            std::weak_ptr<ui::ViewController> viewControllerForScanner) = 0;

    /// The only way for a saved card's masked number to get into the field.
    virtual void setCard(const QString& number, const QString& date, const QString& cvc) = 0;

    /// Colours what is wrong, moves on to what is missing, and answers whether the card can be paid with.
    virtual bool validate() = 0;
    /// Whether the card can be paid with, as `validate` answers it, without a mark on anything.
    [[nodiscard]] virtual bool isComplete() const = 0;
    virtual void markAsSuspicious(bool isSuspicious) = 0;
    virtual void markAsInvalid(bool isInvalid) = 0;
};

} // namespace parvelo::design
