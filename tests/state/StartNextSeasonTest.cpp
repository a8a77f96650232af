/*
 * Runs the change from one baseball season to the next and checks what it leaves in the season,
 * the profile, the history rows, the stored files and the order of logged steps. Recording engines
 * are attached in the fixture's constructor, so the steps write entries that carry their
 * arguments. Where the outcome of the playoffs matters, FinishPlayoffs sets it up before
 * StartNextSeason runs the change and waits for it. The failing cases make one log entry throw and
 * compare the season record and files with those taken beforehand.
 */
#include "ControllerFixture.h"
#include "careers/UniversityEngine.h"
#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"
#include "model/TransactionHistory.h"
#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeasonHistory.h"
#include "sports/baseball/BaseballStatsLeaderQueries.h"
#include "state/GameDayContext.h"
#include "state/ISeasonEndEngine.h"
#include "store/StorageKey.h"

#include <algorithm>

namespace xb::test {
namespace {

// The league's own season-end steps, recorded; the off-season it opens is day 0.
class RecordingSeasonEnd : public ISeasonEndEngine {
public:
    explicit RecordingSeasonEnd(CallLog& log) : log(log) {}
    // The entry ends in the number of rings, which shows that the collection reached this step.
    // The fixture holds two, so it reads "seasonEnd.Titles <team id> 2".
    void AddTeamTitlesAtSeasonEnd(const GameDayContext& day,
                                  const CollectableRings& collectableRings) override {
        log.Add("seasonEnd.Titles " + day.userTeamId + " " +
                std::to_string(collectableRings.ListRings.size()));
    }
    // The two kinds of upgrade get different entries, so a failing case can aim at
    // "seasonEnd.Upgrade season" alone.
    void UpgradeTeamsAfterSeason(const GameDayContext&, bool isPreseason) override {
        log.Add(std::string("seasonEnd.Upgrade ") + (isPreseason ? "preseason" : "season"));
    }
    // The entry is written first. If the log is set to fail on it, the step throws before the
    // off-season flag is set.
    void StartOffseason(const GameDayContext& day) override {
        log.Add("seasonEnd.StartOffseason " + day.userTeamId);
        day.season.IsOffseason = true;
    }
    CallLog& log;
};

class StartNextSeasonTest : public ControllerTest {
protected:
    StartNextSeasonTest() {
        // The season-end recorder is a member and so already exists when this body runs. The other
        // engines attached here come from the base fixture.
        ControllerEngines::Attach({.seasonDay = seasonDay,
                                   .stadium = stadiums,
                                   .careers = careers,
                                   .franchise = franchise,
                                   .seasonEnd = seasonEnd});
        rings.ListRings = {{"ring-gold", {}, {}}, {"ring-onyx", {}, {}}};
    }
    // The university engine is a shared instance. Without this, the catalogue one test installs
    // would still be there for the next.
    ~StartNextSeasonTest() override { UniversityEngine::GetInstance().InitMetadata(nullptr); }

    // The season as its playoffs left it: the user's team in them, another champion.
    void FinishPlayoffs(bool userMadePlayoffs, const std::string& championId) {
        // The list is replaced, not added to, so a test can call this once per season. The team at
        // index 1 is always in the playoffs, the user's only on request, and the champion's id is
        // taken as given without a check against the list.
        season->ListPlayoffsTeamIds = {season->ListTeams[1]->Id};
        if (userMadePlayoffs) season->ListPlayoffsTeamIds.push_back(UserTeam().Id);
        season->PlayoffsChampionTeamId = championId;
        season->arePlayoffsFinished = true;
        season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    }

    // Passes the league's first team as the user's. task.get() rethrows a failure of the change,
    // so a test that expects success fails here and not at some later check.
    void StartNextSeason() {
        const auto task = VornEngine::StartNextSeason(season, season->ListTeams.front(), rings);
        Await(task);
        task.get();
    }

