/*
 * Checks how VornEngine loads the packaged data and passes it on to the engines attached in
 * ControllerEngines, to the hub and to several process-wide singletons. The usual path is to
 * attach a chosen set of engines, call Init, then read back the attached set, the singletons and
 * the context of a gathered day. What reaches the fixture's own engines is read from its call log.
 * Singletons, attached engines and the asset root are static state that outlives a test, so the
 * order of attaching, loading and Init matters, and several tests end by clearing the singletons
 * they filled.
 */
#include "ControllerFixture.h"
#include "careers/CareerEngines.h"
#include "careers/MyPlayerEngine.h"
#include "careers/ProdigyEngine.h"
#include "careers/UniversityEngine.h"
#include "franchise/ChallengesEngine.h"
#include "franchise/FranchiseEngines.h"
#include "franchise/MirelEngine.h"
#include "franchise/RandomEvents.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/WillData.h"
#include "franchise/WillEngine.h"
#include "online/MpEventPlayersCollections.h"
#include "online/SessionMapMetadatas.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeasonDayEngine.h"
#include "sports/baseball/BaseballSeasonEndEngine.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "state/GatheredDay.h"

namespace xb::test {
namespace {

using VornEngineInitTest = ControllerTest;

TEST_F(VornEngineInitTest, HandsEveryAssetToItsEngineInOrder) {
    engine.Init(GameType::Baseball);

    // The whole log is compared, so a call that is missing, repeated, extra or out of place fails.
    // A new logged hand-over in Init needs its entry here, at the position where it runs.
    const std::vector<std::string> expected = {"storyline.Init",
                                               "stadium.InitStadiumData",
                                               "careers.InitUniversityMetadata",
                                               "franchise.InitAchievements",
                                               "franchise.InitScoutingMetadata",
                                               "careers.InitProdigyMetadata",
                                               "franchise.InitWillData",
                                               "franchise.SetMirelMetadata",
                                               "stadium.InitExpeditionsData",
                                               "careers.SetMyPlayerMetadata",
                                               "world.InitMetadatas",
                                               "franchise.InitEpicTiers",
                                               "careers.InitHighSchoolMetadatas",
                                               "franchise.InitPlayerGoals"};
    EXPECT_EQ(log.Calls(), expected);
    // Without this check the comparison below would also pass when both pointers are null.
    ASSERT_TRUE(engine.StadiumData);
    EXPECT_EQ(StadiumEngine::GetInstance().StadiumData, engine.StadiumData);
    EXPECT_EQ(hub.ProceduralTextEngine->GetProceduralTextMetadata(), engine.ProceduralTextMetadata);
    // The hub returns an interface that lacks the metadata getter, so the concrete base is needed.
    // A failed cast gives null, which the assertion stops before the dereference.
    const auto feed = std::dynamic_pointer_cast<BasePersonaEngine>(hub.GetPersonaEngine());
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->GetProceduralTextMetadata(), engine.ProceduralTextMetadata);
}

// Relies on the assets being loaded before the body starts, since the one Init here runs against
// an empty root. The counter catches a text engine built and thrown away again, which comparing
// the hub's pointers alone would not show.
TEST_F(VornEngineInitTest, ASecondInitLoadsNothingAgainAndKeepsItsEngines) {
    const auto postman = hub.GetPostmanEngine();
    const auto feed = hub.GetPersonaEngine();
    const int created = textEngines->created;
    // Nothing packaged can be read any more: a second load would throw.
    TempDir noAssets;
    Resources::SetRoot(noAssets.Path());

    engine.Init(GameType::Baseball);

    EXPECT_EQ(textEngines->created, created);
    EXPECT_EQ(hub.GetPostmanEngine(), postman);
    EXPECT_EQ(hub.GetPersonaEngine(), feed);
}

TEST_F(VornEngineInitTest, TheStorylineMadeAfterARestartIsBoundAgain) {
    hub.RestartGame();
    // Cleared after the restart, so the single storyline.Init that follows must come from the
    // getter call itself and not from the restart.
    log.Clear();
    ASSERT_TRUE(hub.GetNeverendingEngine());
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"storyline.Init"});
}

TEST_F(VornEngineInitTest, RefusesEveryOtherGameTypeBeforeTouchingAnything) {
    for (const GameType type :
         {GameType::Racing}) {
        VornEngine other;
        // A saver different from the fixture's. Had Init put it into the hub before checking the
        // type, the comparison with the fixture's saver below would fail.
        other.DataSaver = std::make_shared<DataSaver>(temp.Path() / "other", pool);
        EXPECT_THROW(other.Init(type), std::invalid_argument) << static_cast<int>(type);
        EXPECT_EQ(hub.Type, GameType::Baseball);
        EXPECT_EQ(hub.DataSaver, saver);
    }
}

