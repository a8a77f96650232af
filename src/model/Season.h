#pragma once
// The league of every sport: where the calendar stands, the playoff bracket and
// champion, the trade block, the hall of fame, the dynamic-difficulty level, the
// cup countdowns and the league's options. Each sport derives its season and
// supplies the calendar sizes, its teams, records and players, and its day and
// season pipelines. The steps that reach the engines and the state hub (the
// draft class, the hall-of-fame letter, the training news, the college draft)
// live in src/state.
//
// A sport's season serialises its own fields after cereal::base_class<Season>
// and registers with XB_REGISTER_RECORD (store/RecordRegistration.h), so the store can keep the season as a
// std::shared_ptr<Season>.

#include "model/IdFormat.h"
#include "model/SeasonChangeMark.h"
#include "model/SeasonConfig.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"

#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

class IPostmanEngine;

class Season {
public:
    static constexpr int FANS_TREND_NEUTRAL = 0;
    static constexpr int FANS_TREND_OFFENSE = 1;
    static constexpr int FANS_TREND_DEFENSE = 2;
    static constexpr int SEASON_TYPE_LEAGUE = 0;
    static constexpr int SEASON_TYPE_PLAYOFFS = 1;

    virtual ~Season() = default;

    // Calendar sizes of the sport.
    virtual int DraftDay() const = 0;
    virtual int DaysInSeason() const = 0;
    virtual int DraftRoundsNumber() const = 0;

    virtual bool IsInternationalScoutingOpen() const;
    // Whether the league's events may wait on the international scouting opening.
    virtual bool HasInternationalScoutingEvents() const { return false; }

