#pragma once
// A generated league of twelve clubs played headless through whole seasons,
// as the hub moves it: every day through the pipeline with the news and the
// magazine, the draft held on its day, the playoffs, the season change, the
// off-season with free agency, the international pick and spring training.

#include "baseball/CalendarFixtures.h"
#include "careers/UniversityEngine.h"
#include "franchise/CollectableRings.h"
#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballLiveDraft.h"
#include "sports/baseball/BaseballOffseason.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeasonEndEngine.h"
#include "sports/baseball/BaseballStatsLeaderQueries.h"
#include "store/RecordCodec.h"
#include "text/QuilloData.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace xb::test {

class LeagueSeasonTest : public CalendarTest {
protected:
    static constexpr int TEAMS = 12;
    // Far beyond the regular season and the longest playoffs.
    static constexpr int MAX_DAYS = 150;

    LeagueSeasonTest() {
        season = MakeGeneratedLeague(TEAMS);
        store->LoadGameSave(season);
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
        Continent continent;
        continent.Id = 2;
        continent.ListNames = {"Valtorre", "Amsel", "Rinaldo"};
        continent.ListCities = {"Port Avelle", "Castamar"};
        scouting.ListContinents = {continent};
        quillo.Init(std::make_shared<const QuilloData>(
            JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH)));
        // The draft's letters name the picks' universities.
        UniversityEngine::GetInstance().InitMetadata(std::make_shared<const UniversityMetadatas>(
            JsonConverter::FromResFile<UniversityMetadatas>(UniversityMetadatas::RESOURCE_PATH)));
    }
    ~LeagueSeasonTest() override { UniversityEngine::GetInstance().InitMetadata(nullptr); }

    // The league's own season end and statistics, and the magazine for the news.
    GameDayContext Day() override {
        auto day = CalendarTest::Day();
        day.seasonEnd = &leagueSeasonEnd;
        day.magazine = &quillo;
        day.leaders = &leaders;
        return day;
    }

    void FinishDayWithNews() { season->FinishCurrentGameDay(Day()); }

    // The draft as the draft screen holds it, every pick the engine's: the
    // order from the standings, round after round, and its end with every
    // pick on his club's farm contract. Returns the prospects drafted.
    std::vector<std::shared_ptr<SportsPlayer>> HoldTheDraft() {
        auto& hub = DataContainer::Instance();
        const BaseballLiveDraft::Engines engines{postman.get(), feed.get(), &quillo, nullptr, nullptr};
        const auto profile = hub.GetPlayer();
        const int originYear =
            season->SeasonConfig ? season->SeasonConfig->OriginYear : SeasonConfig{}.OriginYear;
        const int draftYear = originYear + profile->SeasonsCount - 1;
        BaseballLiveDraft draft(season, BaseballLiveDraft::LoadOrMakeDraftClass(*season, engines),
                                UserTeam().Id, false, draftYear);
        draft.PickToTheEnd();
        draft.Finish(engines, profile.get());
        std::vector<std::shared_ptr<SportsPlayer>> drafted;
        for (const auto& [teamId, picks] : draft.PicksByTeam())
            drafted.insert(drafted.end(), picks.begin(), picks.end());
        return drafted;
    }

    // Game days until the champion is named; the hub holds the draft
    // instead of playing the day while it is open. `afterEachDay` runs after
    // every day played.
    int PlayToTheEnd(const std::function<void()>& afterEachDay = {}) {
        int days = 0;
        while (!season->IsSeasonComplete() && days < MAX_DAYS) {
            if (season->IsDraftOpen()) {
                draftedThisSeason = HoldTheDraft();
                continue;
            }
            FinishDayWithNews();
            if (afterEachDay) afterEachDay();
            ++days;
        }
        return days;
    }

    // The user's pick on the pick day: nobody here.
    virtual void PickInternationalProspect() {
        season->OnInternationalPickDone(UserTeam(), nullptr, scouting);
    }

    void PlayOffseasonAndSpringTraining() {
        for (int press = 0; press < BaseballOffseason::FREE_AGENCY_DAY; ++press)
            season->AdvanceOffseason(Day(), nullptr);
        season->EndOffseason(Day(), nullptr);
        // The hub sends the user to the pick before the first game.
        if (season->IsInternationalPickDay()) PickInternationalProspect();
        for (int day = 0; day < BaseballOffseason::SPRING_TRAINING_DAYS; ++day)
            FinishDayWithNews();
        ASSERT_FALSE(season->IsPreseason);
        ASSERT_EQ(season->CurrentDay, 0);
    }

    // Saved, then read back by a store that forgot it: the same record.
    void ExpectReloadsEqual() {
        const std::string saved = RecordCodec::Encode(season);
        store->SaveSeason(season, true);
        saver->WaitForPendingSaves();
        store->RestartGame();
        const auto reloaded = store->GetSeason();
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(RecordCodec::Encode(reloaded), saved);
        season = reloaded;
    }

    ScoutingMetadata scouting;
    CollectableRings rings;
    BaseballSeasonEndEngine leagueSeasonEnd;
    BaseballStatsLeaderQueries leaders;
    BaseballQuilloEngine quillo{saver, DataContainer::Instance().ProceduralTextEngine,
                                [this] { return feed; },
                                [](const SportsPlayer& player) { return player.Name; }};
    std::vector<std::shared_ptr<SportsPlayer>> draftedThisSeason;
};

} // namespace xb::test
