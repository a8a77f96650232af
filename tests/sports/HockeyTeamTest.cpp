// The hockey club: its lines, strategies, roster rules, needs, minima and the
// roster documents it copies players from.

#include "sports/hockey/HockeyTeam.h"

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/hockey/HockeyPlayerJson.h"
#include "sports/hockey/HockeyTeamStats.h"
#include "sports/soccer/SoccerPlayer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

using Player = HockeyPlayer;

// A player whose lineup key grows with `strength`: forwards by their points,
// defencemen by their blocks, goalies by their saves.
std::shared_ptr<Player> PlayerOfStrength(const std::string& id, int position, int strength) {
    auto player = std::make_shared<Player>();
    player->Id = id;
    player->Name = id;
    player->PreferedPosition = position;
    // The career length and the energy are the same for everyone, so within a position only
    // `strength` separates the players.
    player->InitialGames = 82;
    player->changeEnergy(100);
    // Drawn by the constructor, and a goalie's rating reads it.
    player->goalieDurability = 50;
    player->DefenseRating = 50;
    // Each role takes its strength in another field. A defenceman of strength 30 gets 0.9 + 0.30 =
    // 1.20 blocks per game, and a goalie of strength 20 gets 0.88 + 0.020 = 0.90 saves.
    if (position < Player::POSITION_DEFENSE) player->careerGoals = strength;
    if (position == Player::POSITION_DEFENSE) player->BaseBlocksPerGame = 0.9 + strength / 100.0;
    if (position == Player::POSITION_GOALIE) player->BaseGoalieSavesPercentage = 0.88 + strength / 1000.0;
    player->BaseFieldGoalPercentage = position < Player::POSITION_DEFENSE ? 0.1 : 0.05;
    return player;
}

// Five of each forward position, six defencemen and two goalies, weakest first.
HockeyTeam FullTeam() {
    HockeyTeam team;
    team.Id = "club";
    // The Ids are the position and the rank, so "LW5" is the strongest left wing. The list starts
    // LW1, C1, RW1, LW2, so that a sort has to move nearly everybody. In total there are 15 + 6 +
    // 2 = 23 players.
    for (int strength = 1; strength <= 5; ++strength)
        for (int position = 0; position < 3; ++position)
            team.ListPlayers.push_back(
                PlayerOfStrength(std::string(Player::POSITIONS[position]) + std::to_string(strength),
                                 position, strength * 10));
    for (int strength = 1; strength <= 6; ++strength)
        team.ListPlayers.push_back(
            PlayerOfStrength("D" + std::to_string(strength), Player::POSITION_DEFENSE, strength * 5));
    for (int strength = 1; strength <= 2; ++strength)
        team.ListPlayers.push_back(
            PlayerOfStrength("G" + std::to_string(strength), Player::POSITION_GOALIE, strength * 10));
    return team;
}

std::vector<std::string> Ids(const HockeyTeam::PlayerList& players) {
    std::vector<std::string> ids;
    for (const auto& player : players)
        ids.push_back(player->Id);
    return ids;
}

TEST(HockeyTeamLines, ASortedTeamLinesUpItsThreeBestOfEachPosition) {
    HockeyTeam team = FullTeam();
    team.OrganizePositions(true, false);
    // Forwards come first, one of each position per line, then the defencemen and then the
    // goalies, each group from strong to weak. Offensive line n starts at index 3 * n. Defensive
    // pair n starts at 15 + 2 * n, so pair 2 is at 19 and 20: D2 and D1.
    const std::vector<std::string> expected = {"LW5", "C5",  "RW5", "LW4", "C4", "RW4", "LW3", "C3",
                                               "RW3", "LW2", "C2",  "RW2", "LW1", "C1", "RW1", "D6",
                                               "D5",  "D4",  "D3",  "D2",  "D1",  "G2", "G1"};
    EXPECT_EQ(Ids(team.ListPlayers), expected);
    for (std::size_t index = 0; index < team.ListPlayers.size(); ++index)
        EXPECT_EQ(team.ListPlayers[index]->Order, static_cast<int>(index));
    EXPECT_EQ(Ids(team.GetCurrentOffensiveLine(1)), (std::vector<std::string>{"LW4", "C4", "RW4"}));
    EXPECT_EQ(Ids(team.GetCurrentOffensiveLine(3)), (std::vector<std::string>{"LW2", "C2", "RW2"}));
    EXPECT_EQ(Ids(team.GetCurrentDefensiveLine(2)), (std::vector<std::string>{"D2", "D1"}));
    EXPECT_EQ(team.GetCurrentGoalie()->Id, "G2");
    // Returns false because the lineup already stands in the right order and nothing has to
    // change.
    EXPECT_FALSE(team.SetLineupOrder());
}

