#pragma once

#include "ParveloSDK/Model/ParveloSettings.h"

#include <memory>
#include <optional>

namespace parvelo {

/// What the SDK keeps for the whole application: your settings and the signed-in customer.
///
///     if (const auto settings = ParveloSettings::load("parvelo.json"))
///         Parvelo::shared().configure(*settings);
class Parvelo {
public:
    [[nodiscard]] static Parvelo& shared();

    Parvelo(const Parvelo&) = delete;
    Parvelo& operator=(const Parvelo&) = delete;

    /// Call it as your application starts, before the first purchase: it also finishes a logout that a locked keyring
    /// left to this launch. It returns at once: the keyring is opened, and what the logout left is deleted, on a
    /// background thread, and nothing reads the customer's sign-in before that has ended. A purchase that is running
    /// keeps the settings it started with.
    void configure(ParveloSettings settings);

    /// What `configure` was last given.
    [[nodiscard]] std::optional<ParveloSettings> settings() const;

    /// Forgets the signed-in customer on this device, with the customer id that your app gave and any order that was
    /// refused them, so that the next purchase asks for a phone number. Call it when your own user signs out. It
    /// contacts no server and does not stop a purchase that is running: a sign-in that such a purchase is answered
    /// afterwards lasts only for it. It returns at once, never waiting for the keyring, which deletes in the
    /// background: the logout holds from the call, also for a process that ends first. What a locked keyring keeps is
    /// deleted at the next launch; where the SDK's defaults file cannot be written either to remember that, the console
    /// says so under `parvelo.sdk`.
    void logout();

private:
    struct Private;

    Parvelo();
    ~Parvelo();

    const std::unique_ptr<Private> m_private;
};

} // namespace parvelo
