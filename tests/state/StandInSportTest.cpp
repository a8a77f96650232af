#include "ControllerFixture.h"
#include "careers/UniversityEngine.h"
#include "franchise/CollectableRings.h"
#include "franchise/Trader.h"
#include "model/FakeSeason.h"
#include "model/PlayerProfile.h"
#include "stadium/StadiumEngine.h"
#include "state/ISportController.h"
#include "state/ISportDataContainer.h"
#include "state/NewCareer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "support/KeptRegistration.h"

namespace xb::test {
namespace {

// The smallest sport the shared controller can play: its day moves the
// calendar on, its new careers are a league of fake teams, and every step it
// is asked for is written to the log.
class StandInKeeper : public ISportDataContainer {
public:
    explicit StandInKeeper(CallLog& log) : log(log) {}
    void RestartGame() override { log.Add("keeper.RestartGame"); }
    // Stays false even after SaveNewLeague has filled saved, so the slot looks empty throughout a
    // test.
    bool SlotHoldsSeason() override { return false; }
    std::shared_ptr<SportsTeam> NewUserTeam(const std::string& city, const std::string& name,
                                            const std::string& color) const override {
        return FakeTeam::Of(city, name, color);
    }
    // The scenario is ignored, and each call returns a fresh default config, so changes to one
    // league's config cannot show up in another's.
    std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario*) const override {
        return std::make_shared<SeasonConfig>();
    }
    // Keeps the pointer it is given, not a copy, which lets the career test check that the stored
    // league is the very object Create returned.
    void SaveNewLeague(const std::shared_ptr<Season>& season) override {
        saved = season;
        log.Add("keeper.SaveNewLeague");
    }

    CallLog& log;
    std::shared_ptr<Season> saved;
};

std::shared_ptr<Season> CreateStandInLeague(const NewLeagueRequest& request) {
    auto league = std::make_shared<FakeSeason>();
    league->AddNewTeam(request.userTeam);
    league->AddTeam("rival", 0);
    return league;
}

class StandInController : public ISportController {
public:
    explicit StandInController(CallLog& log) : log(log) {}

    void LoadDataAssets(VornEngine&) override { log.Add("sport.LoadDataAssets"); }
    void Init(const VornEngine&) override { log.Add("sport.Init"); }
    // One snapshot of the season is enough to undo a day, because the current day is the one thing
    // RunDayEnd changes.
    std::vector<InPlaceSnapshot> SnapshotDay(Season& season) override {
        std::vector<InPlaceSnapshot> snapshots;
        snapshots.push_back(InPlaceSnapshot::Of(season));
        return snapshots;
    }
    // Null here, and from GetMinorTeam below, makes this a sport with neither a player catalogue
    // nor a farm team.
    IPlayerCatalogue* PlayerCatalogue() override { return nullptr; }
    // The day is raised before the entry is written. When the log is set to fail on this entry,
    // the throw therefore comes with the day already at 1, and the failed-day test has a real
    // change to see undone.
    void RunDayEnd(Season& season, IAnalyticsSender*) override {
        ++season.CurrentDay;
        log.Add("sport.RunDayEnd");
    }
    std::shared_ptr<MinorTeam> GetMinorTeam(DataContainer&) override { return nullptr; }
    void LoadGameSave(const std::shared_ptr<Season>&) override { log.Add("sport.LoadGameSave"); }
    // Day and flag go into the entry so that one string checks both: day 1 with true gives
    // "sport.SaveSeasonAndPlayer day 1 with days", while false stops after the number.
    void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) override {
        log.Add("sport.SaveSeasonAndPlayer day " + std::to_string(season->CurrentDay) +
                (saveGameDays ? " with days" : ""));
    }
    void SaveSeasonAsync(bool) override { log.Add("sport.SaveSeasonAsync"); }
    void StartNextSeason(const std::shared_ptr<Season>&, SportsTeam& coachTeam, const CollectableRings&) override {
        log.Add("sport.StartNextSeason " + coachTeam.Id);
    }