    // The slot's game-day files; the backup keeps those of the season before.
    std::vector<std::string> StoredGameDays() const {
        std::vector<std::string> days;
        // A path counts if it contains the game-day prefix but not the slot id followed by the
        // backup suffix. The result can therefore be empty while the backup still holds files.
        for (const auto& [path, bytes] : StoredFiles())
            if (path.find(std::string(StorageKey::GAME_DAY_PREFIX)) != std::string::npos &&
                path.find(slotId + std::string(DataSaver::BACKUP_SUFFIX)) == std::string::npos)
                days.push_back(path);
        return days;
    }

    // Matching by prefix lets a caller leave out trailing arguments it does not care about. The
    // calls are held in a local so that both iterators belong to the same vector.
    bool Called(const std::string& prefix) const {
        const auto calls = log.Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [&](const auto& call) { return call.starts_with(prefix); });
    }

    std::shared_ptr<RecordingSeasonEnd> seasonEnd = std::make_shared<RecordingSeasonEnd>(log);
    CollectableRings rings;
};

TEST_F(StartNextSeasonTest, CarriesAGeneratedLeagueIntoItsNextSeasonAndReloadsIt) {
    const auto sources = BaseballGenerator::PackagedSources();
    const City& city = sources.teamData->listCities.front();
    auto userTeam =
        std::make_shared<BaseballTeam>(city.name, sources.teamData->getListTeamNames().front(), city.color);
    // The constructor takes just the city, name and color, so the conference is copied from the
    // city separately.
    userTeam->Conference = city.conference;
    // The generated league takes the place of the fixture's season. It is then stored, and the
    // profile is pointed at its club, before a day is played on it.
    season = BaseballGenerator::CreateNewSeason(userTeam, {}, std::make_shared<BaseballSeasonConfig>(),
                                                nullptr, sources);
    store->SaveSeason(season, true);
    Profile().TeamId = userTeam->Id;
    FinishDay();
    // Wins and losses are copied out as plain numbers, because the history row is checked against
    // them after the new season has begun.
    const auto userStats = season->GetTeamStatsById(userTeam->Id);
    const int wins = userStats->Wins;
    const int losses = userStats->Loses;
    // Without a stored game day here, the later check that the files are gone would pass for no
    // reason.
    ASSERT_FALSE(StoredGameDays().empty());
    FinishPlayoffs(true, userTeam->Id);
    // The trade and the chronicle are put in so that finding both lists empty afterwards shows
    // they were cleared.
    hub.AddTradeToHistory(std::make_shared<TransactionHistory>());
    ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType{});
    log.Clear();

    StartNextSeason();

    EXPECT_EQ(Profile().SeasonsCount, 2);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_TRUE(season->PlayoffsChampionTeamId.empty());
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_TRUE(StoredGameDays().empty());
    EXPECT_TRUE(hub.GetTradeHistory().empty());
    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
    // The first and last entries pin the order at both ends: titles are given before any other
    // logged step, and the high-school restart closes the change.
    EXPECT_EQ(log.Calls().front(), "seasonEnd.Titles " + userTeam->Id + " 2");
    // The dash stands in the place of the rival's id, as this team has no rival set.
    EXPECT_TRUE(Called("storyline.OnSeasonFinished " + userTeam->Id + " - won"));
    EXPECT_EQ(log.Calls().back(), "careers.RestartHighSchoolSeason " + userTeam->Id);

