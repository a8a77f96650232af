#pragma once
// Retiring a jersey number at the ballpark: who may still be honoured, why a
// retirement is refused and how a candidate reads in the picker and the list.

#include "model/RetiredPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class Stadium;

class RetiredNumberRules {
public:
    static constexpr double PRICE = 5000;
    static constexpr int MIN_STADIUM_SIZE = 2;

    using Players = std::vector<std::shared_ptr<RetiredPlayer>>;

    // Still unretired, in list order.
    static Players Candidates(const Players& players);
    static Players Retired(const Players& players);
    // The text key of the first refusal that applies, empty when the picker may open.
    static std::string Refusal(bool isCareerMode, bool hasGameInProgress, const Stadium& stadium,
                               const Players& players);
    // The name, then the nickname in double quotes when there is one.
    static std::string DisplayName(const RetiredPlayer& player);
    // "Name "Nick" (SS) - N°12".
    static std::string PickerLine(const RetiredPlayer& player);
};

} // namespace xb
