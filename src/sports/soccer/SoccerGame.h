#pragma once
// One soccer match, played one action at a time: the ball has a side, a zone
// in that side's frame and a wing; each action sets the carrier against the
// nearest opponent in a pass, dribble or shot, and may move the ball on, give
// it away or end in a shot. Every event goes into the players' records of the
// game; the last action closes it and every rostered player's season takes it.
//
// After a goal the conceding side kicks off from the centre circle. A side
// left without a player on a line plays its nearest one; a side with nobody
// on the pitch gives the ball away.

#include "sports/soccer/ISoccerGameStatsCalculator.h"
#include "sports/soccer/SoccerGameConfig.h"
#include "sports/soccer/SoccerGameMetadata.h"
#include "sports/soccer/SoccerGameStrategies.h"
#include "sports/soccer/SoccerPitchGrid.h"
#include "sports/soccer/SoccerSkillTestResult.h"
#include "sports/soccer/SoccerTeam.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class SoccerInGameMessages;

class SoccerGame : public ISoccerGameStatsCalculator {
public:
    using PositionType = SoccerPlayer::PositionType;
    using WingPosition = SoccerPlayer::WingPosition;
    // Replaced player id and replacing player id, in the order made.
    using SubList = std::vector<std::pair<std::string, std::string>>;

    static constexpr int MAX_SUBS = 3;
    static constexpr int DECISIVE_PASS_CHANCE = 14;
    static constexpr int DECISIVE_PASS_BONUS = 12;
    static constexpr int CARRIED_ON_BONUS = 8;
    static constexpr int GOALLESS_BONUS = 25;
    static constexpr int LAST_ACTION_BONUS = 15;
    static constexpr int RED_CARD_MALUS = 100;
    static constexpr int STRAIGHT_RED_CHANCE = 3;
    static constexpr const char* GAME_OVER = "Game is over!";

    // For loading; the tuning from the soccer keeper.
    SoccerGame();
    SoccerGame(std::shared_ptr<SoccerTeam> homeTeam, std::shared_ptr<SoccerTeam> awayTeam);

    // Both sides' tactics kept to be given back at the end, and both lineups made whole.
    void PrepareStrategiesForCoachGames();

    bool IsFinished() const;
    bool IsOvertime() const;
    int GameProgress() const;
    int Period() const;

    void PlayNextAction();

    SoccerTeam& GetTeamWithBall() const { return IsBallAtHomeTeam ? *HomeTeam : *VisitorTeam; }
    SoccerTeam& GetDefensiveTeam() const { return IsBallAtHomeTeam ? *VisitorTeam : *HomeTeam; }
    // The player's record, made when asked and missing; none otherwise.
    std::shared_ptr<SoccerGameStats> GetGameStats(const SoccerPlayer& player, bool addToStats);

    void ChangeBallOwner();
    void AdjustBallOwner();
    void ShootToGoal(SoccerPlayer& shooter, SoccerPlayer& goalkeeper, int range);
    void MovingByDefenseOrPassing(SoccerPlayer& ballOwner, SoccerPlayer& ballDefender);
    bool PlayAttackAction(SoccerPlayer& ballOwner, SoccerPlayer& ballDefender, int& defenseBonus);
    void OnPassSuccessful(SoccerPlayer& ballOwner, SoccerPlayer& ballDefender, const SoccerSkillTestResult& result);
    bool SimulatePotentialFoul(SoccerPlayer& ballDefender, const SoccerSkillTestResult& result,
                               bool isAggressiveTackle);
    void ClosingGame();

    void IncreaseScore();
    int GetScoreByTeamId(const std::string& teamId) const;
    int GetHomeTeamScore() const override { return HomeScore; }
    int GetVisitorTeamScore() const override { return VisitorScore; }
    SoccerTeam& GetPlayerTeam(const std::string& playerTeamId) const;
    // None on a draw.
    std::shared_ptr<SoccerTeam> WinnerTeam() const;
    std::shared_ptr<SoccerTeam> LoserTeam() const;
    int WinnerScore() const;
    int LoserScore() const;

    bool CanSub() const { return RemainingSubs > 0; }
    // The side's players off the pitch who were not replaced in this game.
    SoccerTeam::PlayerList GetPotentialSubs(const std::string& teamId) const;
    // Whether the substitution was made: it needs a substitution left and a
    // replacing player among the potential subs, and only then spends one.
    bool SubPlayer(const std::string& teamId, const std::string& replacedPlayerId,
                   const std::string& replacingPlayerId);
    // The side's replaced players take their slots back, last substitution first.
    void ResetSubsAndLineup(SoccerTeam& team);

    const StatsList& GetTeamStats(bool isHome) const override { return isHome ? *HomeTeamStats : *VisitorTeamStats; }

