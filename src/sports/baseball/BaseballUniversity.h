#pragma once
// What a draft university does to baseball prospects: its two specialties
// shape a freshly generated prospect, and it ranks its prospects of a new
// draft class by their draft rating.

#include <memory>
#include <vector>

namespace xb {

class BaseballPlayer;
class UniversityData;

class BaseballUniversity {
public:
    // A first-league university applies both specialties to its prospect.
    static void ApplySpecialtiesOnPlayer(const UniversityData& university, BaseballPlayer* player);
    // Raises (or, for a pitcher, lowers) a freshly generated prospect's seeded
    // career figure by 5 % of its value; a missing player is ignored.
    static void ApplySpecialtyOnPlayer(BaseballPlayer* player, int strategy);

    // Ranks the university's prospects of a new draft class, best first.
    static void OnListPlayersGenerated(UniversityData& university,
                                       const std::vector<std::shared_ptr<BaseballPlayer>>& listPlayers);
};

} // namespace xb