    CallLog& log;
};

class StandInSportTest : public ControllerTest {
protected:
    static constexpr GameType STAND_IN = GameType::Hockey;

    StandInSportTest() {
        // No rules are given, so the registration holds their defaults. The first half of the
        // rules test relies on that.
        SportRegistry::Instance().Register(
            STAND_IN,
            {.dataContainer = keeper, .controller = sport, .makeTextEngines = {}, .createLeague = CreateStandInLeague});
        // The first team carries the profile's team id, so teams.front() in the season-change test
        // is the user's own club.
        league->AddTeam(Profile().TeamId, 0);
        league->AddTeam("rival", 0);
    }
    ~StandInSportTest() override { hub.Type = GameType::Baseball; }

    // A second controller wired like the fixture's, for the stand-in's game type.
    void InitStandIn() {
        // The controller ends with this function. The tests go on through static calls on
        // VornEngine, which work with what Init left behind.
        VornEngine controller;
        controller.DataSaver = saver;
        controller.TextEngineFactory = textEngines;
        controller.WorkerPool = pool;
        controller.MainThread = mainThread;
        controller.Init(STAND_IN);
        // Init logs "sport.Init" among its steps. Dropping the start-up entries lets the tests
        // compare the complete list of calls.
        log.Clear();
    }

    // Taken before the constructor registers the stand-in.
    KeptRegistration kept{STAND_IN};
    std::shared_ptr<StandInKeeper> keeper = std::make_shared<StandInKeeper>(log);
    std::shared_ptr<StandInController> sport = std::make_shared<StandInController>(log);
    std::shared_ptr<FakeSeason> league = std::make_shared<FakeSeason>();
};

TEST_F(StandInSportTest, ItsGameTypeReachesTheRegisteredSportInsteadOfAThrow) {
    VornEngine controller;
    // The worker pool and main thread that InitStandIn sets are left out here, as this test runs
    // no day and no save.
    controller.DataSaver = saver;
    controller.TextEngineFactory = textEngines;
    controller.Init(STAND_IN);
    EXPECT_EQ(hub.Type, STAND_IN);
    EXPECT_EQ(log.Count("sport.Init"), 1);

    log.Clear();
    hub.RestartGame();
    EXPECT_EQ(log.Count("keeper.RestartGame"), 1);
}

TEST_F(StandInSportTest, PlaysADayThroughTheSharedControllerAndSavesIt) {
    InitStandIn();
    const auto task = VornEngine::FinishGameDay(league, analytics, true);
    Await(task);
    task.get();
    EXPECT_EQ(league->CurrentDay, 1);
    // The list is exact, so an extra call fails the test too. The day end has to come first: the
    // save then sees day 1, raised from 0.
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"sport.RunDayEnd", "sport.SaveSeasonAndPlayer day 1 with days"}));
}

TEST_F(StandInSportTest, AFailedDayIsPutBackThroughTheSport) {
    InitStandIn();
    log.failOn = "sport.RunDayEnd";
    const auto task = VornEngine::FinishGameDay(league, analytics, true);
    Await(task);
    EXPECT_THROW(task.get(), std::runtime_error);
    EXPECT_EQ(league->CurrentDay, 0);
    EXPECT_EQ(log.Count("sport.LoadGameSave"), 1);
    EXPECT_EQ(log.Count("sport.SaveSeasonAndPlayer day 1 with days"), 0);
}

TEST_F(StandInSportTest, TheSeasonChangeAndTheSavesReachTheSport) {
    InitStandIn();
    const CollectableRings rings;
    VornEngine::StartNextSeason(league, league->teams.front(), rings).get();
    VornEngine::SaveSeasonAndPlayer(league, false);
    VornEngine::SaveSeasonAndPlayerAsync(league, true).get();
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"sport.StartNextSeason " + Profile().TeamId,
                                                      "sport.SaveSeasonAndPlayer day 0", "sport.LoadGameSave",
                                                      "sport.SaveSeasonAsync"}));
}

