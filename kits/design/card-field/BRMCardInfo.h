#pragma once

#include "kits/design/card-field/IMaskProvider.h"

#include <QString>
#include <memory>

namespace parvelo::design {

/// What has been entered into a card field.
class BRMCardInfo {
public:
    void set(const QString& number, const QString& newDate, const QString& newCvc);

    /// Never holds a space.
    [[nodiscard]] const QString& plainNumber() const { return m_plainNumber; }
    void setPlainNumber(const QString& number);

    /// Whether the number is a saved card's, with hidden digits.
    [[nodiscard]] bool isMasked() const;
    [[nodiscard]] QString formattedNumber() const;
    /// "*" and the last four characters; empty for a number that has no more than those.
    [[nodiscard]] QString lastDigits() const;
    /// The provider's mask for any number, else that of the card-number rules.
    [[nodiscard]] QString maskFor(const QString& number) const;

    /// "MM/YY".
    QString date;
    QString cvc;
    std::shared_ptr<IMaskProvider> maskProvider;
    /// Whether `formattedNumber()` hides the leading digits of a masked number too.
    bool shouldMaskBin = true;

private:
    QString m_plainNumber;
};

} // namespace parvelo::design