    // The record is taken before the restarts. These drop what is held in memory, so GetSeason has
    // to read the slot again: a different object with an equal encoding shows that the whole new
    // season was stored.
    const std::string record = SeasonRecord();
    hub.RestartGame();
    store->RestartGame();
    ChroniclerEngine::GetInstance().RestartGame();
    const auto reloaded = store->GetSeason();
    ASSERT_TRUE(reloaded);
    ASSERT_NE(reloaded, season);
    EXPECT_EQ(RecordCodec::Encode(reloaded), record);
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 2);
    EXPECT_TRUE(hub.GetTradeHistory().empty());
    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
    const auto history = hub.GetSeasonHistory<BaseballSeasonHistory>();
    ASSERT_EQ(history.size(), 1u);
    // The row is numbered for the season that ended, so it says year 1 although the profile now
    // counts 2.
    EXPECT_EQ(history[0]->Year, 1);
    EXPECT_EQ(history[0]->ChampionId, userTeam->Id);
    EXPECT_TRUE(history[0]->DidCoachMadePlayoffs);
    EXPECT_EQ(history[0]->CoachTeamId, userTeam->Id);
    EXPECT_EQ(history[0]->CoachWins, wins);
    EXPECT_EQ(history[0]->CoachLoses, losses);
    EXPECT_TRUE(store->GetSeasonStatsHistory(1));
}

TEST_F(StartNextSeasonTest, StepsOfTheLeaguesModesRunOnlyInThoseModes) {
    struct Case {
        SeasonConfig::SpecialGameMode mode;
        bool isFranchisePlayer;
        bool epicSeasonEnd;
        bool franchisePlayerSeasonEnd;
    };
    const Case cases[] = {
        {SeasonConfig::SpecialGameMode::None, false, false, false},
        {SeasonConfig::SpecialGameMode::EpicTiers, false, true, false},
        {SeasonConfig::SpecialGameMode::College, true, false, true},
    };
    // All cases share one season and one profile, so every pass ends another season. The count
    // goes from 1 to 4, and the history gets three rows for years 1 to 3.
    for (const auto& c : cases) {
        season->SeasonConfig->SpecialSelectedGameMode = c.mode;
        season->SeasonConfig->IsMyFranchisePlayerMode = c.isFranchisePlayer;
        // The playoffs are set up again on each pass, because a season change clears the champion.
        FinishPlayoffs(false, season->ListTeams[1]->Id);
        // Calls logged in an earlier mode must not answer for this one.
        log.Clear();

        StartNextSeason();

        EXPECT_EQ(Called("franchise.OnEpicSeasonEnd"), c.epicSeasonEnd) << static_cast<int>(c.mode);
        EXPECT_EQ(Called("careers.OnMyPlayerSeasonEnd"), c.franchisePlayerSeasonEnd)
            << static_cast<int>(c.mode);
    }
    const auto history = hub.GetSeasonHistory<BaseballSeasonHistory>();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[2]->Year, 3);
    EXPECT_FALSE(history[2]->DidCoachMadePlayoffs);
    EXPECT_EQ(Profile().SeasonsCount, 4);
}

TEST_F(StartNextSeasonTest, TheStorylineHearsOfTheRivalAndTheScoutsOfTheLastUniversity) {
    // The user's team reaches the playoffs but team 1 wins them, so the storyline entry names the
    // rival and ends in "lost".
    UserTeam().RivalTeamId = season->ListTeams[2]->Id;
    FinishPlayoffs(true, season->ListTeams[1]->Id);
    StartNextSeason();
    EXPECT_TRUE(
        Called("storyline.OnSeasonFinished " + UserTeam().Id + " " + season->ListTeams[2]->Id + " lost"));
    EXPECT_TRUE(Called("franchise.OnScoutingSeasonEnds 1 ") && Called("franchise.OnFrontOfficeSeasonEnds 1"));
    const auto calls = log.Calls();
    // The last argument of the scouting entry is the university id, which is 0 while the catalogue
    // has no rows.
    const auto scouting = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.starts_with("franchise.OnScoutingSeasonEnds");
    });
    EXPECT_TRUE(scouting->ends_with(" 0")) << "an empty university catalogue";

    auto catalogue = std::make_shared<UniversityMetadatas>();
    // The ids have a gap on purpose: the entry must end in 17, the id of the last row, and neither
    // the row count of 2 nor the first id, 4, would match.
    catalogue->ListMetadatas = {{4, "North", "", "", "", "", -1}, {17, "South", "", "", "", "", -1}};
    UniversityEngine::GetInstance().InitMetadata(catalogue);
    UserTeam().RivalTeamId.clear();
    log.Clear();
    // No playoffs are set up for this second change and the first one cleared the champion, so the
    // result is again "lost". The cleared rival shows as a dash.
    StartNextSeason();
    EXPECT_TRUE(Called("storyline.OnSeasonFinished " + UserTeam().Id + " - lost"));
    const auto next = log.Calls();
    EXPECT_TRUE(std::any_of(next.begin(), next.end(), [](const auto& call) {
        return call.starts_with("franchise.OnScoutingSeasonEnds") && call.ends_with(" 17");
    }));
}

