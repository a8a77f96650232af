#pragma once
// One challenge of the save: made from a template with its drawn target, its
// progress, its state on the way to the reward and its end time.

#include "franchise/ChallengeModel.h"

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace xb {

class Challenge {
public:
    using ChallengeType = ChallengeModel::ChallengeType;
    enum class ChallengeState : std::int32_t { IN_PROGRESS = 0, WAITING = 1, COMPLETED = 2 };
    enum class ChallengeReward : std::int32_t { TRAINING_POINTS = 0 };

    std::string Id;
    int StarterId = -1;
    std::string ModelTemplateId;
    std::string Title;
    std::string Description;
    ChallengeType Type = ChallengeType::SCORE_POINTS;
    ChallengeState State = ChallengeState::IN_PROGRESS;
    bool IsDaily = false;
    bool IsWeekly = false;
    bool IsStarter = false;
    float ValueToAchieve = 0;
    float Progress = 0;
    ChallengeReward Reward = ChallengeReward::TRAINING_POINTS;
    int RewardValue = 0;
    // Milliseconds since 1970 UTC.
    double EndChallengeTs = 0;
    int UnlockedChallengeId = -1;
    // Set only on the challenge tied to one player of the user's team.
    std::optional<std::string> PlayerId;

    // Still open at exactly its end time.
    bool IsExpired(double now) const { return EndChallengeTs < now; }
    bool IsTiedToMp() const { return ChallengeModel::IsTiedToMp(Type); }
    bool IsStadiumRelated() const { return ChallengeModel::IsStadiumRelated(Type); }
    // 0 for a target of 0 (a starter step, or a template drawn to nothing).
    int GetProgressPercentage() const;

    // Capped at the target; reaching it makes the challenge wait for its reward.
    void AddProgress(float progress);
    // May move the progress down while the target is not reached.
    void SetProgress(float progress);

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, StarterId, ModelTemplateId, Title, Description, Type, State, IsDaily, IsWeekly, IsStarter,
           ValueToAchieve, Progress, Reward, RewardValue, EndChallengeTs, UnlockedChallengeId, PlayerId);
    }
};

} // namespace xb
