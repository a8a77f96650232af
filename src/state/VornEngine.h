#pragma once
// The game's controller. One instance per scene carries what the scene's
// start-up hands it (the save adapter, the text-engine factory, the worker pool,
// the main-thread dispatcher and the packaged data assets) and wires every
// engine with them in Init. Every other operation is static and works on the
// season it is given: finishing a game day, the change of season, and saving
// the season with the profile and the slot record.

#include "model/GameType.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class Achievements;
class CollectableRings;
class ChallengeModels;
class CollectableRings;
class EpicTiersMetadata;
class ExpeditionsData;
class HighSchoolMetadatas;
class IAnalyticsSender;
class IDataSaver;
class IMainThreadDispatcher;
class IPostmanEngine;
class IStadiumEngine;
class MyFranchisePlayer;
class TradeOffer;
struct ImportData;
class ITextEngineFactory;
class MinorCoachSkillMetadatas;
class MirelMetadata;
class MyPlayerMetadata;
class MyFranchisePlayer;
class NeverendingData;
class PlayerGoalGenericMetadatas;
class PlayerProfile;
class ProceduralTextMetadata;
class ProdigyMetadata;
class QuilloData;
class RandomEvents;
class ScenarioMetadatas;
class ScoutingMetadata;
class Season;
class SessionMapMetadatas;
class MpEventPlayersCollections;
class SportsPlayer;
class SportsTeam;
class StadiumData;
class UniversityMetadatas;
class WillData;
class WorkerPool;
class WorldMetadatas;
struct PersonaFlavorData;

class VornEngine {
public:
    static constexpr int STADIUM_WELCOME_DAY = 3;
    static constexpr int RATE_THE_APP_DAY = 10;
    static constexpr int LEGENDS_CONTEST_DAY = 22;
    static constexpr int LEGENDS_CONTEST_PRIZE = 100;
    static constexpr int STADIUM_AWARDS_DAY = 72;

    // Set by the scene's start-up before Init.
    std::shared_ptr<IDataSaver> DataSaver;
    std::shared_ptr<ITextEngineFactory> TextEngineFactory;
    std::shared_ptr<::xb::WorkerPool> WorkerPool;
    std::shared_ptr<IMainThreadDispatcher> MainThread;

    // The packaged data assets: the tuning catalogues of the engines. An asset
    // left unset is handed over unset; its engine fails only when it uses it.
    std::shared_ptr<const ::xb::QuilloData> QuilloData;
    std::shared_ptr<const ::xb::NeverendingData> NeverendingData;
    std::shared_ptr<const ::xb::StadiumData> StadiumData;
    std::shared_ptr<const ::xb::ChallengeModels> ChallengeModels;
    std::shared_ptr<const ::xb::ChallengeModels> StarterChallengeModels;
    std::shared_ptr<const ::xb::UniversityMetadatas> UniversityMetadatas;
    std::shared_ptr<const ::xb::Achievements> Achievements;
    std::shared_ptr<const ::xb::CollectableRings> RingCatalogue;
    std::shared_ptr<const ::xb::ScoutingMetadata> ScoutingMetadata;
    std::shared_ptr<const ::xb::ProdigyMetadata> ProdigyMetadata;
    std::shared_ptr<const ::xb::ProceduralTextMetadata> ProceduralTextMetadata;
    std::shared_ptr<const ::xb::WillData> WillData;
    std::shared_ptr<const ::xb::PlayerGoalGenericMetadatas> PlayerGoalGenericMetadatas;
    std::shared_ptr<const ::xb::ScenarioMetadatas> ScenarioMetadatas;
    std::shared_ptr<const ::xb::SessionMapMetadatas> SessionMapMetadatas;
    // The packaged live-event players, read for the online event shop.
    std::shared_ptr<const ::xb::MpEventPlayersCollections> MpEventPlayersCollections;
    std::shared_ptr<const ::xb::MirelMetadata> MirelMetadata;
    std::shared_ptr<const ::xb::ExpeditionsData> ExpeditionsData;
    std::shared_ptr<const ::xb::MyPlayerMetadata> MyPlayerMetadata;
    std::shared_ptr<const ::xb::WorldMetadatas> WorldMetadatas;
    std::shared_ptr<const ::xb::EpicTiersMetadata> EpicTiersMetadata;
    std::shared_ptr<const ::xb::MinorCoachSkillMetadatas> MinorCoachSkillMetadatas;
    std::shared_ptr<const ::xb::PersonaFlavorData> PersonaFlavorData;
    std::shared_ptr<const ::xb::HighSchoolMetadatas> HighSchoolMetadatas;
    // The season hub's story events; Init binds their traits and makes them
    // the current catalogue.
    std::shared_ptr<::xb::RandomEvents> RandomEvents;

