// The end of a franchise-player career: when it ends, the child who takes
// over with ratings from his parent's average, and the manager who stays.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/MyPlayerCareerHighlights.h"
#include "careers/CareerFixture.h"
#include "sports/baseball/MyPlayerBaseballEngine.h"
#include "model/FakeSeason.h"
#include "model/PlayerProfile.h"
#include "model/SportsContract.h"
#include "sports/football/FootballPlayerGenerator.h"
#include "support/FixedTextEngines.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "support/StubSportsPlayer.h"

namespace xb {
namespace {

// Retirements are recorded and the player leaves his team; the league's own
// retirement rules are the season's business, not the career's.
template <class League> class RetiringSeason : public League {
public:
    // This replaces the league's own retirement so that a test can read who left, in which order
    // and with which postman. The id is stored before the removal, and the removal is real because
    // later checks look at the roster.
    void RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team, const std::shared_ptr<SportsTeam>&,
                                const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postman,
                                bool shouldSendMessage) override {
        retired.push_back(player->Id);
        postmen.push_back(postman);
        // The career must retire players silently; a call that asks for a message fails the test
        // that made it.
        EXPECT_FALSE(shouldSendMessage);
        team->RemovePlayerById(player->Id);
    }
    std::vector<std::string> retired;
    // These pointers are not owned and serve only for comparing identity.
    std::vector<IPostmanEngine*> postmen;
};

using Quarterback = test::StubSportsPlayer<FootballPlayer>;

// A real baseball postman whose Init does nothing, so it can be handed to the text engines without
// any set-up of its own.
class QuietPostman : public BaseballPostmanEngine {
public:
    using BaseballPostmanEngine::BaseballPostmanEngine;
    void Init() override {}
};

// Three baseball teams, a profile that runs HOME and a season that records retirements. The
// engine, the saver and StartCareer come from the base fixture. A test usually adds a parent to
// the home team, starts his career with one rating throughout, ends it, and then reads the season,
// the profile and the new record.
class MyPlayerCareerEndTest : public test::CareerTest {
protected:
    MyPlayerCareerEndTest() {
        season.SetConfig(std::make_shared<SeasonConfig>());
        for (const char* id : {"HOME", "AWAY", "THIRD"}) {
            auto team = std::make_shared<BaseballTeam>("City " + std::string(id), id, "#123456");
            team->Id = id;
            // Every team starts with 7 skill points, so that a later 0 proves a reset and not just
            // an untouched default.
            team->SetSkillPoints(7);
            season.AddNewTeam(team);
        }
        home = season.getTeamById("HOME");
        // The profile must be stored in the hub before its team is set, since profile() reads it
        // back from there.
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>());
        profile()->TeamId = "HOME";
    }
    // The hub is a single instance shared by the whole process, so its state has to be dropped
    // before the next test.
    ~MyPlayerCareerEndTest() override { DataContainer::Instance().RestartGame(); }

    static std::shared_ptr<PlayerProfile> profile() { return DataContainer::Instance().GetPlayer(); }

    // The returned pointer is the one on the roster, which lets a test change the player's age
    // after adding him.
    std::shared_ptr<BaseballBatter> AddBatter(const std::string& id, const std::string& position, int age) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Id = id;
        batter->Name = "Okafor";
        batter->preferedPosition = position;
        batter->Age = age;
        home->AddNewPlayer(batter, false);
        return batter;
    }
    // All five ratings are equal, so their average is exactly the given number. The result is a
    // reference to the live record and lets the caller set further fields.
    MyFranchisePlayer& StartRatedCareer(const std::string& playerId, int rating) {
        auto& record = StartCareer(playerId);
        record.Stat1 = record.Stat2 = record.Stat3 = record.Stat4 = record.Stat5 = rating;
        return record;
    }
    // Looks up the player of the current career, which is the child once PlayWithChild has
    // succeeded and still the parent before that.
    std::shared_ptr<SportsPlayer> Child() { return engine.GetPlayerFromSeason(season); }

    RetiringSeason<BaseballSeason> season;
    std::shared_ptr<BaseballTeam> home;
};