    std::shared_ptr<SoccerTeam> HomeTeam;
    std::shared_ptr<SoccerTeam> VisitorTeam;
    bool IsBallAtHomeTeam = true;
    WingPosition CurrentBallPositionX = WingPosition::PureCenter;
    PositionType CurrentBallPositionY = PositionType::Middle;
    std::int32_t HomeScore = 0;
    std::int32_t VisitorScore = 0;
    std::shared_ptr<StatsList> HomeTeamStats = std::make_shared<StatsList>();
    std::shared_ptr<StatsList> VisitorTeamStats = std::make_shared<StatsList>();
    std::string CoachTeamId;
    SoccerGameConfig GameConfig;
    // The packaged tuning; without it the game does not play.
    std::optional<SoccerGameMetadata> GameMetadata;
    std::int32_t ActionsPlayed = 0;
    std::string MessageToDisplay;
    std::int32_t RemainingSubs = MAX_SUBS;
    std::string LastLoopGoalPlayerId;
    std::string LastLoopStopPlayerId;
    // Copies of both sides' tactics as the game began.
    std::optional<SoccerGameStrategies> homeTeamOriginalStrategies;
    std::optional<SoccerGameStrategies> visitorTeamOriginalStrategies;
    SubList mapHomeSubReplacedAndReplacingId;
    SubList mapVisitorSubReplacedAndReplacingId;

    // The tactics' copies are stored as their JSON text.
    template <class Archive> void serialize(Archive& ar) {
        std::string homeTeamOriginalStrategiesJson;
        std::string visitorTeamOriginalStrategiesJson;
        if constexpr (Archive::is_saving::value) {
            homeTeamOriginalStrategiesJson = StrategiesToJson(homeTeamOriginalStrategies);
            visitorTeamOriginalStrategiesJson = StrategiesToJson(visitorTeamOriginalStrategies);
        }
        ar(HomeTeam, VisitorTeam, IsBallAtHomeTeam, CurrentBallPositionX, CurrentBallPositionY, HomeScore,
           VisitorScore, HomeTeamStats, VisitorTeamStats, CoachTeamId, GameConfig, ActionsPlayed, isShootingFreeKick,
           assistPlayerId, isRealAssist, movingPlayerId, isBallFromGoalKeeper, MessageToDisplay, RemainingSubs,
           LastLoopGoalPlayerId, LastLoopStopPlayerId, homeTeamOriginalStrategiesJson,
           visitorTeamOriginalStrategiesJson, mapHomeSubReplacedAndReplacingId, mapVisitorSubReplacedAndReplacingId);
        if constexpr (Archive::is_loading::value) {
            homeTeamOriginalStrategies = StrategiesFromJson(homeTeamOriginalStrategiesJson);
            visitorTeamOriginalStrategies = StrategiesFromJson(visitorTeamOriginalStrategiesJson);
            OnLoaded();
        }
    }

private:
    struct RecordLink {
        const SoccerPlayer* player;
        SoccerGameStats* record;
    };

    // Empty for none; malformed text throws.
    static std::string StrategiesToJson(const std::optional<SoccerGameStrategies>& strategies);
    static std::optional<SoccerGameStrategies> StrategiesFromJson(const std::string& json);
    void OnLoaded();
    void RebuildGrids();
    const SoccerPitchGrid& AttackGrid() const { return IsBallAtHomeTeam ? homeGrid : visitorGrid; }
    const SoccerPitchGrid& DefenseGrid() const { return IsBallAtHomeTeam ? visitorGrid : homeGrid; }
    bool IsHomePlayer(const SoccerPlayer& player) const;
    SoccerGameStats& Record(const SoccerPlayer& player);
    SoccerGameStats& Record(bool isHome, const SoccerPlayer& player);
    bool HasRedCard(const SoccerPlayer& player);
    void AttackFinalThird(SoccerPlayer& carrier, SoccerPlayer*& defender, int& range, bool& possessionLost);
    // Yellow when asked: the d100 or a third foul.
    bool ApplyCardRule(SoccerPlayer& defender);
    void Advance();
    WingPosition AttackingWingNear(WingPosition x, PositionType y) const;
    const SoccerInGameMessages* Messages() const;
    bool IsUserSide(const SoccerTeam& team) const { return team.Id == GameConfig.UserTeamId; }
    SubList& SubsOf(const std::string& teamId);

    bool isShootingFreeKick = false;
    std::string assistPlayerId;
    bool isRealAssist = false;
    std::string movingPlayerId;
    bool isBallFromGoalKeeper = false;

    // Not saved: rebuilt from the lineups.
    SoccerPitchGrid homeGrid;
    SoccerPitchGrid visitorGrid;
    std::vector<RecordLink> recordLinks;
};

} // namespace xb
