/*
 * Splits retired players by their IsNumberRetired flag, decides whether a number may be retired
 * now, and formats the lines that name a player. The refusal check reuses the candidate filter, so
 * it and the picker agree on who is eligible. Nothing here changes a player or the stadium.
 */
#include "stadium/RetiredNumberRules.h"

#include "stadium/Stadium.h"

namespace xb {

RetiredNumberRules::Players RetiredNumberRules::Candidates(const Players& players) {
    Players candidates;
    // Null entries are skipped here and in Retired, so the two results may add up to less than the
    // input.
    for (const auto& player : players)
        if (player && !player->IsNumberRetired) candidates.push_back(player);
    return candidates;
}

RetiredNumberRules::Players RetiredNumberRules::Retired(const Players& players) {
    Players retired;
    for (const auto& player : players)
        if (player && player->IsNumberRetired) retired.push_back(player);
    return retired;
}

// The order of the checks decides which reason is shown when several apply. Both limits are
// inclusive: size 2 with exactly 5000 passes, while 4999 is refused.
std::string RetiredNumberRules::Refusal(bool isCareerMode, bool hasGameInProgress, const Stadium& stadium,
                                        const Players& players) {
    if (isCareerMode) return "career_mode_feature_disabled";
    // Like every other change to the ballpark, none while the user's game runs.
    if (hasGameInProgress) return "stadium_error_game_progress";
    if (stadium.Size < MIN_STADIUM_SIZE) return "stadium_retired_stadium_level_error";
    if (Candidates(players).empty()) return "stadium_retired_no_retired_yet";
    if (stadium.Money < PRICE) return "stadium_retired_money_error";
    return {};
}

std::string RetiredNumberRules::DisplayName(const RetiredPlayer& player) {
    return player.Nickname.empty() ? player.Name : player.Name + " \"" + player.Nickname + "\"";
}

std::string RetiredNumberRules::PickerLine(const RetiredPlayer& player) {
    return DisplayName(player) + " (" + player.Position + ") - N\u00B0" + std::to_string(player.JerseyNumber);
}

} // namespace xb