TEST_F(MyPlayerCareerEndTest, TheCareerEndsAfterAForcedRetirementOrPastForty) {
    const auto player = AddBatter("ME", "SS", 35);
    // Asked before StartCareer on purpose: a player on a roster is not enough, there must be a
    // career record.
    EXPECT_FALSE(engine.IsCareerFinished(season)) << "no career, nothing to end";
    auto& record = StartCareer("ME");
    // Age 40 still plays and 41 does not, so the limit is strictly above forty. A forced
    // retirement ends the career at any age in the table, even at 18.
    const std::tuple<int, bool, bool> cases[] = {
        {35, false, false}, {40, false, false}, {41, false, true}, {35, true, true}, {18, true, true}};
    for (const auto& [age, forced, finished] : cases) {
        player->Age = age;
        record.HasForcedRetirement = forced;
        EXPECT_EQ(engine.IsCareerFinished(season), finished) << "age " << age << ", forced " << forced;
    }
}

TEST_F(MyPlayerCareerEndTest, TheChildsRatingsAndPointsFollowTheParentsAverage) {
    // Read from the rules and not written as a number, so a change to the starting points does not
    // break this test.
    const int starting = MyPlayerBaseballEngine().GetStartingFranchisePoints();
    // The child's rating is the average divided by ten, rounded down, plus one: 9 gives 1, 10
    // gives 2, 75 gives 8 and 99 gives 10. His points grow with that rating, so an average of 75
    // adds 8 * 100 + 1 = 801 to the starting points.
    const std::tuple<int, int> cases[] = {{9, 1}, {10, 2}, {75, 8}, {99, 10}};
    for (const auto& [average, childRating] : cases) {
        const auto parent = AddBatter("PARENT", "CF", 36);
        StartRatedCareer("PARENT", average);
        // An assertion, because on failure the record read below would still be the parent's.
        ASSERT_TRUE(engine.PlayWithChild(season, home, nullptr));
        const auto& record = *engine.GetPlayer();
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(record.GetRatingByIndex(index), childRating) << "average " << average;
        EXPECT_EQ(record.FranchisePoints, starting + childRating * 100 + 1) << "average " << average;
        // The next case starts over in the parent's team.
        profile()->TeamId = "HOME";
        // The child may have landed on any of the three teams, so his team is looked up by his id.
        // The parent needs no clean-up, since his retirement has already taken him off the roster.
        season.GetPlayerTeamById(record.PlayerId)->RemovePlayerById(record.PlayerId);
    }
}

TEST_F(MyPlayerCareerEndTest, ABattersChildTakesOverHisPositionOnTheTeamTheProfileNowRuns) {
    const auto parent = AddBatter("PARENT", "2B", 38);
    // The parent's record is filled with both kinds of values: the challenge mode and the stadium
    // choice must pass to the child, the badges and the sponsor must not. The reference is used
    // only before PlayWithChild puts a new record in place.
    auto& old = StartRatedCareer("PARENT", 50);
    old.IsChallengeMode = true;
    old.DoesNotWantToManageStadium = true;
    old.ListUnlockedBadges = {"FIRST_HIT"};
    old.SponsorId = "SPONSOR";
    // Taken before the takeover, which costs the coach one point of reputation.
    const int reputation = profile()->CoachReputation;

    // The returned team is the child's and need not be the parent's, so the checks below use it
    // and not home.
    const auto team = engine.PlayWithChild(season, home, nullptr);

    ASSERT_TRUE(team);
    EXPECT_EQ(season.retired, std::vector<std::string>{"PARENT"});
    EXPECT_FALSE(home->getPlayerById("PARENT"));
    // The cast checks that a batter's child is a batter as well; a child of another kind would
    // come back null.
    const auto child = std::dynamic_pointer_cast<BaseballBatter>(Child());
    ASSERT_TRUE(child);
    EXPECT_EQ(team->getPlayerById(child->Id), child);
    EXPECT_EQ(child->Name, "Okafor Jr.");
    EXPECT_EQ(child->preferedPosition, "2B");
    EXPECT_EQ(child->Age, 18);
    EXPECT_TRUE(child->IsMyFranchisePlayer);
    ASSERT_TRUE(child->CurrentContract);
    // The child starts on a fresh contract of two years without pay, not on an extension of his
    // parent's.
    EXPECT_EQ(child->CurrentContract->duration, 2);
    EXPECT_EQ(child->CurrentContract->money, 0);
    EXPECT_FALSE(child->CurrentContract->isExtension);

    const auto& record = *engine.GetPlayer();
    EXPECT_TRUE(record.IsChallengeMode);
    EXPECT_TRUE(record.DoesNotWantToManageStadium);
    EXPECT_TRUE(record.ShouldPlayChildIntro);
    EXPECT_TRUE(record.HasSelectedCollegeIntro);
    EXPECT_TRUE(record.ListUnlockedBadges.empty());
    EXPECT_FALSE(record.HasSponsor());
    // The reset covers every team in the league, not only the one the child joins.
    for (const auto& each : season.GetListTeams())
        EXPECT_EQ(each->SkillPoints(), 0) << each->Id;
    EXPECT_EQ(profile()->TeamId, team->Id);
    EXPECT_EQ(profile()->CoachReputation, reputation - 1);

    // The slot keeps the child's career, not the parent's.
    engine.RestartGame();
    // After the restart the record has to come from the slot, so this fails if the takeover
    // changed only the career in memory.
    EXPECT_EQ(engine.GetPlayer()->PlayerId, child->Id);
}