TEST(HockeyTeamLines, EqualKeysKeepTheirOrderAndShortGroupsShiftTheLines) {
    HockeyTeam team;
    // Three left wings with the same key: they must come out in the order they were added, so the
    // sort has to be stable.
    for (const char* id : {"LWa", "LWb", "LWc"})
        team.ListPlayers.push_back(PlayerOfStrength(id, Player::POSITION_LEFT_WING, 20));
    team.ListPlayers.push_back(PlayerOfStrength("Ca", Player::POSITION_CENTER, 30));
    team.ListPlayers.push_back(PlayerOfStrength("Cb", Player::POSITION_CENTER, 25));
    for (const char* id : {"RWa", "RWb", "RWc"})
        team.ListPlayers.push_back(PlayerOfStrength(id, Player::POSITION_RIGHT_WING, 10));
    team.ListPlayers.push_back(PlayerOfStrength("LWd", Player::POSITION_LEFT_WING, 5));
    team.OrganizePositions(true, false);
    EXPECT_EQ(Ids(team.GetCurrentOffensiveLine(0)), (std::vector<std::string>{"LWa", "Ca", "RWa"}));
    EXPECT_EQ(Ids(team.GetCurrentOffensiveLine(2)), (std::vector<std::string>{"LWc", "RWc", "LWd"}));
    EXPECT_TRUE(team.GetCurrentOffensiveLine(3).empty());
    for (int pair = 0; pair < 3; ++pair)
        EXPECT_TRUE(team.GetCurrentDefensiveLine(pair).empty());
    // Without a goalie the result is null, so a caller has to check it.
    EXPECT_FALSE(team.GetCurrentGoalie());
}

TEST(HockeyTeamLines, SwappingTwoPlayersRewritesTheirOrder) {
    HockeyTeam team = FullTeam();
    team.OrganizePositions(true, false);
    const auto first = team.ListPlayers.front();
    const auto last = team.ListPlayers.back();
    // The two players change places and Order is rewritten to match the new indexes, so a later
    // sort by Order keeps the swap.
    team.InsertAtPlayerPosition(first, last);
    EXPECT_EQ(team.ListPlayers.front(), last);
    EXPECT_EQ(last->Order, 0);
    // Lower than any index, so sorting by Order has to bring him back to the front.
    first->Order = -1;
    team.ResortByOrder();
    EXPECT_EQ(team.ListPlayers.front(), first);
    // The second player is not on the roster, so the call leaves the list as it was.
    team.InsertAtPlayerPosition(first, PlayerOfStrength("stranger", 0, 1));
    EXPECT_EQ(team.ListPlayers.front(), first);
}

TEST(HockeyTeamStrategies, MissingLinesReadZero) {
    // A club built without arguments has no strategies at all, and reading a line then gives 0
    // instead of going past the end.
    HockeyTeam team;
    EXPECT_EQ(team.GetStrategyForLine(0, true), 0);
    RandomExtension::Seed(2);
    HockeyTeam drawn("Caldera", "Wolves", "#102030");
    // The named constructor draws one strategy for each of four offensive lines and three
    // defensive pairs. The boolean picks the list, true for offence, so defensive index 3 is
    // already past the end and reads 0.
    EXPECT_EQ(drawn.listOffenseStrategies.size(), 4u);
    EXPECT_EQ(drawn.listDefenseStrategies.size(), 3u);
    EXPECT_EQ(drawn.GetStrategyForLine(3, false), 0);
    for (const int strategy : drawn.listOffenseStrategies) {
        EXPECT_GE(strategy, 0);
        EXPECT_LE(strategy, 2);
    }
    // Writing past the end makes the list grow from 4 to 6 entries. The skipped index 4 is filled
    // with 0.
    drawn.SetStrategyForLine(5, true, 4);
    EXPECT_EQ(drawn.listOffenseStrategies.size(), 6u);
    EXPECT_EQ(drawn.GetStrategyForLine(4, true), 0);
    EXPECT_EQ(drawn.GetStrategyForLine(5, true), 4);
}

