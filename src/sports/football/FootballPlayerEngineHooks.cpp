// What the shared engines ask of football's players: the franchise player's
// child and the draft scouts' reading of a prospect.

#include "model/Season.h"
#include "model/SportsTeam.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballPlayerGenerator.h"
#include "sports/football/FootballRatingHelper.h"
#include "state/DataContainer.h"

namespace xb {
namespace {

// A football child starts with more training points than a baseball one.
constexpr int CAREER_CHILD_TRAINING_BONUS = 2500;

// The team's quarterbacks leave so that the child plays every snap. The roster
// is read into its own list first: each retirement changes the team's.
void RetireQuarterbacks(Season& season, const std::shared_ptr<SportsTeam>& team) {
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    const std::vector<std::shared_ptr<SportsPlayer>> roster = team->GetListAllPlayers();
    for (const auto& player : roster) {
        const auto footballPlayer = std::dynamic_pointer_cast<FootballPlayer>(player);
        if (footballPlayer && footballPlayer->playerPosition == FootballPlayerGenerator::POSITION_QUARTERBACK)
            season.RetireAndReleasePlayer(team, team, player, postman.get(), false);
    }
}

} // namespace

std::optional<int> FootballPlayer::GetCareerChildTrainingBonus() const {
    if (!FootballPlayerGenerator::NewPlayer) return std::nullopt;
    return CAREER_CHILD_TRAINING_BONUS;
}

std::shared_ptr<SportsPlayer> FootballPlayer::GenerateCareerChild(Season& season,
                                                                  const std::shared_ptr<SportsTeam>& team,
                                                                  const std::string& name) const {
    auto child =
        FootballPlayerGenerator::GeneratePlayer(name, FootballPlayerGenerator::POSITION_QUARTERBACK, 0);
    if (child) RetireQuarterbacks(season, team);
    return child;
}

int FootballPlayer::GetDraftRating() const {
    return FootballRatingHelper::GetDraftRating(*this);
}

DraftScouting FootballPlayer::GetDraftScouting(bool hasBattingScout) const {
    const bool toBattingScout = isOffensive() && hasBattingScout;
    return {toBattingScout ? DraftScouting::Specialty::Batting : DraftScouting::Specialty::Pitching, true};
}

} // namespace xb
