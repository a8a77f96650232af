#pragma once
// The user's scouting staff, one instance per game. Abroad, one scout per
// continent of the tuning finds prospects late in the regular season, follows
// each as long as the user decides and writes a graded report; the pick day
// signs one of them and closes the scouting season. At home, the draft staff
// (a leader, a pitching and a batting scout) grades the draft prospects the
// draft class reveals, writes a letter after the draft and ages with the
// seasons. New scouts, and the farm and front-office coaches, get their bios
// here.
//
// The records of the current save slot are cached, each loaded on first use
// and written back whole under its own key: the scouts, their reports, the
// draft staff and the prospects found, in a sport's own records or in the
// list of the other sports.

#include "franchise/IFranchiseHost.h"
#include "franchise/IInternationalScouting.h"
#include "franchise/IScoutedProspects.h"
#include "franchise/IScoutingStaff.h"
#include "model/DraftScouts.h"
#include "model/GameType.h"
#include "model/Scout.h"
#include "model/ScoutingMetadata.h"
#include "model/ScoutingReport.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class DraftClass;
class IPersonaEngine;
class IPostmanEngine;
class MinorCoach;
class SportsPlayer;
class SportsTeam;
class WorkerPool;

class ScoutingEngine : public IInternationalScouting, public IScoutingStaff {
public:
    static constexpr const char* PREFS_SCOUTS = "PREFS_SCOUTS";
    static constexpr const char* PREFS_SCOUTING_REPORTS = "PREFS_SCOUTING_REPORTS";
    static constexpr const char* PREFS_SCOUTING_PLAYERS = "PREFS_SCOUTING_PLAYERS_GENERIC";
    static constexpr const char* PREFS_SCOUTING_DRAFT = "PREFS_SCOUTING_DRAFT";
    // Every sport's prospects abroad are this old.
    static constexpr int PROSPECT_MIN_AGE = 20;
    static constexpr int PROSPECT_MAX_AGE = 26;

    // A scout who follows nobody finds a prospect on a roll strictly below the
    // tuning's chance, unless fewer days than this are left in the season.
    static constexpr int LAST_DAYS_WITHOUT_PROSPECTS = 4;
    static constexpr int MAX_REPORT_RATING = 80;
    static constexpr int DRAFT_CANDIDATES = 7;

    using Accuracy = ScoutingReport::ScoutingReportAccuracy;
    using ScoutList = std::vector<std::shared_ptr<Scout>>;
    using ReportList = std::vector<ScoutingReport>;
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;

    static ScoutingEngine& GetInstance();
    // One made aside (a test) is handed its host; the kept one gets the game's when the hub is made.
    explicit ScoutingEngine(IFranchiseHost& handed);
    void SetHost(IFranchiseHost& handed) { host.Set(handed); }
    // The instance as the controller attaches engines: shared, never deleted.
    static std::shared_ptr<ScoutingEngine> Shared();

    ScoutingEngine(const ScoutingEngine&) = delete;
    ScoutingEngine& operator=(const ScoutingEngine&) = delete;

    void InitMetadata(std::shared_ptr<const ScoutingMetadata> data) { metadata = std::move(data); }
    std::shared_ptr<const ScoutingMetadata> GetScoutingMetadata() override { return metadata; }
    // The tuning, or the record's defaults before any was handed over.
    const ScoutingMetadata& Metadata() const;

    // ---- International scouts ----

    // Empty when no scout was ever created.
    std::vector<std::shared_ptr<Scout>> GetListScouts() override;
    // One new scout per continent of the tuning, in its order, saved at once.
    void GenerateListScouts();
    std::shared_ptr<Scout> GenerateNewScout(const Continent& continent) const;
    // Nickname, first name, bio and portrait of a new scout.
    void GenerateGenericScout(Scout& scout) const;
    std::string GenerateScoutBio(const Scout& scout, const std::string& bio,
                                 const std::string& nickname) const;
    std::string GenerateCoachBio(const MinorCoach& coach, const std::string& bio) const;

    // std::logic_error, drawing nothing, for a sport whose scouts find nobody.
    void GenerateScoutingDay(GameType sport, SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                             int seasonDay, int seasonLength) override;

    // The scout's estimate of the prospect at that accuracy, and the random
    // multiplier it was drawn with.
    std::pair<int, double> GetProspectRating(const Scout& scout, const SportsPlayer& prospect,
                                             Accuracy accuracy) const;
    void GenerateScoutingReport(const SportsTeam& coachTeam, const Scout& scout,
                                const SportsPlayer& prospect);
    std::string GenerateReportText(const SportsPlayer& prospect, const ScoutingReport& report,
                                   double multiplier) const;
    std::string GetRatingQualifier(double ratingOver80) const;
    std::optional<ScoutingReport> GetReportForProspect(const SportsPlayer& prospect);

    // The sport's prospects: its own records, or the list of the other sports.
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllProspects(GameType sport);
    // Every prospect of the sport no scout follows.
    std::vector<std::shared_ptr<SportsPlayer>> GetListAvailableProspectsAsGeneric(GameType sport);
    std::shared_ptr<SportsPlayer> GetScoutProspectAsGeneric(GameType sport, const Scout& scout);
    bool IsAnyScoutBusy();
    bool IsAnyScoutWaiting();

