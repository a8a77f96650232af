#pragma once
// One finished basketball season in the save's history: the champion, and
// whether the user's team made the playoffs with its record. Nothing more.

#include "model/SportsSeasonHistory.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <string>
#include <utility>

namespace xb {

class BasketHistory : public SportsSeasonHistory {
public:
    BasketHistory() = default;
    BasketHistory(int year, std::string championId, bool didCoachMadePlayoffs, std::string coachTeamId,
                  int coachWins, int coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, std::move(coachTeamId),
                              coachWins, coachLoses) {}

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsSeasonHistory>(this));
    }
};

} // namespace xb
