/*
 * Decides what the player card may offer or must refuse, and prepares the title texts it shows.
 * The refusal methods return a message key, with a number where the message needs one, or nothing
 * when the move is allowed. They only read the team and the player; ChangePosition alone alters
 * them, after asking CanChangePosition.
 */
#include "sports/baseball/PlayerCardRules.h"

#include "model/StringExtensions.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballTeamBuilder.h"

#include <algorithm>

namespace xb {

// The first reason that applies is the one returned, so the order of the checks decides which
// message is seen: a favourite batter on a team short of batters gets the batter limit, not the
// favourite message.
std::optional<PlayerCardRules::Refusal> PlayerCardRules::MinorTeamRefusal(const BaseballTeam& team,
                                                                          const BaseballPlayer& player,
                                                                          bool isFavoritePlayer) {
    if (player.CurrentContract && player.CurrentContract->isInternational)
        return Refusal{"minor_team_international_error", std::nullopt};
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    // The count still includes the player about to leave. A team with exactly MIN_BATTERS may send
    // one down and keeps MIN_BATTERS - 1, the number the message reports; the starter and reliever
    // limits below work the same way.
    if (!pitcher && static_cast<int>(team.listBatters.size()) < MIN_BATTERS)
        return Refusal{"minor_team_limit_error_batters", MIN_BATTERS - 1};
    if (isFavoritePlayer) return Refusal{"favorite_player_minor_team_error", std::nullopt};
    if (pitcher && pitcher->IsTrueStarter() && static_cast<int>(team.ListStarters().size()) < MIN_STARTERS)
        return Refusal{"minor_team_limit_error_starters", MIN_STARTERS - 1};
    if (pitcher && !pitcher->IsTrueStarter() && static_cast<int>(team.ListRelievers().size()) < MIN_RELIEVERS)
        return Refusal{"minor_team_limit_error_relievers", MIN_RELIEVERS - 1};
    if (!player.ListOfferedContract.empty()) return Refusal{"minor_team_error_contract", std::nullopt};
    return std::nullopt;
}

std::optional<PlayerCardRules::Refusal> PlayerCardRules::RoleChangeRefusal(const BaseballTeam& coachTeam,
                                                                           const BaseballPitcher& pitcher) {
    // Going back to the rotation takes a reliever away, going to the bullpen a
    // starter: refused when the club stands exactly at the count it keeps.
    if (pitcher.IsSetAsReliever) {
        if (static_cast<int>(coachTeam.ListRelievers().size()) == MIN_RELIEVERS - 1)
            return Refusal{"starter_convert_back_reliever_error", MIN_RELIEVERS - 1};
    } else if (static_cast<int>(coachTeam.ListStarters().size()) == MIN_STARTERS - 1) {
        return Refusal{"starter_convert_reliever_error", MIN_STARTERS - 1};
    }
    return std::nullopt;
}

// The comparison is strict: at a price of 10, a team with 10 training points is refused and one
// with 11 may pay.
bool PlayerCardRules::CanChangePosition(const BaseballTeam& payingTeam, const BaseballBatter& batter,
                                        const std::string& newPosition) {
    return !batter.HasChangedPosition && batter.preferedPosition != newPosition &&
           payingTeam.TrainingPoints() > BaseballPlayerProgression::GetChangePositionPrice(batter);
}

// Asked before a new position has been chosen, so it cannot compare positions as CanChangePosition
// does; it looks at the batter's training and standing instead.
bool PlayerCardRules::CanOfferPositionChange(const BaseballTeam& payingTeam, const BaseballBatter& batter) {
    return batter.HasTrainedDefense && !batter.IsLegendary() && !batter.HasChangedPosition &&
           payingTeam.TrainingPoints() > BaseballPlayerProgression::GetChangePositionPrice(batter);
}

bool PlayerCardRules::ChangePosition(BaseballTeam& payingTeam, BaseballBatter& batter,
                                     const std::string& newPosition) {
    // The rule is tested again at the moment of the change, so a refused call returns false with
    // team and batter untouched.
    if (!CanChangePosition(payingTeam, batter, newPosition)) return false;
    BaseballTeamBuilder::ChangeBatterPosition(payingTeam, batter, newPosition);
    return true;
}

// Gives one chip per distinct title, in ascending id order. Ids {3, 1, 3} sort to {1, 3, 3}: title
// 1 appears as plain text and title 3 goes through countFormat with a count of 2. The ids are
// taken by value, so sorting leaves the caller's list as it was.
std::vector<std::string> PlayerCardRules::TitleChips(std::vector<int> titleIds,
                                                     const std::vector<std::string>& catalogue,
                                                     const std::string& countFormat,
                                                     const std::string& positionLabel) {
    std::sort(titleIds.begin(), titleIds.end());
    std::vector<std::string> chips;
    // The loop header has no increment: each pass consumes a whole run of equal ids, which sorting
    // has placed side by side.
    for (std::size_t start = 0; start < titleIds.size();) {
        const int id = titleIds[start];
        std::size_t end = start;
        while (end < titleIds.size() && titleIds[end] == id)
            ++end;
        const int runLength = static_cast<int>(end - start);
        // Moves on before the checks below, since their continue would otherwise meet the same run
        // forever.
        start = end;
        // Ids count from 1, so id 1 reads catalogue[0]; with five entries, ids 0 and 6 are dropped
        // without a chip.
        if (id < 1 || static_cast<std::size_t>(id) > catalogue.size()) continue;
        std::string text = catalogue[static_cast<std::size_t>(id - 1)];
        if (text.empty()) continue;
        // The position label goes in before the count is formatted, so single and repeated titles
        // carry the same wording.
        text = StringExtensions::ReplaceEvery(std::move(text), "POSITION", positionLabel);
        chips.push_back(runLength > 1 ? StringExtensions::Format(countFormat, text, runLength) : text);
    }
    return chips;
}

} // namespace xb
