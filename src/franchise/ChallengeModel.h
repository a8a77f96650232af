#pragma once
// One challenge template of the packaged catalogues: what the challenge asks
// for, the range its target is drawn from, the training points each unit pays,
// which sets may draw it and its place in the starter chain.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ChallengeModel {
public:
    enum class ChallengeType : std::int32_t {
        SCORE_POINTS = 0,
        HR = 1,
        STRIKEOUTS = 2,
        COMPLETE_GAME = 3,
        STADIUM_EVENT = 4,
        TRAIN_PLAYER = 5,
        PLAY_X_GAMES = 6,
        PLAY_MP_GAMES = 7,
        PLAYER_WEEK_TITLE = 8,
        MVP_TITLE = 9,
        COTY_TITLE = 10,
        STARTER = 11,
        PLAY_SAGA_MODE = 12,
        PLAY_CONTEST_GAMES = 13,
        PLAY_ROAD_GAMES = 14,
        PASSING_YARDS = 15,
        RUSHING_YARDS = 16,
        THREE_POINTS = 17,
        REBOUNDS = 18,
        ASSISTS = 19,
        BLOCKS = 20,
        SAVES = 21,
        CHALLENGE_ACCOMPLISHED = 22,
        TRAIN_COACHES = 23,
        SUMMER_GAMES = 24,
        STADIUM_MENU = 25,
        STEALS_X_BASES = 26,
    };
    static constexpr int TYPES = 27;
    static constexpr int STARTER_REWARD = 50;

    // A template made in code gets a short id; the catalogues bring their own.
    ChallengeModel();

    std::string Id;
    std::string Title;
    // " X " stands for the target.
    std::string Description;
    ChallengeType Type = ChallengeType::SCORE_POINTS;
    float XFactor = 0;
    float XMinValue = 0;
    float XMaxValue = 0;
    bool IsDaily = true;
    bool IsWeekly = true;
    int StarterId = -1;
    // The starter steps that accomplishing this one opens.
    std::vector<int> UnlockedChallengeId;
    bool IsLastStarterChallenge = false;
    bool IsEligibleForMyPlayer = false;
    // Reserved for the challenge tied to one player; never in a daily or weekly set.
    bool IsEligibleForPlayerProcedural = false;
    // The letter announcing a player challenge.
    std::string PlayerProceduralMessage;

    // Training points for a target of x: a starter step pays a flat reward.
    int GetReward(int x) const;
    bool IsTiedToMp() const { return IsTiedToMp(Type); }

    // The online types, which a save without online play never offers.
    static bool IsTiedToMp(ChallengeType type);
    static bool IsStadiumRelated(ChallengeType type);
};

// A type outside the known ones or a template without an id throws std::invalid_argument.
void from_json(const nlohmann::json& json, ChallengeModel& model);

} // namespace xb
