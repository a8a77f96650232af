// The game backend's title data and cloud functions as the game reads them:
// what a reply keeps, what a failure leaves, and what a caller is told.

#include "online/PlayfabService.h"

#include "online/MpApiResponse.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace xb {
namespace {

// Feeds PlayfabService scripted replies through its transport members and checks the title data it
// keeps, the callbacks of a cloud function and the friends it reads; a table test covers
// MpApiResponse::Parse. The transports answer inline, so results are read straight after the call.
// A reply of nullopt stands for a failed request and is distinct from an empty text, though both
// must end as failures. The `service` reference is bound after the reset in its initializer, so a
// test must not reset the instance itself.
class PlayfabServiceTest : public ::testing::Test {
protected:
    // Also drops the transports, some of which refer to locals of a test body that has already
    // ended.
    ~PlayfabServiceTest() override { PlayfabService::ResetInstance(); }

    // Loads the title data from a transport that answers `reply`.
    bool LoadWith(std::optional<std::string> reply) {
        service.titleDataTransport = [reply](PlayfabService::Reply done) { done(reply); };
        // Tells a callback that never ran from one that reported false; the first is recorded as a
        // failure of its own.
        std::optional<bool> result;
        service.LoadTitleData([&](bool success) { result = success; });
        EXPECT_TRUE(result.has_value());
        return result.value_or(false);
    }

