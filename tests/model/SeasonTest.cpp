/*
 * Checks the season rules through FakeSeason, a test double whose fields the cases set directly
 * before asking a question or running a transition. The early tests walk tables of small cases,
 * each with a new season, so one row cannot leak state into the next. Later ones follow whole
 * transitions: a start, a restart, a cup being played, paid training, a division swap. Teams enter
 * through AddTeam, which takes the conference second and the win count third, and the ordering
 * rules read those wins. The last test sends a filled season through the save archive and compares
 * what comes back.
 */
#include "FakeSeason.h"
#include "model/RandomExtension.h"
#include "support/CerealRoundTrip.h"

#include <cereal/archives/portable_binary.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Cereal can save this class through a Season pointer only once it is registered, and registration
// binds just the archive types already included, so the archive header has to stay above this
// line.
CEREAL_REGISTER_TYPE(xb::test::FakeSeason)

namespace xb {
namespace {

using test::FakePlayer;
using test::FakeSeason;
using test::FakeTeam;
using Mode = SeasonConfig::SpecialGameMode;

// Builds a fresh configuration with only the game mode changed, so whatever differs from a default
// season comes from the mode.
std::shared_ptr<SeasonConfig> ConfigWith(Mode mode) {
    auto config = std::make_shared<SeasonConfig>();
    config->SpecialSelectedGameMode = mode;
    return config;
}

TEST(Season, NewSeasonDefaults) {
    const FakeSeason season;
    EXPECT_EQ(season.CurrentDay, 0);
    EXPECT_EQ(season.seasonType, Season::SEASON_TYPE_LEAGUE);
    EXPECT_FALSE(season.IsInPlayoffs());
    EXPECT_EQ(season.PlayoffsDay, 1);
    EXPECT_EQ(season.currentPlayoffsStep, 1);
    EXPECT_EQ(season.LegendsContestCity, "New York");
    EXPECT_EQ(season.CreationMetaId, -1);
    EXPECT_EQ(season.SeasonsBeforeWorldCup, 0);
    EXPECT_EQ(season.SeasonsBeforeAlumniCup, 3);
    EXPECT_EQ(season.DdaLevel, 0);
    EXPECT_EQ(season.FansTrend, Season::FANS_TREND_NEUTRAL);
    EXPECT_EQ(season.SeasonConfig, nullptr);
    EXPECT_TRUE(season.TradeBlock.empty());
    EXPECT_TRUE(season.MapHallOfFame.empty());
}

// An id of 36 characters matches the length of a UUID in text form with its hyphens. The first id
// is copied into a string of its own because the second start overwrites the field.
TEST(Season, StartSeasonGivesANewIdAndDayZero) {
    FakeSeason season;
    season.CurrentDay = 12;
    season.StartSeason();
    const std::string first = season.Id;
    season.StartSeason();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_NE(season.Id, first);
    EXPECT_EQ(season.CurrentDay, 0);
}

// Two limits apply together. CurrentDay must be below 45, so 44 is open and 45 closed, and in the
// off-season OffseasonDay must also have reached 4. The last row shows that a long off-season does
// not lift the deadline: day 45 with off-season day 9 stays closed.
TEST(Season, TradesCloseOnTheDeadlineAndEarlyInTheOffseason) {
    struct Case {
        int day;
        bool offseason;
        int offseasonDay;
        bool open;
    };
    const Case cases[] = {
        {0, false, 0, true}, {44, false, 0, true}, {45, false, 0, false}, {0, true, 3, false},
        {0, true, 4, true},  {44, true, 9, true},  {45, true, 9, false},
    };
    for (const auto& c : cases) {
        // The trace is printed with a failed check, which is the only way to tell which table row
        // was running.
        SCOPED_TRACE(testing::Message()
                     << "day " << c.day << " offseason " << c.offseason << " day " << c.offseasonDay);
        FakeSeason season;
        season.CurrentDay = c.day;
        season.IsOffseason = c.offseason;
        season.OffseasonDay = c.offseasonDay;
        EXPECT_EQ(season.AreTradesOpen(), c.open);
    }
}

// The window covers days 60 to 63 inclusive; the rows sit on both sides of each edge. Day 61 lies
// inside it, yet the draft is closed there because it has already been held.
TEST(Season, DraftIsOpenForFourDaysUntilHeld) {
    struct Case {
        int day;
        bool drafted;
        bool open;
    };
    const Case cases[] = {
        {59, false, false}, {60, false, true}, {63, false, true}, {64, false, false}, {61, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " drafted " << c.drafted);
        FakeSeason season;
        season.CurrentDay = c.day;
        season.SetHasDraftedPlayers(c.drafted);
        EXPECT_EQ(season.IsDraftOpen(), c.open);
    }
}

TEST(Season, InternationalScoutingOpensAfterDayFortyFiveOfTheRegularSeason) {
    struct Case {
        const char* what;
        std::function<void(FakeSeason&)> set;
        bool open;
    };
    // Day 46 alone is enough to open scouting. The other rows each break a single condition, so a
    // failing row names the rule that was lost.
    const Case cases[] = {
        {"day 46", [](FakeSeason&) {}, true},
        {"day 45", [](FakeSeason& s) { s.CurrentDay = 45; }, false},
        {"pre-season", [](FakeSeason& s) { s.IsPreseason = true; }, false},
        {"off-season", [](FakeSeason& s) { s.IsOffseason = true; }, false},
        {"playoffs", [](FakeSeason& s) { s.seasonType = Season::SEASON_TYPE_PLAYOFFS; }, false},
        {"college", [](FakeSeason& s) { s.SetConfig(ConfigWith(Mode::College)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSeason season;
        // The open state is set first and the row's change runs after it; the other way round, the
        // "day 45" row would be overwritten with 46.
        season.CurrentDay = 46;
        c.set(season);
        EXPECT_EQ(season.IsInternationalScoutingOpen(), c.open);
    }
}

// A season without a configuration must answer false to all three questions instead of
// dereferencing the null pointer. Skills have four independent triggers: college mode, epic tiers,
// the franchise player flag and the forced flag. Arcade mode shows that a special mode does not
// enable them by itself.
TEST(Season, ModesReadTheConfiguration) {
    struct Case {
        const char* what;
        std::shared_ptr<SeasonConfig> config;
        bool college;
        bool epic;
        bool skills;
    };
    auto franchise = std::make_shared<SeasonConfig>();
    franchise->IsMyFranchisePlayerMode = true;
    auto forced = std::make_shared<SeasonConfig>();
    forced->AreSkillsForcedEnabled = true;
    const Case cases[] = {
        {"no configuration", nullptr, false, false, false},
        {"default", std::make_shared<SeasonConfig>(), false, false, false},
        {"college", ConfigWith(Mode::College), true, false, true},
        {"epic tiers", ConfigWith(Mode::EpicTiers), false, true, true},
        {"arcade", ConfigWith(Mode::Arcade), false, false, false},
        {"franchise player", franchise, false, false, true},
        {"skills forced", forced, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSeason season;
        season.SetConfig(c.config);
        EXPECT_EQ(season.IsCollegeMode(), c.college);
        EXPECT_EQ(season.IsEpicMode(), c.epic);
        EXPECT_EQ(season.AreSkillsEnabled(), c.skills);
    }
}

// Outside epic tiers the level stays between -5 and 10 and the epic maximum is ignored: 0 + 20
// stops at 10 although that argument is 30. In epic tiers the range runs from 0 to the given
// maximum, so 6 + 1 gives 7.
TEST(Season, DdaLevelStaysWithinItsBounds) {
    struct Case {
        Mode mode;
        int start;
        int bonus;
        int epicMax;
        int expected;
    };
    // Two rows guard the arithmetic. With an epic maximum of -3 the range would be inverted, and
    // the level has to land on 0. With 10 + INT32_MAX a plain int sum would overflow, so the bound
    // must be applied without wrapping to a negative level.
    const Case cases[] = {
        {Mode::None, 0, 20, 30, 10},     {Mode::None, 0, -20, 30, -5},       {Mode::None, 3, 2, 30, 5},
        {Mode::EpicTiers, 0, -20, 7, 0}, {Mode::EpicTiers, 0, 20, 7, 7},     {Mode::EpicTiers, 6, 1, 7, 7},
        {Mode::EpicTiers, 2, 1, -3, 0},  {Mode::None, 10, INT32_MAX, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "start " << c.start << " bonus " << c.bonus << " epic max " << c.epicMax);
        FakeSeason season;
        season.SetConfig(ConfigWith(c.mode));
        season.DdaLevel = c.start;
        season.ChangeDdaLevel(c.bonus, c.epicMax);
        EXPECT_EQ(season.DdaLevel, c.expected);
    }
}

// The champion is also in the finalist list and the finalists are also in the playoff list, so the
// best rank has to be tested first. CHA would otherwise come out as 2 or 3. A team in none of the
// lists gets -1.
TEST(Season, PlayoffsRanking) {
    FakeSeason season;
    season.ListPlayoffsTeamIds = {"CHA", "FIN", "SEMI", "QUAR"};
    season.ListPlayoffsFinaleTeamIds = {"CHA", "FIN"};
    season.PlayoffsChampionTeamId = "CHA";
    EXPECT_EQ(season.GetTeamPlayoffsRanking("CHA"), 1);
    EXPECT_EQ(season.GetTeamPlayoffsRanking("FIN"), 2);
    EXPECT_EQ(season.GetTeamPlayoffsRanking("SEMI"), 3);
    EXPECT_EQ(season.GetTeamPlayoffsRanking("OUT"), -1);

    // Before a champion is named, no team id (not even an empty one) ranks first.
    season.PlayoffsChampionTeamId.clear();
    EXPECT_EQ(season.GetTeamPlayoffsRanking(""), -1);
    // With the title still open, CHA falls back to its place among the finalists.
    EXPECT_EQ(season.GetTeamPlayoffsRanking("CHA"), 2);
}

// Wins are compared across both conferences. B and D with 3 wins take 0 and 1, then A and C with 7
// take 2 and 3. Ties must follow the order in which the teams were added, so an unstable sort
// could break this test.
TEST(Season, DraftOrderGoesFromFewestWinsAndKeepsTiesInRecordOrder) {
    FakeSeason season;
    const auto a = season.AddTeam("A", 0, 7);
    const auto b = season.AddTeam("B", 1, 3);
    const auto c = season.AddTeam("C", 0, 7);
    const auto d = season.AddTeam("D", 1, 3);
    season.SetDraftOrder();
    EXPECT_EQ(b->DraftOrder, 0);
    EXPECT_EQ(d->DraftOrder, 1);
    EXPECT_EQ(a->DraftOrder, 2);
    EXPECT_EQ(c->DraftOrder, 3);
}

TEST(Season, RestartPreparesTheNextYear) {
    // Seeding makes the fan trends drawn further down repeatable from run to run.
    RandomExtension::Seed(5);
    FakeSeason season;
    // Nearly every field below is moved off its starting value first, since a reset could not be
    // seen on a field that already holds its default.
    season.Id = "same";
    season.CurrentDay = 90;
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season.PlayoffsDay = 9;
    season.currentPlayoffsStep = 4;
    season.arePlayoffsFinished = true;
    season.PlayoffsChampionTeamId = "A";
    season.ListPlayoffsTeamIds = {"A", "B"};
    season.ListPlayoffsFinaleTeamIds = {"A", "B"};
    season.IsOffseason = true;
    season.OffseasonDay = 30;
    season.HasDraftedPlayers = true;
    season.listMadeTradeOffers = {"offer"};
    season.hasPickedInternationalProspect = true;
    season.DdaLevel = 4;

    // Unlike StartSeason, a restart continues the same league: the id and the difficulty level
    // survive while the progress of the year is cleared.
    season.RestartSeason();
    EXPECT_EQ(season.Id, "same");
    EXPECT_EQ(season.CurrentDay, 0);
    EXPECT_FALSE(season.IsInPlayoffs());
    EXPECT_EQ(season.PlayoffsDay, 1);
    EXPECT_EQ(season.currentPlayoffsStep, 1);
    EXPECT_FALSE(season.arePlayoffsFinished);
    EXPECT_TRUE(season.PlayoffsChampionTeamId.empty());
    EXPECT_TRUE(season.ListPlayoffsTeamIds.empty());
    EXPECT_TRUE(season.ListPlayoffsFinaleTeamIds.empty());
    EXPECT_FALSE(season.IsOffseason);
    EXPECT_EQ(season.OffseasonDay, 0);
    EXPECT_FALSE(season.HasDraftedPlayers);
    EXPECT_TRUE(season.listMadeTradeOffers.empty());
    EXPECT_FALSE(season.hasPickedInternationalProspect);
    // Each restart takes one season off both cup countdowns, here from 0 to -1 and from 3 to 2.
    // The countdown is allowed to go below zero, and the cup queries treat a negative value as
    // due.
    EXPECT_EQ(season.SeasonsBeforeWorldCup, -1);
    EXPECT_EQ(season.SeasonsBeforeAlumniCup, 2);
    EXPECT_EQ(season.DdaLevel, 4);

    // The trend is drawn anew at each restart. If the three values are equally likely, the chance
    // of missing one in 200 draws is about 3 × (2/3)^200, which is negligible.
    std::set<int> trends;
    for (int i = 0; i < 200; ++i) {
        season.RestartSeason();
        trends.insert(season.FansTrend);
    }
    EXPECT_EQ(trends, (std::set<int>{0, 1, 2}));
}

// Both cups need the pre-season, no off-season flag, a mode other than college and a countdown of
// zero or less. Each countdown gates only its own cup, as the two "not due" rows show. The overdue
// row rules out a test for exactly zero, which would lose a cup that was skipped.
TEST(Season, CupsComeInThePreseasonWhenTheirCountdownEnds) {
    struct Case {
        const char* what;
        std::function<void(FakeSeason&)> set;
        bool world;
        bool alumni;
    };
    const Case cases[] = {
        {"both due", [](FakeSeason&) {}, true, true},
        {"regular season", [](FakeSeason& s) { s.IsPreseason = false; }, false, false},
        {"off-season", [](FakeSeason& s) { s.IsOffseason = true; }, false, false},
        {"college", [](FakeSeason& s) { s.SetConfig(ConfigWith(Mode::College)); }, false, false},
        {"world cup not due", [](FakeSeason& s) { s.SeasonsBeforeWorldCup = 1; }, false, true},
        {"alumni cup not due", [](FakeSeason& s) { s.SeasonsBeforeAlumniCup = 1; }, true, false},
        {"overdue", [](FakeSeason& s) { s.SeasonsBeforeWorldCup = s.SeasonsBeforeAlumniCup = -2; }, true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSeason season;
        season.IsPreseason = true;
        // Only the alumni countdown needs setting, because a new season already has the world cup
        // at 0 but the alumni cup at 3.
        season.SeasonsBeforeAlumniCup = 0;
        c.set(season);
        EXPECT_EQ(season.IsWorldCupAvailable(), c.world);
        EXPECT_EQ(season.IsAlumniCupAvailable(), c.alumni);
    }
}

TEST(Season, AWorldCupPushesBackAnAlumniCupDueTheSameSeason) {
    FakeSeason season;
    season.SeasonsBeforeAlumniCup = 0;
    // Playing the world cup restarts its own countdown at 4. An alumni cup at 0 would fall in the
    // same season, so it moves to 2.
    season.OnWorldCupPlayed();
    EXPECT_EQ(season.SeasonsBeforeWorldCup, 4);
    EXPECT_EQ(season.SeasonsBeforeAlumniCup, 2);

    // An alumni cup one season away does not clash, so its countdown must be left alone.
    season.SeasonsBeforeAlumniCup = 1;
    season.OnWorldCupPlayed();
    EXPECT_EQ(season.SeasonsBeforeAlumniCup, 1);

    season.OnAlumniCupPlayed();
    EXPECT_EQ(season.SeasonsBeforeAlumniCup, 4);
}

// General training raises TrainingBonus, while training a single stat raises that stat's own
// counter and leaves the general one unchanged. That is why the last check finds 2 and not 3 after
// three sessions.
TEST(Season, TrainingIsPaidInTrainingPoints) {
    FakeSeason season;
    FakeTeam team;
    FakePlayer player;
    season.TrainPlayer(player, team);
    EXPECT_EQ(team.TrainingPoints(), 400);
    EXPECT_EQ(player.TrainingBonus, 1);

    // Level 1, stat at level 0: 75 + 0 + 50.
    season.TrainPlayerFromTeam(player, team, SportsPlayer::SportsTrainingType::Stat2);
    EXPECT_EQ(team.TrainingPoints(), 275);
    EXPECT_EQ(player.TrainingBonusStats2, 1);

    // A team with 30 points still gets the session. The balance stops at 0 instead of going
    // negative, so callers cannot read a refusal from this call.
    team.SetTrainingPoints(30);
    season.TrainPlayer(player, team);
    EXPECT_EQ(team.TrainingPoints(), 0);
    EXPECT_EQ(player.TrainingBonus, 2);
}

// Two teams change places in each direction. A, C and D tie on 5 wins, and the two added first go
// down. F goes up with 1 win; E and G both have none, and E goes with it because it was added
// earlier.
TEST(Season, CollegeDivisionsSwapTheWeakestOfConferenceZeroWithTheBestOfConferenceOne) {
    FakeSeason season;
    const auto a = season.AddTeam("A", 0, 5, 5);
    const auto b = season.AddTeam("B", 0, 9, 1);
    const auto c = season.AddTeam("C", 0, 5, 5);
    const auto d = season.AddTeam("D", 0, 5, 5);
    // Conference 1 is weaker than the teams about to join it: the groups are
    // chosen before anyone moves, so the newcomers do not go straight back.
    const auto e = season.AddTeam("E", 1, 0, 10);
    const auto f = season.AddTeam("F", 1, 1, 9);
    const auto g = season.AddTeam("G", 1, 0, 0);

    season.CollegeChangeDivisions();
    EXPECT_EQ(a->Conference, 1);
    EXPECT_EQ(c->Conference, 1);
    EXPECT_EQ(b->Conference, 0);
    EXPECT_EQ(d->Conference, 0);
    EXPECT_EQ(f->Conference, 0);
    EXPECT_EQ(e->Conference, 0);
    EXPECT_EQ(g->Conference, 1);
}

TEST(Season, CollegeDivisionsNeedEveryRecord) {
    FakeSeason season;
    season.AddTeam("A", 0);
    // Records are held apart from the teams, so clearing them leaves a team whose record cannot be
    // found. The call must throw at that point, not rank the team as if it had no wins.
    season.stats.clear();
    EXPECT_THROW(season.CollegeChangeDivisions(), std::out_of_range);
}

// The age limit is inclusive and the rating limit is not: 20 with 91 qualifies, while 25 with 90
// does not. A rating of 99 does not make up for being 19. The result keeps roster order.
TEST(Season, EarlyDrafteesAreOldEnoughAndRatedAboveNinety) {
    FakeSeason season;
    const auto team = season.AddTeam("A", 0);
    struct Case {
        const char* id;
        int age;
        int rating;
    };
    for (const Case& c :
         {Case{"young", 19, 99}, Case{"ready", 20, 91}, Case{"ninety", 25, 90}, Case{"star", 30, 95}}) {
        auto player = std::make_shared<FakePlayer>();
        player->Id = c.id;
        player->Age = c.age;
        player->rating = c.rating;
        team->players.push_back(player);
    }
    std::vector<std::string> ids;
    for (const auto& player : season.GetListEarlyDraftees())
        ids.push_back(player->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ready", "star"}));
}

TEST(Season, HallOfFameKeepsTheOrderOfInduction) {
    FakeSeason season;
    const auto first = std::make_shared<FakePlayer>();
    const auto second = std::make_shared<FakePlayer>();
    season.AddPlayerToHallOfFame("A", first);
    season.AddPlayerToHallOfFame("A", second);
    ASSERT_EQ(season.MapHallOfFame["A"].size(), 2u);
    // Pointers are compared, so the hall must hold the very objects handed in and not copies of
    // them.
    EXPECT_EQ(season.MapHallOfFame["A"][0], first);
    EXPECT_EQ(season.MapHallOfFame["A"][1], second);
}

TEST(Season, CareerCoachKeepsTheTeamWhileTheOwnerTrustsHim) {
    // The profile is a struct local to this test, so the query has to accept any type with an
    // OwnerReputation field. A reputation of 1 is enough to stay; 0 is not.
    struct Profile {
        int OwnerReputation;
    };
    const FakeSeason season;
    EXPECT_TRUE(season.CanKeepTeamInCareerMode(Profile{1}));
    EXPECT_FALSE(season.CanKeepTeamInCareerMode(Profile{0}));
}

// Values are chosen to differ from those of a new season, so a field dropped from the archive
// would come back as its default and fail its check. A field added to the saved season should get
// a line in both halves of this test.
TEST(Season, RoundTripsThroughTheSaveArchiveAsItsOwnClass) {
    auto season = std::make_shared<FakeSeason>();
    season->StartSeason();
    season->CurrentDay = 51;
    season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season->HasToFinishDay = true;
    season->PlayoffsDay = 3;
    season->currentPlayoffsStep = 2;
    season->arePlayoffsFinished = true;
    season->PlayoffsChampionTeamId = "A";
    season->ListPlayoffsTeamIds = {"A", "B"};
    // The finalists are listed in the opposite order to the playoff teams, so mixing up the two
    // lists on loading would show.
    season->ListPlayoffsFinaleTeamIds = {"B", "A"};
    // Team B has an empty list on purpose: its key must survive even with nothing under it.
    season->TradeBlock = {{"A", {"p1", "p2"}}, {"B", {}}};
    season->DdaLevel = -3;
    // One short id and one of UUID length, so saving may not assume a fixed length.
    season->ListGamedaysIds = {"0d1a2b3", "8e9f0a1b-2c3d-4e5f-8a9b-0c1d2e3f4a5b"};
    season->HasDraftedPlayers = true;
    season->IsOffseason = true;
    season->OffseasonDay = 7;
    season->IsPreseason = true;
    season->AreInjuriesEnabled = true;
    season->LegendsContestCity = "Tacoma";
    season->SetConfig(ConfigWith(Mode::College));
    season->CreationMetaId = 23;
    season->SeasonsBeforeWorldCup = 2;
    season->SeasonsBeforeAlumniCup = 1;
    season->listMadeTradeOffers = {"o1"};
    season->FansTrend = Season::FANS_TREND_DEFENSE;
    season->CoachYearTeamId = "B";
    season->CupMvpPlayerId = "p9";
    season->hasPickedInternationalProspect = true;
    const auto team = season->AddTeam("A", 1, 4, 2);
    auto inducted = std::make_shared<FakePlayer>();
    inducted->Name = "Okafor";
    inducted->rating = 97;
    team->players.push_back(inducted);
    // The same player object is now on the roster and in the hall of fame, which the final checks
    // rely on.
    season->AddPlayerToHallOfFame("A", inducted);

    // Saving through the base pointer makes cereal record the concrete class. The cast after
    // loading gives null if that class was lost, and the assertion then stops the test before the
    // pointer is used.
    const std::shared_ptr<Season> stored = season;
    const auto loaded = std::dynamic_pointer_cast<FakeSeason>(test::RoundTrip(stored));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Id, season->Id);
    EXPECT_EQ(loaded->CurrentDay, 51);
    EXPECT_TRUE(loaded->IsInPlayoffs());
    EXPECT_TRUE(loaded->HasToFinishDay);
    EXPECT_EQ(loaded->PlayoffsDay, 3);
    EXPECT_EQ(loaded->currentPlayoffsStep, 2);
    EXPECT_TRUE(loaded->arePlayoffsFinished);
    EXPECT_EQ(loaded->PlayoffsChampionTeamId, "A");
    EXPECT_EQ(loaded->ListPlayoffsTeamIds, season->ListPlayoffsTeamIds);
    EXPECT_EQ(loaded->ListPlayoffsFinaleTeamIds, season->ListPlayoffsFinaleTeamIds);
    EXPECT_EQ(loaded->TradeBlock, season->TradeBlock);
    EXPECT_EQ(loaded->DdaLevel, -3);
    EXPECT_EQ(loaded->ListGamedaysIds, season->ListGamedaysIds);
    EXPECT_TRUE(loaded->HasDraftedPlayers);
    EXPECT_TRUE(loaded->IsOffseason);
    EXPECT_EQ(loaded->OffseasonDay, 7);
    EXPECT_TRUE(loaded->IsPreseason);
    EXPECT_TRUE(loaded->AreInjuriesEnabled);
    EXPECT_EQ(loaded->LegendsContestCity, "Tacoma");
    // The mode is read from the configuration object, so a true answer shows that it was saved
    // along with the season.
    EXPECT_TRUE(loaded->IsCollegeMode());
    EXPECT_EQ(loaded->CreationMetaId, 23);
    EXPECT_EQ(loaded->SeasonsBeforeWorldCup, 2);
    EXPECT_EQ(loaded->SeasonsBeforeAlumniCup, 1);
    EXPECT_EQ(loaded->listMadeTradeOffers, season->listMadeTradeOffers);
    EXPECT_EQ(loaded->FansTrend, Season::FANS_TREND_DEFENSE);
    EXPECT_EQ(loaded->CoachYearTeamId, "B");
    EXPECT_EQ(loaded->CupMvpPlayerId, "p9");
    EXPECT_TRUE(loaded->hasPickedInternationalProspect);

    // The hall-of-famer keeps his class and stays the same object as on the roster.
    const auto& hall = loaded->MapHallOfFame.at("A");
    ASSERT_EQ(hall.size(), 1u);
    const auto player = std::dynamic_pointer_cast<FakePlayer>(hall[0]);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Name, "Okafor");
    EXPECT_EQ(player->rating, 97);
    EXPECT_EQ(hall[0], loaded->teams.at(0)->players.at(0));
    EXPECT_EQ(loaded->GetTeamStatsById("A")->Wins, 4);
}

} // namespace
} // namespace xb
