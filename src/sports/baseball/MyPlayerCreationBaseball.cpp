// The new franchise player of baseball joining his team.

#include "careers/MyPlayerCreation.h"
#include "model/SportsContract.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeam.h"

#include <stdexcept>

namespace xb {

// The cast is tested first, so a team of another sport throws before any player is built or the
// roster is touched.
std::shared_ptr<SportsPlayer> MyPlayerCreation::AddPlayerToTeam(SportsTeam& coachTeam,
                                                                const Choices& choices) {
    auto* baseballTeam = dynamic_cast<BaseballTeam*>(&coachTeam);
    if (!baseballTeam) throw std::invalid_argument("The franchise player joins a baseball team only");
    auto& team = *baseballTeam;
    const std::string name = CleanTypedName(choices.name, MAX_NAME_LENGTH);
    std::shared_ptr<BaseballPlayer> player;
    if (choices.position == PITCHER_POSITION) {
        auto pitcher = BaseballPlayerGenerator::GeneratePitcher(name, 0, true, 0);
        BaseballPlayerGenerator::GenerateMyPlayerStartingStats(*pitcher);
        // He takes a rotation spot: the last starter leaves, without becoming a free agent.
        const auto starters = team.ListStarters();
        // Only a pitcher displaces someone; a new batter is simply added. With no starter listed
        // nobody leaves, and the check also keeps back() off an empty list.
        if (!starters.empty()) team.RemovePlayerById(starters.back()->Id);
        player = pitcher;
    } else {
        auto batter = BaseballPlayerGenerator::GenerateBatter(name, choices.position, 0, 0);
        batter->ChangePosition(choices.position, true);
        player = batter;
    }
    // From here on both kinds of player are treated alike through the shared base pointer, and
    // these values replace whatever the generator gave.
    player->Age = CREATION_AGE;
    player->Nickname = CleanTypedName(choices.nickname, MAX_NICKNAME_LENGTH);
    player->CurrentContract = std::make_shared<SportsContract>(2, 0, false, false);
    player->ResetAllCareerStatsForMyPlayer();
    player->IsMyFranchisePlayer = true;
    player->hand = choices.isLeftHanded ? BaseballPlayer::HAND_LEFT : BaseballPlayer::HAND_RIGHT;
    team.AddNewPlayer(player, true);
    // Positions are arranged only after the player is on the roster, so that he is counted among
    // those to be placed.
    team.OrganizePositions();
    return player;
}

} // namespace xb
