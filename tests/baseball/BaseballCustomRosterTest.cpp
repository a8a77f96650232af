/*
 * Checks the way from a custom roster document to league players. JsonConverter reads the JSON
 * into teams and entries and refuses a document beyond the limits; the transform calls then group
 * the players by city, with ages and jerseys clamped, unknown positions replaced by a fallback and
 * unsuitable picture addresses left out. The tests start with the single rules and go on to a
 * whole document. Accepted pictures land in the shared DataContainer under the player's id, so the
 * tests that touch it run on the season store fixture with its temporary save folder.
 */
#include "sports/baseball/BaseballCustomRoster.h"

#include "baseball/SeasonFixtures.h"
#include "model/JsonConverter.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace xb::test {
namespace {

BaseballCustomRosterPlayer Graded(int stat1, int stat2, int stat3, int stat4) {
    BaseballCustomRosterPlayer player;
    player.Name = "Quintero";
    player.Stat1 = stat1;
    player.Stat2 = stat2;
    player.Stat3 = stat3;
    player.Stat4 = stat4;
    return player;
}

TEST(BaseballCustomRosterTest, GradesGiveTheScoreAndTheLevel) {
    struct Case {
        BaseballCustomRosterPlayer player;
        int score;
        int level;
    };
    // The first three grades are clamped to 0 to 7 and count 15 each, while Stat4 is clamped to 0
    // to 99 and added as it is: 7, 7, 7, 99 gives 3 * 105 + 99 = 414. In the last row
    // 2,000,000,000 has to become 7 before it is multiplied, or an int would overflow; 9 also
    // drops to 7 and the negatives rise to 0, which makes 210. That is still normal, while 240 is
    // already elite.
    const Case cases[] = {
        {Graded(7, 7, 7, 99), 414, SportsPlayer::PLAYER_LEVEL_ALL_STAR},
        {Graded(2, 2, 2, 50), 140, SportsPlayer::PLAYER_LEVEL_NORMAL},
        {Graded(5, 5, 5, 15), 240, SportsPlayer::PLAYER_LEVEL_ELITE},
        {Graded(5, 5, 6, 5), 245, SportsPlayer::PLAYER_LEVEL_ELITE},
        // Outside numbers are clamped before they count.
        {Graded(0, 0, 0, 5000), 99, SportsPlayer::PLAYER_LEVEL_NORMAL},
        {Graded(2'000'000'000, 9, -4, -1), 210, SportsPlayer::PLAYER_LEVEL_NORMAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.player.GetScore(), c.score);
        // The division drops the remainder, and the result can pass 99: 414 / 4 is 103.
        EXPECT_EQ(c.player.GetAverageStat(), c.score / 4);
        EXPECT_EQ(BaseballCustomRoster::GetPlayerLevel(c.player), c.level) << c.score;
    }
}

TEST(BaseballCustomRosterTest, GradeRatingsStayInTheirRanges) {
    RandomExtension::Seed(11);
    struct Case {
        int grade, min, max;
    };
    // Grades outside 1 to 7 share the band from 1 to 20. Grade 8 therefore rates no higher than
    // grade 1, unlike in the score, which clamps it to 7. Ratings are drawn at random, hence the
    // 200 draws per grade.
    for (const Case& c : {Case{1, 20, 30}, Case{3, 50, 60}, Case{7, 90, 99}, Case{0, 1, 20}, Case{-2, 1, 20},
                          Case{8, 1, 20}}) {
        for (int draw = 0; draw < 200; ++draw) {
            const int rating = BaseballCustomRoster::ConvertGradeToRating(c.grade);
            ASSERT_GE(rating, c.min) << c.grade;
            ASSERT_LE(rating, c.max) << c.grade;
        }
    }
}

TEST(BaseballCustomRosterTest, PositionIndicesAndTheirFallback) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "1B"}, {1, "2B"}, {2, "3B"}, {3, "SS"},
                                                            {4, "LF"}, {5, "CF"}, {6, "RF"}, {7, "C"},
                                                            {8, "DH"}, {9, "1B"}, {-1, "1B"}};
    for (const auto& [index, position] : cases)
        EXPECT_EQ(BaseballCustomRoster::GetBatterPositionFromIndex(index), position) << index;
}

TEST(BaseballCustomRosterTest, OnlySecurePictureAddressesOfSaneLengthAreAccepted) {
    EXPECT_TRUE(BaseballCustomRoster::IsAcceptedPictureAddress("https://pictures.example/face.jpg"));
    EXPECT_TRUE(BaseballCustomRoster::IsAcceptedPictureAddress("https://pictures.example/face.png"));
    EXPECT_FALSE(BaseballCustomRoster::IsAcceptedPictureAddress("http://pictures.example/face.png"));
    EXPECT_FALSE(BaseballCustomRoster::IsAcceptedPictureAddress("https://pictures.example/face.gif"));
    EXPECT_FALSE(BaseballCustomRoster::IsAcceptedPictureAddress("default/face.png"));
    EXPECT_FALSE(BaseballCustomRoster::IsAcceptedPictureAddress(""));
    // It starts with https and ends in .png, so its length alone refuses it.
    const std::string tooLong =
        "https://" + std::string(BaseballCustomRoster::MAX_PICTURE_ADDRESS_LENGTH, 'a') + ".png";
    EXPECT_FALSE(BaseballCustomRoster::IsAcceptedPictureAddress(tooLong));
}

