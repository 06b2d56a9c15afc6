#pragma once

#include "platform/core/text/StringFormat.h"

#include <QString>

namespace parvelo::fields {

/// The kit's own texts, kept apart from those of the product.
namespace BRFLocalizable {

/// The text of a key with its placeholders filled in; the key itself if the table lacks it.
[[nodiscard]] QString tr(const QString& table, const QString& key, const FormatArguments& arguments = {});

namespace Common {
[[nodiscard]] const QString& DateDayRange();
[[nodiscard]] const QString& DateMonthError();
[[nodiscard]] const QString& DateMonthRange();
[[nodiscard]] const QString& DateTooEarly();
[[nodiscard]] const QString& DateYearStart();
[[nodiscard]] const QString& Done();
[[nodiscard]] const QString& Next();
} // namespace Common

namespace Validation {
[[nodiscard]] const QString& dateLengthError();
[[nodiscard]] const QString& emailEmptyError();
[[nodiscard]] const QString& emailFormatError();
[[nodiscard]] const QString& russianPhoneLengthError();
[[nodiscard]] const QString& russianPhoneOperatorsCodeError();
} // namespace Validation

} // namespace BRFLocalizable

} // namespace parvelo::fields
