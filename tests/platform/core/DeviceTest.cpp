/*
 * Checks the identifier made from the application's name and domain, and the form of the facts
 * read from the real device, which differ between machines and so are matched by pattern.
 */
#include "platform/core/device/Device.h"
#include "platform/core/device/HostApplication.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace parvelo {
namespace {

TEST(HostApplication, MakesAnIdentifierThatIsSafeAsAFileName)
{
    // Name and domain belong to the whole process. The guard copies them before they change and
    // puts them back however the test ends.
    const auto restore =
        qScopeGuard([name = QCoreApplication::applicationName(), domain = QCoreApplication::organizationDomain()] {
            QCoreApplication::setApplicationName(name);
            QCoreApplication::setOrganizationDomain(domain);
        });
    QCoreApplication::setOrganizationDomain("example.com");
    QCoreApplication::setApplicationName("shop");
    EXPECT_EQ(HostApplication::current()->identifier(), "com.example.shop");
    QCoreApplication::setApplicationName("../shop");
    // The leading dots go and the slash is escaped, so the name cannot lead to another directory.
    EXPECT_EQ(HostApplication::current()->identifier(), "com.example.%2Fshop");
}

TEST(Device, ReportsFactsInTheFormsThatServersExpect)
{
    const auto device = Device::current().get();
    EXPECT_THAT(device->systemVersion().toStdString(), testing::MatchesRegex("[0-9]+(\\.[0-9]+)+"));
    EXPECT_THAT(device->preferredLanguages().front().toStdString(), testing::MatchesRegex("[a-z]+-[A-Z0-9]+"));
    EXPECT_FALSE(device->screen().size.isEmpty());
    for (const NetworkAddress& address : device->addresses()) {
        EXPECT_THAT(address.address.toStdString(), testing::MatchesRegex("[0-9a-f.:]+"));
        EXPECT_NE(address.address, "127.0.0.1");
    }
}

} // namespace
} // namespace parvelo
