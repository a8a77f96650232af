#pragma once
// One day of the soccer calendar with its game results, saved without the
// teams' objects.

#include "model/GameDay.h"
#include "sports/soccer/SoccerGameScore.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerGameDay : public GameDay {
public:
    SoccerGameDay() = default;

    std::vector<std::shared_ptr<SoccerGameScore>>& GetListGameScores() { return listGameScores; }
    void AddGameScore(std::shared_ptr<SoccerGameScore> score) { listGameScores.push_back(std::move(score)); }
    // None when the team does not play that day.
    std::shared_ptr<SoccerGameScore> GetGameScoreByTeamId(const std::string& teamId) const;
    std::shared_ptr<SoccerGameScore> GetGameScoreById(const std::string& gamescoreId) const;
    // Keeps the ids and records, drops the team references.
    void PrepareForSave() override;

    std::vector<std::shared_ptr<SoccerGameScore>> listGameScores;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameDay>(this), listGameScores);
        if constexpr (Archive::is_loading::value) std::erase(listGameScores, nullptr);
    }
};

} // namespace xb
