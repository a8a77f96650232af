// A whole season of a new 30-team league played by the game-day pipeline, as
// the hub moves it: spring training, the regular season and what follows it,
// the season change, the off-season with free agency and the start of the
// next spring training, with the inbox, the feed, the award posts and the
// magazine writing their texts. Once without saving, on a store in memory,
// once on the real store with the season and the profile saved after every
// day in the day's one commit, as the hub's day end stores it, and once more
// so with the ballparks and universities of the league at work: every home
// game settled before the day's pipeline, the stadiums saved with the day.
// Target in a release build: under 0.4 s with the per-day saves. Beside them,
// encoding the season's record in mid-season, which every per-day save does,
// the patch against the day before that its commit journals, and that
// per-day save alone.

#include "BenchLeagueFixture.h"
#include "ProcessWrites.h"
#include "careers/UniversityEngine.h"
#include "franchise/CollectableRings.h"
#include "model/IStringProvider.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/UniversityMetadatas.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballOffseason.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeasonEndEngine.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/NewLeagueEngines.h"
#include "sports/baseball/SeasonTransition.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumDayEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/ITextEngineFactory.h"
#include "state/VornEngine.h"
#include "store/RecordCodec.h"
#include "store/RecordPatch.h"
#include "store/SlotChanges.h"
#include "text/ChroniclerEngine.h"
#include "text/PersonaFlavorData.h"
#include "text/ProceduralTextMetadata.h"
#include "text/QuilloData.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace {

// Every season ends well before this many days.
constexpr int MAX_DAYS = 150;

class BenchTextEngines : public xb::ITextEngineFactory {
public:
    BenchTextEngines(std::shared_ptr<xb::IPostmanEngine> postman, std::shared_ptr<xb::IPersonaEngine> feed,
                     std::shared_ptr<xb::IQuilloEngine> magazine)
        : postman(std::move(postman)), feed(std::move(feed)), magazine(std::move(magazine)) {}
    std::shared_ptr<xb::IPostmanEngine> CreatePostmanEngine(xb::GameType) override { return postman; }
    std::shared_ptr<xb::IPersonaEngine> CreatePersonaEngine(xb::GameType) override { return feed; }
    std::shared_ptr<xb::IQuilloEngine> CreateQuilloEngine(xb::GameType) override { return magazine; }
    std::shared_ptr<xb::INeverendingEngine> CreateNeverendingEngine(xb::GameType) override { return nullptr; }
    std::shared_ptr<xb::IPostmanEngine> postman;
    std::shared_ptr<xb::IPersonaEngine> feed;
    std::shared_ptr<xb::IQuilloEngine> magazine;
};

// The interface's translations stand in as their keys: the texts still get
// written, at about the length of a short translation.
class KeyStrings : public xb::IStringProvider {
public:
    std::string GetString(const std::string& key) const override { return key; }
    std::string GetString(const std::string& key, const std::string& arg) const override {
        return key + " " + arg;
    }
    std::vector<std::string> GetStringArray(const std::string& key) const override { return {key}; }
};

class BenchLeague : public xb::bench::BenchLeagueFixture {
public:
    explicit BenchLeague(Store store, bool withBallparks = false)
        : BenchLeagueFixture("xb21-bench-pipeline", store) {
        auto& hub = xb::DataContainer::Instance();
        hub.DataSaver = saver_;
        saver_->SetCurrentGameId(hub.AddNewSave());
        xb::BaseballDataContainer::Instance()->DataSaver = saver_;
        xb::ChroniclerEngine::GetInstance().RestartGame();

        const auto textMetadata = std::make_shared<const xb::ProceduralTextMetadata>(
            xb::JsonConverter::FromResFile<xb::ProceduralTextMetadata>(
                xb::ProceduralTextMetadata::RESOURCE_PATH));
        hub.ProceduralTextEngine->InitMetadata(textMetadata);
        postman_ = std::make_shared<xb::BaseballPostmanEngine>(saver_, hub.ProceduralTextEngine);
        postman_->Init();
        feed_ = std::make_shared<xb::BaseballPersonaEngine>(saver_);
        feed_->Init();
        feed_->InitMetadata(textMetadata);
        feed_->InitFlavorData(std::make_shared<const xb::PersonaFlavorData>(
            xb::JsonConverter::FromResFile<xb::PersonaFlavorData>(xb::PersonaFlavorData::RESOURCE_PATH)));
        magazine_ = std::make_shared<xb::BaseballQuilloEngine>(
            saver_, hub.ProceduralTextEngine, [this] { return feed_; },
            [](const xb::SportsPlayer& player) { return player.Name; });
        magazine_->Init(std::make_shared<const xb::QuilloData>(
            xb::JsonConverter::FromResFile<xb::QuilloData>(xb::QuilloData::RESOURCE_PATH)));
        hub.TextEngineFactory = std::make_shared<BenchTextEngines>(postman_, feed_, magazine_);
        sources_ = xb::BaseballGenerator::PackagedSources();
        if (withBallparks) AttachBallparks();
    }
    ~BenchLeague() {
        WaitForPendingSaves();
        auto& hub = xb::DataContainer::Instance();
        hub.RestartGame();
        hub.TextEngineFactory.reset();
        xb::BaseballDataContainer::Instance()->RestartGame();
        xb::BaseballDataContainer::Instance()->DataSaver.reset();
        xb::ChroniclerEngine::GetInstance().RestartGame();
        xb::ControllerEngines::Attach({});
        hub.DataSaver.reset();
    }

