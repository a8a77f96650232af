#pragma once
// One hockey game in progress, played one action of 11 seconds at a time:
// three periods of 1200 seconds, lines changing at fixed times, penalties,
// and sudden-death overtime. Every event goes into the player's record of the
// game; at the end every rostered player's season takes the game.
//
// Short rosters play on: injured players stay off the ice (the next healthy
// player of the roster order takes the slot), a side without a goalie plays
// an empty net, and an overtime nobody can end closes after
// MAX_OVERTIME_PERIODS periods.

#include "sports/hockey/HockeyGameAction.h"
#include "sports/hockey/HockeyGameConfig.h"
#include "sports/hockey/HockeyGameScore.h"
#include "sports/hockey/HockeyTeam.h"

#include <algorithm>
#include <array>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class HockeyGame {
public:
    enum class GameTurn : std::int32_t { HomeTeamTurn = 0, VisitorTeamTurn = 1 };
    using PlayerList = HockeyTeam::PlayerList;
    using IdList = std::vector<std::string>;
    using PenaltyClock = std::map<std::string, std::int32_t>;

    static constexpr int ACTION_GOAL_LEAD = HockeyGameAction::ACTION_GOAL_LEAD;
    static constexpr int ACTION_GOAL_INCREASE_LEAD = HockeyGameAction::ACTION_GOAL_INCREASE_LEAD;
    static constexpr int ACTION_GOAL_TIE = HockeyGameAction::ACTION_GOAL_TIE;
    static constexpr int ACTION_BLOCK = HockeyGameAction::ACTION_BLOCK;
    static constexpr int ACTION_SAVE = HockeyGameAction::ACTION_SAVE;
    static constexpr int TIMEOUTS = 7;
    static constexpr int OVERTIME_QUARTER = 4;
    // Only a game without skaters can go this far.
    static constexpr int MAX_OVERTIME_PERIODS = 10;
    static constexpr const char* COACH_SHOT_MALUS_KEY = "firebase_xh_coach_shot_malus";
    static constexpr double DEFAULT_COACH_SHOT_MALUS = 2;
    static constexpr const char* GAME_FINISHED = "Game finished";

    // For loading.
    HockeyGame();
    HockeyGame(std::shared_ptr<HockeyTeam> homeTeam, std::shared_ptr<HockeyTeam> visitorTeam);

    void Init();
    // What happened, in words; valid until the next action.
    const std::string& PlayNextAction();

    const std::shared_ptr<HockeyTeam>& CurrentOffenseTeam() const;
    const std::shared_ptr<HockeyTeam>& CurrentDefenseTeam() const;
    int GetCurrentOffenseLine() const;
    int GetCurrentDefenseLine() const;
    const PlayerList& GetAttackersOffense() const;
    const PlayerList& GetAttackersDefense() const;
    const IdList& GetAttackersDisabledPlayers() const;
    const PlayerList& GetDefendersOffense() const;
    const PlayerList& GetDefendersDefense() const;
    const IdList& GetDefendersDisabledPlayers() const;
    const std::shared_ptr<HockeyPlayer>& GetDefendersGoalie() const;

    // The player's record, made when asked and missing; none otherwise.
    std::shared_ptr<HockeyGameStats> GetGameStats(const HockeyPlayer& player, bool addToStats);
    const HockeyGameScore::StatsMap& GetTeamGameStats(bool isHome) const {
        return isHome ? *HomeTeamStats : *VisitorTeamStats;
    }

    void StartNextTurn();
    void AddSecondsPlayed(int seconds);
    void HandlePenaltiesDuration(int seconds);
    void SwitchLines();
    void ChangeOffensiveLine(const HockeyTeam& team, bool isHomeTeam, int index);
    void ChangeDefensiveLine(const HockeyTeam& team, bool isHomeTeam, int index);
    void ApplyCoachingBonus(const HockeyTeam& team);
    void ClosingGame();
    void AddPenalty(const HockeyPlayer& attacker, const HockeyPlayer& defender);
    void AddPenaltyToPlayer(const HockeyPlayer& player, int duration, bool isHomeTeam);
    void OnGoalScored(const std::shared_ptr<HockeyPlayer>& attacker);
    void SwapPlayers(const HockeyTeam& team, const HockeyPlayer& player, const HockeyPlayer& benchPlayer);

    bool OnTimeoutCalled(const HockeyTeam& team);
    bool CanTeamAskForTimeout(const HockeyTeam& team) const;
    int GetRemainingTimeouts(const HockeyTeam& team) const;

    int QuarterProgress() const { return secondsPlayed * 100 / 1200; }
    int SecondsPlayed() const { return secondsPlayed; }
    bool IsHomeTurn() const { return currentTurn == GameTurn::HomeTeamTurn; }
    const std::shared_ptr<HockeyTeam>& WinnerTeam() const;
    const std::shared_ptr<HockeyTeam>& LoserTeam() const;
    int WinnerScore() const { return std::max(HomeTeamScore, VisitorTeamScore); }
    int LoserScore() const { return std::min(HomeTeamScore, VisitorTeamScore); }
    const HockeyGameAction& LastAction() const { return lastAction; }
    // The shot malus of the attacker: position, score and, for the followed team, the remote coach malus.
    double GetAttackerMalus(const HockeyPlayer& attacker, bool isCoachTeam) const;

    std::shared_ptr<HockeyTeam> HomeTeam;
    std::shared_ptr<HockeyTeam> VisitorTeam;
    std::int64_t startTimestamp = 0;
    std::int64_t currentTurnStartTime = 0;
    GameTurn currentTurn = GameTurn::HomeTeamTurn;
    GameTurn startTurn = GameTurn::HomeTeamTurn;
    std::int32_t HomeTeamScore = 0;
    std::int32_t VisitorTeamScore = 0;
    PlayerList ListHomeTeamAttackers;
    PlayerList ListHomeTeamDefenders;
    std::shared_ptr<HockeyPlayer> HomeTeamGoalie;
    IdList ListHomeTeamPenalizedPlayers;
    PenaltyClock homeTeamMapPenalizedPlayersIdAndTime;
    PlayerList ListVisitorTeamAttackers;
    PlayerList ListVisitorTeamDefenders;
    std::shared_ptr<HockeyPlayer> VisitorTeamGoalie;
    IdList ListVisitorTeamPenalizedPlayers;
    PenaltyClock visitorTeamMapPenalizedPlayersIdAndTime;
    bool IsFinished = false;
    bool WentToOvertime = false;
    std::shared_ptr<HockeyGameScore::StatsMap> HomeTeamStats = std::make_shared<HockeyGameScore::StatsMap>();
    std::shared_ptr<HockeyGameScore::StatsMap> VisitorTeamStats = std::make_shared<HockeyGameScore::StatsMap>();
    std::string CoachTeamId;
    std::int32_t CurrentQuarter = 1;
    std::int32_t secondsPlayed = 0;
    std::int32_t remainingHomeTimeouts = TIMEOUTS;
    std::int32_t remainingVisitorTimeouts = TIMEOUTS;
    std::int32_t currentHomeOffenseLine = 0;
    std::int32_t currentHomeDefenseLine = 0;
    std::int32_t currentVisitorOffenseLine = 0;
    std::int32_t currentVisitorDefenseLine = 0;
    bool isFastBreak = false;
    HockeyGameAction lastAction;
    std::shared_ptr<HockeyGameConfig> GameConfig;

    template <class Archive> void serialize(Archive& ar) {
        ar(HomeTeam, VisitorTeam, startTimestamp, currentTurnStartTime, currentTurn, startTurn, HomeTeamScore,
           VisitorTeamScore, ListHomeTeamAttackers, ListHomeTeamDefenders, HomeTeamGoalie,
           ListHomeTeamPenalizedPlayers, homeTeamMapPenalizedPlayersIdAndTime, ListVisitorTeamAttackers,
           ListVisitorTeamDefenders, VisitorTeamGoalie, ListVisitorTeamPenalizedPlayers,
           visitorTeamMapPenalizedPlayersIdAndTime, IsFinished, WentToOvertime, HomeTeamStats, VisitorTeamStats,
           CoachTeamId, CurrentQuarter, secondsPlayed, remainingHomeTimeouts, remainingVisitorTimeouts,
           currentHomeOffenseLine, currentHomeDefenseLine, currentVisitorOffenseLine, currentVisitorDefenseLine,
           isFastBreak, lastAction, GameConfig);
        if constexpr (Archive::is_loading::value) OnLoaded();
    }

