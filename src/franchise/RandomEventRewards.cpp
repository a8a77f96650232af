/*
 * Applies a list of rewards in one pass: a switch on each reward's type picks the target that
 * receives it, and its value goes to that target unchanged. Only the team is a reference; the
 * other targets are pointers, checked here before their reward is applied, so a missing one skips
 * that reward without stopping the rest. Stadium money is saved once after the loop, and a
 * follow-up event is only reported to the caller, not started here. Nicknames take a path of their
 * own, because the receiver depends on the league's mode.
 */
#include "franchise/RandomEventRewards.h"

#include "franchise/IFranchisePlayerRewards.h"
#include "franchise/RandomEvent.h"
#include "franchise/WillEngine.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/OutsideText.h"

namespace xb {
namespace {

// The nickname the event's showing picked, or without an event one picked now.
std::string Nickname(const RandomEventReward& reward, const RandomEventRewards::Targets& targets) {
    // Both paths dereference targets.text, so it must be non-null even when an event is present;
    // GiveNickname checks that before calling.
    if (targets.event) return targets.event->GetRewardNickname(*targets.text, reward);
    return targets.text->ReplaceAlternativeTexts(reward.RewardStringValue, '|');
}

// The franchise player takes the nickname whatever he was called before;
// anyone else keeps the one he has.
void GiveNickname(const RandomEventReward& reward, const RandomEventRewards::Targets& targets) {
    if (reward.RewardStringValue.empty() || !targets.text) return;
    // Without a season the league counts as an ordinary one, and the event's player is the one
    // considered below.
    if (targets.season && targets.season->IsFranchisePlayerMode()) {
        if (!targets.franchisePlayer) return;
        if (const auto franchisePlayer = targets.franchisePlayer->GetPlayerFromSeason(*targets.season))
            franchisePlayer->Nickname = Nickname(reward, targets);
        // Returns even when no franchise player was found, so in this mode the nickname never
        // falls through to the event's player.
        return;
    }
    // With two nickname rewards in one list the first non-empty one stays here, while the
    // franchise player above ends up with the last.
    if (targets.player && targets.player->Nickname.empty())
        targets.player->Nickname = Nickname(reward, targets);
}

} // namespace

std::optional<std::string> RandomEventRewards::Apply(const RandomEventChoice& choice,
                                                     const Targets& targets) {
    return Apply(choice.ListRewards, targets);
}

std::optional<std::string> RandomEventRewards::Apply(const std::vector<RandomEventReward>& rewards,
                                                     const Targets& targets) {
    using Type = RandomEventReward::RewardType;
    std::optional<std::string> followUp;
    SportsTeam& team = targets.team;
    SportsPlayer* player = targets.player;
    // Set only once a stadium has really been paid, so a list without stadium money, or a team
    // without a stadium, causes no save.
    bool stadiumsChanged = false;
    for (const auto& reward : rewards) {
        const int value = reward.RewardValue;
        switch (reward.RewardValueType) {
        case Type::TRAINING_POINTS:
            team.AddTrainingPoints(value);
            break;
        case Type::STADIUM_MONEY:
            if (targets.stadiums)
                if (const auto stadium = targets.stadiums->GetStadiumOfTeam(team.Id)) {
                    stadium->AddMoney(value, false);
                    stadiumsChanged = true;
                }
            break;
        case Type::MORALE:
        // A postman message acts here only through its value, as a morale change; a value of 5
        // moves morale exactly as a MORALE reward of 5 does.
        case Type::POSTMAN_MESSAGE:
            if (player)
                player->addOrRemoveMorale(value);
            else
                team.ApplyMoraleBonus(value);
            break;
        case Type::ENERGY:
            if (player)
                player->addOrRemoveEnergy(value);
            else
                team.ApplyEnergyBonus(value);
            break;
        // Goes to the player alone and is dropped without one; the team's own popularity is
        // changed by FANS, whether or not there is a player.
        case Type::POPULARITY:
            if (player) player->AddPopularity(value);
            break;
        case Type::FANS:
            team.AddPopularity(value);
            break;
        case Type::NICKNAME:
            GiveNickname(reward, targets);
            break;
        case Type::TRAIT:
            // reward.Trait is the template that RandomEvents::BindTraits fills in from the
            // reward's trait id. A reward that was never bound has none and is skipped without an
            // error.
            if (player && reward.Trait && targets.traits)
                targets.traits->AddTraitToPlayer(*player, team, *reward.Trait);
            break;
        case Type::TRAIT_REMOVE:
            if (player && reward.Trait && targets.traits)
                targets.traits->RemoveTraitFromPlayer(*player, *reward.Trait);
            break;
        case Type::DUZEVURIDI_CHALLENGE:
            if (targets.profile) targets.profile->PrepareDuzevuridiChallenge();
            break;
        case Type::OTHER_EVENT:
            followUp = reward.RandomEventId;
            break;
        case Type::INJURY:
            if (player) player->GetAnInjury(false, value);
            break;
        // Without a franchise-player career in the slot the engine gives nothing.
        case Type::MY_PLAYER_TP:
            if (targets.franchisePlayer) targets.franchisePlayer->AddFranchisePoints(value);
            break;
        case Type::MY_PLAYER_FRIEND:
            if (targets.franchisePlayer && !reward.RewardFriendValue.empty())
                targets.franchisePlayer->AddFriend(reward.RewardFriendValue);
            break;
        case Type::PERSONA_MESSAGE:
            // The post is stored with the feed's next save, as every post of the day is.
            if (targets.feed && !reward.PersonaMessageToPost.empty()) {
                // Without a player the placeholder is replaced by an empty string, so a message
                // meant for both cases has to read well with the name missing.
                const std::string text = BaseProceduralTextEngine::ReplaceEvery(
                    reward.PersonaMessageToPost, "PLAYER", player ? OutsideText::Seal(player->Name) : "");
                targets.feed->AddGenericMessage(targets.feed->GetRandomReporter(), text, false, 0,
                                                std::nullopt);
            }
            break;
        }
    }
    // The flag is raised only inside the null check on targets.stadiums, so the pointer is valid
    // here. One save covers however many money rewards the list held.
    if (stadiumsChanged) targets.stadiums->SaveListStadiums();
    return followUp;
}

} // namespace xb
