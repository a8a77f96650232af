#pragma once
// The arcade mode: single soccer games against one generated opponent after
// another. The end of each game lets the youth team play along, pays the
// user's club in training points from the score, and every 25 games runs the
// youth team's season change. The run, the youth team and the club's points
// are saved together after every game, so a restart finds the run as it was.

#include "sports/soccer/ArcadeUserProfile.h"

#include <memory>

namespace xb {

class ArcadeEngine {
public:
    static constexpr const char* PREFS_ARCADE_PROFILE = "PREFS_ARCADE_PROFILE";
    static constexpr int WIN_POINTS = 150;
    static constexpr int WIN_POINTS_PER_GOAL = 10;
    static constexpr int LOSS_POINTS = 50;
    static constexpr int LOSS_POINTS_PER_GOAL = 5;
    static constexpr int POINTS_PER_GOAL_CONCEDED = 5;
    // A loss costs points for every third goal let in.
    static constexpr int LOSS_GOALS_PER_PENALTY = 3;
    static constexpr int GAMES_PER_YOUTH_SEASON = 25;

    static ArcadeEngine& GetInstance();

    // The cached run, else the slot's stored run, else a new one.
    ArcadeUserProfile& GetArcadeProfile();
    // Writes the run into the current slot.
    void SaveArcadeProfile();
    void OnGameEnd(SoccerTeam& coachTeam, bool isWin, int coachScore, int otherTeamScore);
    // The training points one game earns, never below 0.
    static int TrainingPointsForGame(bool isWin, int coachScore, int otherTeamScore);
    // The next use reads the current slot again.
    void RestartGame() { arcadeUserProfile.reset(); }

private:
    std::shared_ptr<ArcadeUserProfile> arcadeUserProfile;
};

} // namespace xb
