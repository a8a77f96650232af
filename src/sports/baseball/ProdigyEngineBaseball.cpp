// The prodigy of a baseball career joining the coach's team as a rookie, and
// the league's players who came from one.

#include "careers/ProdigyEngine.h"
#include "model/PlayerProfile.h"
#include "model/SportsContract.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "store/IDataSaver.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

constexpr int ROOKIE_AGE = 21;
constexpr int ROOKIE_POTENTIAL = 5;
constexpr double ROOKIE_COEFFICIENT = 1.1;
constexpr int ROOKIE_CONTRACT_SEASONS = 2;

} // namespace

// Both checks come before the first change: without a character the result is null, and a team of
// another sport throws with the prodigy still intact. Past them, the character is used up and
// lives on as the returned player.
std::shared_ptr<SportsPlayer> ProdigyEngine::EndProdigy(SportsTeam& team, PlayerProfile& playerProfile) {
    const auto character = GetCharacter();
    if (!character) return nullptr;
    auto* baseballTeam = dynamic_cast<BaseballTeam*>(&team);
    if (!baseballTeam) throw std::invalid_argument("The prodigy joins a baseball team only");
    auto& coachTeam = *baseballTeam;
    // The item bonuses are worked into the four skills first, because SetStatsFromProdigy reads
    // the character afterwards. Bonus indexes start at 0 while skills count from 1.
    character->ImproveSkill1(GetItemsBonus(*character, 0));
    character->ImproveSkill2(GetItemsBonus(*character, 1));
    character->ImproveSkill3(GetItemsBonus(*character, 2));
    character->ImproveSkill4(GetItemsBonus(*character, 3));
    std::shared_ptr<BaseballPlayer> player;
    if (character->IsPitcher()) {
        player = BaseballPlayerGenerator::GeneratePitcher(character->Name, 0, true, ROOKIE_COEFFICIENT);
    } else {
        auto batter = BaseballPlayerGenerator::GenerateBatter(character->Name, character->Position, 0,
                                                              ROOKIE_COEFFICIENT);
        batter->ChangePosition(character->Position, true);
        player = batter;
    }
    // From here on the generated player is overwritten with the prodigy's own data, so these lines
    // must follow the generation.
    player->SetStatsFromProdigy(*character);
    player->FirstName = character->FirstName;
    player->Name = character->Name;
    player->Age = ROOKIE_AGE;
    player->setPlayerPotential(ROOKIE_POTENTIAL);
    // Integer division, capped at 5: a popularity of 37 adds 3, while 80 would add 8 and adds 5.
    player->AddPopularity(std::min(5, character->Popularity / 10));
    // Takes the gender of the team's first batter; with no batter there, the generated one stays.
    if (!coachTeam.listBatters.empty() && coachTeam.listBatters.front())
        player->Gender = coachTeam.listBatters.front()->Gender;
    player->OnPlayerGenerated(false);
    player->CurrentContract = std::make_shared<SportsContract>(ROOKIE_CONTRACT_SEASONS, 0, false, false);
    coachTeam.AddNewPlayer(player, false);
    playerProfile.HasReceivedProdigy();
    // The character is dropped only after its last use above. The saved entry goes too, so that
    // loading cannot bring back a prodigy who has already joined the team.
    currentCharacter.reset();
    DataContainer::Instance().Saver().Delete(PREFS_PRODIGY);
    return player;
}

// A player of another sport fails the cast and counts as not from a prodigy.
bool ProdigyEngine::IsFromProdigy(const SportsPlayer& player) {
    const auto* baseballPlayer = dynamic_cast<const BaseballPlayer*>(&player);
    return baseballPlayer && baseballPlayer->IsProdigy;
}

} // namespace xb