TEST_F(StartNextSeasonTest, TheFarmTeamMovesOnWhenThereIsOne) {
    // A change without a farm team must not create one in the slot.
    StartNextSeason();
    EXPECT_FALSE(saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM));

    auto farm = std::make_shared<BaseballMinorTeam>();
    // The record starts away from zero so that the zeros below show a reset.
    farm->Wins = 5;
    farm->Losses = 3;
    // Saved through the base type because it is loaded through it. The dynamic cast below checks
    // that the stored team comes back as the baseball kind.
    saver->Save(DataContainer::PREFS_MINOR_TEAM, std::shared_ptr<MinorTeam>(farm));
    StartNextSeason();
    const auto stored = saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM);
    ASSERT_TRUE(std::dynamic_pointer_cast<BaseballMinorTeam>(stored));
    EXPECT_EQ(stored->Wins, 0);
    EXPECT_EQ(stored->Losses, 0);

    // The farm team the hub holds is the one that moves on, so no later save
    // of the hub writes last season's record back.
    const auto held = hub.GetMinorTeam<BaseballMinorTeam>();
    // Set on the held object alone and not saved, so a change that reset just the stored copy
    // would leave 4 here.
    held->Wins = 4;
    StartNextSeason();
    EXPECT_EQ(held->Wins, 0);
    hub.SaveMinorTeam();
    EXPECT_EQ(saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM)->Wins, 0);
}

TEST_F(StartNextSeasonTest, OnlyAStadiumRicherThanItsNextExtensionGetsTheLetter) {
    struct Case {
        double money;
        int size;
        bool letter;
    };
    const auto stadium = stadiums->GetStadiumOfTeam(UserTeam().Id);
    // At size 1 the bound lies at 100: exactly 100 brings no letter and 100.5 does, so the
    // comparison is strict. At size 4 even 500 brings none.
    for (const auto& c : {Case{100, 1, false}, Case{100.5, 1, true}, Case{500, 4, false}}) {
        stadium->Money = c.money;
        stadium->Size = c.size;
        log.Clear();
        VornEngine::StartStadiumNewSeason(Profile());
        // The season-end step and the save are expected once in each case, whether or not the
        // letter goes out.
        EXPECT_EQ(log.Count("stadium.OnSeasonEnded " + UserTeam().Id), 1) << c.money;
        EXPECT_EQ(log.Count("stadium.Save"), 1) << c.money;
        EXPECT_EQ(log.Count("letter.StadiumExtensions"), c.letter ? 1 : 0) << c.money;
    }
}

// A step that fails early, one after the season count was raised and the old
// calendar deleted, and the very last one.
class FailingSeasonChangeTest : public StartNextSeasonTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(FailingSeasonChangeTest, PutsTheSlotBackAndReportsTheFailure) {
    // The day is played so that the slot holds game-day files, which a failed change must leave as
    // they were.
    FinishDay();
    FinishPlayoffs(true, UserTeam().Id);
    hub.AddTradeToHistory(std::make_shared<TransactionHistory>());
    const std::string seasonBefore = SeasonRecord();
    const auto filesBefore = StoredFiles();
    // A trailing space marks an entry that ends in the user's team id, which is not known when the
    // parameters are listed and is added here. "seasonEnd.Upgrade season" has no trailing space
    // and is used as it stands.
    log.failOn = std::string(GetParam()) + (std::string(GetParam()).ends_with(" ") ? UserTeam().Id : "");

