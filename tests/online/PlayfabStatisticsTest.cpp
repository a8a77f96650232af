// The game backend's statistics, team data and player events as the game
// posts them: the caps, the cache that keeps requests to improvements, the
// roll and caches of the team data, and what a logged-out player sends.

#include "model/Logger.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb {
namespace {

using Statistics = std::map<std::string, int>;
using Record = std::map<std::string, std::string>;

// Records what PlayfabService posts through four transports and checks the caps, the cached bests,
// the roll and caches of the team data, the event bodies and the log lines. Each transport appends
// to its own list and answers inline with `reply`, which is read at the call, so setting it to
// nullopt makes later requests fail. LogIn has to come before anything is expected to be sent, and
// a further LogIn clears part of the caches. The lists grow over a test, so its steps either clear
// them or count on.
class PlayfabStatisticsTest : public ::testing::Test {
protected:
    PlayfabStatisticsTest() {
        service.statisticsTransport = [this](const Statistics& statistics, PlayfabService::Reply done) {
            posted.push_back(statistics);
            done(reply);
        };
        service.playerDataTransport = [this](const Record& record, PlayfabService::Reply done) {
            records.push_back(record);
            done(reply);
        };
        service.avatarTransport = [this](const std::string& avatar, PlayfabService::Reply done) {
            avatars.push_back(avatar);
            done(reply);
        };
        service.playerEventTransport = [this](const std::string& name, const std::string& body,
                                              PlayfabService::Reply done) {
            events.emplace_back(name, body);
            done(reply);
        };
        team.Id = "T07";
        team.City = "Harrowgate";
        team.Name = "Lanterns";
        team.Color = "#2E6B9F";
        team.Logo = "logo_lantern";
        team.SetTrainingPoints(140);
    }
    // The transports capture this fixture; the reset runs before the lists they write to are
    // destroyed.
    ~PlayfabStatisticsTest() override { PlayfabService::ResetInstance(); }

    // Enters the logged-in state directly, with no request. The last argument comes back as the
    // record's gamerTag.
    void LogIn() { service.OnLoggedIn({"8F21C0", "title_player_account"}, "C0FFEE1"); }
    // A game whose roll leaves the team data out.
    void PostGame(int points, int homeRuns, int gameScore) {
        service.PostGameStatsOnLeaderboard(team, points, homeRuns, gameScore, 100);
    }

