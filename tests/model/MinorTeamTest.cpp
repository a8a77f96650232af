/*
 * Runs the farm team's rules through FakeFarm, which replaces the sport-specific overrides with a
 * plain player list and a fixed training threshold. The first tests cover the economy of fans,
 * money and training points, then player training and the division table. FarmSeasonTest adds a
 * bundle of services with names, bios and letters, needed for the season change and the market of
 * coaches. Chance comes from the shared RandomExtension generator, so tests that depend on a roll
 * seed it first or search for a seed that gives the wanted outcome.
 */
#include "model/MinorTeam.h"

#include "FakeSports.h"
#include "model/ScoutingMetadata.h"
#include "model/UniversityData.h"
#include "support/RecordingStaffLetters.h"
#include "support/SeededRolls.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

// A farm of plain players whose training threshold the test sets.
class FakeFarm : public MinorTeam {
public:
    std::vector<std::shared_ptr<SportsPlayer>> players;
    // May be changed between calls, since GetTrainingThreshold reads it afresh for each player.
    int threshold = 50;

    double GetCurrentPayroll() const override { return 0; }
    double GetNextYearPayroll() const override { return 0; }
    bool HandleMinorTeam(SportsTeam&, bool, IStaffLetters*) override { return false; }
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override { return players; }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string&) const override { return nullptr; }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>&) override {}
    // Lets each player through, so that the threshold and the player's level decide about
    // training.
    bool CanPlayerBeTrained(const SportsPlayer&) const override { return true; }
    int GetTrainingThreshold(const SportsPlayer&) const override { return threshold; }
};

// Builds one generator of each kind with a common price and a cap of 3. They are stored as
// training, money, fans, the reverse of the parameters, so code that picked them by position
// instead of revenueType would fail these tests.
IdleGeneratorsData Generators(double fanRevenue, double moneyRevenue, double trainingRevenue, int cost = 50) {
    IdleGeneratorsData data;
    for (const auto& [type, revenue] : {std::pair{MinorTeam::REVENUE_TYPE_TRAINING, trainingRevenue},
                                        std::pair{MinorTeam::REVENUE_TYPE_MONEY, moneyRevenue},
                                        std::pair{MinorTeam::REVENUE_TYPE_FANS, fanRevenue}}) {
        IdleGenerator generator;
        generator.revenueType = type;
        generator.initialCost = cost;
        generator.initialRevenue = revenue;
        generator.coefficient = 1;
        generator.maxLevel = 3;
        data.listGenerators.push_back(generator);
    }
    return data;
}

// The rookie level matters: a player without it gets no training progress, as the veteran in the
// coach test shows.
std::shared_ptr<test::FakePlayer> Rookie(int trainingBonus = 0) {
    auto player = std::make_shared<test::FakePlayer>();
    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    player->TrainingBonus = trainingBonus;
    return player;
}

// The computer team counts its defeats in Loses, while the farm itself uses Losses.
std::shared_ptr<AiMinorTeam> Rival(int wins, int losses) {
    auto team = std::make_shared<AiMinorTeam>();
    team->Wins = wins;
    team->Loses = losses;
    return team;
}

TEST(MinorTeam, NewFarmTeam) {
    RandomExtension::Seed(5);
    // The entry with the flag set must not be handed out, which is why all nine rivals end up as
    // Gulls.
    const std::vector<TeamName> names = {{"Locked Lynx", "logo_lynx", true}, {"Gulls", "logo_gulls"}};
    const std::vector<City> cities = {{"Boston", "logo_b", "#112233", 1}};
    const auto farm = MinorTeam::CreateNewMinorTeam<FakeFarm>(names, cities, {"Harrow"});
    EXPECT_DOUBLE_EQ(farm->Fans, 4);
    EXPECT_DOUBLE_EQ(farm->Money, 0);
    EXPECT_EQ(farm->ListFansGenerators.size(), 1u);
    EXPECT_TRUE(farm->ListMoneyGenerators.empty());
    EXPECT_TRUE(farm->ListTrainingPointsGenerators.empty());
    // The farm takes its colour from the city list but keeps no city of its own, so its full name
    // can follow the club's city.
    EXPECT_TRUE(farm->City.empty());
    EXPECT_EQ(farm->Color, "#112233");
    EXPECT_EQ(farm->CoachName, "Harrow");
    ASSERT_TRUE(farm->MinorCoach);
    EXPECT_TRUE(farm->MinorCoach->IsImmortal);
    EXPECT_EQ(farm->MinorCoach->Avatar, MinorTeam::DEFAULT_COACH_AVATAR);
    // One usable name and one city are enough for nine rivals; the draw may repeat itself.
    ASSERT_EQ(farm->ListAiTeams.size(), 9u);
    for (const auto& team : farm->ListAiTeams) {
        EXPECT_EQ(team->Name, "Gulls");
        EXPECT_EQ(team->Logo, "logo_gulls");
        EXPECT_EQ(team->City, "Boston");
        EXPECT_EQ(team->GetTeamName(), "The Boston Gulls");
        EXPECT_GE(team->CoachSkill, -10);
        EXPECT_LE(team->CoachSkill, 10);
    }
}