TEST_F(MyPlayerCareerEndTest, APitchersChildIsAStartingPitcher) {
    auto parent = std::make_shared<BaseballPitcher>();
    parent->Id = "ACE";
    parent->Name = "Lindqvist";
    home->AddNewPlayer(parent, false);
    StartRatedCareer("ACE", 60);

    ASSERT_TRUE(engine.PlayWithChild(season, home, nullptr));

    const auto child = std::dynamic_pointer_cast<BaseballPitcher>(Child());
    ASSERT_TRUE(child);
    // The parent is never marked as a starter here, so the role comes from the takeover and is not
    // copied.
    EXPECT_TRUE(child->IsStarter);
    EXPECT_EQ(child->Name, "Lindqvist Jr.");
}

TEST_F(MyPlayerCareerEndTest, AQuarterbacksChildIsHisTeamsOnlyQuarterback) {
    // Football players are made through a static factory. The stub stands in for it so that a
    // child can be created without the real generator.
    FootballPlayerGenerator::NewPlayer = [] { return std::make_shared<Quarterback>(); };
    auto& hub = DataContainer::Instance();
    auto texts = std::make_shared<test::FixedTextEngines>();
    texts->postman = std::make_shared<QuietPostman>(saver, nullptr);
    hub.TextEngineFactory = texts;
    RetiringSeason<test::FakeSeason> league;
    const auto club = league.AddTeam("CLUB", 0);
    // Players go straight onto the roster in the order of the calls, and the checks on retirements
    // and on the remaining players rely on that order.
    const auto Add = [&](const std::string& id, int position) {
        auto player = std::make_shared<Quarterback>();
        player->Id = id;
        player->Name = id;
        player->playerPosition = position;
        club->players.push_back(player);
    };
    Add("PARENT", 0);
    Add("BACKUP", 0);
    Add("RECEIVER", 3);
    Add("THIRD", 0);
    // An average of 20 makes a child rated 3, which explains the 3 * 100 + 1 in the points
    // expected at the end. The 2500 comes on top of that.
    StartRatedCareer("PARENT", 20);

    ASSERT_TRUE(engine.PlayWithChild(league, club, nullptr));

    // The parent goes first, then the other players at position 0 in roster order. The receiver at
    // position 3 is left alone.
    EXPECT_EQ(league.retired, (std::vector<std::string>{"PARENT", "BACKUP", "THIRD"}));
    // The last of these retirements must carry the postman of the hub's text engines, compared by
    // address.
    EXPECT_EQ(league.postmen.back(), texts->postman.get());
    // Four players less three retired plus the child leaves two. The size is asserted because the
    // next lines index into the list.
    ASSERT_EQ(club->players.size(), 2u);
    EXPECT_EQ(club->players[0]->Id, "RECEIVER");
    const auto child = std::dynamic_pointer_cast<FootballPlayer>(club->players[1]);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->playerPosition, 0);
    EXPECT_EQ(child->Name, "PARENT Jr.");
    // The engine keeps the rules of the hub's game type: their starting points, then the child's.
    EXPECT_EQ(engine.GetPlayer()->FranchisePoints,
              MyPlayerBaseballEngine().GetStartingFranchisePoints() + 3 * 100 + 1 + 2500);

    // Factory and text engines outlive this test, so both are cleared or later tests would receive
    // the stubs.
    FootballPlayerGenerator::NewPlayer = nullptr;
    hub.TextEngineFactory.reset();
}