    const auto task = VornEngine::StartNextSeason(season, season->ListTeams.front(), rings);
    EXPECT_THROW(task.get(), std::runtime_error);

    EXPECT_EQ(SeasonRecord(), seasonBefore);
    EXPECT_EQ(StoredFiles(), filesBefore);
    EXPECT_EQ(Profile().SeasonsCount, 1);
    EXPECT_EQ(hub.GetTradeHistory().size(), 1u);
    // This compares pointers: the season is put back in place, so code that holds the old pointer
    // still has the store's current season.
    EXPECT_EQ(store->GetSeason(), season);

    // The same change must then succeed in full. A single history row shows that the failed
    // attempt left none behind.
    log.failOn.clear();
    StartNextSeason();
    EXPECT_EQ(Profile().SeasonsCount, 2);
    EXPECT_EQ(hub.GetSeasonHistory<BaseballSeasonHistory>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingSeasonChangeTest,
                         ::testing::Values("seasonEnd.Upgrade season", "seasonEnd.StartOffseason ",
                                           "careers.RestartHighSchoolSeason "));

TEST_F(StartNextSeasonTest, TheHistoryRowNamesTheSeasonsLeadersWithTheGamesOwnStatistics) {
    // The start-up attaches the league's statistics wherever the host has none.
    engine.Init(GameType::Baseball);
    for (int day = 0; day < 6; ++day) {
        // The first pass adds no game day and plays the one the season already has. The five later
        // passes each add theirs before playing it.
        if (day > 0) {
            auto gameDay = std::make_shared<BaseballGameDay>();
            // Neighbouring clubs are paired two by two, so the number of clubs has to be even for
            // home + 1 to stay inside the list.
            for (std::size_t home = 0; home < CITIES.size(); home += 2) {
                auto gameScore = std::make_shared<BaseballGameScore>();
                // Home and visitor swap every day. For the pair 0 and 1, an even day gives home 0
                // and visitor 1, while an odd day gives home 0 + 1 = 1 and visitor 0 + 1 - 1 = 0.
                gameScore->homeTeamId = season->ListTeams[home + day % 2]->Id;
                gameScore->visitorTeamId = season->ListTeams[home + 1 - day % 2]->Id;
                gameDay->AddGameScore(gameScore);
            }
            season->AddGameDay(gameDay);
        }
        FinishDay();
    }
    // The leaders are looked up while the season's statistics still stand. The home run figure is
    // copied out because the player object goes on into the next season.
    const auto slugger = BaseballStatsLeaderQueries().GetBestHrPlayer(*season);
    const auto ace = BaseballStatsLeaderQueries().GetBestStrikeoutsPlayer(*season);
    ASSERT_TRUE(slugger && ace);
    const int homeruns = slugger->seasonHomeruns;
    FinishPlayoffs(true, UserTeam().Id);

    StartNextSeason();

    const auto history = hub.GetSeasonHistory<BaseballSeasonHistory>();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]->HomerunsChampionAndTeamId.Item1, slugger->Id);
    EXPECT_EQ(history[0]->MostHomeruns, homeruns);
    EXPECT_EQ(history[0]->StrikeoutsChampionAndTeamId.Item1, ace->Id);
}

TEST_F(StartNextSeasonTest, ATeamOutsideTheSeasonChangesNothing) {
    const auto stranger = std::make_shared<BaseballTeam>("Reno", "Reno Drifters", "#334455");
    const std::string seasonBefore = SeasonRecord();
    // The call and get() are both inside the check, so the error may come at once or through the
    // task. An unknown team and a null one are refused alike.
    EXPECT_THROW(VornEngine::StartNextSeason(season, stranger, rings).get(), std::logic_error);
    EXPECT_THROW(VornEngine::StartNextSeason(season, nullptr, rings).get(), std::logic_error);
    EXPECT_EQ(SeasonRecord(), seasonBefore);
    EXPECT_EQ(Profile().SeasonsCount, 1);
}

} // namespace
} // namespace xb::test
