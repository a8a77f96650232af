#pragma once
// One soccer player's line of one game and the scores derived from it, which
// may be negative. For a goalkeeper `Goals` are the goals he let in.

#include "sports/soccer/SoccerPlayer.h"

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class SoccerGameStats {
public:
    SoccerGameStats() = default;
    SoccerGameStats(std::string playerId, SoccerPlayer::PositionType position)
        : PlayerId(std::move(playerId)), Position(position) {}

    bool HasRedCard() const { return RedCards > 0; }
    bool HasPlayed() const;
    double PassingSuccessPercentage() const;
    int GetGameScore() const;
    // Out of ten: an empty record rates 6.
    double GetGameScoreAsSoccerRating() const;
    int GetOffenseGameScore() const;
    int GetDefenseGameScore() const;

    void OnPass(bool isCompleted);
    void OnInterception() { ++Interceptions; }
    // A second yellow card is a red one.
    void OnFoul(bool isYellowCard, bool isRedCard);
    void OnShot(bool isGoal, bool isOnTarget);
    void AddXG(double xg) { XG += xg; }
    // For the goalkeeper: a goal against him, or a save of a shot on target;
    // a shot off target asks nothing of him.
    void OnStopOrGoal(bool isGoal, bool isOnTarget);
    void OnAssist() { ++Assists; }

    std::string PlayerId;
    SoccerPlayer::PositionType Position = SoccerPlayer::PositionType::Goalkeeper;
    std::int32_t Shots = 0;
    std::int32_t ShotsOnTarget = 0;
    std::int32_t Goals = 0;
    std::int32_t Assists = 0;
    std::int32_t Interceptions = 0;
    double XG = 0;
    std::int32_t PassesAttempted = 0;
    std::int32_t PassesCompleted = 0;
    std::int32_t Fouls = 0;
    std::int32_t YellowCards = 0;
    std::int32_t RedCards = 0;
    std::int32_t Stops = 0;
    bool IsReplacingOrIsReplaced = false;
    // The match sets it for the goalkeeper who stood in goal: he played even
    // in a game where no shot or pass came his way.
    bool HasStoodInGoal = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(PlayerId, Position, Shots, ShotsOnTarget, Goals, Assists, Interceptions, XG, PassesAttempted,
           PassesCompleted, Fouls, YellowCards, RedCards, Stops, IsReplacingOrIsReplaced, HasStoodInGoal);
    }
};

} // namespace xb
