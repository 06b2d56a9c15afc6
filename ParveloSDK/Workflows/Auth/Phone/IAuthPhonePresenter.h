#pragma once

#include <QString>
#include <optional>

namespace parvelo {

class IAuthPhonePresenter {
public:
    virtual ~IAuthPhonePresenter() = default;

    virtual void viewDidLoad() = 0;
    /// The number that the field starts with.
    [[nodiscard]] virtual std::optional<QString> savedPhoneNumber() const = 0;
    /// The number comes without its mask: a plus sign and eleven digits.
    virtual void continueTapped(const QString& phoneNumber) = 0;
};

} // namespace parvelo
