#pragma once
// The franchise player's college cup: his university against five others
// drawn from the catalogue, each a team of generated players, the player's
// own an all-star copy taken from a copy of the league so that the season
// never changes. One round-robin day, then the first round of four and the
// final. Its end draws, once, the pick at which the league drafts him.

#include "sports/baseball/BaseballWorldCup.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/string.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;
class TeamData;
struct UniversityMetadata;
class UniversityMetadatas;

class MyPlayerCollegeCup : public BaseballWorldCup {
public:
    static constexpr int OPPONENTS = 5;
    static constexpr int CHAMPION_LAST_PICK = 15;
    static constexpr int LOSER_FIRST_PICK = 5;
    static constexpr int NO_DRAFT_PICK = 0;

    MyPlayerCollegeCup() = default;

    // Throws without a franchise player of baseball in the season or without
    // a university catalogue. A player whose university names none of the
    // catalogue gets one drawn (the league player too: the caller saves it).
    void GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata) override;
    // No team of this cup offers the user its bench.
    std::vector<int> GetListInterestedTeamsForCoach(Season&, const SportsTeam&) override { return {}; }
    // Only the first of the round-robin days.
    void GenerateGameDays() override;
    // The cup's champion and news, then the draft pick; nothing of the league changes.
    void FinishWorldCup(Season& season, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) override;
    bool IsWorldCup() const override { return false; }
    // The franchise player's university team (the cup's coached index stays -1).
    std::shared_ptr<BaseballTeam> GetCoachTeam() const;

    std::shared_ptr<BaseballTeam> GenerateTeam(const TeamData* teamData, const UniversityMetadata& university) const;
    // Generated players up to the cup roster, rested, in their positions.
    static void AddPlayersToTeam(BaseballTeam& team);

    // The player's university in the catalogue; one drawn uniformly, and
    // given to the player, when his id names none. Null for an empty catalogue.
    static const UniversityMetadata* EnsureUniversity(SportsPlayer& player, const UniversityMetadatas& catalogue);
    // A champion goes 1..15, any other 5..(teams - 1), both kept within a small league.
    static int DrawDraftPick(bool isChampion, int leagueTeams);
    // The league's clubs in the order they pick: the others shuffled, the
    // user's club at `draftPick` (1-based, kept within the list).
    static std::vector<std::shared_ptr<SportsTeam>> DraftOrder(std::vector<std::shared_ptr<SportsTeam>> leagueTeams,
                                                               const std::string& coachTeamId, int draftPick);

    bool IsPlayerTeamChampion() const { return !ChampionTeamId.empty() && ChampionTeamId == playerTeamId; }

    std::string playerTeamId;
    // Drawn when the cup ends; NO_DRAFT_PICK until then.
    int DraftPick = NO_DRAFT_PICK;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<BaseballWorldCup>(this), playerTeamId, DraftPick);
    }
};

} // namespace xb
