#include "benchmarks/measure/MainLoop.h"
#include "benchmarks/probes/Probes.h"
#include "platform/core/text/Graphemes.h"
#include "platform/ui/application/ApplicationActivity.h"
#include "tds/challenge/ChallengeTransaction.h"
#include "tds/configuration/ConfigParameters.h"
#include "tds/device/DeviceInfoCollection.h"
#include "tds/screens/ChallengePresentation.h"
#include "tests/support/HostWindow.h"
#include "tests/support/tds/RecordingReceiver.h"
#include "tests/support/tds/SandboxDirectory.h"

#include <QJsonArray>
#include <stdexcept>

namespace parvelo::benchmarks {

namespace {

using namespace std::chrono_literals;

/// Long enough for the screens' animations to end.
constexpr auto settling = 500ms;
/// The most characters that a button's title, or a screen's header, may have.
constexpr int buttonTitleLength = 45;
/// The most code units that one of those characters may have.
constexpr int characterSize = 32;

/// An answer that an ACS could send, and the screen that it is meant for.
struct HostileAnswer {
    const char* name;
    const char* kind;
    QJsonObject members;
    /// The cardholder leaves for another app and comes back, which shows an out-of-band screen's added text.
    bool returnsFromApp = false;
};

QString marked(int marks)
{
    return u'a' + QString(marks, QChar(0x0301));
}

/// A man, a woman and a girl, bound by joiners: eight code units.
QString family()
{
    return QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
}

QString joinedEmoji(int joiners)
{
    const QString woman = QString::fromUtf8("\xF0\x9F\x91\xA9");
    return woman + (QChar(0x200D) + woman).repeated(joiners);
}

/// Signs that set the consonant after them below or beside the one before, which a shaper must rearrange.
constexpr char16_t khmerCoeng = 0x17D2;
constexpr char16_t tamilVirama = 0x0BCD;
const QList<char16_t> khmerConsonants{0x1780, 0x1781, 0x1782, 0x1783, 0x1784, 0x1785, 0x1786, 0x1787,
                                      0x1789, 0x178A, 0x178F, 0x1791, 0x1793, 0x1794, 0x1796, 0x1798,
                                      0x1799, 0x179A, 0x179B, 0x179C, 0x179F, 0x17A0, 0x17A1, 0x17A2};
const QList<char16_t> tamilConsonants{0x0B95, 0x0B99, 0x0B9A, 0x0B9E, 0x0B9F, 0x0BA3, 0x0BA4, 0x0BA8, 0x0BAA,
                                      0x0BAE, 0x0BAF, 0x0BB0, 0x0BB2, 0x0BB5, 0x0BB4, 0x0BB3, 0x0BB1, 0x0BA9};

/// A title of as many characters as a button may have, each two consonants joined by the sign.
QString joinedConsonants(const QList<char16_t>& consonants, char16_t joiner)
{
    QString title;
    for (qsizetype index = 0; index < buttonTitleLength; ++index) {
        title.append(QChar(consonants[index % consonants.size()]))
            .append(QChar(joiner))
            .append(QChar(consonants[(index + 1) % consonants.size()]));
    }
    if (graphemeCount(title) != buttonTitleLength) {
        throw std::logic_error("The joined consonants are not one character each");
    }
    return title;
}

/// The words repeated until there are as many characters as a button may have.
QString titleOf(const QString& words)
{
    return graphemePrefix(words.repeated(buttonTitleLength), buttonTitleLength);
}

QJsonArray options(int count, const QString& title)
{
    QJsonArray list;
    for (int option = 0; option < count; ++option) {
        list.append(QJsonObject{{QString::number(option), title}});
    }
    return list;
}

/// Each text as long as it may be, of characters with as many code units as they may have.
QJsonObject largestAllowed()
{
    const auto text = [](int characters) { return marked(characterSize - 1).repeated(characters); };
    return {
        {"challengeInfoHeader", text(45)},
        {"challengeInfoLabel", text(45)},
        {"challengeInfoText", text(350)},
        {"whyInfoLabel", text(45)},
        {"whyInfoText", text(256)},
        {"expandInfoLabel", text(45)},
        {"expandInfoText", text(256)},
        {"submitAuthenticationLabel", text(45)},
        {"challengeSelectInfo", options(50, text(45))},
    };
}

std::vector<HostileAnswer> hostileAnswers()
{
    return {
        {"oneMarkedCharacter", "text", {{"challengeInfoHeader", marked(120'000)}}},
        {"markedText", "text", {{"challengeInfoText", marked(349).repeated(350)}}},
        {"joinedEmoji", "text", {{"challengeInfoHeader", joinedEmoji(35'000)}}},
        {"longOptions", "singleSelect", {{"challengeSelectInfo", options(50, QString("word ").repeated(1'000))}}},
        {"unbrokenOption", "singleSelect", {{"challengeSelectInfo", options(1, QString(240'000, u'x'))}}},
        {"longAddedText", "oob", {{"challengeAddInfo", QString("word ").repeated(3'200)}}, true},
        {"largestAllowed", "multiSelect", largestAllowed()},
        {"latinTitle", "text", {{"submitAuthenticationLabel", titleOf("Confirm the purchase ")}}},
        {"hebrewTitle", "text", {{"submitAuthenticationLabel", titleOf("אשרו את הרכישה ")}}},
        {"arabicTitle", "text", {{"submitAuthenticationLabel", titleOf("تأكيد عملية الشراء ")}}},
        {"thaiTitle", "text", {{"submitAuthenticationLabel", titleOf("ยืนยันการชำระเงิน ")}}},
        {"myanmarTitle", "text", {{"submitAuthenticationLabel", titleOf("ငွေပေးချေမှုကို အတည်ပြုပါ ")}}},
        {"khmerTitle", "text", {{"submitAuthenticationLabel", joinedConsonants(khmerConsonants, khmerCoeng)}}},
        {"tamilTitle", "text", {{"submitAuthenticationLabel", joinedConsonants(tamilConsonants, tamilVirama)}}},
        {"familyHeader", "text", {{"challengeInfoHeader", family().repeated(23)}}},
    };
}

/// The longest stall of the main loop from the request of a challenge's first answer until its screen has been shown
/// and settled, and then through two turns of the device; and whether the answer was refused.
QJsonObject readAnswer(StallMeter& meter, test::Sandbox& sandbox, const HostileAnswer& answer)
{
    test::SandboxDirectory directory(sandbox);
    sandbox.setSwitch("acs", "kind", answer.kind);
    sandbox.setSwitch("acs", "members", answer.members);
    // Within the largest message that is read.
    sandbox.setSwitch("acs", "fault", "unescaped");

    const auto activity = std::make_shared<ui::ApplicationActivity>();
    const Subscription activityOverride = ui::ApplicationActivity::current().scopedOverride(activity);
    test::HostWindow host;
    const auto screens = std::make_shared<tds::ChallengePresentation>(tds::ChallengeAppearance{});
    const auto receiver = std::make_shared<test::RecordingReceiver>();
    const tds::KeysContainer keys(directory.getCerts(test::SandboxDirectory::ecServerID).value());
    const QString deviceData = keys.encryptDeviceInfo(Json(tds::collectDeviceInfo("ru_RU")).serialize()).value();
    auto transaction = std::make_shared<tds::ChallengeTransaction>(
        deviceData, tds::ConfigParameters().sdkReferenceNumber(), keys, screens);
    const tds::ChallengeParameters parameters = directory.authenticate(*transaction);

    runFor(settling);
    static_cast<void>(meter.takeLongest());
    transaction->doChallenge(parameters, receiver, 5);
    runUntil([&] { return host.find("toolBar") || !receiver->ends.isEmpty(); });
    const bool isRefused = !receiver->ends.isEmpty();
    runFor(settling);
    if (!isRefused && answer.returnsFromApp) {
        activity->setActive(false);
        activity->setActive(true);
        runFor(settling);
    }
    for (int turn = 0; turn < 2 && !isRefused; ++turn) {
        host.resize(host.widget()->size().transposed());
        runFor(settling);
    }
    const Stall stall = meter.takeLongest();

    if (!isRefused) {
        transaction->sendCancel();
        runUntil([&] { return !receiver->ends.isEmpty(); });
    }
    runFor(settling);
    return {{"stallMs", stall.own.count()}, {"stallCpuMs", stall.cpu.count()}, {"refused", isRefused}};
}

} // namespace

Figures probeChallengeTexts(StallMeter& meter)
{
    test::Sandbox sandbox;
    meter.startMeasuring();
    Figures figures;
    for (const HostileAnswer& answer : hostileAnswers()) {
        if (qEnvironmentVariableIsEmpty("PARVELO_PROBE_ONLY")
            || qEnvironmentVariable("PARVELO_PROBE_ONLY") == answer.name)
            figures.insert(answer.name, readAnswer(meter, sandbox, answer));
    }
    figures.insert("ordinary", readAnswer(meter, sandbox, {"ordinary", "singleSelect", {}}));
    return figures;
}

} // namespace parvelo::benchmarks
