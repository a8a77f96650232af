#pragma once
// The alumni cup: the world cup's flow with six university teams gathering the
// league's players by the university they came from. It offers the user the
// universities that like him best, sends no champion news, gives no player
// titles, and only the user's award when he coached the champion.

#include "model/UniversityData.h"
#include "sports/baseball/BaseballWorldCup.h"

#include <cereal/types/base_class.hpp>

namespace xb {

class BaseballAlumniCup : public BaseballWorldCup {
public:
    static constexpr std::size_t COACH_OFFERS = 3;

    BaseballAlumniCup() = default;

    // The universities' records of the save, in any order; the cup plays the
    // six best ranked. Set before the teams are made and the offers read.
    void SetUniversities(std::vector<std::shared_ptr<UniversityData>> listUniversities);
    std::vector<std::shared_ptr<UniversityData>> GetListPlayingUniversities() const;

    void GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata) override;
    std::vector<int> GetListInterestedTeamsForCoach(Season& season, const SportsTeam& coachTeam) override;
    void PrepareTeamForCup(IPersonaEngine* personaEngine) override;
    void FinishWorldCup(Season& season, IPersonaEngine* personaEngine,
                        IPostmanEngine* postmanEngine) override;
    void SendEndOfCupMessages(IPersonaEngine*, IPostmanEngine*, const SportsTeam&) override {}
    void AcceptToCoachTeam(int index) override;
    bool IsWorldCup() const override { return false; }

    // -1 until the user takes a team.
    int CoachUniversityId = -1;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<BaseballWorldCup>(this), CoachUniversityId);
    }

private:
    std::vector<std::shared_ptr<UniversityData>> universities;
};

} // namespace xb
