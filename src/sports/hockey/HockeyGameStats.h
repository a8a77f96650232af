#pragma once
// One player's record of one hockey game, with the points of his game's
// success that go to his morale when it ends. Its existence is what counts him
// as having played.

#include <cereal/cereal.hpp>
#include <cstdint>

namespace xb {

class HockeyGameStats {
public:
    void IncreaseGoalsMade();
    void IncreaseAssistsMade();
    void IncreaseShotsMade();
    void IncreaseGoalsAgainst();
    void IncreaseSaves();
    void increaseBlocks();
    void increaseHits();
    void IncreaseFaceoffWins() { ++FaceoffWins; }
    void IncreaseFaceoffLosses() { ++FaceoffLosses; }
    void IncreaseGoalsOnIce() { ++GoalsOnIce; }
    void IncreaseGoalsAgainstOnIce() { ++GoalsAgainstOnIce; }
    void IncreaseGameSuccess(int bonus) { GameSuccess += bonus; }
    void IncreasePenaltiesMinutes(int minutes) { Penalties += minutes; }

    int Points() const { return Goals + Assists; }
    // 1 without a shot or without a goal against.
    double GetSavePercentage() const;
    // A goalie's from his saves, a skater's from his points and play.
    int GetGameScore() const;
    // A skater's game in single precision, blocks left out.
    float GetWeightedPoints() const;

    std::int32_t ShotsMade = 0;
    std::int32_t Goals = 0;
    std::int32_t Assists = 0;
    std::int32_t Blocks = 0;
    std::int32_t Hits = 0;
    std::int32_t FaceoffWins = 0;
    std::int32_t FaceoffLosses = 0;
    // In seconds, as the match adds them.
    std::int32_t Penalties = 0;
    std::int32_t Saves = 0;
    std::int32_t ShotsAgainst = 0;
    std::int32_t GoalsAgainst = 0;
    std::int32_t GoalsOnIce = 0;
    std::int32_t GoalsAgainstOnIce = 0;
    std::int32_t GameSuccess = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(ShotsMade, Goals, Assists, Blocks, Hits, FaceoffWins, FaceoffLosses, Penalties, Saves, ShotsAgainst,
           GoalsAgainst, GoalsOnIce, GoalsAgainstOnIce, GameSuccess);
    }
};

} // namespace xb