    // The sport's league. Lookups may create the free-agent pool on first use.
    virtual void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) = 0;
    virtual void GenerateGameDayForDay(int day) = 0;
    virtual void SaveGamedays() = 0;
    virtual bool IsSeasonComplete() = 0;
    virtual std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) = 0;
    virtual std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) = 0;
    virtual std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) = 0;
    virtual std::shared_ptr<SportsTeam> GetPlayerTeamById(const std::string& playerId) = 0;
    virtual std::vector<std::shared_ptr<SportsTeam>> GetListTeams() = 0;
    virtual std::vector<std::shared_ptr<SportsTeamStats>> GetListTeamsStats() = 0;
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetAllListPlayers() = 0;
    virtual std::shared_ptr<SportsTeam> GetFreeAgentsTeamAsSportsTeam() = 0;
    virtual std::string GetSeasonMvpId() = 0;
    virtual std::string GetSeasonRoyId() = 0;

    virtual bool AreTradesOpen() const;
    // 1 champion, 2 losing finalist, 3 other playoff team, -1 missed the playoffs.
    virtual int GetTeamPlayoffsRanking(const std::string& teamId) const;
    // The team pays the next general level (its points never go below 0).
    virtual void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam);
    // The sports retire the player here.
    virtual void RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                        const std::shared_ptr<SportsTeam>& coachTeam,
                                        const std::shared_ptr<SportsPlayer>& player,
                                        IPostmanEngine* postmanEngine, bool shouldSendMessage);
    virtual bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) = 0;
    // Players aged 20 or more rated above 90, in league order.
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetListEarlyDraftees();
    // The two weakest teams of conference 0 swap with the two best of conference 1.
    virtual void CollegeChangeDivisions();
    // The college league's draft (state/SeasonCollegeDraft.h) takes at most
    // this many players; free agents older than the graduate age graduate.
    static constexpr int COLLEGE_DRAFTED_PLAYERS = 60;
    static constexpr int COLLEGE_GRADUATE_AGE = 21;

    void StartSeason();
    // Prepares the same season object for the next year.
    void RestartSeason();
    void SetHasDraftedPlayers(bool hasDraftedPlayers) { HasDraftedPlayers = hasDraftedPlayers; }
    void SetConfig(std::shared_ptr<::xb::SeasonConfig> config) { SeasonConfig = std::move(config); }
    void SetCoachYearForHistory(const SportsTeam& team) { CoachYearTeamId = team.Id; }
    void PrepareToFinishDay() {
        HasToFinishDay = true;
        Touch();
    }

    // Every entry point that changes the season (a day, a screen's action, an
    // engine's step) marks it first. An encode for a commit clears the mark.
    void Touch() { changeMark.Mark(); }
    const SeasonChangeMark& ChangeMark() const { return changeMark; }
    // The season was encoded into `recordFile` for a commit.
    void MarkCommitted(std::shared_ptr<const std::string> recordFile) { changeMark.Committed(std::move(recordFile)); }

    bool IsInPlayoffs() const { return seasonType == SEASON_TYPE_PLAYOFFS; }
    bool IsDraftOpen() const;

    // A season without a configuration reads as the default league.
    // The league's settings, or the defaults for a season made without any.
    const ::xb::SeasonConfig& ConfigOrDefaults() const;
    bool IsWomenLeague() const { return SeasonConfig && SeasonConfig->IsWomenLeague; }
    bool IsUsingRandomRosters() const { return SeasonConfig && SeasonConfig->IsUsingRandomRosters; }
    bool IsChallengeMode() const { return SeasonConfig && SeasonConfig->IsChallengeMode; }
    bool IsHardMode() const { return SeasonConfig && SeasonConfig->IsHardMode; }
    bool IsExtremeMode() const { return SeasonConfig && SeasonConfig->IsExtremeMode; }
    bool IsCollegeMode() const;
    // The user plays one player of the club rather than running it.
    bool IsFranchisePlayerMode() const { return SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode; }
    bool IsEpicMode() const;
    bool AreSkillsEnabled() const;

    // `profile` is the player profile; only its owner reputation counts.
    template <class Profile> bool CanKeepTeamInCareerMode(const Profile& profile) const {
        return profile.OwnerReputation > 0;
    }

    // Keeps the level within -5..10, or in the epic-tiers mode within 0 and the
    // top tier level of the epic tuning, which the caller passes.
    void ChangeDdaLevel(int bonus, int epicTiersMaxLevel);

    // Fewest wins pick first; equal records keep the order of the record list.
    void SetDraftOrder();

    void AddPlayerToHallOfFame(const std::string& teamId, std::shared_ptr<SportsPlayer> player);

    bool IsWorldCupAvailable() const;
    void OnWorldCupPlayed();
    bool IsAlumniCupAvailable() const;
    void OnAlumniCupPlayed();

    // The team pays the next level of that stat, then the player trains it.
    void TrainPlayerFromTeam(SportsPlayer& player, SportsTeam& team,
                             SportsPlayer::SportsTrainingType trainingType);

    std::string Id;
    int CurrentDay = 0;
    int seasonType = SEASON_TYPE_LEAGUE;
    // Set when the hub starts a day and cleared when the day is done, so a day
    // interrupted by the app closing is finished first on the next visit.
    bool HasToFinishDay = false;
    int PlayoffsDay = 1;
    int currentPlayoffsStep = 1;
    bool arePlayoffsFinished = false;
    std::string PlayoffsChampionTeamId;
    std::vector<std::string> ListPlayoffsTeamIds;
    std::vector<std::string> ListPlayoffsFinaleTeamIds;
    // Team id -> ids of the players that team offers for trade.
    std::map<std::string, std::vector<std::string>> TradeBlock;
    int DdaLevel = 0;
    // In calendar order; the game days themselves are stored apart.
    std::vector<std::string> ListGamedaysIds;
    bool HasDraftedPlayers = false;
    bool IsOffseason = false;
    int OffseasonDay = 0;
    bool IsPreseason = false;
    bool AreInjuriesEnabled = false;
    std::string LegendsContestCity = "New York";
    // Team id -> that team's hall-of-famers, in order of induction.
    std::map<std::string, std::vector<std::shared_ptr<SportsPlayer>>> MapHallOfFame;
    std::shared_ptr<::xb::SeasonConfig> SeasonConfig;
    // Version mark of the league's creation; -1 until a generator sets it.
    int CreationMetaId = -1;
    int SeasonsBeforeWorldCup = 0;
    int SeasonsBeforeAlumniCup = 3;
    std::vector<std::string> listMadeTradeOffers;
    int FansTrend = FANS_TREND_NEUTRAL;
    std::string CoachYearTeamId;
    std::string CupMvpPlayerId;
    bool hasPickedInternationalProspect = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, CurrentDay, seasonType, HasToFinishDay, PlayoffsDay, currentPlayoffsStep, arePlayoffsFinished,
           PlayoffsChampionTeamId, ListPlayoffsTeamIds, ListPlayoffsFinaleTeamIds, TradeBlock, DdaLevel,
           ListGamedaysIds, HasDraftedPlayers, IsOffseason, OffseasonDay, IsPreseason, AreInjuriesEnabled,
           LegendsContestCity, MapHallOfFame, SeasonConfig, CreationMetaId, SeasonsBeforeWorldCup,
           SeasonsBeforeAlumniCup, listMadeTradeOffers, FansTrend, CoachYearTeamId, CupMvpPlayerId,
           hasPickedInternationalProspect);
        // Each id names a file of the slot, so a damaged one is refused here,
        // not when a later day or season change reaches it.
        if constexpr (Archive::is_loading::value)
            for (const auto& id : ListGamedaysIds)
                if (!IdFormat::IsId(id)) throw std::runtime_error("The season lists a game day id that is no id");
    }

protected:
    Season() = default;

private:
    SeasonChangeMark changeMark;
};

} // namespace xb
