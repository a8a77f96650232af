// What the shared engines ask of baseball's players and teams: labels,
// honours, new players of a kind and the scouts' reading of a prospect.

#include "model/ListExtensions.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/PlayerUiHelper.h"

#include <algorithm>

namespace xb {
namespace {

using Skill = ScoutedRatings::Skill;

ScoutedRatings Graded(const std::array<Skill, 4>& skills, const std::array<int, 4>& ratings) {
    ScoutedRatings graded;
    // Skills and ratings are paired by index alone, so a caller must list the skills in the order
    // in which the ratings arrive.
    for (std::size_t i = 0; i < skills.size(); ++i)
        graded.ratings[i] = {skills[i], ratings[i]};
    return graded;
}

// A child who starts his career with no record of his own.
template <class Child> std::shared_ptr<SportsPlayer> WithoutCareerStats(std::shared_ptr<Child> child) {
    // The reset has to follow generation, because the factories are what write the initial record.
    child->ResetAllCareerStatsForMyPlayer();
    return child;
}

} // namespace

std::optional<std::string> BaseballPlayer::GetPositionLabel(const IStringProvider& strings) const {
    return PlayerUiHelper::GetPlayerPositionLabel(strings, this);
}

int BaseballPlayer::CountHonours(Honour honour) const {
    // Batters and pitchers share the all-star title's id.
    return honour == Honour::AllStar ? CountTitles(BaseballBatter::BATTER_TITLE_ALL_STAR) : 0;
}

int BaseballPlayer::GetDraftRating() const {
    return BaseballRatingHelper::GetDraftRating(*this);
}

// Adds the two titles counted for batters only. Other honours go to the base version, which counts
// all-star titles and answers 0 for the rest.
int BaseballBatter::CountHonours(Honour honour) const {
    switch (honour) {
    case Honour::PositionOfYear:
        return CountTitles(BATTER_TITLE_POSITION_YEAR);
    case Honour::DefenderOfYear:
        return CountTitles(BATTER_TITLE_DEFENDER_YEAR);
    default:
        // The class name is needed here: an unqualified call would dispatch back to this override
        // and never end.
        return BaseballPlayer::CountHonours(honour);
    }
}

std::shared_ptr<SportsPlayer> BaseballBatter::GenerateRookieOfSameKind(const std::string& name) const {
    // The position is drawn afresh and not copied from this batter. The coefficient of 0 below
    // makes the factory use the rookie level's own, cut to 0.95.
    const std::string position = ListExtensions::Sample(POSITIONS_LIST);
    return BaseballPlayerGenerator::GenerateBatter(name, position, PLAYER_LEVEL_ROOKIE, 0);
}

std::shared_ptr<SportsPlayer> BaseballBatter::GenerateCareerChild(Season&, const std::shared_ptr<SportsTeam>&,
                                                                  const std::string& name) const {
    // The child inherits this player's preferred position, though GenerateBatter may still turn it
    // into the DH position. The two zeros are the level and the coefficient, the latter meaning
    // the level's own.
    return WithoutCareerStats(BaseballPlayerGenerator::GenerateBatter(name, preferedPosition, 0, 0));
}

std::optional<ScoutedRatings> BaseballBatter::GetScoutedRatings() const {
    // The order must match that of GetCardRatings, with defense fourth as in the pitcher's
    // version.
    return Graded({Skill::Contact, Skill::Power, Skill::Speed, Skill::Defense}, *GetCardRatings());
}

std::shared_ptr<SportsPlayer> BaseballPitcher::GenerateRookieOfSameKind(const std::string& name) const {
    // The new pitcher is a starter whatever the role of this one.
    return BaseballPlayerGenerator::GeneratePitcher(name, PLAYER_LEVEL_ROOKIE, true, 0);
}

std::shared_ptr<SportsPlayer> BaseballPitcher::GenerateCareerChild(Season&,
                                                                   const std::shared_ptr<SportsTeam>&,
                                                                   const std::string& name) const {
    // The level is 0, the true asks for a starter, and the last 0 leaves the coefficient to the
    // level.
    return WithoutCareerStats(BaseballPlayerGenerator::GeneratePitcher(name, 0, true, 0));
}

std::optional<ScoutedRatings> BaseballPitcher::GetScoutedRatings() const {
    // The first three ratings mean other skills than a batter's, so the two lists cannot be
    // swapped even though both hold four entries.
    return Graded({Skill::Pitching, Skill::Command, Skill::Strikeouts, Skill::Defense}, *GetCardRatings());
}

std::shared_ptr<SportsPlayer>
BaseballTeam::GenerateRewardPlayer(const std::vector<std::string>& lastNames) const {
    // The drawn last name becomes the player's whole Name. The reward is a batter at all-star
    // level, so the factory's rookie potential step is skipped.
    const auto name = ListExtensions::Sample(lastNames);
    const std::string position = ListExtensions::Sample(BaseballBatter::POSITIONS);
    return BaseballPlayerGenerator::GenerateBatter(name, position, SportsPlayer::PLAYER_LEVEL_ALL_STAR, 0);
}

} // namespace xb