TEST(HockeyTeamRoster, AddingAPlayerGivesHimAFreeNumberOnce) {
    HockeyTeam team;
    team.Id = "club";
    // Takes the numbers 1 to 98, so that 0 is the free number the newcomer must get.
    for (int number = 1; number <= 98; ++number) {
        auto player = PlayerOfStrength("p" + std::to_string(number), 0, 1);
        player->JerseyNumber = number;
        team.ListPlayers.push_back(player);
    }
    auto newcomer = PlayerOfStrength("new", 1, 1);
    newcomer->BaseFieldGoalPercentage = 0;
    team.AddNewPlayer(newcomer, false);
    EXPECT_EQ(newcomer->JerseyNumber, 0);
    EXPECT_EQ(newcomer->LastTeamId, "club");
    EXPECT_DOUBLE_EQ(newcomer->BaseFieldGoalPercentage, 0) << "no shot yet";
    EXPECT_DOUBLE_EQ(newcomer->BaseAssistsPerGame, 0);

    // The copy has the same Id and is therefore taken for the same player: the list stays at 99
    // and the number already given does not change.
    auto again = std::make_shared<Player>(*newcomer);
    again->JerseyNumber = 40;
    team.AddNewPlayer(again, false);
    EXPECT_EQ(team.ListPlayers.size(), 99u);
    EXPECT_EQ(newcomer->JerseyNumber, 0);

    // A player of another sport is refused before the roster is touched, so the size is the same
    // after the exception.
    EXPECT_THROW(team.AddNewPlayer(std::make_shared<SoccerPlayer>(), false), std::invalid_argument);
    EXPECT_EQ(team.ListPlayers.size(), 99u);
}

TEST(HockeyTeamRoster, NeedsAreKeyedByPositionNumber) {
    HockeyTeam team = FullTeam();
    // The third goalie brings the need for goalies down to 0, while removing every defenceman
    // pushes that need to its upper limit.
    team.ListPlayers.push_back(PlayerOfStrength("G3", Player::POSITION_GOALIE, 5));
    std::erase_if(team.ListPlayers, [](const auto& player) { return player->IsDefensivePlayer(); });
    const auto needs = team.listTeamNeeds();
    ASSERT_EQ(needs.size(), 5u);
    EXPECT_EQ(needs[4], (std::pair<std::string, double>{"4", 0}));
    // Without defencemen the formula gives (400 - 0) / 100 = 4, but the need is held at 2. The
    // forward positions have a limit of 2.5 instead and are measured against 300.
    EXPECT_EQ(needs[3], (std::pair<std::string, double>{"3", 2}));
    double wings = 0;
    for (const auto& player : team.ListPlayers)
        if (player->PreferedPosition == Player::POSITION_LEFT_WING) wings += player->GetPlayerRating();
    EXPECT_EQ(needs[0].first, "0");
    EXPECT_DOUBLE_EQ(needs[0].second, std::min(2.5, (300 - wings) / 100));

    HockeyTeam strong = FullTeam();
    int defence = 0;
    for (const auto& player : strong.GetDefensePlayers())
        defence += player->GetPlayerRating();
    // Measured on a full club, where the limit of 2 does not hide the formula: six defencemen with
    // a rating total of 350 would give 0.5.
    EXPECT_DOUBLE_EQ(strong.listTeamNeeds()[3].second, (400.0 - defence) / 100);
}

TEST(HockeyTeamRoster, ProjectedWinsAreTheMeanRating) {
    HockeyTeam empty;
    // An empty club must give 0, since the mean would otherwise divide by zero.
    EXPECT_EQ(empty.GetProjectedWins(), 0);
    HockeyTeam team = FullTeam();
    int total = 0;
    for (const auto& player : team.ListPlayers)
        total += player->GetPlayerRating();
    // Both operands are integers, so the mean is cut off and not rounded.
    EXPECT_EQ(team.GetProjectedWins(), total / 23);
    // The strict comparison keeps the earliest of equally rated players, and GetBestPlayer has to
    // choose the same one.
    std::shared_ptr<Player> best = team.ListPlayers.front();
    for (const auto& player : team.ListPlayers)
        if (player->GetPlayerRating() > best->GetPlayerRating()) best = player;
    EXPECT_EQ(team.GetBestPlayer(), best);
    EXPECT_FALSE(empty.GetBestPlayer());
}

