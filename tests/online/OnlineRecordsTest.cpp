// The maker server's replies read into their records: names match without
// regard to case, defaults stand where a member is missing, and the small
// operations on the records answer as the screens expect.

#include "online/MpApiResponse.h"
#include "online/MpBallpark.h"
#include "online/MpGameScore.h"
#include "online/MpGuild.h"
#include "online/MpHistoryEntry.h"
#include "online/MpReply.h"
#include "online/MpRoadTrip.h"
#include "online/MpTower.h"
#include "online/LiveEvent.h"
#include "online/MpUltimateTeam.h"
#include "online/PellumUser.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(OnlineRecords, AnAccountReadsWhateverTheCaseAndKeepsItsDefaults) {
    // The names are written in mixed case on purpose, and the unknown member holds a list, which
    // the reader has to pass over without failing.
    const auto user = MpReply::Read<PellumUser>(
        R"({"GAMERTAG":"A1B2C3D","wins":3,"Loses":1,"TeamCity":"Quebec","teamName":"Comets","unknown":[1]})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->gamerTag, "A1B2C3D");
    EXPECT_EQ(user->GetTeamName(), "The Quebec Comets");
    // Three wins in four games, 3 / 4 = 0.75. An account without games, checked below, gives 0 and
    // doesn't divide by zero.
    EXPECT_DOUBLE_EQ(user->GetWinningPercentage(), 0.75);
    EXPECT_EQ(user->WorldwideRank, -1) << "a missing worldwideRank leaves -1";
    EXPECT_EQ(user->PlayerLevel, 1);
    EXPECT_TRUE(user->TournamentHasNotified);
    EXPECT_TRUE(user->HasNoWeeklyLiveEventSide());
    ASSERT_TRUE(user->Id) << "a reply without an id keeps a fresh one";
    EXPECT_EQ(user->Id->size(), 36u);
    EXPECT_DOUBLE_EQ(PellumUser().GetWinningPercentage(), 0.0);

    // A null id differs from a missing one: it clears the id that a new record starts with, and
    // that is how a reply says there is no account.
    EXPECT_FALSE(MpReply::Read<PellumUser>(R"({"id":null})")->Id) << "null: no account";
    const auto leaders = MpReply::Read<std::vector<PellumUser>>(R"([{"rank":1,"score":90},{"rank":2}])");
    ASSERT_EQ(leaders->size(), 2u);
    EXPECT_EQ(leaders->at(0).Score, 90);
}

TEST(OnlineRecords, BadRepliesAreRefusedAndEmptyOnesAreNoRecord) {
    // An empty body, or a null with blanks around it, is an answer without a record. It must not
    // throw, unlike the bodies in the cases below.
    EXPECT_FALSE(MpReply::Read<MpApiResponse>(""));
    EXPECT_FALSE(MpReply::Read<MpApiResponse>(" null \n"));
    std::string deep;
    // The loop includes the limit, so the text opens one level more than MAX_DEPTH.
    for (int i = 0; i <= MpReply::MAX_DEPTH; ++i) deep += "[";
    const struct {
        const char* why;
        std::string body;
    } cases[] = {
        {"not JSON", "<html>busy</html>"},
        {"a member of the wrong type", R"({"success":"yes"})"},
        {"a list where a record is due", "[1]"},
        {"nested too deeply", deep},
        {"too large", std::string(MpReply::MAX_BYTES + 1, ' ')},
    };
    // Each fault surfaces as the same MpReplyError, so a caller needs to catch only one type.
    for (const auto& c : cases)
        EXPECT_THROW(MpReply::Read<MpApiResponse>(c.body), MpReplyError) << c.why;
    const auto points = MpReply::Read<MpApiResponse>("{\"success\":true,\n\"POINTS\":4}");
    EXPECT_TRUE(points->success);
    EXPECT_EQ(points->Points, 4);
    EXPECT_FALSE(points->IsError()) << "no reply fills the base reply's error text";
}

TEST(OnlineRecords, TheTowerBonusErrorIsItsOwnFlag) {
    // Here `error` is a boolean with a field of its own. IsError goes by the base reply's error
    // text, so it stays false although the flag is set.
    const auto bonus = MpReply::Read<MpTowerBonusResponse>(R"({"success":true,"error":true,"multiplier":2})");
    EXPECT_TRUE(bonus->Error);
    EXPECT_FALSE(bonus->IsError());
    // The reply doesn't mention the money, so -1 remains, which can be told from a bonus of 0.
    EXPECT_EQ(bonus->TowerMoney, -1);
    EXPECT_EQ(bonus->Multiplier, 2);
    // Since the member is a flag in this reply, text in its place is a wrong type and refuses the
    // reply.
    EXPECT_THROW(MpReply::Read<MpTowerBonusResponse>(R"({"error":"late"})"), MpReplyError);
    MpTowerLevel level;
    level.TeamCity = "Reno";
    level.TeamName = "Aces";
    EXPECT_EQ(level.GetTeamName(), "The Reno Aces");
}

