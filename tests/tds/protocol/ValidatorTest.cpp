/*
 * Feeds the validator challenge responses that are sound but for a few chosen members and compares
 * the one finding it gives with an expected string. Data runs from a table row of replacements
 * through a JSON object, its serialized text and a decoded response to the validator, so the rows
 * exercise decoding as well. The result is flattened to code, space and details, with an empty
 * string for no finding. Some rows break several rules together, and these fix which group is
 * reported first and in what order its members are named.
 */
#include "tds/validation/Validator.h"

#include <gtest/gtest.h>

namespace parvelo::tds {

namespace {

constexpr auto serverID = "11111111-1111-4111-8111-111111111111";
constexpr auto acsID = "22222222-2222-4222-8222-222222222222";
// Has letters where the other two IDs are digits, so its upper-cased copy differs from it and can
// show that IDs are compared with case.
constexpr auto sdkID = "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa";

/// The finding on a sound first text screen with some members replaced; null removes one.
QString finding(const Json::Object& changes)
{
    // The base must pass on its own, which the first row checks with no changes. Otherwise the
    // rows would report faults that they didn't put in.
    Json::Object json{
        {"threeDSServerTransID", serverID}, {"acsTransID", acsID},         {"sdkTransID", sdkID},
        {"acsCounterAtoS", "000"},          {"messageType", "CRes"},       {"messageVersion", "2.1.0"},
        {"challengeCompletionInd", "N"},    {"acsUiType", "01"},           {"challengeInfoHeader", "Header"},
        {"challengeInfoLabel", "Label"},    {"challengeInfoText", "Text"}, {"submitAuthenticationLabel", "Submit"},
    };
    ChallengeParameters parameters;
    parameters.set3DSServerTransactionId(serverID);
    parameters.setAcsTransactionId(acsID);
    // Decoding has to succeed even for broken members, since value() is called unchecked; a wrong
    // value is left for the validator to find.
    const CRes cRes = CRes::decode(Json(json.setAll(changes)).serialize()).value();
    // The 0 is the count that "000" agrees with: "002" and "999" are well formed but give 302.
    const auto error = Validator::validate({cRes, 0, "2.1.0", parameters, sdkID, true});
    return error ? QString::number(error->code) + ' ' + error->details : QString();
}

Json extensions(std::size_t count, const MessageExtensionAttribute& extension)
{
    // Makes equal copies, so a fault in one is in every one. Two extensions with a bad id still
    // give "messageExtension.id" once, while two critical ones are named singly as "A,A".
    return std::vector(count, extension);
}

// Gives each option its own one-member object keyed by its row number, so keys never repeat and
// the list keeps its order.
Json options(int count, const QString& title = "Option")
{
    Json::Array list;
    for (int option = 0; option < count; ++option) {
        list.push_back(Json::Object{{QString::number(option), title}});
    }
    return list;
}

TEST(ValidatorTest, ReportsTheFirstGroupOfRulesThatIsBroken)
{
    const QString foreignId = "301 The Transaction ID received was invalid.";
    const QString woman = QString::fromUtf8("\xF0\x9F\x91\xA9");
    const QString family = "👨‍👩‍👧";
    const QString largestFamily = "👨🏽‍👩🏽‍👧🏽‍👦🏽";
    // One visible character of marks + 1 code units: marked(31) has 32 and passes, marked(32) has
    // 33 and is refused. It tells a limit on characters from a limit on the code units in a single
    // character.
    const auto marked = [](int marks) { return u'x' + QString(marks, QChar(0x0301)); };
    // Rows come in pairs around a limit where there is one, such as 45 and 46 characters or 50 and
    // 51 options. Lengths are in characters, not code units: 45 of the letter with a combining
    // breve are 90 units and still pass. The first rows fix the order of groups: a counter that
    // disagrees (302) hides a missing member (201), which in turn hides a malformed counter (203).
    const std::vector<std::pair<Json::Object, QString>> cases{
        {{}, ""},
        {{{"acsCounterAtoS", "002"}, {"sdkTransID", ""}}, "302 acsCounterAtoS"},
        {{{"acsCounterAtoS", "999"}}, "302 acsCounterAtoS"},
        {{{"acsCounterAtoS", ""}}, "201 acsCounterAtoS"},
        {{{"acsCounterAtoS", "2"}, {"sdkTransID", ""}}, "201 sdkTransID"},
        {{{"acsUiType", nullptr}}, "201 acsUiType,acsUiType,transStatus"},
        {{{"acsUiType", "07"}}, "203 acsUiType"},
        {{{"acsUiType", "05"}, {"acsHTMLRefresh", ""}}, "201 acsHTML,acsHTMLRefresh"},
        {{{"acsUiType", "04"}, {"messageVersion", "2.2.0"}}, "201 oobContinueLabel"},
        {{{"acsUiType", "03"}, {"challengeSelectInfo", Json::Array()}}, "201 challengeSelectInfo"},
        {{{"submitAuthenticationLabel", ""}}, "201 submitAuthenticationLabel,submitAuthenticationLabel"},
        {{{"challengeInfoHeader", QString("и\u0306").repeated(45)}}, ""},
        {{{"challengeInfoHeader", QString(46, u'x')}, {"expandInfoText", ""}},
         "203 challengeInfoHeader,expandInfoText"},
        {{{"acsHTML", QString(100'000, u'x')}}, ""},
        {{{"acsHTML", QString(100'001, u'x')}}, "203 acsHTML"},
        {{{"challengeInfoText", QString(1'000'000, u'x')}}, "203 challengeInfoText"},
        {{{"acsUiType", "02"}, {"challengeSelectInfo", options(50)}}, ""},
        {{{"acsUiType", "02"}, {"challengeSelectInfo", options(51)}}, "203 challengeSelectInfo"},
        {{{"acsUiType", "02"}, {"challengeSelectInfo", options(1, QString(45, u'x'))}}, ""},
        {{{"acsUiType", "02"}, {"challengeSelectInfo", options(1, QString(46, u'x'))}}, "203 challengeSelectInfo"},
        {{{"acsUiType", "02"}, {"challengeSelectInfo", Json::Array{Json::Object{{QString(46, u'k'), "x"}}}}},
         "203 challengeSelectInfo"},
        {{{"acsUiType", "02"}, {"challengeSelectInfo", options(1, marked(32))}}, "203 challengeSelectInfo"},
        {{{"challengeAddInfo", QString(256, u'x')}}, ""},
        {{{"challengeAddInfo", QString(257, u'x')}}, "203 challengeAddInfo"},
        // Characters as long as real ones get, and one of more code units than any needs.
        {{{"challengeInfoHeader", family.repeated(23)}, {"submitAuthenticationLabel", largestFamily.repeated(45)}}, ""},
        {{{"challengeInfoHeader", marked(31).repeated(45)}}, ""},
        {{{"challengeInfoHeader", marked(31).repeated(44) + marked(32)}}, "203 challengeInfoHeader"},
        {{{"challengeInfoHeader", marked(179)}}, "203 challengeInfoHeader"},
        {{{"whyInfoLabel", woman + (QChar(0x200D) + woman).repeated(100)}}, "203 whyInfoLabel"},
        {{{"challengeInfoText", QString("x\u0301").repeated(350)}}, ""},
        {{{"challengeAddInfo", marked(1'024)}}, "203 challengeAddInfo"},
        {{{"messageVersion", "2.2.0"}, {"acsTransID", "x"}, {"challengeCompletionInd", "y"}},
         "203 messageVersion,acsTransID,challengeCompletionInd"},
        {{{"messageExtension", extensions(10, {})}}, ""},
        {{{"messageExtension", extensions(11, {})}}, "203 messageExtension"},
        {{{"messageExtension", extensions(2, {.data = {{"k", QString(8052, u'x')}}, .id = QString(65, u'x')})}},
         "203 messageExtension.data,messageExtension.id"},
        {{{"sdkTransID", QString(sdkID).toUpper()}}, foreignId},
        {{{"acsTransID", serverID}}, foreignId},
        {{{"threeDSServerTransID", acsID}}, foreignId},
        {{{"messageExtension", extensions(2, {.criticalityIndicator = true, .id = "A"})}}, "202 A,A"},
    };
    for (const auto& [changes, expected] : cases) {
        // The message is cut to 100 characters because some rows carry up to a million.
        EXPECT_EQ(finding(changes), expected) << Json(changes).serialize().left(100).toStdString();
    }
}

TEST(ValidatorTest, ACounterIsThreeDecimalDigits)
{
    // Each of these reads as the number 0 somewhere, and none is written as a counter.
    for (const char* counter : {"-0", "+0", "0", "00", "0000", " 000", "000 ", "0x0", "٠٠٠", "0e0"}) {
        // The expected code is 203 and not 302, so the form is judged before the number. "0x0",
        // "0e0" and the Arabic-Indic digits are three characters long, which means that a check of
        // length alone, or of Unicode digits, would let them through.
        EXPECT_EQ(finding({{"acsCounterAtoS", counter}}), "203 acsCounterAtoS") << counter;
    }
}

} // namespace

} // namespace parvelo::tds