TEST_F(MyPlayerCareerEndTest, APlayerOfASportWithoutAChildKeepsHisCareer) {
    RetiringSeason<test::FakeSeason> league;
    const auto club = league.AddTeam("CLUB", 0);
    auto player = std::make_shared<test::FakePlayer>();
    player->Id = "SKATER";
    club->players.push_back(player);
    StartRatedCareer("SKATER", 40);

    // A refusal must come before any change: the result is empty, nobody is retired and the record
    // still names the same player.
    EXPECT_FALSE(engine.PlayWithChild(league, club, nullptr));
    EXPECT_TRUE(league.retired.empty());
    EXPECT_EQ(engine.GetPlayer()->PlayerId, "SKATER");
}

TEST_F(MyPlayerCareerEndTest, TheManagerTakesTheRetiredPlayersNameAndTheModeEnds) {
    AddBatter("ME", "C", 37);
    // The 900 points are a marker that shows after the restart whether the record survived.
    StartRatedCareer("ME", 44).FranchisePoints = 900;

    engine.StartCareerManager(season, home, nullptr);

    EXPECT_EQ(season.retired, std::vector<std::string>{"ME"});
    // Leaving the player mode also closes the multiplayer flag and forces skills on, so the three
    // settings have to change together.
    const auto& config = *season.SeasonConfig;
    EXPECT_FALSE(config.IsMyFranchisePlayerMode);
    EXPECT_FALSE(config.CanPlayMpMode);
    EXPECT_TRUE(config.AreSkillsForcedEnabled);
    EXPECT_EQ(home->CoachName, "Okafor");
    for (const auto& each : season.GetListTeams())
        EXPECT_EQ(each->SkillPoints(), 0) << each->Id;
    // Drops the career in memory, so the checks below see what was kept in the slot.
    engine.RestartGame();
    ASSERT_TRUE(engine.GetPlayer()) << "the record stays in the slot";
    EXPECT_EQ(engine.GetPlayer()->FranchisePoints, 900);
}

TEST_F(MyPlayerCareerEndTest, HighlightsKeepTheCareerCountsAndAddOnlyTheAwardsWon) {
    using Line = MyPlayerCareerHighlight;
    BaseballBatter batter;
    batter.initialHits = 150;
    batter.initialHomeruns = 12;
    batter.initialRuns = 70;
    batter.initialSteals = 9;
    // The lists are compared whole, so order counts too. This batter has no titles or cups, and
    // therefore no award lines appear, not even with a zero.
    EXPECT_EQ(GetCareerHighlights(season, batter), (std::vector<Line>{{"my_player_end_hits", 150},
                                                                      {"my_player_end_hr", 12},
                                                                      {"my_player_end_runs", 70},
                                                                      {"my_player_end_steals", 9}}));

    BaseballPitcher pitcher;
    pitcher.initialStrikeouts = 300;
    // The two all-star titles are not neighbours and the MVP comes last, which shows that titles
    // are counted by kind and listed in a fixed order.
    pitcher.ListTitles = {BaseballPitcher::PITCHER_TITLE_ALL_STAR, BaseballPitcher::PITCHER_TITLE_ERA_TITLE,
                          BaseballPitcher::PITCHER_TITLE_ALL_STAR, BaseballPitcher::PITCHER_TITLE_MVP};
    pitcher.CupTitles = 1;
    // Awards won come first, then the pitcher's career counts. Those stay in the list at zero, as
    // the strikeout and win titles show.
    EXPECT_EQ(GetCareerHighlights(season, pitcher), (std::vector<Line>{{"my_player_end_mvp", 1},
                                                                       {"my_player_end_all_star", 2},
                                                                       {"my_player_end_rings", 1},
                                                                       {"my_player_end_k", 300},
                                                                       {"my_player_end_era_titles", 1},
                                                                       {"my_player_end_k_titles", 0},
                                                                       {"my_player_end_wins_title", 0}}));
}

} // namespace
} // namespace xb