// Writes the id and city twice, once for the side and once for the team nested in it, because a
// side is a team that also carries a whole team.
std::string Side(const char* id, const char* city) {
    return std::string(R"({"Id":")") + id + R"(","City":")" + city + R"(","teamJson":{"Id":")" + id +
           R"(","City":")" + city + R"(","Name":"Comets","listBatters":[{"Id":"b1","Name":"Ada"}]}})";
}

TEST(OnlineRecords, AGameScoreCarriesWholeTeamsAndItsDetailsAreAWholeScore) {
    // This is JSON kept as text. The reply below embeds it quoted and escaped as a string member,
    // so it is parsed a second time, by GetDetails.
    const std::string details = R"({"id":"g1","homeHitResults":[[{"hitterId":"b1","result":5}],[]]})";
    const std::string reply = R"({"id":"g1","homeTeamCity":"Quebec","visitorTeamCity":"Halifax",)"
                              R"("homeTeamScore":5,"visitorTeamScore":5,"liveEventPoints":30,"homeTeam":)" +
                              Side("h", "Quebec") + R"(,"visitorTeam":)" + Side("v", "Halifax") +
                              R"(,"detailsAsJson":)" + nlohmann::json(details).dump() + "}";
    const auto score = MpReply::Read<MpLiveEventGameScore>(reply);
    ASSERT_TRUE(score);
    // With the runs level at 5-5 the home side isn't the winner, so the winner's city falls to the
    // visitors, Halifax, and the loser's to Quebec.
    EXPECT_FALSE(score->IsPlayerWin()) << "a 5-5 game is no win for the user";
    EXPECT_EQ(score->GetWinnerCity(), "Halifax");
    EXPECT_EQ(score->GetLoserCity(), "Quebec");
    EXPECT_EQ(score->LiveEventPoints, 30);
    ASSERT_TRUE(score->homeTeam && score->homeTeam->teamJson);
    EXPECT_EQ(score->homeTeam->City, "Quebec") << "the side is a team itself";
    EXPECT_EQ(score->homeTeam->teamJson->getBatterById("b1")->Name, "Ada");
    const MpGameScore inner = score->GetDetails();
    // The second inning has no hits but keeps its place; dropping empty innings would shift the
    // later ones.
    ASSERT_EQ(inner.homeHitResults.size(), 2u);
    // Innings are counted from 0 in this list, and the result 5 in the text reads as a home run.
    EXPECT_EQ(inner.homeHitResults[0][0].result, GameHit::HOMERUN);

    // What the server writes with the same types reads back the same.
    const auto again = MpReply::Read<MpLiveEventGameScore>(JsonConverter::ToJson(*score));
    // Comparing the written text covers the nested teams and the details too, with no need for an
    // equality of the records.
    EXPECT_EQ(JsonConverter::ToJson(*again), JsonConverter::ToJson(*score));
}

TEST(OnlineRecords, AResultNamesTheOpponentByCityUnlessItIsTheUsersCity) {
    struct Case {
        const char* homeCity;
        const char* visitorCity;
        const char* visitorName;
        int homeRuns;
        int visitorRuns;
        const char* shown;
    };
    // The visitors are the opponent in every row, whoever wins: the first four rows swap the runs
    // and expect the same name. Equal cities add the team's name, a missing city leaves the name
    // alone, and with nothing known the result is empty, without a stray blank.
    const Case cases[] = {
        {"Reno", "Seattle", "Pilots", 5, 2, "Seattle"},
        {"Reno", "Seattle", "Pilots", 2, 5, "Seattle"},
        {"Seattle", "Seattle", "Pilots", 5, 2, "Seattle Pilots"},
        {"Seattle", "Seattle", "Pilots", 1, 4, "Seattle Pilots"},
        {"Reno", "", "Pilots", 5, 2, "Pilots"},
        {"", "", "", 5, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.homeCity) + " v " + c.visitorCity);
        MpGameScore score;
        score.homeTeamCity = c.homeCity;
        score.homeTeamName = "Comets";
        score.visitorTeamCity = c.visitorCity;
        score.visitorTeamName = c.visitorName;
        score.homeTeamScore = c.homeRuns;
        score.visitorTeamScore = c.visitorRuns;
        EXPECT_EQ(score.GetOpponentShownName(), c.shown);
    }
}

