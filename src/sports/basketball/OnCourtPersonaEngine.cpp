/*
 * Turns a basketball highlight into at most one waiting commentary line. The six public handlers
 * differ only in trigger, chance and featured player, and all end in OnEvent, which rolls, picks a
 * sample and fills in the names. The text stays pending until OnTextDisplayed clears it, and the
 * featured player's id outlives that call, until the next line is written.
 */
#include "sports/basketball/OnCourtPersonaEngine.h"

#include "model/RandomExtension.h"
#include "sports/basketball/BasketballPlayer.h"
#include "text/OutsideText.h"
#include "text/TemplateFill.h"

#include <vector>

namespace xb {
namespace {

using Trigger = PersonaCourtSample::Trigger;

constexpr int DUNK_CHANCE = 9;
constexpr int THREE_CHANCE = 14;
constexpr int STEAL_CHANCE = 74;
constexpr int BLOCK_CHANCE = 89;
constexpr int AND_ONE_CHANCE = 49;
constexpr int HOT_STREAK_CHANCE = 14;
constexpr int NICKNAME_CHANCE = 9;

} // namespace

void OnCourtPersonaEngine::OnDunk(const BasketballPlayer& shooter, const BasketballPlayer& defender) {
    OnEvent(Trigger::DUNK, DUNK_CHANCE, shooter, &defender, shooter);
}
void OnCourtPersonaEngine::OnThreePointer(const BasketballPlayer& shooter) {
    OnEvent(Trigger::THREE, THREE_CHANCE, shooter, nullptr, shooter);
}
// The ball handler fills the OPLAYER token, but the player featured with the line is the stealer;
// OnBlock features the blocker in the same way.
void OnCourtPersonaEngine::OnSteal(const BasketballPlayer& ballHandler, const BasketballPlayer& stealer) {
    OnEvent(Trigger::STEALS, STEAL_CHANCE, ballHandler, &stealer, stealer);
}
void OnCourtPersonaEngine::OnBlock(const BasketballPlayer& shooter, const BasketballPlayer& blocker) {
    OnEvent(Trigger::BLOCKS, BLOCK_CHANCE, shooter, &blocker, blocker);
}
void OnCourtPersonaEngine::OnAndOne(const BasketballPlayer& shooter) {
    OnEvent(Trigger::AND_ONE, AND_ONE_CHANCE, shooter, nullptr, shooter);
}
void OnCourtPersonaEngine::OnHotStreak(const BasketballPlayer& shooter) {
    OnEvent(Trigger::HOT_STREAK, HOT_STREAK_CHANCE, shooter, nullptr, shooter);
}

bool OnCourtPersonaEngine::CanPost(int probability) const {
    return !textToDisplay && RandomExtension::RollD100() < probability;
}

void OnCourtPersonaEngine::OnEvent(Trigger trigger, int chance, const BasketballPlayer& oPlayer,
                                   const BasketballPlayer* dPlayer, const BasketballPlayer& featured) {
    if (textToDisplay) return;
    // A roll equal to the chance still posts, whereas CanPost asks for a roll strictly below its
    // probability.
    if (RandomExtension::RollD100() > chance) return;
    std::vector<const PersonaCourtSample*> matching;
    for (const auto& sample : personaData.ListSamples)
        if (sample.SampleTrigger == trigger) matching.push_back(&sample);
    // With no match the index range below would run from 0 to -1.
    if (matching.empty()) return;
    const auto* sample = matching[static_cast<std::size_t>(
        RandomExtension::NextInt(0, static_cast<int>(matching.size()) - 1))];
    textToDisplay = ReplaceCommonStrings(sample->Text, oPlayer, dPlayer);
    featuredPlayerId = featured.Id;
}

std::string OnCourtPersonaEngine::ReplaceCommonStrings(const std::string& text, const BasketballPlayer& oPlayer,
                                                       const BasketballPlayer* dPlayer) {
    // The nickname roll is made only when there is a nickname, and it concerns the player with the
    // ball alone.
    const bool useNickname = !oPlayer.Nickname.empty() && RandomExtension::RollD100() <= NICKNAME_CHANCE;
    const std::string oName = TemplateFill::SealedBold(useNickname ? oPlayer.Nickname : oPlayer.Name);
    // Without a defender the DPLAYER token is replaced by nothing, so it does not reach the
    // screen.
    const std::string dName = dPlayer && !dPlayer->Name.empty() ? TemplateFill::SealedBold(dPlayer->Name) : "";
    return OutsideText::Unseal(
        TemplateFill::Replace(text, {{OFFENSIVE_PLAYER_TOKEN, oName}, {DEFENSIVE_PLAYER_TOKEN, dName}}));
}

} // namespace xb
