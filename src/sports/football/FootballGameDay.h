#pragma once
// One day of the football calendar: a box score per game, in schedule order.
// Stored by itself under "PREFS_GAMEDAY" + its id, without team statistics.

#include "model/GameDay.h"
#include "sports/football/FootballGameScore.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class FootballGameDay : public GameDay {
public:
    FootballGameDay() = default;

    void addGameScore(std::shared_ptr<FootballGameScore> score) {
        listGameScores.push_back(std::move(score));
    }
    const std::vector<std::shared_ptr<FootballGameScore>>& GetListGameScores() const {
        return listGameScores;
    }
    // The team's game, at home or away; none when it does not play.
    std::shared_ptr<FootballGameScore> getGameScoreByTeamId(const std::string& teamId) const;
    std::shared_ptr<FootballGameScore> getGameScoreById(const std::string& gameScoreId) const;
    void PrepareForSave() override;

    std::vector<std::shared_ptr<FootballGameScore>> listGameScores;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameDay>(this), listGameScores);
        if constexpr (Archive::is_loading::value) std::erase(listGameScores, nullptr);
    }
};

} // namespace xb
