/*
 * Exercises an analytics sender from its start to the records and settings it gives back. Each
 * test owns a fresh folder and a sender bound to it. Calls that the sender accepts end up as one
 * JSON document per line in a log file there, and the tests read that file back to judge them.
 * Remote settings come from an overrides file in the same folder, which has to be written before
 * Init, because Init reads it and stays stopped when it cannot be used. While the sender is
 * stopped, events leave no record and settings answer with the caller's default.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "state/AnalyticsSender.h"
#include "support/TestEnvironment.h"

namespace xb {
namespace {

class AnalyticsSenderTest : public ::testing::Test {
protected:
    // Reads the whole log again on each call, so indexes count from the test's first event. With
    // no log file the stream fails at once and the list is empty, while a line that is not JSON
    // throws.
    std::vector<nlohmann::json> Records() const {
        std::vector<nlohmann::json> records;
        std::ifstream in(dir.Path() / AnalyticsSender::LOG_FILE);
        for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
        return records;
    }
    void WriteOverrides(const std::string& text) const {
        std::ofstream(dir.Path() / AnalyticsSender::REMOTE_CONFIG_FILE) << text;
    }

    // Declared before the sender, whose initialiser needs the path, and so also destroyed after
    // it.
    test::TempDir dir;
    AnalyticsSender sender{dir.Path()};
};

TEST_F(AnalyticsSenderTest, DropsEverythingUntilStarted) {
    sender.SendEvent("EVENT_FANS");
    sender.OnTrainingPointsEarned(10, "daily");
    sender.OnCrash(std::runtime_error("boom"));
    EXPECT_FALSE(sender.GetRemoteConfigBool("firebase_xb_fp_clash_ui", false));
    EXPECT_TRUE(Records().empty());
}

TEST_F(AnalyticsSenderTest, EventsReachTheirServices) {
    sender.Init();
    sender.SendEvent("");
    sender.SendEvent("SCREEN_GAMESCORE");
    sender.SendEvent("EVENT_FANS", {{"count", "3"}});
    const auto records = Records();
    // Three sends but two records: the event with the empty name is dropped.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["services"], nlohmann::json({"progression", "platform", "custom"}));
    EXPECT_EQ(records[1]["services"].size(), 4u);
    EXPECT_EQ(records[1]["params"]["count"], "3");
}

TEST_F(AnalyticsSenderTest, TrainingSpendReportsAbsoluteAndSignedAmounts) {
    sender.Init();
    sender.OnTrainingPointsSpent(-30, "training");
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["amount"], 30);
    EXPECT_EQ(records[0]["custom"]["resources"]["Training"], -30);
}

TEST_F(AnalyticsSenderTest, GameEnds) {
    sender.Init();
    sender.OnLevelComplete(true, 12, {{"ARG_GAME_HOME_SCORE", "5"}, {"ARG_GAME_VISITOR_SCORE", "3"}});
    auto records = Records();
    // A 5 to 3 win writes three records: the game's end, the win, and one carrying the home score
    // of 5.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["name"], "EVENT_GAME_GAME_END");
    EXPECT_EQ(records[1]["name"], "EVENT_GAME_WIN");
    EXPECT_EQ(records[2]["score"], 5);

    sender.OnLevelComplete(false, 13,
                           {{"ARG_GAME_HOME_SCORE", "1"}, {"ARG_GAME_VISITOR_SCORE", "2"}, {"ARGS_GAME_MY_PLAYER", "1"}});
    records = Records();
    // The log keeps growing, so the first game's three records stay and the 1 to 2 loss adds just
    // one, at index 3.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3]["name"], "EVENT_GAME_GAME_END");

    EXPECT_THROW(sender.OnLevelComplete(true, 14, {{"ARG_GAME_HOME_SCORE", "1"}}), std::invalid_argument);
}

TEST_F(AnalyticsSenderTest, RemoteConfigReadsOnlyFirebaseKeysFromOverrides) {
    WriteOverrides(R"({"firebase_xb_fp_clash_ui": true, "firebase_xf23_myplayer_default_fp": 400,
                       "firebase_xh_coach_shot_malus": 3.5, "mp_road_on": 9})");
    sender.Init();
    EXPECT_TRUE(sender.GetRemoteConfigBool("firebase_xb_fp_clash_ui", false));
    EXPECT_EQ(sender.GetRemoteConfigInt("firebase_xf23_myplayer_default_fp", 250), 400);
    EXPECT_DOUBLE_EQ(sender.GetRemoteConfigDouble("firebase_xh_coach_shot_malus", 2), 3.5);
    // The file does hold 9 for this key, but without the firebase prefix it is ignored and the
    // default 5 comes back.
    EXPECT_EQ(sender.GetRemoteConfigInt("mp_road_on", 5), 5);
    EXPECT_TRUE(sender.GetRemoteConfigBool("firebase_xb_tutorial_enabled", true));
    // A value of the wrong type falls back to the default.
    EXPECT_EQ(sender.GetRemoteConfigInt("firebase_xb_fp_clash_ui", 7), 7);
}

TEST_F(AnalyticsSenderTest, RemoteNumbersOutOfTheSettingsRangeFallBack) {
    // The first two values lie one step beyond the int range, and the third would turn into -1 if
    // it were simply narrowed. The last two are the limits themselves and must still be accepted.
    WriteOverrides(R"({"firebase_a": 2147483648, "firebase_b": -2147483649, "firebase_c": 18446744073709551615,
                       "firebase_d": 2147483647, "firebase_e": -2147483648})");
    sender.Init();
    EXPECT_EQ(sender.GetRemoteConfigInt("firebase_a", 1), 1);
    EXPECT_EQ(sender.GetRemoteConfigInt("firebase_b", 2), 2);
    EXPECT_EQ(sender.GetRemoteConfigInt("firebase_c", 3), 3);
    EXPECT_EQ(sender.GetRemoteConfigInt("firebase_d", 4), 2147483647);
    EXPECT_EQ(sender.GetRemoteConfigInt("firebase_e", 5), -2147483648);
}

TEST_F(AnalyticsSenderTest, MalformedOverridesLeaveTheSenderStopped) {
    WriteOverrides("{not json");
    sender.Init();
    EXPECT_FALSE(sender.IsInit());
    EXPECT_DOUBLE_EQ(sender.GetRemoteConfigDouble("firebase_xb_my_player_factor", 1), 1);
}

// Only a regular file of bounded size is read: a pipe would block the start,
// a huge file would be read whole.
TEST_F(AnalyticsSenderTest, OverridesThatAreNoSmallFileLeaveTheSenderStopped) {
    const auto overrides = dir.Path() / AnalyticsSender::REMOTE_CONFIG_FILE;
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(overrides.c_str(), 0600), 0); }},
        {"a huge file",
         [&] {
             // Padding with spaces keeps the text valid JSON, so size alone can be the ground for
             // refusal. Had it been read, the setting would be 7 instead of the default 3.
             std::ofstream(overrides) << "{\"firebase_c\": 7" << std::string(AnalyticsSender::MAX_REMOTE_CONFIG_BYTES, ' ')
                                      << "}";
         }},
        {"a folder", [&] { std::filesystem::create_directory(overrides); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // The cases share one path, and mkfifo fails on a name that exists, so whatever the case
        // before left there goes first, folder included.
        std::filesystem::remove_all(overrides);
        make();
        AnalyticsSender fresh{dir.Path()};
        fresh.Init();
        EXPECT_FALSE(fresh.IsInit());
        EXPECT_EQ(fresh.GetRemoteConfigInt("firebase_c", 3), 3);
    }
}

} // namespace
} // namespace xb
