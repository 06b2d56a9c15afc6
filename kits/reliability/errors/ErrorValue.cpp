#include "kits/reliability/errors/ErrorValue.h"

#include <utility>

namespace parvelo::reliability {

/// `QVariant` takes only types that can be default-constructed.
struct ErrorBox {
    std::optional<Error> error;

    bool operator==(const ErrorBox&) const = default;
};

QVariant errorValue(Error error)
{
    return QVariant::fromValue(ErrorBox{std::move(error)});
}

std::optional<Error> errorIn(const QVariant& value)
{
    return value.value<ErrorBox>().error;
}

} // namespace parvelo::reliability