// The farm's own city wins over the club's as soon as it is set.
TEST(MinorTeam, CompleteNameFallsBackOnTheClubCity) {
    FakeFarm farm;
    farm.Name = "Sandpipers";
    test::FakeTeam club;
    club.City = "Tampa";
    EXPECT_EQ(farm.GetTeamCompleteName(club), "The Tampa Sandpipers");
    farm.City = "Clearwater";
    EXPECT_EQ(farm.GetTeamCompleteName(club), "The Clearwater Sandpipers");
}

TEST(MinorTeam, FarmWinYieldsFansMoneyAndTrainingPoints) {
    FakeFarm farm;
    // These lists hold one entry for each generator owned, so their length decides the yield.
    farm.ListFansGenerators = {0};
    farm.ListMoneyGenerators = {0, 0};
    // One fan generator adds 2 to the starting 4 fans, and two money generators add 2 * 1.5 = 3.
    // The training revenue of 7 yields nothing because no training generator is owned.
    EXPECT_EQ(farm.GeneratePoints(Generators(2, 1.5, 7)), 0);
    EXPECT_DOUBLE_EQ(farm.Fans, 6);
    EXPECT_DOUBLE_EQ(farm.Money, 3);
    farm.ListTrainingPointsGenerators = {0, 0};
    // Two times 1.75 is 3.5, of which the whole 3 points are returned.
    EXPECT_EQ(farm.GeneratePoints(Generators(2, 1.5, 1.75)), 3);
}

TEST(MinorTeam, PurchasesArePaidInTheirOwnCurrency) {
    FakeFarm farm;
    farm.Fans = 100;
    const auto data = Generators(1, 1, 1, 50);
    // Money generators are bought with fans, which fall from 100 to 50.
    EXPECT_TRUE(farm.addMoneyGenerator(data));
    EXPECT_DOUBLE_EQ(farm.Fans, 50);
    EXPECT_EQ(farm.ListMoneyGenerators.size(), 1u);
    // Training generators are bought with money. The farm has none yet, and the 50 fans left do
    // not help.
    EXPECT_FALSE(farm.addTrainingGenerator(data));
    EXPECT_TRUE(farm.ListTrainingPointsGenerators.empty());
    farm.Money = 50;
    EXPECT_TRUE(farm.addTrainingGenerator(data));
    EXPECT_DOUBLE_EQ(farm.Money, 0);
    // Fan generators cost fans again, here the last 50.
    EXPECT_TRUE(farm.addFanGenerator(data));
    EXPECT_DOUBLE_EQ(farm.Fans, 0);
    // A tenth of a fan short of the price buys nothing.
    farm.Fans = 99.9;
    EXPECT_FALSE(farm.addFanGenerator(Generators(1, 1, 1, 100)));
    EXPECT_DOUBLE_EQ(farm.Fans, 99.9);
}

TEST(MinorTeam, NoPurchaseAtTheLevelCap) {
    FakeFarm farm;
    farm.Fans = 1e9;
    // Three entries are exactly the cap and four are already past it, so the check must refuse at
    // the cap and above. The unchanged fans show that a refused purchase is not charged.
    farm.ListFansGenerators = {0, 0, 0};
    farm.ListMoneyGenerators = {0, 0, 0, 0};
    const auto data = Generators(1, 1, 1);
    EXPECT_FALSE(farm.addFanGenerator(data));
    EXPECT_FALSE(farm.addMoneyGenerator(data));
    EXPECT_DOUBLE_EQ(farm.Fans, 1e9);
    EXPECT_EQ(farm.ListMoneyGenerators.size(), 4u);
}

