#include "ParveloSDK/Parvelo.h"

#include "ParveloSDK/Container/ProductKeychain.h"
#include "ParveloSDK/Services/SSO/SSOCredentialStorage.h"
#include "platform/core/Guarded.h"

#include <utility>

namespace parvelo {

struct Parvelo::Private {
    Guarded<std::optional<ParveloSettings>> settings;
};

Parvelo::Parvelo()
    : m_private(std::make_unique<Private>())
{
}

Parvelo::~Parvelo() = default;

Parvelo& Parvelo::shared()
{
    static Parvelo instance;
    return instance;
}

void Parvelo::configure(ParveloSettings settings)
{
    m_private->settings.set(std::move(settings));
}

std::optional<ParveloSettings> Parvelo::settings() const
{
    return m_private->settings.get();
}

void Parvelo::logout()
{
    SSOCredentialStorage(makeProductKeychain()).clear();
}

} // namespace parvelo