TEST(OnlineRecords, GuildRolesDecideWhoBuysWhat) {
    MpGuild guild;
    guild.AdminId = "ADMIN00";
    guild.HomeGamesManagerId = "HOME000";
    guild.AwayGamesManagerId = "AWAY000";
    PellumUser admin, home, away, member;
    admin.gamerTag = "ADMIN00";
    home.gamerTag = "HOME000";
    away.gamerTag = "AWAY000";
    member.gamerTag = "MEMBER0";
    // The home manager may buy items 0 and 1, the away manager 2 and 3, the admin all four and a
    // plain member none.
    for (int item = 0; item < 4; ++item) {
        EXPECT_TRUE(guild.CanBuyShopItem(admin, item));
        EXPECT_EQ(guild.CanBuyShopItem(home, item), item <= 1) << item;
        EXPECT_EQ(guild.CanBuyShopItem(away, item), item >= 2) << item;
        EXPECT_FALSE(guild.CanBuyShopItem(member, item));
    }
    // The names in the reply differ from the fields they fill: `titles` becomes TitlesCount,
    // `users` ListUsers and `admin` AdminId. The adjusted level is one above the level sent, so 2
    // gives 3.
    const auto read = MpReply::Read<MpGuild>(R"({"level":2,"titles":3,"users":[{"gamerTag":"A"}],"admin":"A"})");
    EXPECT_EQ(read->AdjustedLevel(), 3);
    EXPECT_EQ(read->TitlesCount, 3);
    EXPECT_TRUE(read->IsAdmin(read->ListUsers.at(0)));
}

TEST(OnlineRecords, TheRoadTripKnowsWhoOwnsWhichTown) {
    MpFranchises franchises;
    // The names F0 to F4 have nothing in common with those in the trip's members, so an owner can
    // only be found by id: `ownedByFox` belongs to id 1.
    for (int id = 0; id < 5; ++id) franchises.ListFranchises.push_back({id, "F" + std::to_string(id), "", "", "", ""});
    // The lists of owned towns are JSON arrays inside strings, hence the escaped quotes. Omaha
    // stands in two of them to show which owner is found first.
    const auto trip = MpReply::Read<MpRoadTrip>(
        R"({"city":"Omaha","ownedByFox":"[\"Denver\",\"Omaha\"]","ownedByGalactic":"[\"Omaha\"]",)"
        R"("franchisePoints":[{"id":0,"points":5}],"Metadatas":{"ShieldPrice":40}})");
    ASSERT_TRUE(trip);
    ASSERT_TRUE(trip->GetOwnerOfCurrentTown(franchises));
    EXPECT_EQ(trip->GetOwnerOfCurrentTown(franchises)->Id, 1) << "Fox comes before Galactic";
    EXPECT_EQ(trip->GetOwnedCitiesByFranchise(franchises.ListFranchises[1]), "Denver, Omaha");
    // A franchise whose list is missing from the reply owns nothing, which reads as empty text.
    // Likewise, a franchise without points has no ranking.
    EXPECT_EQ(trip->GetOwnedCitiesByFranchise(franchises.ListFranchises[0]), "");
    EXPECT_EQ(trip->GetFranchiseRanking(0)->points, 5);
    EXPECT_FALSE(trip->GetFranchiseRanking(1));
    EXPECT_EQ(trip->GuildMetadatas.ShieldPrice, 40);
    // A trip with a town but no owned lists has no owner, and asking for one must not fail.
    MpRoadTrip nowhere;
    nowhere.City = "Reno";
    EXPECT_FALSE(nowhere.GetOwnerOfCurrentTown(franchises));
}

TEST(OnlineRecords, SmallOperations) {
    LiveEvent event;
    // The end is in seconds and the moment asked about in milliseconds: 1000 becomes 1,000,000.
    // The event is over at that very millisecond and not one before.
    event.endDateTs = 1000;
    EXPECT_FALSE(event.IsFinished(999999));
    EXPECT_TRUE(event.IsFinished(1000000));
    MpBallpark park;
    // Three different levels mark the records, so each lookup shows which building it reached. Id
    // 0 leads to the ballpark's own data.
    park.FanClubMetadatas.MaxLevel = 1;
    park.ScoutingMetadatas.MaxLevel = 2;
    park.BallparkMetadatas.MaxLevel = 3;
    EXPECT_EQ(park.GetMetadataByBuildingId(1).MaxLevel, 1);
    EXPECT_EQ(park.GetMetadataByBuildingId(2).MaxLevel, 2);
    EXPECT_EQ(park.GetMetadataByBuildingId(0).MaxLevel, 3);
    EXPECT_TRUE(BaseballGameScoreExtensions::CreateHitsMapFromList({}).empty());
    // Positions from 0 become innings from 1, so the walk in the second list lies under 2. Innings
    // without hits keep their entry, which makes three.
    const auto map = BaseballGameScoreExtensions::CreateHitsMapFromList({{}, {GameHit("a", GameHit::WALK)}, {}});
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.begin()->first, 1);
    EXPECT_EQ(map.at(2).size(), 1u);
    const auto history = MpReply::Read<std::vector<MpHistoryEntry>>(R"([{"user":{"gamerTag":"X"},"type":1}])");
    EXPECT_EQ(history->at(0).User.gamerTag, "X");
    EXPECT_EQ(history->at(0).Type, MpHistoryEntry::TYPE_CONTEST);
    // The reply calls the side `team`, but it fills OpponentTeam, complete with the nested team.
    const auto ultimate = MpReply::Read<MpUltimateTeam>(R"({"team":)" + Side("u", "Reno") + "}");
    EXPECT_EQ(ultimate->OpponentTeam->teamJson->City, "Reno");
}

} // namespace
} // namespace xb
