#pragma once
// One day of the baseball calendar: the games of the day, unplayed until the
// day is finished. Stored by itself under "PREFS_GAMEDAY" + its id.

#include "model/GameDay.h"
#include "sports/baseball/BaseballGameScore.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballGameDay : public GameDay {
public:
    BaseballGameDay() = default;

    void PrepareForSave() override;
    void AddGameScore(std::shared_ptr<BaseballGameScore> gameScore);
    // The first game in which the team plays at home or away, or none.
    std::shared_ptr<BaseballGameScore> getGameScoreByTeamId(const std::string& teamId) const;
    std::shared_ptr<BaseballGameScore> getGameScoreById(const std::string& gameScoreId) const;

    std::vector<std::shared_ptr<BaseballGameScore>> listGameScores;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameDay>(this), listGameScores);
        if constexpr (Archive::is_loading::value) std::erase(listGameScores, nullptr);
    }
};

} // namespace xb
