#pragma once
// What the scouting screens show of a scout: his progress toward the next
// level, his grade, his titles, and the checks the screens make before they
// change him.

#include "model/DraftScouts.h"
#include "model/Scout.h"

#include <string>
#include <vector>

namespace xb {

class DraftScout;
class ScoutingMetadata;

class ScoutStaffRules {
public:
    // Either the level-up is offered, or the scout is at the top, or the bar
    // shows how far he is (0..1) and what he still needs.
    struct Progress {
        bool CanLevelUp = false;
        bool IsAtMaxLevel = false;
        double Fraction = 0;
        int ProspectsNeeded = 0;
        int PicksNeeded = 0;
    };
    // International scouts count a pick three times a scouted prospect.
    static Progress InternationalProgress(const Scout& scout, const ScoutingMetadata& metadata);
    static Progress DraftProgress(const DraftScout& scout, const ScoutingMetadata& metadata);

    // HIGH needs one scout at `minLevelToScoutAllStars` or above.
    static bool IsMinLevelAllowed(Scout::MinPlayerLevel level, const std::vector<std::shared_ptr<Scout>>& scouts,
                                  int minLevelToScoutAllStars);
    static int HighestLevel(const std::vector<std::shared_ptr<Scout>>& scouts);

    static const char* JobTitleKey(DraftScouts::ScoutType job);
    // A skill as shown on the cards: "72%".
    static std::string SkillText(int skill);
    // The letter of twice the overall rating on the scale over 100.
    static std::string GradeLetter(const DraftScout& scout);
    // Titles ascending, equal ones grouped as "name*count"; a title without a
    // name is left out.
    static std::vector<std::string> TitlesToDisplay(std::vector<int> titles, const std::vector<std::string>& names);
};

} // namespace xb
