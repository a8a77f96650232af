// A new career of every sport, started headless through the shared creation
// rules: the sport's keeper makes the user's team and options, keeps the
// league in the slot, which reopens with it, and refuses to make over a slot
// that holds one.

#include "model/GameSaveMetadata.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballSeasonConfig.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "state/ITextEngineFactory.h"
#include "state/NewCareer.h"
#include "state/SportRegistry.h"
#include "store/WorkerPool.h"
#include "support/LeagueTextEngines.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

// Runs the same career checks over five sports by describing each as a row of functions, so the
// tests never name a keeper's type. The fixture points the shared hub and the sport's keeper at
// one saver in a temporary folder, and resets them afterwards because they outlive a test. A test
// takes a slot first and then asks for a league. To show what was really stored, the state in
// memory is dropped before reading back.
struct SportCase {
    const char* name;
    GameType type;
    std::function<ISportDataContainer&()> keeper;
    std::function<std::shared_ptr<Season>()> storedSeason;
    std::function<bool(const SeasonConfig&)> isSportsConfig;
    std::function<void(std::shared_ptr<IDataSaver>)> setSaver;
};

// The functions fetch the keeper when they are called, not when the row is made, so building the
// table below at program start creates no keeper.
template <class TKeeper, class TConfig> SportCase CaseOf(const char* name, GameType type) {
    return {name,
            type,
            []() -> ISportDataContainer& { return *TKeeper::Instance(); },
            []() -> std::shared_ptr<Season> { return TKeeper::Instance()->GetSeason(); },
            [](const SeasonConfig& config) { return dynamic_cast<const TConfig*>(&config) != nullptr; },
            [](std::shared_ptr<IDataSaver> saver) { TKeeper::Instance()->DataSaver = std::move(saver); }};
}

const SportCase SPORTS[] = {
    CaseOf<HockeyDataContainer, HockeySeasonConfig>("hockey", GameType::Hockey),
    CaseOf<FootballDataContainer, FootballSeasonConfig>("football", GameType::Football),
    CaseOf<BasketballDataContainer, BasketballSeasonConfig>("basketball", GameType::Basketball),
    CaseOf<SoccerDataContainer, SoccerSeasonConfig>("soccer", GameType::Soccer),
    CaseOf<BaseballDataContainer, BaseballSeasonConfig>("baseball", GameType::Baseball),
};

class NewSportCareer : public ::testing::TestWithParam<SportCase> {
protected:
    NewSportCareer() {
        saver->Init();
        hub.DataSaver = saver;
        GetParam().setSaver(saver);
        Resources::SetRoot(test::AssetsDir());
        RandomExtension::Seed(21);
        hub.Type = GetParam().type;
        // The sport's own text engines, or the shipped letters where it has none yet.
        const auto sport = SportRegistry::Instance().Find(GetParam().type);
        // The sport may be unregistered or registered without engines, so both are tested before
        // the call.
        hub.TextEngineFactory =
            sport && sport->makeTextEngines
                ? sport->makeTextEngines(saver)
                : std::make_shared<test::LeagueTextEngines>(log, saver, hub.ProceduralTextEngine);
    }
    // Pending saves are awaited first, since they write to the temporary folder and the keepers
    // still use the saver. The keepers drop their state before losing it.
    ~NewSportCareer() override {
        saver->WaitForPendingSaves();
        hub.RestartGame();
        GetParam().keeper().RestartGame();
        hub.Type = GameType::Baseball;
        hub.TextEngineFactory = previousTextEngines;
        hub.DataSaver.reset();
        GetParam().setSaver(nullptr);
    }

    static NewCareer::Choices Choices() {
        NewCareer::Choices choices;
        choices.city = City("Portland", "logo_lamplighters", "#2F6B3A", 0);
        choices.teamName = "Comets";
        choices.coachName = "Ada Marsh";
        return choices;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is still there when
    // the saver goes.
    test::TempDir temp;
    std::shared_ptr<DataSaver> saver =
        std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(2));
    DataContainer& hub = DataContainer::Instance();
    test::CallLog log;
    // Read while members are initialised, before the constructor body replaces the factory, so the
    // destructor can put the earlier one back.
    const std::shared_ptr<ITextEngineFactory> previousTextEngines = hub.TextEngineFactory;
};

TEST_P(NewSportCareer, StartsTheSportsLeagueAndKeepsItInTheSlot) {
    const auto& sport = GetParam();
    // The choices carry no sport, so the kind of config depends on the hub's type, which the
    // fixture has set.
    EXPECT_TRUE(sport.isSportsConfig(*NewCareer::BuildConfig(Choices())));
    const std::string slot = hub.AddNewSave();
    const auto season = NewCareer::Create(Choices(), nullptr);
    ASSERT_TRUE(season);
    // The league is written in the background. Without this wait, the reading below could start
    // before it is stored.
    saver->WaitForPendingSaves();

    // Hub and keeper hold separate state, and both must be dropped, or the season could come from
    // memory and prove nothing about the slot.
    hub.RestartGame();
    sport.keeper().RestartGame();
    const auto profile = hub.GetPlayer();
    ASSERT_TRUE(profile);
    const auto stored = sport.storedSeason();
    ASSERT_TRUE(stored) << "the league is read back from the slot";
    const auto team = stored->GetTeamById(profile->TeamId);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->City, "Portland");
    EXPECT_EQ(team->CoachName, "Ada Marsh");
    EXPECT_GT(stored->GetListTeams().size(), 1u);
    ASSERT_TRUE(hub.GetListGameSaves());
    EXPECT_EQ(hub.GetListGameSaves()->front().GameId, slot);

    // Reading the season back has not changed the slot, so it still counts as held, and a second
    // creation must throw instead of replacing the league.
    EXPECT_TRUE(sport.keeper().SlotHoldsSeason());
    EXPECT_THROW(NewCareer::Create(Choices(), nullptr), std::runtime_error)
        << "a held slot is never made over";
}

TEST_P(NewSportCareer, KeepsOnlyALeagueOfItsOwnSport) {
    hub.AddNewSave();
    // A null league is no league of this sport. The refusal must come before anything is written,
    // so the slot still reports no season afterwards.
    EXPECT_THROW(GetParam().keeper().SaveNewLeague(nullptr), std::invalid_argument);
    EXPECT_FALSE(GetParam().keeper().SlotHoldsSeason());
}

// The sport's name becomes the test's suffix, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Sports, NewSportCareer, ::testing::ValuesIn(SPORTS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace xb