private:
    // One side's fields, chosen by isHome: two words, cheap to pass on every action.
    struct Side {
        HockeyGame& game;
        bool isHome;
        const std::shared_ptr<HockeyTeam>& team() const { return isHome ? game.HomeTeam : game.VisitorTeam; }
        PlayerList& attackers() const { return isHome ? game.ListHomeTeamAttackers : game.ListVisitorTeamAttackers; }
        PlayerList& defenders() const { return isHome ? game.ListHomeTeamDefenders : game.ListVisitorTeamDefenders; }
        std::shared_ptr<HockeyPlayer>& goalie() const { return isHome ? game.HomeTeamGoalie : game.VisitorTeamGoalie; }
        IdList& penalized() const {
            return isHome ? game.ListHomeTeamPenalizedPlayers : game.ListVisitorTeamPenalizedPlayers;
        }
        PenaltyClock& clock() const {
            return isHome ? game.homeTeamMapPenalizedPlayersIdAndTime : game.visitorTeamMapPenalizedPlayersIdAndTime;
        }
        std::int32_t& score() const { return isHome ? game.HomeTeamScore : game.VisitorTeamScore; }
    };
    Side HomeSide() { return {*this, true}; }
    Side VisitorSide() { return {*this, false}; }
    Side OffenseSide() { return IsHomeTurn() ? HomeSide() : VisitorSide(); }
    Side DefenseSide() { return IsHomeTurn() ? VisitorSide() : HomeSide(); }

    void OnLoaded();
    // Both inlined into the match, the only caller: it asks for records several
    // times an action, and almost always finds one in the table; the rest is
    // out of line.
    [[gnu::always_inline]] inline HockeyGameStats& Record(const HockeyPlayer& player);
    [[gnu::always_inline]] inline HockeyGameStats* FindRecord(const HockeyPlayer& player);
    HockeyGameStats* FindUncachedRecord(const HockeyPlayer& player);
    HockeyGameStats& MakeRecord(const HockeyPlayer& player);
    bool IsHomePlayer(const HockeyPlayer& player) const;
    void PassPuck();
    void HandlePenaltiesForTeam(int seconds, Side side);
    // Who of D's line takes a faceoff: the centre's slot, else whoever is on the ice.
    static HockeyPlayer* FaceoffOpponent(const Side& side);
    // True when O keeps the puck.
    bool PlayFaceoff(const PlayerList& attackers, HockeyPlayer& opponent);
    // Both play into actionResult; PlaySteal tells whether the action ends there.
    bool PlaySteal(Side offense, Side defense, const std::shared_ptr<HockeyPlayer>& attacker,
                   const std::shared_ptr<HockeyPlayer>& defender, bool isPair, int offenseStrategy,
                   int defenseStrategy);
    void PlayShot(Side offense, Side defense, const std::shared_ptr<HockeyPlayer>& attacker,
                  int offenseStrategy, int defenseStrategy);
    double CoachShotMalus() const;
    // Refills the cache with both rosters and the records the game holds.
    void ResetRecordCache();
    struct CachedRecord {
        const HockeyPlayer* player = nullptr;
        // None while the player has no record yet.
        HockeyGameStats* record = nullptr;
        bool isHome = false;
    };
    // The player's slot of the cache, or the free one where he would go.
    CachedRecord& CacheSlot(const HockeyPlayer& player);
    void CacheRecord(const CachedRecord& entry);
    std::size_t RecordsHeld() const { return HomeTeamStats->size() + VisitorTeamStats->size(); }
    // A new record, from the game's block while it has room.
    std::shared_ptr<HockeyGameStats> NewRecord();

    // Every rostered player of both sides with his side and record (or the
    // lack of one), and any other player met, in an open table keyed by the
    // player's address and kept at most three quarters full: a lookup on the
    // hot path is one hash and a few probes, never a scan of a roster or a
    // search by id.
    // Two generated rosters fit the table held in the game at three quarters
    // full, so a game allocates none; longer ones double it on the heap.
    static constexpr std::size_t kRecordCacheSlots = 64;
    std::array<CachedRecord, kRecordCacheSlots> smallRecordTable{};
    std::vector<CachedRecord> largeRecordTable;
    // None before the first fill.
    std::size_t recordTableSlots = 0;
    CachedRecord* RecordTable() {
        return recordTableSlots > kRecordCacheSlots ? largeRecordTable.data() : smallRecordTable.data();
    }
    // An empty table of that many slots.
    void ClearRecordTable(std::size_t slots);
    std::size_t cachedRecords = 0;
    // The records the table knows of; another count in the maps means they
    // were changed from outside, and the table is filled again.
    std::size_t knownRecords = 0;
    std::int32_t overtimePeriods = 0;
    // Records are made in blocks that each share their ownership; a block is
    // kept small enough for the allocator's per-size caches, which a large
    // request would make it consolidate first.
    static constexpr std::size_t kRecordsPerBlock = 16;
    std::shared_ptr<HockeyGameStats[]> recordBlock;
    std::size_t recordBlockUsed = 0;
    // The last action's words, reused so that an action allocates no text.
    std::string actionResult;
};

} // namespace xb
