/*
 * Turns a player's WAR by age into past and future levels with a trend, and his honours and
 * ratings into a hall-of-fame chance. The two results are computed independently, and nothing is
 * stored or changed on the player.
 */
#include "sports/baseball/CareerOutlook.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <algorithm>
#include <vector>

namespace xb {
namespace {

// Each threshold reached adds one level, so 0.4 is level 0 and 2 is level 2. Four thresholds give
// the five levels of LEVELS; change them together.
constexpr double LEVEL_THRESHOLDS[] = {0.5, 2, 3.5, 5};
constexpr int HOF_CHANCE_CAP = 90;
constexpr int HOF_AGE_BONUS = 60;

int CountTitle(const BaseballPlayer& player, int title) {
    return static_cast<int>(std::count(player.ListTitles.begin(), player.ListTitles.end(), title));
}

// Target must be above zero, as it is used as a divisor and in the crosswise comparison.
struct Merit {
    int Count;
    int Target;
};

} // namespace

int CareerOutlook::GetWarLevelFromWarAverage(double warAverage) {
    int level = 0;
    for (const double threshold : LEVEL_THRESHOLDS)
        if (warAverage >= threshold) ++level;
    return level;
}

// For a starter with past WAR of 3, 2 and 1, latest first, the past is 1.8 + 0.6 + 0.1 = 2.5,
// level 2. A projected 4 in each of the three seasons gives 4, level 3, so he is Rising.
CareerOutlook::Category CareerOutlook::GetCategory(const BaseballPlayer& player) {
    const int age = player.Age;
    // Single precision, so that three seasons of 1.0 weigh exactly 1.0 and reach their threshold.
    const auto war = [&](int a) { return static_cast<float>(player.GetWarForAge(a)); };
    Category category;
    category.Past = 0.6F * war(age - 1) + 0.3F * war(age - 2) + 0.1F * war(age - 3);
    category.Future = (war(age) + war(age + 1) + war(age + 2)) / 3.F;
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    if (pitcher && !pitcher->IsStarter) {
        category.Past *= 2;
        category.Future *= 2;
    }
    category.PastLevel = GetWarLevelFromWarAverage(category.Past);
    category.FutureLevel = GetWarLevelFromWarAverage(category.Future);
    // Zero is tested first, otherwise a player without a projection could pass for Former. The
    // other cases compare levels, not values: 2.1 and 3.4 are both level 2 and count as Steady.
    if (category.Future == 0)
        category.Kind = Trend::Unknown;
    else if (category.FutureLevel < category.PastLevel)
        category.Kind = Trend::Former;
    else if (category.FutureLevel > category.PastLevel)
        category.Kind = Trend::Rising;
    else
        category.Kind = Trend::Steady;
    return category;
}

std::optional<int> CareerOutlook::GetHofChance(const BaseballPlayer& player) {
    if (player.Age < HOF_MINIMUM_AGE) return std::nullopt;
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    const bool isBatter = pitcher == nullptr;
    const bool isStarter = pitcher && pitcher->IsStarter;
    // Each merit is a count against the target that makes it complete. Relievers get 0 for rating
    // and VORP, so only their titles count.
    std::vector<Merit> merits{
        {CountTitle(player, BaseballBatter::BATTER_TITLE_ALL_STAR), 7},
        {CountTitle(player, isBatter ? BaseballBatter::BATTER_TITLE_MVP : BaseballPitcher::PITCHER_TITLE_MVP), 2},
        {isBatter || isStarter ? player.GetPlayerRating() : 0, 93},
        {isStarter ? static_cast<int>(pitcher->CareerVorp()) : 0, 500},
    };
    // This must come before best is set, because adding to the vector may move its elements and
    // leave the pointer dangling.
    if (isBatter) merits.push_back({CountTitle(player, BaseballBatter::BATTER_TITLE_POSITION_YEAR), 7});
    // The first of equal fractions wins: compare count x target crosswise, without rounding.
    const Merit* best = &merits.front();
    for (const Merit& merit : merits)
        if (static_cast<long long>(merit.Count) * best->Target > static_cast<long long>(best->Count) * merit.Target)
            best = &merit;
    // The division rounds down: a best merit of 80 against 93 gives 86. At 88 it gives 94, above
    // the cap, so a player of 35 gets 35 + 60 = 95 instead.
    const int chance = best->Count * 100 / best->Target;
    return chance > HOF_CHANCE_CAP ? player.Age + HOF_AGE_BONUS : chance;
}

} // namespace xb