    // The user's choice for a waiting scout: LOW reports at once, MEDIUM and
    // HIGH keep the scout on the prospect. The caller saves the scouts.
    void SetScoutingDecision(GameType sport, const SportsTeam& coachTeam, Scout& scout, Accuracy accuracy,
                             IPostmanEngine* postmanEngine);
    // Sets the level on every scout and saves them, on the pool.
    std::shared_future<void> SetMinSkillLevel(Scout::MinPlayerLevel level, WorkerPool& pool);
    // After the pick day's choice: credits the scout whose prospect was signed
    // (none when nobody was), frees every scout and clears this season's
    // prospects kept in a sport's own records and the reports, on the pool.
    std::shared_future<void> CloseScoutingSeason(std::shared_ptr<Scout> scoutWithPick,
                                                 IPostmanEngine* postmanEngine, WorkerPool& pool);

    // ---- Draft scouts ----

    // Loaded on first use; a new empty staff (not saved) when none is stored.
    std::shared_ptr<DraftScouts> GetDraftScouts();
    void SaveDraftScouts();
    std::vector<std::shared_ptr<DraftScout>>
    GenerateListDraftScouts(const std::vector<std::string>& listNames,
                            const std::vector<std::string>& listCities, int maxUniversityId) const;
    std::shared_ptr<DraftScout> GenerateDraftScout(const std::string& name, int universityId, int age,
                                                   const std::string& originCity) const;
    // May turn a retiring player into a candidate; true when it did.
    bool OnPlayerRetires(const SportsPlayer& player, const std::vector<std::string>& listCities);
    // The report on a draft prospect just revealed, none outside baseball and
    // football. `coachTeam` is none for a university's tip: no rumour then.
    std::optional<ScoutingReport> OnDraftProspectScouted(const SportsPlayer& player,
                                                         const SportsTeam* coachTeam,
                                                         IPostmanEngine* postmanEngine);
    // The leader compares his reports on the user's draftees with their true ratings.
    void GeneratePostDraftScoutingReport(const SportsTeam& coachTeam, const DraftClass& draftClass,
                                         const std::vector<std::shared_ptr<SportsPlayer>>& listDraftedPlayers,
                                         IPostmanEngine* postmanEngine);
    void AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine);
    void RetireDraftScout(const std::shared_ptr<DraftScout>& scout);
    // The staff ages and the candidate pool is topped up; then it is saved.
    void OnSeasonEnds(const std::vector<std::string>& listNames, const std::vector<std::string>& listCities,
                      int maxUniversityId, IPostmanEngine* postmanEngine);

    // ---- Records ----

    ReportList& GetListScoutingReports();
    // Loads every prospect list not cached yet; a list with nothing stored starts empty.
    void LoadProspects();
    // The other sports' list, none before LoadProspects.
    const std::shared_ptr<PlayerList>& ListScoutedPlayers() const { return listScoutedPlayers; }
    // The records the sport keeps its prospects in; none where it shares the other sports' list.
    IScoutedProspects* ProspectsOf(GameType sport);
    void SaveListScoutsSync();
    // The same save on the save adapter's pool; done at once with no scouts cached.
    std::shared_future<void> SaveListScouts();
    void SaveListScoutingReports();
    // The sports' own records in the order of their game types, then the other
    // sports' list; an uncached list deletes its key.
    void SaveListProspects();
    // Drops every cache: the next access reads the current save slot.
    void RestartGame();
    // Replaces the scouts and their reports and stores them before returning;
    // a failed save is thrown. The prospects are the sport's to import.
    void ImportGameSave(ScoutList scouts, ReportList reports);
    void ImportDraftGameSave(std::shared_ptr<DraftScouts> draftScouts);
    // A new club in the franchise-player career: no draft staff, new scouts,
    // and the prospects of that sport and the reports cleared in memory.
    void ChangeTeamInCareerMode(GameType sport);

private:
    ScoutingEngine();

    FranchiseHostSlot host;
    std::shared_ptr<DraftScout> GenerateDraftCandidate(const std::vector<std::string>& listNames,
                                                       const std::vector<std::string>& listCities,
                                                       int maxUniversityId) const;
    // The host's feed, none while it makes no text engines.
    IPersonaEngine* Feed() const;
    std::shared_ptr<ScoutList> Scouts();
    // Into the first sport's records that hold it, else the other sports' list.
    void AddProspect(const std::shared_ptr<SportsPlayer>& prospect);
    using SportProspects = std::vector<std::pair<GameType, std::unique_ptr<IScoutedProspects>>>;
    // The records of every registered sport that keeps its own, in the order
    // of their game types, made on first use.
    SportProspects& SportsProspects();

    std::shared_ptr<const ScoutingMetadata> metadata;
    std::shared_ptr<ScoutList> listScouts;
    std::shared_ptr<ReportList> listScoutingReports;
    std::shared_ptr<DraftScouts> draftScouts;
    std::shared_ptr<PlayerList> listScoutedPlayers;
    std::optional<SportProspects> sportsProspects;
};

} // namespace xb