    using BenchLeagueFixture::WaitForPendingSaves;
    using BenchLeagueFixture::WaitForWrites;

    // A new league on the first day of spring training.
    void NewLeague() {
        const auto team = CreateLeague();
        xb::BaseballDataContainer::Instance()->LoadGameSave(season);
        xb::DataContainer::Instance().SavePlayer(std::make_shared<xb::PlayerProfile>(team->Id));
        season->StartSpringTraining(feed_.get(), postman_.get());
        season->HasPickedInternationalProspect = true;
    }

    // The day of the hub's profile with the text engines and the league's own season end.
    xb::GameDayContext Day() {
        xb::GameDayContext day(*season, xb::DataContainer::Instance().GetPlayer().get(),
                               season->ListTeams.front()->Id);
        day.strings = &strings_;
        day.feed = feed_.get();
        day.magazine = magazine_.get();
        day.mail = postman_.get();
        day.seasonEnd = &seasonEnd_;
        day.stadiums = stadiums_.get();
        if (stadiums_) day.universities = &xb::UniversityEngine::GetInstance();
        return day;
    }

    int StadiumAwards() const {
        int awards = 0;
        if (const auto list = xb::StadiumEngine::GetInstance().StadiumContainer->GetListStadiums())
            for (const auto& stadium : *list)
                awards += static_cast<int>(stadium->ListAwards.size());
        return awards;
    }

    // What the day writes from here waits for the scope's one commit, as the
    // hub's day end holds it.
    xb::SlotChanges HoldDay() { return xb::SlotChanges(*saver_); }

    // The controller's stadium work first, as the day end runs it.
    void PlayDay() {
        if (stadiums_) xb::BaseballVornEngine::ManageStadiums(*season, nullptr);
        season->FinishCurrentGameDay(Day());
    }

    // From the first day of spring training to the first day of the next one.
    void PlayWholeSeason(bool saveEveryDay) {
        for (int day = 0; day < MAX_DAYS && !season->IsSeasonComplete(); ++day) {
            // The day is stored as the hub's day end stores it: everything the
            // day wrote, the texts and the stadiums included, in one commit.
            std::optional<xb::SlotChanges> dayChanges;
            if (saveEveryDay) dayChanges.emplace(*saver_);
            PlayDay();
            if (saveEveryDay) xb::BaseballVornEngine::SaveSeasonAndPlayer(season, true);
            if (dayChanges) dayChanges->Commit();
        }
        xb::SeasonTransition::StartNextSeason(season, Day(), rings_);
        for (int press = 0; press < xb::BaseballOffseason::FREE_AGENCY_DAY; ++press)
            season->AdvanceOffseason(Day(), nullptr);
        season->EndOffseason(Day(), nullptr);
        if (saveEveryDay) xb::BaseballVornEngine::SaveSeasonAndPlayer(season, true);
    }

private:
    // A new league gets its stadiums and universities, and the day end finds the stadium engine.
    void AttachBallparks() {
        sources_.engines = std::make_shared<xb::NewLeagueEngines>();
        xb::StadiumEngine::GetInstance().InitStadiumData(std::make_shared<const xb::StadiumData>(
            xb::JsonConverter::FromResFile<xb::StadiumData>(xb::StadiumData::RESOURCE_PATH)));
        xb::UniversityEngine::GetInstance().InitMetadata(std::make_shared<const xb::UniversityMetadatas>(
            xb::JsonConverter::FromResFile<xb::UniversityMetadatas>(xb::UniversityMetadatas::RESOURCE_PATH)));
        stadiums_ = std::make_shared<xb::StadiumDayEngine>();
        xb::ControllerEngines::Attach({.stadium = stadiums_});
    }

    std::shared_ptr<xb::StadiumDayEngine> stadiums_;
    std::shared_ptr<xb::BaseballPostmanEngine> postman_;
    std::shared_ptr<xb::BaseballPersonaEngine> feed_;
    std::shared_ptr<xb::BaseballQuilloEngine> magazine_;
    KeyStrings strings_;
    xb::CollectableRings rings_;
    xb::BaseballSeasonEndEngine seasonEnd_;
};

void PlaySeason(benchmark::State& state, bool saveEveryDay, bool withBallparks = false) {
    // Without saves nothing reaches the disk, not even the records the
    // season writes on its own (the calendar, the chronicle, the letters).
    BenchLeague league(saveEveryDay ? BenchLeague::Store::Durable : BenchLeague::Store::InMemory,
                       withBallparks);
    for (auto _ : state) {
        state.PauseTiming();
        league.NewLeague();
        state.ResumeTiming();
        league.PlayWholeSeason(saveEveryDay);
        benchmark::DoNotOptimize(league.season.get());
    }
    // Shows the ballparks were at work: six awards a season.
    if (withBallparks) state.counters["stadium_awards"] = league.StadiumAwards();
}

