#include "tests/support/flow/StoredSignIn.h"

#include "ParveloSDK/Services/SSO/ISSOAuthService.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Services/Session/ICustomerIdStorage.h"

namespace parvelo::test {

void runSessionChecks(CommonDIContext& di)
{
    di.customerIdStorage()->checkCustomerId();
    di.ssoAuthService()->resetCredentialsOnFirstLaunch();
}

void storeSignIn(CommonDIContext& di, Sandbox& sandbox, const QString& phone)
{
    runSessionChecks(di);
    const auto storage = di.ssoCredentialsStorage();
    storage->setCredentials(sandbox.call("sso", "mint_refresh_token", {{"phone", phone}}).toString());
    storage->setPhoneNumber(phone);
}

} // namespace parvelo::test
