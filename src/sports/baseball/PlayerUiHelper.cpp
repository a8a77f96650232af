/*
 * Picks the words for a player's level, position and hand by testing his concrete type and flags,
 * then asking the string provider for the matching key or array element. Position labels branch on
 * pitcher or batter, and both the player and the prodigy overloads end in the same letter lookup
 * for batters. The hand labels share one switch-hitter test that comes before the hand itself is
 * read. No state is kept, so calls may come in any order.
 */
#include "sports/baseball/PlayerUiHelper.h"

#include "careers/ProdigyCharacter.h"
#include "model/DotNetFormat.h"
#include "model/IStringProvider.h"
#include "model/SportPlayerLabels.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <algorithm>

namespace xb {
namespace {

// Null covers two cases, a player who is no batter and a batter without the flag, so a pitcher
// falls through to his plain hand.
const BaseballBatter* AsSwitchHitter(const BaseballPlayer& player) {
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    return batter && batter->IsSwitchHitter ? batter : nullptr;
}

} // namespace

// The level serves as an index into the "player_level" array. The position part may be empty, in
// which case the text ends with the space after the level.
std::string PlayerUiHelper::GetLevelAndPositionLabel(const IStringProvider& provider,
                                                     const BaseballPlayer& player) {
    return DotNetFormat::Format(
        "{0} {1}", {SportPlayerLabels::ElementOf(provider.GetStringArray("player_level"), player.PlayerLevel),
                    GetPlayerPositionLabel(provider, &player)});
}

std::string PlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider,
                                                   const SportsPlayer* player) {
    // A dynamic_cast of a null pointer gives null, so a missing player fails both casts and ends
    // as the empty string without a check of its own.
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(player)) {
        if (pitcher->IsStarter) return provider.GetString("starter");
        return provider.GetString(pitcher->IsCloser() ? "closer" : "reliever");
    }
    const auto* batter = dynamic_cast<const BaseballBatter*>(player);
    return batter ? BatterPositionLabel(provider, batter->GetPositionLetter()) : std::string();
}

std::string PlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider,
                                                   const ProdigyCharacter& character) {
    return character.IsPitcher() ? provider.GetString("starter")
                                 : BatterPositionLabel(provider, character.Position);
}

// The two string arrays run in parallel: letters found at index 2 of the acronyms take element 2
// of the full names. Both must keep the same order in every language. The match is exact,
// including case.
std::string PlayerUiHelper::BatterPositionLabel(const IStringProvider& provider, const std::string& letters) {
    const auto acronyms = provider.GetStringArray("batter_positions_acronyms");
    const auto found = std::find(acronyms.begin(), acronyms.end(), letters);
    // Leaves before the end iterator could be turned into an index one past the last acronym.
    if (found == acronyms.end()) return {};
    return SportPlayerLabels::ElementOf(provider.GetStringArray("batter_positions"),
                                        static_cast<int>(found - acronyms.begin()));
}

std::string PlayerUiHelper::GetHandLabel(const IStringProvider& provider, const BaseballPlayer& player) {
    // Must come before the hand test, which would otherwise label a switch hitter by whatever his
    // hand field holds. Below it, a value other than HAND_LEFT reads as right.
    if (AsSwitchHitter(player)) return provider.GetString("switch_hitter");
    return provider.GetString(player.hand == BaseballPlayer::HAND_LEFT ? "left_hand" : "right_hand");
}

std::string PlayerUiHelper::GetHandLabelAcronym(const IStringProvider& provider,
                                                const BaseballPitcher& pitcher) {
    return provider.GetString(pitcher.hand == BaseballPlayer::HAND_LEFT ? "left_hand_pitcher"
                                                                        : "right_hand_pitcher");
}

std::string PlayerUiHelper::GetHandLabelRegularAcronym(const IStringProvider& provider,
                                                       const BaseballPlayer& player) {
    if (AsSwitchHitter(player)) return provider.GetString("switch_hand_acronym");
    return provider.GetString(player.hand == BaseballPlayer::HAND_LEFT ? "left_hand_acronym"
                                                                       : "right_hand_acronym");
}

// Shares its formatter with the stats rows, so the same innings read alike in both places.
std::string PlayerUiHelper::FormatInningsPitcher(double innings) {
    return Strings::formatInningsPitcher(innings);
}

} // namespace xb