TEST(MinorTeam, MissingGeneratorKindYieldsAndSellsNothing) {
    FakeFarm farm;
    farm.Fans = 500;
    farm.ListFansGenerators = {0};
    const IdleGeneratorsData empty;
    // The farm owns a fan generator, but the data has no entry of that kind, so there is neither a
    // yield to add nor a price to pay.
    EXPECT_EQ(farm.GeneratePoints(empty), 0);
    EXPECT_DOUBLE_EQ(farm.Fans, 500);
    EXPECT_FALSE(farm.addFanGenerator(empty));
    EXPECT_DOUBLE_EQ(farm.Fans, 500);
}

// How many farm wins a rookie needs before one level of training, with no
// coach to speed him up.
TEST(MinorTeam, RookiesTrainAfterEnoughFarmWins) {
    // Each training point already gained makes the next one dearer: with a threshold of 50 it
    // takes 11 wins at a bonus of 0 and 31 at a bonus of 2.
    const struct {
        int trainingBonus;
        int wins;
    } cases[] = {{0, 11}, {2, 31}};
    for (const auto& c : cases) {
        FakeFarm farm;
        const auto rookie = Rookie(c.trainingBonus);
        farm.players = {rookie};
        // Stops one win short, with the counter at 10 or 30 and the bonus still unchanged. The
        // next call gives the point and removes the entry.
        for (int win = 1; win < c.wins; ++win)
            farm.GivePotentialTrainingToPlayers(farm.players);
        EXPECT_EQ(farm.MapPlayerIdAndTraining[rookie->Id], c.wins - 1);
        EXPECT_EQ(rookie->TrainingBonus, c.trainingBonus);
        farm.GivePotentialTrainingToPlayers(farm.players);
        EXPECT_EQ(rookie->TrainingBonus, c.trainingBonus + 1);
        // Looks with count because operator[] would itself create the entry whose absence is
        // checked.
        EXPECT_EQ(farm.MapPlayerIdAndTraining.count(rookie->Id), 0u);
    }
}

TEST(MinorTeam, CoachSpeedsTrainingAndLiftsMoraleAndEnergy) {
    FakeFarm farm;
    farm.GenerateDefaultCoach();
    farm.threshold = 101;
    const auto rookie = Rookie();
    auto veteran = std::make_shared<test::FakePlayer>();
    veteran->changeMorale(50);
    veteran->changeEnergy(50);
    veteran->InjuryDays = 3;
    farm.players = {rookie, veteran};
    farm.GivePotentialTrainingToPlayers(farm.players);
    // With a coach one win counts 2 towards training; without one it counts 1, as in the test
    // above.
    EXPECT_EQ(farm.MapPlayerIdAndTraining[rookie->Id], 2);
    // The veteran gains no training progress, yet he shares the other benefits: 5 points each of
    // morale and energy and one injury day less.
    EXPECT_EQ(farm.MapPlayerIdAndTraining.count(veteran->Id), 0u);
    EXPECT_EQ(veteran->Morale(), 55);
    EXPECT_EQ(veteran->Energy(), 55);
    EXPECT_EQ(veteran->InjuryDays, 2);
}

TEST(MinorTeam, ProgressOfAPlayerSentUpFadesOneWinAtATime) {
    FakeFarm farm;
    const auto rookie = Rookie();
    farm.MapPlayerIdAndTraining[rookie->Id] = 2;
    // The player is no longer among those passed in, so his 2 points drop by one for each win. At
    // zero the entry is erased, which keeps the map free of players who have left.
    farm.GivePotentialTrainingToPlayers({});
    EXPECT_EQ(farm.MapPlayerIdAndTraining[rookie->Id], 1);
    farm.GivePotentialTrainingToPlayers({});
    EXPECT_EQ(farm.MapPlayerIdAndTraining.count(rookie->Id), 0u);
}

