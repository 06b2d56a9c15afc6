#pragma once

#include <cstdint>

namespace parvelo {

enum class PluralForm {
    one,  ///< 1, 21, 101: "платёж".
    few,  ///< 2 to 4, 22: "платежа".
    many, ///< 0, 5 to 20, 111: "платежей".
};

[[nodiscard]] PluralForm russianPluralForm(std::int64_t count);

} // namespace parvelo