// Challenges are not part of Init, whose expected call list has no franchise.InitChallenges. They
// follow when a slot has been loaded.
TEST_F(VornEngineInitTest, HandsTheChallengesOverOnceTheSlotIsLoaded) {
    engine.OnGameSaveLoaded();
    EXPECT_EQ(log.Count("franchise.InitChallenges"), 1);

    LogCapture capture;
    // Attaching an empty set removes the franchise engine. The second load must then log the skip
    // and return normally, which leaves the count at 1.
    ControllerEngines::Attach({});
    engine.OnGameSaveLoaded();
    EXPECT_EQ(log.Count("franchise.InitChallenges"), 1);
    EXPECT_TRUE(capture.Contains("Binding the challenges skipped: no franchise engine is attached"));
}

// Leaves out one top-level entry per pass. With entries A, B and C, the pass for B loads A and C
// and has to throw. This works in both directions: an entry that no loader reads would let the
// load succeed and fail the test, so an unused asset cannot stay in the folder unnoticed.
TEST_F(VornEngineInitTest, ShipsEveryDataAssetItLoads) {
    const auto shipped = AssetsDir() / "Data" / "Scriptables";
    ASSERT_TRUE(std::filesystem::is_directory(shipped));
    for (const auto& file : std::filesystem::directory_iterator(shipped)) {
        // A copy of the assets without this one file or folder: loading must miss it.
        TempDir root;
        std::filesystem::create_directories(root.Path() / "Data");
        std::filesystem::copy(shipped, root.Path() / "Data" / "Scriptables",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(root.Path() / "Data" / "Scriptables" / file.path().filename());
        Resources::SetRoot(root.Path());
        // A new engine for each pass, so no asset held in the members of an earlier one can cover
        // for the entry left out.
        VornEngine fresh;
        EXPECT_THROW(fresh.LoadDataAssets(), std::runtime_error) << file.path().filename();
    }
    // The loop leaves the root on its last incomplete copy, so the full folder must be set again
    // before the load that has to succeed.
    Resources::SetRoot(AssetsDir());
    VornEngine loaded;
    loaded.LoadDataAssets();
    EXPECT_TRUE(loaded.ProceduralTextMetadata);
    EXPECT_TRUE(loaded.PersonaFlavorData);
    EXPECT_TRUE(loaded.UniversityMetadatas);
    EXPECT_TRUE(loaded.ScoutingMetadata);
    EXPECT_TRUE(loaded.QuilloData);
    EXPECT_TRUE(loaded.NeverendingData);
    EXPECT_TRUE(loaded.ScenarioMetadatas);
    // These two catalogues are kept in the baseball container's singleton, not in a member of the
    // engine that loads them.
    EXPECT_TRUE(BaseballDataContainer::Instance()->InGameMessages);
    EXPECT_TRUE(BaseballDataContainer::Instance()->GoalMetadatas);
    EXPECT_TRUE(loaded.StadiumData);
    EXPECT_TRUE(loaded.MirelMetadata);
    ASSERT_TRUE(loaded.WillData);
    // A set pointer alone would also be accepted for a file that parsed to nothing, so the list
    // inside is checked too.
    EXPECT_FALSE(loaded.WillData->listWillTraitMetadatas.empty());
    ASSERT_TRUE(loaded.RandomEvents);
    EXPECT_FALSE(loaded.RandomEvents->ListEvents.empty());
    EXPECT_TRUE(loaded.WorldMetadatas);
    ASSERT_TRUE(loaded.SessionMapMetadatas);
    EXPECT_FALSE(loaded.SessionMapMetadatas->ListMetadatas.empty());
    ASSERT_TRUE(loaded.MpEventPlayersCollections);
    EXPECT_FALSE(loaded.MpEventPlayersCollections->ListCollections.empty());
}

TEST_F(VornEngineInitTest, TheLeaguesOwnEnginesFillOnlyTheSlotsLeftEmpty) {
    ControllerEngines::Attach({});
    engine.Init(GameType::Baseball);
    // This is a copy of the attached set. It does not follow later changes, which is why it is
    // read again after the next Init.
    auto attached = ControllerEngines::Get();
    EXPECT_TRUE(std::dynamic_pointer_cast<BaseballSeasonDayEngine>(attached.seasonDay));
    EXPECT_TRUE(std::dynamic_pointer_cast<BaseballSeasonEndEngine>(attached.seasonEnd));

    // Same type as the default that Init would supply, so comparing pointers is the way to see
    // that the given engine was kept and not replaced.
    const auto seasonEnd = std::make_shared<BaseballSeasonEndEngine>();
    ControllerEngines::Attach({.seasonDay = seasonDay, .seasonEnd = seasonEnd});
    engine.Init(GameType::Baseball);
    attached = ControllerEngines::Get();
    EXPECT_EQ(attached.seasonDay, seasonDay);
    EXPECT_EQ(attached.seasonEnd, seasonEnd);

    // Every other engine given still leaves the stadiums to the league.
    attached.stadium.reset();
    // Attaches the set filled by the previous Init, minus its stadium engine, to show that slots
    // are filled one by one and not just when the whole set is empty.
    ControllerEngines::Attach(attached);
    engine.Init(GameType::Baseball);
    EXPECT_TRUE(ControllerEngines::Get().stadium);
}

TEST_F(VornEngineInitTest, TheGamesScoutsComeWithItsMetaGameEnginesAndReachTheDay) {
    auto& scouting = ScoutingEngine::GetInstance();
    ControllerEngines::Attach({});
    engine.Init(GameType::Baseball);
    auto attached = ControllerEngines::Get();
    EXPECT_TRUE(std::dynamic_pointer_cast<FranchiseEngines>(attached.franchise));
    EXPECT_EQ(attached.internationalScouting.get(), &scouting);
    EXPECT_EQ(scouting.GetScoutingMetadata(), engine.ScoutingMetadata);
    // Neither the scouts nor the franchise engine is passed in here, yet the context must carry
    // both. Init therefore has to run before the day is built.
    const GatheredDay day(*season, hub.GetPlayer(), UserTeam().Id, {}, nullptr);
    EXPECT_EQ(day.Context().internationalScouting, &scouting);
    EXPECT_EQ(day.Context().franchise, attached.franchise.get());
    // A booked stadium event advances the same running challenges.
    EXPECT_EQ(StadiumEngine::GetInstance().Challenges.get(), &ChallengesEngine::GetInstance());

    // A host's own meta-game engines bring their own scouts.
    ControllerEngines::Attach({.franchise = franchise});
    engine.Init(GameType::Baseball);
    attached = ControllerEngines::Get();
    EXPECT_EQ(attached.franchise, franchise);
    EXPECT_FALSE(attached.internationalScouting);
    // The stadium engine is a singleton that held the game's challenges after the first Init. Null
    // here shows that they were taken away again, not merely left unset.
    EXPECT_FALSE(StadiumEngine::GetInstance().Challenges);
    scouting.InitMetadata(nullptr);
}

// A host that attaches no career engine, as the game's own start-up does,
// gets the game's: every career catalogue reaches its engine through it.
TEST_F(VornEngineInitTest, EveryCareerCatalogueReachesItsEngineThroughTheGamesOwnCareerEngine) {
    auto& universities = UniversityEngine::GetInstance();
    auto& franchisePlayer = MyPlayerEngine::GetInstance();
    auto& highSchool = HighSchoolEngine::GetInstance();
    ControllerEngines::Attach({});
    engine.Init(GameType::Baseball);

    EXPECT_TRUE(std::dynamic_pointer_cast<CareerEngines>(ControllerEngines::Get().careers));
    // All three must be set first, or a catalogue that never loaded would compare equal to an
    // engine that never received it.
    ASSERT_TRUE(engine.UniversityMetadatas && engine.MyPlayerMetadata && engine.HighSchoolMetadatas);
    EXPECT_EQ(universities.UniversityMetadatas, engine.UniversityMetadatas);
    EXPECT_EQ(franchisePlayer.MyPlayerMetadata, engine.MyPlayerMetadata);
    EXPECT_EQ(highSchool.HighSchoolMetadatas, engine.HighSchoolMetadatas);
    // The singletons outlive the test, so the catalogues are taken out again and later tests do
    // not find them already filled.
    universities.InitMetadata(nullptr);
    franchisePlayer.MyPlayerMetadata.reset();
    highSchool.InitMetadatas(nullptr);
}

TEST_F(VornEngineInitTest, ThePlayersPeopleEnginesReachTheDayAndTheStoryEventsTheHub) {
    auto& mirel = MirelEngine::GetInstance();
    auto& will = WillEngine::GetInstance();
    ControllerEngines::Attach({});
    Resources::SetRoot(AssetsDir());
    // Loading comes before Init, because Init hands on the catalogues the engine holds at that
    // moment.
    engine.LoadDataAssets();
    engine.Init(GameType::Baseball);
    EXPECT_EQ(&mirel.Metadata(), engine.MirelMetadata.get());
    EXPECT_EQ(will.GetWillData(), engine.WillData);
    EXPECT_EQ(RandomEvents::Current(), engine.RandomEvents);

    const GatheredDay gathered(*season, hub.GetPlayer(), UserTeam().Id, {}, nullptr);
    const GameDayContext& day = gathered.Context();
    // One object serves five interfaces here. Base parts of an object can lie at different
    // addresses, so each comparison uses the pointer type of the interface in question.
    EXPECT_EQ(day.personalities, static_cast<IGamePersonalities*>(&mirel));
    EXPECT_EQ(day.gamePersonalities, static_cast<IPersonalityEvents*>(&mirel));
    EXPECT_EQ(day.awardPersonalities, static_cast<IAwardPersonalities*>(&mirel));
    EXPECT_EQ(day.contractPersonalities, static_cast<IContractPersonalities*>(&mirel));
    EXPECT_EQ(day.memories, static_cast<IPlayerMemories*>(&mirel));
    EXPECT_EQ(day.traits, static_cast<IPlayerTraits*>(&will));
    EXPECT_TRUE(day.seasonStartPersonalities);

    mirel.SetMetadata(nullptr);
    will.InitMetadata(nullptr);
    RandomEvents::SetCurrent(nullptr);
    // Nothing above reads the scouts, but Init on an empty set gives them their metadata as well,
    // so they are cleared along with the rest.
    ScoutingEngine::GetInstance().InitMetadata(nullptr);
}

TEST_F(VornEngineInitTest, TheProdigyCareerGetsItsTuningAndForgetsItsProdigyOnARestart) {
    auto& prodigy = ProdigyEngine::GetInstance();
    ControllerEngines::Attach({});
    Resources::SetRoot(AssetsDir());
    engine.LoadDataAssets();
    engine.Init(GameType::Baseball);
    ASSERT_TRUE(engine.ProdigyMetadata);
    EXPECT_EQ(prodigy.ProdigyMetadata, engine.ProdigyMetadata);
    EXPECT_EQ(prodigy.ProceduralTextEngine.GetProceduralTextMetadata(), engine.ProceduralTextMetadata);

    const auto created = prodigy.CreateCharacter("P", "Ana", "Ruiz");
    hub.RestartGame();
    const auto reloaded = prodigy.GetCharacter();
    ASSERT_TRUE(reloaded);
    // A different object with the same Name shows that the restart dropped the character from
    // memory and that its content was read back.
    EXPECT_NE(reloaded, created);
    EXPECT_EQ(reloaded->Name, "Ruiz");

    prodigy.RestartGame();
    prodigy.SaveProdigy();
    prodigy.InitMetadata(nullptr, nullptr);
}


// Looking up a club without a stadium is not a pure read: the store gives it a former club's
// ballpark by changing the owner of an existing entry.
TEST_F(VornEngineInitTest, TheStadiumStoreKnowsTheLeaguesClubsAndRepairsOnlyWithAFormerOnesBallpark) {
    // The first stadium is a playing club's; the user's club lost its own.
    auto list = std::make_shared<IStadiumContainer::StadiumList>();
    for (const auto& id : TeamIds())
        if (id != UserTeam().Id) list->push_back(std::make_shared<Stadium>(id, id + " Park"));
    // Fills the rest with owners that are no longer in the league. With 4 clubs and 6 stadiums,
    // indexes 0 to 2 hold the other clubs' parks and former-3 to former-5 follow.
    while (list->size() < StadiumContainer::LEAGUE_STADIUMS)
        list->push_back(std::make_shared<Stadium>("former-" + std::to_string(list->size()), "Old Park"));
    auto& store = *StadiumEngine::GetInstance().StadiumContainer;
    store.SaveListStadiums(list);

    const auto stadium = store.GetStadiumByTeamId(UserTeam().Id);
    ASSERT_TRUE(stadium);
    // The first former owner's entry. With 4 clubs it is index 3, right after the three parks
    // still in use. Pointer equality shows that the shared list's own object was changed, not a
    // copy.
    EXPECT_EQ(stadium, list->at(CITIES.size() - 1));
    EXPECT_EQ(stadium->TeamId, UserTeam().Id);
    // The first entry belongs to the first club that is not the user's. It must keep its owner, so
    // the repair cannot simply take the front of the list.
    EXPECT_EQ(list->front()->TeamId, season->ListTeams[1]->Id);
    EXPECT_EQ(list->size(), StadiumContainer::LEAGUE_STADIUMS);
}

} // namespace
} // namespace xb::test