TEST(MinorTeam, DivisionRankFavoursTheFarmOnTies) {
    FakeFarm farm;
    // With no rivals the farm is first, even without a game played.
    EXPECT_EQ(farm.GetDivisionRank(), 1);
    farm.Wins = 10;
    farm.Losses = 5;
    // The rival with the same 10-5 record does not push the farm down; the 12-3 team added
    // afterwards does.
    farm.ListAiTeams = {Rival(6, 9), Rival(10, 5), Rival(2, 13)};
    EXPECT_EQ(farm.GetDivisionRank(), 1);
    farm.ListAiTeams.push_back(Rival(12, 3));
    EXPECT_EQ(farm.GetDivisionRank(), 2);
}

// Unlike GetDivisionRank, which gives the farm the better place on a tie, the table lists it below
// a rival with the same record. The order is 14-1, the rival at 10-5, the farm at 10-5, then 3-12.
TEST(MinorTeam, StandingsPlaceTheFarmAfterItsEquals) {
    FakeFarm farm;
    farm.Name = "Sandpipers";
    farm.Wins = 10;
    farm.Losses = 5;
    const auto equal = Rival(10, 5);
    const auto best = Rival(14, 1);
    farm.ListAiTeams = {Rival(3, 12), equal, best};
    test::FakeTeam club;
    club.Id = "club-1";
    club.City = "Tampa";
    const auto standings = farm.GetStandings(club);
    ASSERT_EQ(standings.size(), 4u);
    EXPECT_EQ(standings[0], best);
    EXPECT_EQ(standings[1], equal);
    // The farm's row is an entry made for the table, carrying the club's id. It must not stay
    // behind in ListAiTeams, which still has three teams at the end.
    EXPECT_EQ(standings[2]->Id, "club-1");
    EXPECT_EQ(standings[2]->GetTeamName(), "The Tampa Sandpipers");
    EXPECT_EQ(farm.ListAiTeams.size(), 3u);
}

TEST(MinorTeam, OtherComputerGamesPairTheRestAndSkipTheOpponent) {
    FakeFarm farm;
    for (int i = 0; i < 9; ++i)
        farm.ListAiTeams.push_back(Rival(0, 0));
    // The first team in the list is taken as the farm's opponent of the day and sits out. The
    // other eight form four pairs, so each has one game and there are four wins in total.
    farm.GenerateAiGames(farm.ListAiTeams);
    EXPECT_EQ(farm.ListAiTeams[0]->Wins + farm.ListAiTeams[0]->Loses, 0);
    int wins = 0;
    for (std::size_t i = 1; i < 9; ++i) {
        EXPECT_EQ(farm.ListAiTeams[i]->Wins + farm.ListAiTeams[i]->Loses, 1) << i;
        wins += farm.ListAiTeams[i]->Wins;
    }
    EXPECT_EQ(wins, 4);
    // An empty list has no opponent to skip, and the call just has to return.
    farm.GenerateAiGames({});
}

// Gives each test a new farm and a full set of services. The services hold plain pointers to the
// fixture's own members, so they stay valid for the length of one test.
class FarmSeasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        scouting.ListCoachBios = {"Bio one, AGE.", "Bio two.", "Bio three."};
        scouting.IlsarBio = "The prodigy.";
        scouting.VelkornBio = "The legend.";
        firstNames.ListFirstNamesMale.ListWords = {"Tobin"};
        firstNames.ListFirstNamesFemale.ListWords = {"Maren"};
        services.lastNames = &lastNames;
        services.universityCount = 20;
        services.firstNames = &firstNames;
        services.scouting = &scouting;
        services.letters = &letters;
    }
    std::vector<std::string> lastNames = {"Harrow", "Kingsley", "Sheridan"};
    ProceduralTextMetadata firstNames;
    ScoutingMetadata scouting;
    test::RecordingStaffLetters letters;
    MinorTeamServices services;
    FakeFarm farm;
};