TEST(HockeyTeamRoster, NoMoveTakesAPositionBelowItsMinimum) {
    HockeyTeam team = FullTeam();
    // 15 forwards: three may go, the fourth may not, whatever his position.
    for (const char* id : {"LW1", "C1", "RW1"})
        EXPECT_TRUE(team.ReleasePlayer(*team.GetHockeyPlayerById(id))) << id;
    // The forwards are counted together: 12 are left after three releases, and that is their
    // minimum. Defence stands at its minimum of 6 and goal at 2 from the start, so nobody can
    // leave there.
    EXPECT_FALSE(team.ReleasePlayer(*team.GetHockeyPlayerById("C2")));
    EXPECT_FALSE(team.ReleasePlayer(*team.GetHockeyPlayerById("D1")));
    EXPECT_FALSE(team.ReleasePlayer(*team.GetHockeyPlayerById("G1")));
    EXPECT_EQ(team.GetOffensePlayers().size(), 12u);
    EXPECT_EQ(team.GetDefensePlayers().size(), 6u);
    EXPECT_EQ(team.GetGoaliePlayers().size(), 2u);
    // A player who is not on the roster cannot be released, even if his position has players to
    // spare.
    EXPECT_FALSE(team.ReleasePlayer(*PlayerOfStrength("stranger", 3, 1)));
    // A seventh defenceman lifts the position above its minimum, so the same D1 who was refused
    // before may now go.
    team.ListPlayers.push_back(PlayerOfStrength("D7", Player::POSITION_DEFENSE, 1));
    EXPECT_TRUE(team.KeepsPositionMinimaWithout(*team.GetHockeyPlayerById("D1")));
}

TEST(HockeyTeamRoster, OldPlayersRetireEarlierOnComputerTeams) {
    for (const bool isUserTeam : {true, false}) {
        HockeyTeam team = FullTeam();
        // At 38 the player leaves a computer club but stays with the user's; at 42 he leaves both.
        // Retirement by age does not respect the position minima: without D2 only five defencemen
        // remain, one below what ReleasePlayer keeps.
        team.GetHockeyPlayerById("C3")->Age = 38;
        team.GetHockeyPlayerById("D2")->Age = 42;
        const auto retired = team.RetireOldPlayers(isUserTeam);
        EXPECT_EQ(retired.size(), isUserTeam ? 1u : 2u);
        EXPECT_EQ(team.GetHockeyPlayerById("C3") == nullptr, !isUserTeam);
        EXPECT_FALSE(team.GetHockeyPlayerById("D2"));
    }
}

TEST(HockeyTeamRoster, TheBestPlayersWithAnEndingContractGetAnExtension) {
    HockeyTeam team = FullTeam();
    team.SetTeamMoney(200);
    for (const auto& player : team.ListPlayers)
        player->CurrentContract = std::make_shared<SportsContract>(3, 2, false, false);
    for (const char* id : {"LW5", "C5"}) {
        const auto star = team.GetHockeyPlayerById(id);
        star->careerGoals = 90;
        star->CurrentContract = std::make_shared<SportsContract>(1, 2, false, false);
        // Guards the setup: the extension is for highly rated players, and stars rated lower would
        // make the later checks fail for the wrong reason.
        ASSERT_GT(team.GetHockeyPlayerById(id)->GetPlayerRating(), 84);
    }
    // His contract ends as well, so his low rating is the only thing that sets him apart from the
    // two stars.
    team.GetHockeyPlayerById("LW1")->CurrentContract = std::make_shared<SportsContract>(1, 2, false, false);
    team.OffersExtensionToBestPlayers();
    for (const char* id : {"LW5", "C5"}) {
        const auto& offers = team.GetHockeyPlayerById(id)->ListOfferedContract;
        ASSERT_EQ(offers.size(), 1u) << id;
        EXPECT_TRUE(offers.front()->isExtension);
        EXPECT_EQ(offers.front()->teamId, "club");
        // The money offered has to be a whole amount.
        EXPECT_EQ(offers.front()->money, std::floor(offers.front()->money));
    }
    EXPECT_TRUE(team.GetHockeyPlayerById("LW1")->ListOfferedContract.empty()) << "not worthy";
}