TEST_F(StandInSportTest, ANewCareerIsCreatedStoredAndPlayedThroughTheSharedCode) {
    InitStandIn();
    hub.AddNewSave();
    NewCareer::Choices choices;
    choices.city = City("Portland", "logo_lamplighters", "#2F6B3A", 0);
    choices.teamName = "Comets";
    choices.coachName = "Ada Marsh";
    const auto created = NewCareer::Create(choices, nullptr);
    // Pending writes are finished before the results are looked at.
    saver->WaitForPendingSaves();
    ASSERT_TRUE(created);
    EXPECT_EQ(keeper->saved, created);
    // The lookup uses the profile's team id, so it finds a club only if creating the career
    // pointed the profile at the new league.
    const auto userTeam = created->GetTeamById(Profile().TeamId);
    ASSERT_TRUE(userTeam) << "the profile names the new club of the league";
    EXPECT_EQ(userTeam->City, "Portland");
    EXPECT_EQ(userTeam->CoachName, "Ada Marsh");

    // Creating the career logs entries of its own, such as "keeper.SaveNewLeague". They are
    // dropped so that the list below covers just the day and the season change.
    log.Clear();
    const auto day = VornEngine::FinishGameDay(created, analytics, true);
    Await(day);
    day.get();
    EXPECT_EQ(created->CurrentDay, 1);
    const CollectableRings rings;
    VornEngine::StartNextSeason(created, userTeam, rings).get();
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"sport.RunDayEnd", "sport.SaveSeasonAndPlayer day 1 with days",
                                                      "sport.StartNextSeason " + userTeam->Id}));
}

TEST_F(StandInSportTest, TheSharedEnginesPlayTheRulesItsRegistrationFillsIn) {
    // No controller is started: setting the game type is enough for the engines to find the rules.
    hub.Type = STAND_IN;
    const auto& stadiums = StadiumEngine::GetInstance();
    const auto& universities = UniversityEngine::GetInstance();
    // The same call is made before and after the rules change, with equal arguments, so a
    // different answer must come from the rules.
    const auto tradeOfNobody = [] {
        return Trader::IsTradeAcceptableForSecondTeam({}, {}, nullptr, nullptr, nullptr, -1, -1, 0);
    };
    EXPECT_FALSE(stadiums.AreTouristsEnabled());
    EXPECT_FALSE(universities.IsMyUniversityEnabled());
    EXPECT_EQ(tradeOfNobody(), Trader::REFUSED);
    // With no scale filled in, the rating works out as 85 - 3 - 15 = 67.
    EXPECT_EQ(Trader::GetCoachDraftPickValue(3, 1), Trader::GetCoachTradeValueFromRating(85 - 3 - 15, 1));

    // This is a copy of the registration, so the keeper, controller and league factory are carried
    // over and just the rules differ. The new rules take effect when the copy is registered again
    // under the same type.
    auto sport = *SportRegistry::Instance().Find(STAND_IN);
    sport.rules = {.stadiumTourists = true,
                   .tradeMayBeMoneyAlone = true,
                   .coachPickScale = {.baseRating = 70, .roundStep = 20, .minRating = 60, .basePotential = 4},
                   .myUniversity = true};
    SportRegistry::Instance().Register(STAND_IN, sport);
    // Both engine references were taken before the second registration, so the engines must look
    // the rules up when asked and not keep an earlier answer.
    EXPECT_TRUE(stadiums.AreTouristsEnabled());
    EXPECT_TRUE(universities.IsMyUniversityEnabled());
    EXPECT_NE(tradeOfNobody(), Trader::REFUSED);
    // The expected 60 is the scale's own minRating: 70 less one step of 20 is already 50, under
    // that floor.
    EXPECT_EQ(Trader::GetCoachDraftPickValue(3, 1), Trader::GetCoachTradeValueFromRating(60, 3));
}

} // namespace
} // namespace xb::test
