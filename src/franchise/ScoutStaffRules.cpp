/*
 * Turns a scout's counters and the tuning lists into what the screens show, without changing the
 * scout. Both progress methods follow the same steps: ask the scout whether he can level up, look
 * up what his level requires through AtLevel, then work out a capped fraction and the amounts
 * still missing. The rest are small independent rules for levels, titles and labels.
 */
#include "franchise/ScoutStaffRules.h"

#include "model/DotNetFormat.h"
#include "model/DraftScout.h"
#include "model/RatingLetter.h"
#include "model/ScoutingMetadata.h"

#include <algorithm>

namespace xb {
namespace {

// The tuning's figure for the scout's current level; 0 past its end.
int AtLevel(const std::vector<std::int32_t>& list, int level) {
    // Levels start at 1 and the list at 0: with {5, 10, 20}, level 2 gives 10, while levels 0 and
    // 4 give 0.
    const int index = level - 1;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

} // namespace

ScoutStaffRules::Progress ScoutStaffRules::InternationalProgress(const Scout& scout,
                                                                 const ScoutingMetadata& metadata) {
    Progress progress;
    progress.CanLevelUp = scout.CanLevelUp(metadata);
    // An available level-up takes precedence, so the two flags are never both true.
    progress.IsAtMaxLevel = !progress.CanLevelUp && scout.Level >= Scout::MAX_LEVEL;
    const int prospects = AtLevel(metadata.ListScoutLevelUpRequiredProspects, scout.Level);
    const int picks = AtLevel(metadata.ListScoutLevelUpRequiredPicks, scout.Level);
    // With 10 prospects and 2 picks required this is 16. A scout with 7 scouted and 1 drafted has
    // 7 + 3 = 10, a fraction of 0.625, and still needs 3 prospects and 1 pick. The sum lets a
    // surplus of one make up for the other: 16 scouted and none drafted fills the bar while
    // PicksNeeded is still 2.
    const int required = prospects + 3 * picks;
    // No requirement at this level shows a full bar and also avoids dividing by zero.
    progress.Fraction =
        required <= 0 ? 1.0
                      : std::min(static_cast<double>(scout.ScoutedPlayers + 3 * scout.DraftedPlayers) / required, 1.0);
    progress.ProspectsNeeded = std::max(0, prospects - scout.ScoutedPlayers);
    progress.PicksNeeded = std::max(0, picks - scout.DraftedPlayers);
    return progress;
}

// Draft scouts have their own list and count prospects only, so PicksNeeded stays 0. With 8
// required and 6 scouted the fraction is 0.75 and 2 are needed.
ScoutStaffRules::Progress ScoutStaffRules::DraftProgress(const DraftScout& scout, const ScoutingMetadata& metadata) {
    Progress progress;
    progress.CanLevelUp = scout.CanLevelUp(metadata);
    progress.IsAtMaxLevel = !progress.CanLevelUp && scout.Level >= Scout::MAX_LEVEL;
    const int required = AtLevel(metadata.ListDraftScoutLevelUpRequiredProspects, scout.Level);
    progress.Fraction =
        required <= 0 ? 1.0 : std::min(static_cast<double>(scout.ScoutedPlayers) / required, 1.0);
    progress.ProspectsNeeded = std::max(0, required - scout.ScoutedPlayers);
    return progress;
}

// Null entries are skipped, and an empty list gives 0.
int ScoutStaffRules::HighestLevel(const std::vector<std::shared_ptr<Scout>>& scouts) {
    int highest = 0;
    for (const auto& scout : scouts)
        if (scout) highest = std::max(highest, scout->Level);
    return highest;
}

bool ScoutStaffRules::IsMinLevelAllowed(Scout::MinPlayerLevel level, const std::vector<std::shared_ptr<Scout>>& scouts,
                                        int minLevelToScoutAllStars) {
    // Levels other than HIGH pass without a look at the scouts.
    return level != Scout::MinPlayerLevel::HIGH || HighestLevel(scouts) >= minLevelToScoutAllStars;
}

const char* ScoutStaffRules::JobTitleKey(DraftScouts::ScoutType job) {
    switch (job) {
    case DraftScouts::ScoutType::PITCHING:
        return "draft_scouts_pitching";
    case DraftScouts::ScoutType::BATTING:
        return "draft_scouts_batting";
    // The leader shares the final return with any value outside the enum, so the result is never
    // null.
    case DraftScouts::ScoutType::LEADER:
        break;
    }
    return "draft_scouts_leader";
}

std::string ScoutStaffRules::SkillText(int skill) {
    return DotNetFormat::Format("{0}%", {skill});
}

std::string ScoutStaffRules::GradeLetter(const DraftScout& scout) {
    return RatingLetter(2 * scout.GetOverallRating(), true);
}

// The titles are taken by value because they are sorted here; the caller's order is kept.
std::vector<std::string> ScoutStaffRules::TitlesToDisplay(std::vector<int> titles,
                                                          const std::vector<std::string>& names) {
    // Sorting puts equal titles side by side, which the grouping needs. Titles {2, 0, 2} with
    // names A, B, C become {0, 2, 2} and show "A" and "C*2".
    std::sort(titles.begin(), titles.end());
    std::vector<std::string> shown;
    for (auto group = titles.begin(); group != titles.end();) {
        const auto end = std::find_if(group, titles.end(), [&](int title) { return title != *group; });
        const int title = *group;
        if (title >= 0 && title < static_cast<int>(names.size())) {
            const auto count = end - group;
            const std::string& name = names[static_cast<std::size_t>(title)];
            shown.push_back(count > 1 ? DotNetFormat::Format("{0}*{1}", {name, static_cast<int>(count)}) : name);
        }
        // Runs for a group without a name too; otherwise the loop would stay on it forever.
        group = end;
    }
    return shown;
}

} // namespace xb
