/*
 * What the presenter may ask of the card screen.
 */
#pragma once

#include <QString>

namespace parvelo {

class ICardInputViewInput {
public:
    virtual ~ICardInputViewInput() = default;

    virtual void setPayButtonTitle(const QString& title) = 0;
};

} // namespace parvelo