class BaseballCustomRosterStoreTest : public SeasonStoreTest {
protected:
    // In place under its name once the saves are settled.
    bool AvatarsStored() {
        // Saves may still be under way, so looking at the folder before this wait could miss a
        // file about to appear.
        saver->WaitForPendingSaves();
        return std::filesystem::exists(temp.Path() / "XB21" / ("Save_" + SEASON_SLOT) /
                                       "PREFS_AVATARS.binary");
    }
};

TEST_F(BaseballCustomRosterStoreTest, PlayerEntriesAreClampedAndTheirAvatarsRecorded) {
    struct Case {
        int age, jersey, stat4;
        std::string avatar;
        int expectedAge, expectedJersey, expectedDefense;
        bool recorded;
    };
    const Case cases[] = {
        {15, -1, 150, "https://pictures.example/a.png", 17, 0, 99, true},
        {60, 120, -5, "http://pictures.example/a.png", 45, 99, 0, false},
        {30, 23, 70, "https://pictures.example/a.bmp", 30, 23, 70, false},
    };
    for (const Case& c : cases) {
        auto entry = Graded(4, 4, 4, c.stat4);
        entry.Age = c.age;
        entry.Jersey = c.jersey;
        entry.Avatar = c.avatar;
        BaseballBatter batter;
        // With the flag false the result tells whether the avatar was recorded. With it true the
        // call returns true in all three rows, even for the two whose address is refused and stays
        // unrecorded.
        EXPECT_EQ(BaseballCustomRoster::UpdatePlayerFromModData(entry, false, batter), c.recorded);
        EXPECT_TRUE(BaseballCustomRoster::UpdatePlayerFromModData(entry, true, batter));
        EXPECT_EQ(batter.Age, c.expectedAge);
        EXPECT_EQ(batter.JerseyNumber, c.expectedJersey);
        EXPECT_EQ(batter.DefenseRating, c.expectedDefense);
        EXPECT_EQ(DataContainer::Instance().GetPlayerAvatar(batter.Id).has_value(), c.recorded);
    }
    // Single updates leave the avatars in memory without storing them. The file is there once a
    // whole roster has been transformed, as the document test checks.
    EXPECT_FALSE(AvatarsStored());
}

// Four teams make two cities: the second Harborview gives way to the first, the team without a
// city is dropped, and Cedar Falls stays although it lists no players. Okafor carries an age and a
// jersey to clamp, and Lindqvist a position index that matches nothing.
const char* const kRosterDocument = R"({
  "Version": 2.0,
  "ListTeams": [
    {"City": "Harborview", "Name": "Gulls", "Color": "1a2b3c",
     "ListBatters": [
       {"Name": "Okafor", "Age": 15, "Jersey": -1, "Position": 5, "Stat1": 7, "Stat2": 7, "Stat3": 7,
        "Stat4": 99, "IsStarter": true, "Avatar": "https://pictures.example/okafor.png"},
       {"Name": "Lindqvist", "Age": 33, "Jersey": 8, "Position": 42, "Stat1": 2, "Stat2": 2, "Stat3": 2,
        "Stat4": 50}],
     "ListPitchers": [
       {"Name": "Brannigan", "Age": 27, "Jersey": 31, "Position": 8, "Stat1": 5, "Stat2": 5, "Stat3": 5,
        "Stat4": 15, "IsStarter": true}]},
    {"City": "Harborview", "Name": "Second Gulls",
     "ListBatters": [{"Name": "Ignored", "Stat1": 1}]},
    {"City": "Cedar Falls"},
    {"Name": "No city at all", "ListBatters": [{"Name": "Lost"}]}
  ]
})";