    // The comma makes the reset run first, so the reference is bound to the new instance.
    PlayfabService& service = (PlayfabService::ResetInstance(), PlayfabService::GetInstance());
    BaseballTeam team;
    std::optional<std::string> reply = "{}";
    std::vector<Statistics> posted;
    std::vector<Record> records;
    std::vector<std::string> avatars;
    std::vector<std::pair<std::string, std::string>> events;
};

// The full set of three, as posted when no best is cached yet.
Statistics GameLine(int points, int homeRuns, int gameScore) {
    return {{"most_points_game", points}, {"most_hr_game", homeRuns}, {"pitcher_gamescore", gameScore}};
}

TEST_F(PlayfabStatisticsTest, AGamePostsOnlyTheStatisticsThatBeatTheirBest) {
    LogIn();
    struct Case {
        int points, homeRuns, gameScore;
        // Empty means that no request goes out, not a request without statistics.
        Statistics expected;
    };
    // The rows build on each other, and values are capped before they are compared. 30 points go
    // out as 26, so the later 40 brings nothing new; 13 home runs and a score of 200 go out as 12
    // and 108. The last row caps to 26, 12 and 108, all posted already, so nothing is sent.
    const Case games[] = {
        {30, 3, 70, GameLine(26, 3, 70)},
        // A lower value posted would be taken as the new best.
        {20, 4, 10, {{"most_hr_game", 4}}},
        {20, 4, 10, {}},
        {5, 1, 71, {{"pitcher_gamescore", 71}}},
        {40, 13, 200, {{"most_hr_game", 12}, {"pitcher_gamescore", 108}}},
        {99, 30, 500, {}},
    };
    for (const auto& game : games) {
        posted.clear();
        PostGame(game.points, game.homeRuns, game.gameScore);
        const auto expected =
            game.expected.empty() ? std::vector<Statistics>{} : std::vector<Statistics>{game.expected};
        EXPECT_EQ(posted, expected) << game.points << "/" << game.homeRuns << "/" << game.gameScore;
    }

    posted.clear();
    LogIn();
    // All three values are below the earlier bests and still go out, since nothing is cached after
    // the login.
    PostGame(20, 4, 10);
    EXPECT_EQ(posted, std::vector<Statistics>{GameLine(20, 4, 10)}) << "a login clears the cache";
}

TEST_F(PlayfabStatisticsTest, TheSeasonScoreIsCappedUnderItsDifficultysName) {
    LogIn();
    // Only the upper end is capped: 2000 becomes 1500, 1500 stays and -40 is sent as it is. The
    // suffix is appended to season_score, so an empty one leaves the plain name.
    const std::tuple<int, const char*, Statistics> cases[] = {
        {2000, "_hard", {{"season_score_hard", 1500}}},
        {900, "", {{"season_score", 900}}},
        {1500, "_extreme", {{"season_score_extreme", 1500}}},
        {-40, "_college", {{"season_score_college", -40}}},
    };
    for (const auto& [score, suffix, expected] : cases) {
        posted.clear();
        service.PostSeasonScoreOnLeaderboard(score, suffix);
        EXPECT_EQ(posted, std::vector<Statistics>{expected}) << score << suffix;
    }
}

TEST_F(PlayfabStatisticsTest, TeamDataGoesOutOnALowRollAndOnlyWhenItChanged) {
    LogIn();
    const Record expected = {{"teamId", "T07"},          {"teamName", "Lanterns"},
                             {"teamCity", "Harrowgate"}, {"teamLogo", "logo_lantern"},
                             {"teamColor", "#2E6B9F"},   {"trainingPoints", "140"},
                             {"gamerTag", "C0FFEE1"}};
    // City, name, colour and logo make up the avatar. Training points are not in it, so a change
    // of them writes the record alone.
    const std::string avatar = "Harrowgate:/:Lanterns:/:#2E6B9F:/:logo_lantern";

    service.PostGameStatsOnLeaderboard(team, 3, 0, 50, 50);
    EXPECT_TRUE(records.empty()) << "a roll of 50 keeps the team data back";
    EXPECT_EQ(posted.size(), 1u) << "the statistics go out whatever the roll";

    // With 50 held back above, a roll of 49 pins the limit from the other side.
    service.PostGameStatsOnLeaderboard(team, 3, 0, 50, 49);
    EXPECT_EQ(records, std::vector<Record>{expected});
    EXPECT_EQ(avatars, std::vector<std::string>{avatar});

    // A roll of 1 would let the data out, so only the unchanged content can hold it back.
    service.PostGameStatsOnLeaderboard(team, 3, 0, 50, 1);
    EXPECT_EQ(records.size(), 1u) << "unchanged team data is not written again";

    team.SetTrainingPoints(175);
    service.PostGameStatsOnLeaderboard(team, 3, 0, 50, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.back().at("trainingPoints"), "175");
    EXPECT_EQ(avatars.size(), 1u) << "the avatar did not change";

    // A new login forgets what was written, but the profile's avatar stays known for the run.
    LogIn();
    service.PostGameStatsOnLeaderboard(team, 3, 0, 50, 1);
    // The same record with 175 points is written a third time because the login cleared its cache.
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(avatars.size(), 1u);

    // The name is part of both the record and the avatar, so both are written again.
    team.Name = "Comets";
    service.PostGameStatsOnLeaderboard(team, 3, 0, 50, 1);
    EXPECT_EQ(avatars.back(), "Harrowgate:/:Comets:/:#2E6B9F:/:logo_lantern");
    EXPECT_EQ(records.back().at("teamName"), "Comets");
}

TEST_F(PlayfabStatisticsTest, EventsCarryTheirParametersAsAJsonBody) {
    LogIn();
    service.SendEvent("EVENT_MOUND_VISIT");
    service.SendEvent("EVENT_END_SEASON_KEEP", {{"score", 812}, {"teamId", "T07"}, {"isHard", true}});
    service.OnSeasonEnded();
    ASSERT_EQ(events.size(), 3u);
    // An event without parameters still carries an empty object, not an empty text.
    EXPECT_EQ(events[0], std::make_pair(std::string("EVENT_MOUND_VISIT"), std::string("{}")));
    // Compared as parsed JSON, so the order of the keys in the body does not matter.
    EXPECT_EQ(nlohmann::json::parse(events[1].second),
              (nlohmann::json{{"score", 812}, {"teamId", "T07"}, {"isHard", true}}));
    EXPECT_EQ(events[2].first, "EVENT_END_SEASON_KEEP");

    events.clear();
    service.SendEvent("EVENT_BAD", nlohmann::json::array({1, 2}));
    // The byte 0xff is not valid UTF-8, and nlohmann's dump throws on such text by default, so the
    // body has to be written with a more lenient error handling.
    service.SendEvent("EVENT_TEAM", {{"teamName", std::string("Lan\xff")}});
    // One event left also means that events[0] below is EVENT_TEAM, as the array never reached the
    // transport.
    ASSERT_EQ(events.size(), 1u) << "parameters that are no object are refused";
    EXPECT_TRUE(nlohmann::json::accept(events[0].second)) << "a broken name still makes a readable body";
}

TEST_F(PlayfabStatisticsTest, ALoggedOutPlayerSendsNothing) {
    PostGame(30, 3, 70);
    // The roll of 1 tries the team data path as well, which the roll of 100 in PostGame leaves
    // out.
    service.PostGameStatsOnLeaderboard(team, 30, 3, 70, 1);
    service.PostSeasonScoreOnLeaderboard(900, "");
    service.SendEvent("EVENT_MOUND_VISIT");
    service.SendEvent("EVENT_END_SEASON_KEEP", {{"score", 1}});
    service.OnSeasonEnded();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(avatars.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(service.IsLoggedIn());
    EXPECT_FALSE(service.GetPlayerEntity());
}

TEST_F(PlayfabStatisticsTest, AFailedOrUnservedRequestIsLoggedAndNothingElse) {
    // The logger is shared by the process, so its state is remembered here and put back before the
    // check.
    const bool wasEnabled = Logger::CanLog();
    std::vector<std::string> lines;
    Logger::SetEnabled(true);
    Logger::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    LogIn();

    reply = std::nullopt;
    // PostGame's roll sends no team data, so the failing reply adds exactly one line.
    PostGame(30, 3, 70);
    // An unset transport is logged differently from a failed reply: the line names the missing
    // service.
    service.statisticsTransport = nullptr;
    service.PostSeasonScoreOnLeaderboard(900, "");
    service.playerEventTransport = nullptr;
    service.SendEvent("EVENT_MOUND_VISIT");
    service.OnSeasonEnded();

    // The sink refers to the local `lines`, so it must be gone before the test returns.
    Logger::SetSink(nullptr);
    Logger::SetEnabled(wasEnabled);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Game backend error: Statistics update failed",
                         "Game backend error: Statistics update: no game-backend service",
                         "Game backend error: Player event EVENT_MOUND_VISIT: no game-backend service"}))
        << "the season's end event ignores its errors";
}

} // namespace
} // namespace xb