TEST_F(FarmSeasonTest, SeasonChangeResetsTheRecordAndReplacesARetiringCoach) {
    auto coach = std::make_shared<MinorCoach>();
    coach->Name = "Kingsley";
    coach->Age = 69;
    coach->RetirementAge = 70;
    // At 69 with a retirement age of 70, this coach reaches the limit through the season change
    // below.
    farm.RecruitCoach(coach);
    farm.ListAiTeams = {Rival(8, 2), Rival(1, 9)};
    farm.Wins = 3;
    farm.Losses = 7;
    farm.UpgradeTeamAfterSeason(false, services);
    EXPECT_EQ(farm.Wins + farm.Losses, 0);
    EXPECT_GE(farm.Difficulty, 0);
    EXPECT_LE(farm.Difficulty, 10);
    EXPECT_EQ(farm.ListAiTeams[0]->Wins + farm.ListAiTeams[0]->Loses, 0);
    // The farm's 3-7 is behind the rival's 8-2, so there is no title.
    EXPECT_TRUE(farm.ListTitles.empty());
    // The letter names the coach who left, after which the farm gets an immortal default coach and
    // is never without one.
    EXPECT_EQ(letters.retiredCoaches, std::vector<std::string>{"Kingsley"});
    ASSERT_TRUE(farm.MinorCoach);
    EXPECT_TRUE(farm.MinorCoach->IsImmortal);
    ASSERT_TRUE(farm.listAvailableCoaches);
    EXPECT_GE(farm.listAvailableCoaches->size(), 10u);
}

TEST_F(FarmSeasonTest, ChampionsGetATitleButAFarmThatNeverPlayedDoesNot) {
    farm.GenerateDefaultCoach();
    // With no games and no rivals the farm ranks first by default, so the title must also depend
    // on having played.
    farm.UpgradeTeamAfterSeason(false, services);
    EXPECT_TRUE(farm.ListTitles.empty());
    farm.Wins = 9;
    farm.Losses = 1;
    // Set again because each season change clears the record; 9-1 now beats the single rival at
    // 5-5.
    farm.ListAiTeams = {Rival(5, 5)};
    farm.UpgradeTeamAfterSeason(false, services);
    EXPECT_EQ(farm.ListTitles, std::vector<int>{MinorTeam::TITLE_CHAMPION});
    // The coach gets the title in his own list too. The default coach is immortal, so he is still
    // in charge at this point.
    EXPECT_EQ(farm.MinorCoach->ListTitles, std::vector<int>{MinorTeam::TITLE_CHAMPION});
}

TEST_F(FarmSeasonTest, PreseasonOnlyResetsTheRecord) {
    farm.Wins = 5;
    farm.Difficulty = 7;
    // With the first argument true the season change stops after the record: the difficulty of 7
    // stays and no market of coaches is made.
    farm.UpgradeTeamAfterSeason(true, services);
    EXPECT_EQ(farm.Wins, 0);
    EXPECT_EQ(farm.Difficulty, 7);
    EXPECT_FALSE(farm.listAvailableCoaches);
}

TEST_F(FarmSeasonTest, CandidatesTakeBiosInTurnAndCompleteThem) {
    // Runs when the coach already has his first name, since the signature below must carry it.
    services.completeCoachBio = [](const MinorCoach& coach, const std::string& bio) {
        return bio + " Signed, " + coach.GetFirstNameOrName() + ".";
    };
    auto& candidates = farm.GetListAvailableCoaches(false, services);
    // Ten ordinary candidates are certain; a legendary one may follow them.
    ASSERT_GE(candidates.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        const auto& coach = candidates[i];
        EXPECT_NE(std::find(lastNames.begin(), lastNames.end(), coach->Name), lastNames.end());
        EXPECT_EQ(coach->Bio.find("AGE"), std::string::npos) << coach->Bio;
        EXPECT_NE(coach->Bio.find(" Signed, " + coach->FirstName + "."), std::string::npos) << coach->Bio;
    }
    // The three bios are dealt in turn: each of the first three differs.
    EXPECT_NE(candidates[0]->Bio.substr(0, 7), candidates[1]->Bio.substr(0, 7));
    EXPECT_NE(candidates[1]->Bio.substr(0, 7), candidates[2]->Bio.substr(0, 7));
    EXPECT_NE(candidates[0]->Bio.substr(0, 7), candidates[2]->Bio.substr(0, 7));
    // Without the refresh flag the same list comes back, not a new draw.
    EXPECT_EQ(&farm.GetListAvailableCoaches(false, services), &candidates);
    // Holding the pointer keeps the old coach alive through the refresh, so a new coach cannot get
    // the same address and spoil the comparison.
    const auto first = candidates[0];
    farm.GetListAvailableCoaches(true, services);
    EXPECT_NE(farm.listAvailableCoaches->front(), first);
}