TEST_F(BaseballCustomRosterStoreTest, TheDocumentBecomesPlayersByCity) {
    const auto roster = JsonConverter::FromJson<BaseballCustomRoster>(kRosterDocument);
    ASSERT_EQ(roster.ListTeams.size(), 4u);
    EXPECT_EQ(roster.GetTeamFromCity("Harborview")->Name, "Gulls");
    EXPECT_FALSE(roster.GetTeamFromCity("harborview"));

    const auto batters = BaseballCustomRoster::TransformModDataIntoListExistingBatters(roster);
    const auto pitchers = BaseballCustomRoster::TransformModDataIntoListExistingPitchers(roster);
    ASSERT_EQ(batters.size(), 2u);
    ASSERT_EQ(batters.at("Harborview").size(), 2u);
    EXPECT_TRUE(batters.at("Cedar Falls").empty());
    EXPECT_TRUE(pitchers.at("Cedar Falls").empty());

    // Position 5 is CF, grades 7, 7, 7, 99 score 414 for all-star, age 15 rises to 17 and jersey
    // -1 to 0.
    const auto& star = *batters.at("Harborview")[0];
    EXPECT_EQ(star.Name, "Okafor");
    EXPECT_EQ(star.preferedPosition, "CF");
    EXPECT_EQ(star.PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(star.Age, 17);
    EXPECT_EQ(star.JerseyNumber, 0);
    EXPECT_EQ(DataContainer::Instance().GetPlayerAvatar(star.Id), "https://pictures.example/okafor.png");
    const auto& regular = *batters.at("Harborview")[1];
    EXPECT_EQ(regular.preferedPosition, "1B");
    EXPECT_EQ(regular.PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);

    ASSERT_EQ(pitchers.at("Harborview").size(), 1u);
    EXPECT_TRUE(pitchers.at("Harborview")[0]->IsStarter);
    // Grades 5, 5, 5, 15 score 3 * 75 + 15 = 240, enough for elite.
    EXPECT_EQ(pitchers.at("Harborview")[0]->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ELITE);
    EXPECT_TRUE(AvatarsStored());
}

// 1e300 is a valid JSON number, but no int can hold it. The error is out_of_range, distinct from
// the invalid_argument given for documents beyond the limits.
TEST(BaseballCustomRosterJsonTest, ANumberThatFitsNoFieldRefusesTheDocument) {
    EXPECT_THROW(JsonConverter::FromJson<BaseballCustomRoster>(R"({"ListTeams": [{"City": "A", "ListBatters":
        [{"Name": "B", "Age": 1e300}]}]})"),
                 std::out_of_range);
}

// A document larger than any league, or with texts no screen can show, is
// refused as it is read rather than filling the league.
TEST(BaseballCustomRosterJsonTest, DocumentsBeyondTheLimitsAreRefused) {
    // The lists' names in any case, as the read takes them.
    const auto teams = [](std::size_t count, const std::string& name = "ListTeams") {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t i = 0; i < count; ++i)
            list.push_back({{"City", "City " + std::to_string(i)}});
        return nlohmann::json{{name, list}};
    };
    const auto players = [](std::size_t count, const std::string& name = "ListPitchers") {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t i = 0; i < count; ++i)
            list.push_back({{"Name", "Player " + std::to_string(i)}});
        // The extra pair of braces makes ListTeams an array of one team, since nlohmann reads a
        // braced list of string-led pairs as an object.
        return nlohmann::json{{"ListTeams", {{{"City", "Dayton"}, {name, list}}}}};
    };
    const std::string longText(BaseballCustomRoster::MAX_TEXT_LENGTH + 1, 'x');
    // Each document goes one past a single limit and keeps within the others, so its refusal
    // points to that limit. Between them the rows cover both player lists, pitchers by default and
    // batters in lower case.
    const std::vector<std::pair<std::string, nlohmann::json>> refused = {
        {"too many teams", teams(BaseballCustomRoster::MAX_TEAMS + 1)},
        {"too many players", players(BaseballCustomRoster::MAX_PLAYERS_PER_LIST + 1)},
        {"too many teams, named in lower case", teams(BaseballCustomRoster::MAX_TEAMS + 1, "listteams")},
        {"too many players, named in lower case",
         players(BaseballCustomRoster::MAX_PLAYERS_PER_LIST + 1, "listbatters")},
        {"long team name", {{"ListTeams", {{{"City", "Dayton"}, {"Name", longText}}}}}},
        {"long player name",
         {{"ListTeams", {{{"City", "Dayton"}, {"ListBatters", {{{"Name", longText}}}}}}}}},
    };
    for (const auto& [name, document] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(JsonConverter::FromJson<BaseballCustomRoster>(document.dump()), std::invalid_argument);
    }
    // The limits themselves are still allowed: exactly MAX_TEAMS teams, or MAX_PLAYERS_PER_LIST
    // players, are read in full.
    EXPECT_EQ(JsonConverter::FromJson<BaseballCustomRoster>(teams(BaseballCustomRoster::MAX_TEAMS).dump())
                  .ListTeams.size(),
              BaseballCustomRoster::MAX_TEAMS);
    EXPECT_EQ(JsonConverter::FromJson<BaseballCustomRoster>(players(BaseballCustomRoster::MAX_PLAYERS_PER_LIST).dump())
                  .ListTeams[0]
                  .ListPitchers.size(),
              BaseballCustomRoster::MAX_PLAYERS_PER_LIST);
}

} // namespace
} // namespace xb::test