    // Fills every asset field that the game ships a file for under
    // "Data/Scriptables"; a missing or malformed file throws.
    void LoadDataAssets();

    // Wires every engine for the game type through its registered sport. A
    // type no playable sport claims throws std::invalid_argument before
    // anything is touched. May run once per scene: a second run binds the same assets again
    // and loads no packaged file twice.
    void Init(GameType type);
    // Binds the story events' traits and makes them the hub's catalogue.
    void InitRandomEvents();
    // Hands the challenge templates over once the current save slot is set.
    void OnGameSaveLoaded();

    // Where the static operations run their tasks; Init sets them from the fields.
    static void SetTaskThreads(std::shared_ptr<::xb::WorkerPool> pool,
                               std::shared_ptr<IMainThreadDispatcher> mainThread);
    // The pool the controller's tasks run on; throws std::logic_error while none is set.
    static std::shared_ptr<::xb::WorkerPool> TaskPool();
    // The current slot's profile; throws std::logic_error when the slot has none.
    static std::shared_ptr<PlayerProfile> RequireProfile();
    // Where their results come back; throws std::logic_error while none is set.
    static std::shared_ptr<IMainThreadDispatcher> TaskMainThread();

    // Finishes the season's current game day as one task on the worker pool,
    // which, when `shouldSave`, also saves the season with its game days, the
    // profile and the slot record, and commits the day: the main thread only
    // hears how it ended. The day is all or nothing (see DayChanges): what the
    // engines store on their own during the day reaches the slot with the
    // day's save in one commit; when a step or the save fails, the season's
    // saved fields, today's game day and the profile are put back as they were
    // before the day (its teams and players are then new objects, so holders
    // read them from the season again), every engine of the slot reads it
    // again, nothing is stored and the returned future carries the failure.
    // Without a current slot the future fails at once.
    // The day's own steps are those the game type's sport registered (see SportRegistry).
    static std::shared_future<void> FinishGameDay(std::shared_ptr<Season> season,
                                                  std::shared_ptr<IAnalyticsSender> analyticsSender,
                                                  bool shouldSave);
    // A standings streak as the stadium reads it: "W4" is 4, "L3" is -3, no
    // streak (or an unreadable one) is 0.
    static int GetStadiumStreak(const std::string& streak);

    // Carries the season into the next one on the caller's thread (see
    // SeasonTransition). The future comes back done, or carrying the failure
    // once the slot has been put back as it was before the change.
    static std::shared_future<void> StartNextSeason(std::shared_ptr<Season> season,
                                                    std::shared_ptr<SportsTeam> coachTeam,
                                                    const CollectableRings& collectableRings);
    static void StartStadiumNewSeason(const PlayerProfile& player);
    // The stadiums' season end and saves, then the extension letter of the
    // user's stadium when it can pay for one; nothing without stadiums.
    static void StartStadiumNewSeason(const PlayerProfile& player, IStadiumEngine* stadiums,
                                      IPostmanEngine* mailEngine);

    // Saves the season of the game type (with its game days when asked), the
    // player profile and the current slot's record. A type no playable sport
    // claims, as Racing, saves as baseball.
    static void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays);

    // The same save with the records read at once, on the caller's thread, and
    // written on the worker pool; the future carries a failed write.
    static std::shared_future<void> SaveSeasonAndPlayerAsync(std::shared_ptr<Season> season,
                                                             bool saveGameDays);

    // Adds (or, negative, removes) training points and reports the flow under
    // `source`; 0 is reported as 0 spent.
    static void AddTrainingPoints(SportsTeam& team, int amount, const std::string& source);
    // Renames the current season's players and clubs from a names document
    // (see NamesImporter) and saves; without a baseball season it throws
    // std::runtime_error. The other sports have nothing to rename here.
    static void ImportNames(const ImportData& importData);
    // Drops the offers whose players have left either team; stores the list
    // when one went.
    static void CleanTradeOffers(Season& season, std::vector<std::shared_ptr<TradeOffer>>& listOffers);
    // A picture address the game may download: secure, .jpg or .png.
    static bool ValidateImageUrl(const std::string& url);
    static constexpr bool IsDesktop() { return false; }

    // The franchise player leaves coachTeam for newTeam at a season's end:
    // a cup title first when coachTeam is the champion, the skill points
    // follow him when newTeam has fewer, a new contract, and the profile's
    // team becomes newTeam. Nothing is saved: the season change that
    // follows saves. False, with nothing changed, when coachTeam has no
    // player of the record's id.
    static bool ChangeTeamInFranchiseMode(Season& season, const MyFranchisePlayer& franchisePlayer,
                                          SportsTeam& coachTeam, SportsTeam& newTeam);
};

} // namespace xb