TEST_F(FarmSeasonTest, LegendaryCandidateOnALuckyRoll) {
    for (const auto& [roll, name, age] : {std::tuple{10, "Ilsar", 20}, std::tuple{90, "Velkorn", 30}}) {
        farm.listAvailableCoaches.reset();
        // Ten plain candidates draw first; seed the legendary rolls by search.
        bool found = false;
        // The search ends at the first seed that offers eleven candidates with the wanted one
        // last. The farm keeps that market, which is what the checks after the loop read.
        for (std::uint64_t seed = 1; seed < 20000 && !found; ++seed) {
            RandomExtension::Seed(seed);
            const auto& candidates = farm.GetListAvailableCoaches(true, services);
            found = candidates.size() == 11 && candidates.back()->Name == name;
        }
        ASSERT_TRUE(found) << name << roll;
        const auto& legend = farm.listAvailableCoaches->back();
        EXPECT_EQ(legend->FirstName, "Legendary");
        EXPECT_EQ(legend->Age, age);
        EXPECT_TRUE(legend->IsLegendary);
        EXPECT_EQ(legend->GetPrice(), 5000);
        EXPECT_EQ(legend->GetOverallRating(), 100);
        // One side is made a std::string because name is a character pointer, and comparing two of
        // those would compare addresses.
        EXPECT_EQ(legend->Bio, name == std::string("Ilsar") ? "The prodigy." : "The legend.");
    }
}

TEST_F(FarmSeasonTest, MarketWithoutServicesStillMakesCandidates) {
    // The bundle has no names, bios or universities, and the market must still be filled, with
    // empty bios and university id 0.
    const MinorTeamServices none;
    const auto& candidates = farm.GetListAvailableCoaches(false, none);
    ASSERT_GE(candidates.size(), 10u);
    EXPECT_EQ(candidates[0]->Bio, "");
    EXPECT_EQ(candidates[0]->UniversityId, 0);
}

TEST_F(FarmSeasonTest, HallOfFamerMayBecomeACandidateAndKeepsHisIdentity) {
    test::FakePlayer star;
    star.FirstName = "Ezra";
    star.Name = "Quill";
    star.Gender = SportsPlayer::GENDER_FEMALE;
    star.Age = 41;
    // A roll of 11 is the first that fails and 10 the last that succeeds. The failed try must not
    // even create the market.
    test::SeedForRolls({11});
    EXPECT_FALSE(farm.OnPlayerRetires(star, services));
    EXPECT_FALSE(farm.listAvailableCoaches);
    test::SeedForRolls({10});
    ASSERT_TRUE(farm.OnPlayerRetires(star, services));
    const auto& coach = farm.listAvailableCoaches->back();
    // Names, sex and age come from the player, and the portrait has to match the sex. The bonuses
    // are drawn, so they are checked against lower limits.
    EXPECT_EQ(coach->GetCompleteName(), "Ezra Quill");
    EXPECT_TRUE(coach->IsFemale());
    EXPECT_EQ(coach->Avatar.rfind("npc_portrait_female_", 0), 0u);
    EXPECT_EQ(coach->Bio, "Quill is a former player and Hall of Famer, now ready to coach for you!");
    EXPECT_EQ(coach->Age, 41);
    EXPECT_TRUE(coach->IsLegendary);
    EXPECT_GE(coach->CoachingBonus, 6);
    EXPECT_GE(coach->BatterBonus, 60);
}

