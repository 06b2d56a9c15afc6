#pragma once

#include <QString>

namespace parvelo {

/// What signs a backend request, and whose session it is.
struct SessionManagerAuthData {
    QString accessToken;
    QString phoneNumber;
};

} // namespace parvelo