// Counts the expiry letters instead of writing them.
class ExpiryLetters : public BaseballPostmanEngine {
public:
    // The base engine gets null pointers, which works because the one method called here is
    // overridden and does not use them.
    ExpiryLetters() : BaseballPostmanEngine(nullptr, nullptr) {}
    void SendContractExpiringMessage(const SportsTeam& /*playerTeam*/, const SportsPlayer& player) override {
        recipients.push_back(player.Id);
    }
    std::vector<std::string> recipients;
};

TEST(HockeyTeamRoster, TheExpiryLetterGoesToOneEligiblePlayerAtMost) {
    HockeyTeam team = FullTeam();
    for (const auto& player : team.ListPlayers) {
        // Makes everybody eligible at first: a last contract year, enough games, a young age and a
        // morale of 50. The two players changed below then fail on one condition each, the first
        // on age and the second on games.
        player->CurrentContract = std::make_shared<SportsContract>(1, 2, false, false);
        player->SeasonGames = 40;
        player->Age = 25;
        player->changeMorale(50);
    }
    const auto veteran = team.ListPlayers.front();
    veteran->Age = 40;
    const auto benched = team.ListPlayers[1];
    benched->SeasonGames = 10;
    ExpiryLetters letters;
    RandomExtension::Seed(8);
    // A single call may send nothing, so the calls are repeated with a fixed seed. Each one may
    // add one letter at most, and the check after the loop shows that some were sent.
    for (int day = 0; day < 200; ++day) {
        const auto before = letters.recipients.size();
        team.SendMessagesForExpiringContract(letters);
        EXPECT_LE(letters.recipients.size() - before, 1u);
    }
    EXPECT_GT(letters.recipients.size(), 0u);
    for (const auto& id : letters.recipients) {
        EXPECT_NE(id, veteran->Id);
        EXPECT_NE(id, benched->Id);
    }
    const auto& first = *team.GetHockeyPlayerById(letters.recipients.front());
    // The letter costs its recipient morale; a player who got none stays at 50.
    EXPECT_LT(first.Morale(), 50);
    EXPECT_EQ(veteran->Morale(), 50);

    ExpiryLetters none;
    // With three years left on every contract nobody can be written to, whatever the draw.
    for (const auto& player : team.ListPlayers)
        player->CurrentContract = std::make_shared<SportsContract>(3, 2, false, false);
    team.SendMessagesForExpiringContract(none);
    EXPECT_TRUE(none.recipients.empty());
}

TEST(HockeyTeamGeneration, AGeneratedTeamHasTwentyThreePlayersInLines) {
    RandomExtension::Seed(17);
    HockeyTeam team("Caldera", "Wolves", "#102030");
    team.GenerateTeam({"Amsel", "Brandt", "Corvin"}, nullptr);
    ASSERT_EQ(team.ListPlayers.size(), 23u);
    EXPECT_EQ(team.GetOffensePlayers().size(), 15u);
    EXPECT_EQ(team.GetDefensePlayers().size(), 6u);
    EXPECT_EQ(team.GetGoaliePlayers().size(), 2u);
    EXPECT_GE(team.TeamMoney(), 150);
    for (std::size_t index = 0; index < team.ListPlayers.size(); ++index) {
        const auto& player = *team.ListPlayers[index];
        EXPECT_EQ(player.Order, static_cast<int>(index));
        ASSERT_TRUE(player.CurrentContract);
        EXPECT_LE(player.CurrentContract->money, 25);
        // Skaters have a shooting percentage and goalies a saves percentage, so the sum is above
        // zero for both without asking for the position.
        EXPECT_GT(player.BaseFieldGoalPercentage + player.BaseGoalieSavesPercentage, 0);
    }
    // The first line sits at indexes 0, 1 and 2, the same numbers as left wing, centre and right
    // wing, so Order and position must agree.
    for (const auto& player : team.GetCurrentOffensiveLine(0))
        EXPECT_EQ(player->PreferedPosition, player->Order);

    // The end of the off-season tops up to four per forward position with rookies.
    while (team.GetOffensePlayers().size() > 9)
        team.RemovePlayerById(team.GetOffensePlayers().back()->Id);
    // The club is down to nine forwards and is filled up to 4 * 3 = 12. "Dorn" is the only name on
    // offer and was not used for the first roster, so the name marks the rookies.
    team.FillEmptyPlayerSpots({"Dorn"});
    EXPECT_EQ(team.GetOffensePlayers().size(), 12u);
    for (const auto& player : team.ListPlayers)
        if (player->Name == "Dorn") {
            EXPECT_EQ(player->PlayerLevel, 0);
            EXPECT_EQ(player->Potential(), 0);
        }
}

