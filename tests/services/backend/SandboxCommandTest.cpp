#include "ParveloSDK/Model/ParveloSettings.h"
#include "tests/support/SandboxProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace parvelo::test {
namespace {

TEST(SandboxCommandTest, WritesItsSettingsWhereTheApplicationReadsThemAtEveryStart)
{
    const QTemporaryDir folder;
    const QString application = folder.filePath("app/parvelo.json");
    const QStringList arguments{"--folder", folder.filePath("sandbox"), "--settings", application};

    for (int start = 0; start < 2; ++start) {
        const auto sandbox = SandboxProcess::startedByHand(arguments);
        EXPECT_EQ(sandbox->readLine().trimmed(), "settings: " + application.toUtf8());
        const auto settings = ParveloSettings::load(application);
        ASSERT_TRUE(settings) << settings.error().description().toStdString();
        EXPECT_TRUE(settings->backend.baseUrl.host().endsWith(".localhost"));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("sandbox/settings.json")));
}

} // namespace
} // namespace parvelo::test