TEST_F(FarmSeasonTest, RetiredUniversityCoachMayBecomeACandidate) {
    UniversityData university(12, "Lindqvist", 3, true);
    // Here the limit lies between 50 and 51, a far better chance than for the retiring player.
    test::SeedForRolls({51});
    EXPECT_FALSE(farm.OnUniversityCoachRetires("Lindqvist", university, "Calder Falls University", services));
    test::SeedForRolls({50});
    ASSERT_TRUE(farm.OnUniversityCoachRetires("Lindqvist", university, "Calder Falls University", services));
    const auto& coach = farm.listAvailableCoaches->back();
    EXPECT_EQ(coach->Bio, "Lindqvist is a former coach from Calder Falls University");
    // The coach keeps the id of the university he came from and, unlike the former player, is not
    // legendary.
    EXPECT_EQ(coach->UniversityId, 12);
    EXPECT_GE(coach->Age, 48);
    EXPECT_LE(coach->RetirementAge, 70);
    EXPECT_FALSE(coach->IsLegendary);
}

TEST_F(FarmSeasonTest, HiringACoachClearsTrainingProgressAndTakesHimOffTheMarket) {
    farm.MapPlayerIdAndTraining["p1"] = 4;
    auto& candidates = farm.GetListAvailableCoaches(false, services);
    const std::size_t offered = candidates.size();
    // Copied out of the list, because hiring removes the entry that the reference points into.
    const auto coach = candidates[3];
    farm.RecruitCoach(coach);
    EXPECT_EQ(farm.GetCurrentCoach(), coach);
    // Progress made under the old coach does not carry over to the new one.
    EXPECT_TRUE(farm.MapPlayerIdAndTraining.empty());
    // The shortened list is kept as it is; asking again without the refresh flag does not fill the
    // gap.
    EXPECT_EQ(farm.GetListAvailableCoaches(false, services).size(), offered - 1);
    EXPECT_EQ(std::ranges::count(farm.GetListAvailableCoaches(false, services), coach), 0);
    // Asking for the coach when there is none creates the default one.
    farm.MinorCoach.reset();
    EXPECT_TRUE(farm.GetCurrentCoach()->IsImmortal);
}

TEST_F(FarmSeasonTest, CareerModeMoveResetsTheEconomy) {
    farm.Fans = 900;
    farm.Money = 40;
    farm.ListMoneyGenerators = {0, 0};
    farm.ListFansGenerators = {0, 0, 0};
    farm.RecruitCoach(std::make_shared<MinorCoach>());
    test::FakeTeam club;
    club.City = "Denver";
    farm.ChangeTeamInCareerMode(club);
    EXPECT_EQ(farm.City, "Denver");
    // The move restarts the farm with 10 fans, not the 4 of a newly created one. It also loses its
    // money, the generators beyond one for fans, and the coach it had recruited.
    EXPECT_DOUBLE_EQ(farm.Fans, 10);
    EXPECT_DOUBLE_EQ(farm.Money, 0);
    EXPECT_EQ(farm.ListFansGenerators.size(), 1u);
    EXPECT_TRUE(farm.ListMoneyGenerators.empty());
    EXPECT_TRUE(farm.MinorCoach->IsImmortal);
}

// Creating the default coach hires him as well: he becomes the farm's coach, and training progress
// is cleared as with a recruited one.
TEST(MinorTeam, DefaultCoachIsRarelyLegendary) {
    int legends = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        RandomExtension::Seed(seed);
        FakeFarm farm;
        farm.MapPlayerIdAndTraining["p1"] = 3;
        const auto coach = farm.GenerateDefaultCoach();
        EXPECT_EQ(farm.MinorCoach, coach);
        EXPECT_TRUE(farm.MapPlayerIdAndTraining.empty());
        EXPECT_TRUE(coach->IsImmortal);
        EXPECT_EQ(coach->Age, 32);
        EXPECT_TRUE(coach->FirstName.empty());
        if (coach->Name == MinorTeam::LEGENDARY_DEFAULT_COACH_NAME) {
            ++legends;
            EXPECT_EQ(coach->CoachingBonus, 5);
            EXPECT_EQ(coach->BatterBonus, 40);
        } else {
            EXPECT_EQ(coach->Name, MinorTeam::DEFAULT_COACH_NAME);
            EXPECT_EQ(coach->CoachingBonus + coach->BatterBonus + coach->PitchingBonus + coach->DefenseBonus,
                      0);
        }
    }
    // Two rolls in a hundred.
    EXPECT_GT(legends, 0);
    EXPECT_LT(legends, 30);
}

} // namespace
} // namespace xb