TEST(HockeyTeamGeneration, RealPlayersOfTheCityAreCopied) {
    RandomExtension::Seed(23);
    const auto real = Player::GeneratePlayer("Haldane", Player::POSITION_CENTER, 1, -1);
    real->UniqueId = "real-1";
    // An entry without a name is passed over, which is why the club ends up with one player
    // although the city lists two.
    const auto nameless = Player::GeneratePlayer("", Player::POSITION_CENTER, 1, -1);
    const HockeyTeam::ExistingPlayers byCity = {{"Caldera", {real, nameless}}};
    HockeyTeam team("Caldera", "Wolves", "#102030");
    team.AddExistingPlayersToTeam(&byCity);
    ASSERT_EQ(team.ListPlayers.size(), 1u);
    // The club gets its own object with the same Id, so changes made during a season do not reach
    // the shared list of real players.
    EXPECT_NE(team.ListPlayers.front(), real) << "a copy";
    EXPECT_EQ(team.ListPlayers.front()->Id, real->Id);
    EXPECT_GE(team.ListPlayers.front()->DefenseRating, 80) << "a legend's defence is drawn again";

    HockeyTeam freeAgents;
    // The city matches, so only the reserved name keeps the free agents' team from receiving the
    // city's players.
    freeAgents.City = "Caldera";
    freeAgents.Name = SportsTeam::FREE_AGENTS_NAME;
    freeAgents.AddExistingPlayersToTeam(&byCity);
    EXPECT_TRUE(freeAgents.ListPlayers.empty());

    // The map holds the same pointer, so this also changes the entry the next club reads. The age
    // is out of range: the copy is refused with an exception and the roster stays empty.
    real->Age = 200;
    HockeyTeam other("Caldera", "Owls", "#102030");
    EXPECT_THROW(other.AddExistingPlayersToTeam(&byCity), std::invalid_argument);
    EXPECT_TRUE(other.ListPlayers.empty());
}

TEST(HockeyPlayerJson, ADocumentYieldsAHockeyPlayerWithinRange) {
    // The type named in the document is not followed: the result is a hockey player even though
    // another sport's type is given.
    const auto player = HockeyPlayerJson::FromJson(
        R"({"$type": "xb.BaseballBatter", "Id": "p1", "Name": "Kestrel", "Age": 24, "PreferedPosition": 3,
            "ListSeasonWars": [0.5, 1.5], "BaseBlocksPerGame": 1.2})");
    EXPECT_EQ(player->Id, "p1");
    EXPECT_TRUE(player->IsDefensivePlayer());
    EXPECT_EQ(player->ListSeasonWars, (std::vector<double>{0.5, 1.5}));

    // Each document has a single value out of its range, so each exception can be traced to one
    // check.
    for (const char* document :
         {R"({"Age": 24, "PreferedPosition": 7})", R"({"Age": 3})", R"({"Age": 24, "PlayerLevel": 9})",
          R"({"Age": 24, "goalieDurability": 400})", R"({"Age": 24, "BaseFieldGoalPercentage": 4.5})",
          R"({"Age": 24, "TrainingBonus": 1000})"})
        EXPECT_THROW(HockeyPlayerJson::FromJson(document), std::invalid_argument) << document;

    // Every single value is acceptable here; the list is refused for its length of 100 entries.
    std::string longCareer = R"({"Age": 24, "ListSeasonWars": [)";
    for (int season = 0; season < 100; ++season)
        longCareer += season == 0 ? "1" : ",1";
    longCareer += "]}";
    EXPECT_THROW(HockeyPlayerJson::FromJson(longCareer), std::invalid_argument);
}

TEST(HockeyTeamStats, PointsAndTheNewSeason) {
    HockeyTeamStats stats("club");
    stats.Wins = 10;
    stats.Loses = 5;
    stats.OvertimeLoses = 3;
    // Two points for a win and one for a loss in overtime: 10 * 2 + 3 = 23. The five other losses
    // count nothing.
    EXPECT_EQ(stats.GetSeasonPoints(), 23);
    stats.ReinitStats();
    EXPECT_EQ(stats.GetSeasonPoints(), 0);
    EXPECT_EQ(stats.Loses, 0);
}

} // namespace
} // namespace xb
