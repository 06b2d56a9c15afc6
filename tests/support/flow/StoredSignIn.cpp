/*
 * Brings the stored session into a known state through a container's own services, waiting for the
 * customer check before the first-launch reset.
 */
#include "tests/support/flow/StoredSignIn.h"

#include "ParveloSDK/Services/SSO/ISSOAuthService.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Services/Session/ICustomerIdStorage.h"
#include "tests/support/Failures.h"
#include "tests/support/Wait.h"

namespace parvelo::test {

void runSessionChecks(CommonDIContext& di)
{
    bool isChecked = false;
    di.customerIdStorage()->checkCustomerId([&isChecked] { isChecked = true; });
    check(waitUntil([&] { return isChecked; }), "The customer's id was not checked");
    di.ssoAuthService()->resetCredentialsOnFirstLaunch();
}

void storeSignIn(CommonDIContext& di, Sandbox& sandbox, const QString& phone)
{
    // The checks come before the writing, because on a first launch they would drop a sign-in that
    // was already stored.
    runSessionChecks(di);
    const auto storage = di.ssoCredentialsStorage();
    storage->setCredentials(sandbox.call("sso", "mint_refresh_token", {{"phone", phone}}).toString());
    storage->setPhoneNumber(phone);
}

} // namespace parvelo::test