    // A fresh service for each test, taken after the reset that makes it.
    PlayfabService& service = (PlayfabService::ResetInstance(), PlayfabService::GetInstance());
};

TEST_F(PlayfabServiceTest, TitleDataIsKeptOnlyFromAReadableReply) {
    // With no transport set the callback must still run, with false, or a caller would wait for
    // good.
    std::optional<bool> unanswered;
    service.LoadTitleData([&](bool success) { unanswered = success; });
    EXPECT_EQ(unanswered, false) << "no service answers";
    EXPECT_FALSE(service.GetTitleDataValue("my_player_daily_deal"));

    ASSERT_TRUE(
        LoadWith(R"({"my_player_daily_deal": "ITM0005", "my_player_daily_quantity": "12", "bare": 7})"));
    EXPECT_EQ(service.GetTitleDataValue("my_player_daily_deal"), "ITM0005");
    // A bare number is kept as its text, so 7 is read back as "7".
    EXPECT_EQ(service.GetTitleDataValue("bare"), "7");

    // The bad replies follow one another on the same service, so the value loaded above has to
    // outlive all four. The last one is valid JSON but no object.
    for (const auto& bad : std::vector<std::optional<std::string>>{std::nullopt, "", "not json", "[1, 2]"}) {
        EXPECT_FALSE(LoadWith(bad)) << bad.value_or("<failed>");
        EXPECT_EQ(service.GetTitleDataValue("my_player_daily_deal"), "ITM0005") << "what was held stays";
    }
}

TEST_F(PlayfabServiceTest, IntegerValuesFallBackToTheDefault) {
    ASSERT_TRUE(LoadWith(
        R"({"n": "12", "neg": "-3", "empty": "", "word": "lots", "tail": "7x", "big": "99999999999"})"));
    // The whole text must be a number that fits an int: "7x" gives 5, not 7, and 99999999999 gives
    // 5 instead of a wrapped value. The default 5 differs from both readable values, so a fallback
    // shows.
    const std::pair<const char*, int> cases[] = {{"n", 12},   {"neg", -3}, {"empty", 5}, {"word", 5},
                                                 {"tail", 5}, {"big", 5},  {"absent", 5}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(service.GetTitleDataValueAsInt(key, 5), expected) << key;
}

TEST_F(PlayfabServiceTest, AFailedCallGivesAnEmptyResultThenTheError) {
    std::vector<std::string> calls;
    // Both callbacks write to one list, which checks their order as well as their number.
    auto run = [&] {
        calls.clear();
        service.ExecuteCloudScriptWithResult(
            "onBuyMyPlayerDailyDeal", "",
            [&](const std::string& result) { calls.push_back("result:" + result); },
            [&] { calls.push_back("error"); });
    };
    run();
    // A failure calls both callbacks, so a result handler has to cope with an empty text before
    // the error arrives.
    EXPECT_EQ(calls, (std::vector<std::string>{"result:", "error"})) << "no service answers";

    std::string askedFor;
    service.cloudScriptTransport = [&](const std::string& name, const std::string&,
                                       PlayfabService::Reply done) {
        askedFor = name;
        done(std::nullopt);
    };
    run();
    EXPECT_EQ(askedFor, "onBuyMyPlayerDailyDeal");
    EXPECT_EQ(calls, (std::vector<std::string>{"result:", "error"}));

    service.cloudScriptTransport = [](const std::string&, const std::string&, PlayfabService::Reply done) {
        done("");
    };
    run();
    EXPECT_EQ(calls, (std::vector<std::string>{"result:", "error"})) << "an empty answer is no answer";

    service.cloudScriptTransport = [](const std::string&, const std::string&, PlayfabService::Reply done) {
        done(R"({"success": true})");
    };
    run();
    // On success the reply is passed on as raw text and the error callback stays silent.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(result:{"success": true})"}));
}

TEST_F(PlayfabServiceTest, AReplyNestedBeyondReasonIsNoAnswer) {
    // Captured by reference, so the one transport below serves both depths.
    std::string nested;
    service.transport = [&nested](const PlayfabService::BackendCall&, PlayfabService::Reply done) {
        done(R"({"friends": [{"playerId": "p1", "extra": )" + nested + "}]}");
    };
    std::shared_ptr<std::vector<PlayfabService::FriendInfo>> friends;
    const auto load = [&] {
        // Clears the first load's list, so a null after the second load is not hidden by it.
        friends.reset();
        service.GetFriends([&](auto loaded) { friends = std::move(loaded); });
    };
    // Ten levels are within what is accepted, which shows that an unknown nested member alone does
    // not spoil a reply.
    nested = std::string(10, '[') + std::string(10, ']');
    load();
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->size(), 1u);

    // Copying a friend's entry would recurse once a level, past the stack's end.
    nested = std::string(500000, '[') + std::string(500000, ']');
    load();
    // The brackets are balanced and the text is valid JSON, so only its depth can be the reason
    // for the null.
    EXPECT_FALSE(friends);
}

TEST(MpApiResponseTest, OnlyAWellTypedObjectIsAnAnswer) {
    struct Case {
        const char* json;
        // nullopt means that Parse gives no response at all; false means a response whose success
        // is false.
        std::optional<bool> success;
    };
    // A missing member is allowed and a mistyped one is not: "{}" parses with success false, but
    // the string "true" refuses the whole reply.
    const Case cases[] = {{"", std::nullopt},
                          {"   ", std::nullopt},
                          {"null", std::nullopt},
                          {"[true]", std::nullopt},
                          {"{\"success\": tru", std::nullopt},
                          {"{}", false},
                          {R"({"success": "true"})", std::nullopt},
                          {R"({"success": false, "error": "sold out"})", false},
                          {R"({"success": true, "Points": 40, "message": "ok"})", true}};
    for (const auto& c : cases) {
        const auto response = MpApiResponse::Parse(c.json);
        EXPECT_EQ(response.has_value(), c.success.has_value()) << c.json;
        // A mismatch in presence is already reported above; this keeps an empty optional from
        // being read.
        if (response && c.success) {
            EXPECT_EQ(response->success, *c.success) << c.json;
        }
    }
    const auto full = MpApiResponse::Parse(R"({"success": false, "error": "sold out", "Points": 40})");
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->error.empty()) << "the reply's error text is no member of its wire form";
    EXPECT_EQ(full->Points, 40);
}

} // namespace
} // namespace xb