void BM_PipelineSeasonWithoutSaves(benchmark::State& state) {
    PlaySeason(state, false);
}
BENCHMARK(BM_PipelineSeasonWithoutSaves)->Unit(benchmark::kMillisecond);

void BM_PipelineSeasonSavedEveryDay(benchmark::State& state) {
    PlaySeason(state, true);
}
BENCHMARK(BM_PipelineSeasonSavedEveryDay)->Unit(benchmark::kMillisecond);

// The ballparks' share of the day alone, beside the season without saves.
void BM_PipelineSeasonWithBallparksWithoutSaves(benchmark::State& state) {
    PlaySeason(state, false, true);
}
BENCHMARK(BM_PipelineSeasonWithBallparksWithoutSaves)->Unit(benchmark::kMillisecond);

void BM_PipelineSeasonWithBallparksSavedEveryDay(benchmark::State& state) {
    PlaySeason(state, true, true);
}
BENCHMARK(BM_PipelineSeasonWithBallparksSavedEveryDay)->Unit(benchmark::kMillisecond);

// Spring training and half of the regular season played, so the players carry
// a season's worth of figures.
constexpr int MID_SEASON_DAYS = 50;

void BM_EncodeMidSeasonRecord(benchmark::State& state) {
    BenchLeague league(BenchLeague::Store::InMemory);
    league.NewLeague();
    for (int day = 0; day < MID_SEASON_DAYS; ++day)
        league.PlayDay();
    std::size_t fileBytes = 0;
    for (auto _ : state) {
        const std::string file = xb::RecordCodec::Encode(league.season);
        fileBytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
}
BENCHMARK(BM_EncodeMidSeasonRecord)->Unit(benchmark::kMillisecond);

// The patch a saved day journals for the season in mid-season: the record
// after one more day against the record the day before (patch_bytes).
void BM_PatchMidSeasonRecord(benchmark::State& state) {
    BenchLeague league(BenchLeague::Store::InMemory);
    league.NewLeague();
    for (int day = 0; day < MID_SEASON_DAYS; ++day)
        league.PlayDay();
    const std::string before = xb::RecordCodec::Encode(league.season);
    league.PlayDay();
    const std::string after = xb::RecordCodec::Encode(league.season);
    std::size_t patchBytes = 0;
    for (auto _ : state) {
        const auto patch = xb::RecordPatch::Make(before, after);
        if (!patch) {
            state.SkipWithError("The day's season made no patch");
            return;
        }
        patchBytes = patch->size();
        benchmark::DoNotOptimize(patch->data());
    }
    state.counters["patch_bytes"] = static_cast<double>(patchBytes);
}
BENCHMARK(BM_PatchMidSeasonRecord)->Unit(benchmark::kMillisecond);

// The season, the day's games and the profile saved at the end of a day, each
// after a day played in mid-season, in one commit with what the day's texts
// stored, as the hub's day end commits it; and the bytes a saved day writes,
// the day's own records included: into the journal (journal_bytes_per_day), and in
// all with the compaction that puts the timed days' records in place once
// (written_bytes_per_day). A fixed count of days keeps the season short of
// its end.
void BM_SaveDayMidSeason(benchmark::State& state) {
    BenchLeague league(BenchLeague::Store::Durable);
    league.NewLeague();
    for (int day = 0; day < MID_SEASON_DAYS; ++day)
        league.PlayDay();
    // The days played so far are written once, as no day's save would, and
    // put in place before the count starts: their compaction is not the timed
    // days' cost.
    xb::BaseballVornEngine::SaveSeasonAndPlayer(league.season, true);
    league.WaitForPendingSaves();
    const auto writtenBefore = xb::bench::BytesWrittenByProcess();
    for (auto _ : state) {
        state.PauseTiming();
        xb::SlotChanges day = league.HoldDay();
        league.PlayDay();
        state.ResumeTiming();
        xb::BaseballVornEngine::SaveSeasonAndPlayer(league.season, true);
        day.Commit();
    }
    const auto perDay = [&](std::uint64_t before, std::uint64_t after) {
        return static_cast<double>(after - before) / static_cast<double>(state.iterations());
    };
    league.WaitForWrites();
    if (const auto journalled = xb::bench::BytesWrittenByProcess(); writtenBefore && journalled)
        state.counters["journal_bytes_per_day"] = perDay(*writtenBefore, *journalled);
    league.WaitForPendingSaves();
    if (const auto writtenAfter = xb::bench::BytesWrittenByProcess(); writtenBefore && writtenAfter)
        state.counters["written_bytes_per_day"] = perDay(*writtenBefore, *writtenAfter);
}
BENCHMARK(BM_SaveDayMidSeason)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
