/*
 * Draws new soccer players and answers questions about their ratings, badges and place in the
 * lineup. GeneratePlayer rolls raw ratings through GenerateRatingFromCoeff, bends them to the
 * player's line, then picks an origin and perhaps a badge. The getters leave the raw ratings alone
 * and go through Effective, which adds training, takes off the injury malus and clamps.
 * GetPlayerRating weighs those results by line, and GeneratePlayer needs it for the badge, so the
 * raw ratings must be final by then.
 */
#include "sports/soccer/SoccerPlayer.h"

#include "franchise/ScoutingEngine.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerBadges.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

// Serves both as the raw value from which a generated rating is thinned out and as the one that
// earns the floor of 85 in GetPlayerRating.
constexpr int kStarRatingFrom = 81;
constexpr int kStarRatingFloor = 85;
constexpr int kGeneratedRatingCap = 90;
constexpr int kGoalkeeperBonus = 30;
// The lowest goalkeeping a generated player can have, goalkeepers included.
constexpr int kFieldGoalkeeping = 50;
constexpr int kBadRatingCap = 30;
constexpr int kProspectMinAge = 16;
constexpr int kProspectMaxAge = 21;

// A product of a rating, truncated toward zero.
int Scaled(int rating, double factor) {
    return static_cast<int>(rating * factor);
}

} // namespace

// IsPlayingAtPosition compares against these exact strings, so a changed spelling changes which
// players it finds.
const char* SoccerPlayer::PositionName(PositionType position) {
    switch (position) {
    case PositionType::Goalkeeper:
        return "Goalkeeper";
    case PositionType::Defense:
        return "Defense";
    case PositionType::Middle:
        return "Middle";
    case PositionType::Attack:
        return "Attack";
    case PositionType::ReadyToShoot:
        return "ReadyToShoot";
    }
    // Reached only by a value outside the enum, which a cast or a loaded number can produce.
    return "";
}

// The draw is clamped to 0..99 first, then high values are thinned. From 81 up, a first roll of 79
// or less drops the value to 80, which also skips the second test. A value still at 90 or more
// faces another roll that usually redraws it in the eighties. A 95 that survives both rolls comes
// back as 90 because of the final cap.
int SoccerPlayer::GenerateRatingFromCoeff(double coeff) {
    int value = std::clamp(static_cast<int>(RandomExtension::RollGaussianD100() * coeff), 0, 99);
    if (value >= kStarRatingFrom) {
        if (RandomExtension::RollD100() <= 79) value = 80;
        if (value >= 90 && RandomExtension::RollD100() <= 89) value = RandomExtension::NextInt(80, 89);
    }
    return std::min(value, kGeneratedRatingCap);
}

std::shared_ptr<SoccerPlayer> SoccerPlayer::GeneratePlayer(const std::string& name, PositionType position,
                                                           int level, double initialCoeff,
                                                           const SoccerBadges* badges) {
    auto player = std::make_shared<SoccerPlayer>();
    auto& p = *player;
    p.Name = name;
    p.PlayerLevel = level;
    p.Position = position;
    if (level == PLAYER_LEVEL_ROOKIE) p.Age = RandomExtension::NextInt(kProspectMinAge, kProspectMaxAge);
    // The level is stored on the player before this line, so it is in place when GetCoeffByLevel
    // is called.
    const double coeff = initialCoeff < 0.1 ? p.GetCoeffByLevel() : initialCoeff;
    p.ShootingRating = GenerateRatingFromCoeff(coeff);
    p.PassingRating = GenerateRatingFromCoeff(coeff);
    p.TechnicityRating = GenerateRatingFromCoeff(coeff);
    p.DefenseRating = GenerateRatingFromCoeff(coeff);
    p.PreferredWing = static_cast<PreferredWingType>(RandomExtension::NextInt(0, 2));
    switch (position) {
    case PositionType::Goalkeeper:
        // A goalkeeper keeps four tenths of his field skills: a drawn 72 becomes 28.
        for (auto* rating : {&p.ShootingRating, &p.PassingRating, &p.TechnicityRating, &p.DefenseRating})
            *rating = Scaled(*rating, 0.4);
        // Can leave the scale for a moment: a draw of 70 gives 100 here, and the clamp further
        // down brings it back to 90.
        p.GoalkeeperRating = GenerateRatingFromCoeff(coeff) + kGoalkeeperBonus;
        break;
    case PositionType::Defense:
        p.ShootingRating = Scaled(p.ShootingRating, 0.7);
        p.DefenseRating = Scaled(p.DefenseRating, 1.2);
        break;
    case PositionType::Middle:
        p.ShootingRating = Scaled(p.ShootingRating, 0.85);
        p.DefenseRating = Scaled(p.DefenseRating, 0.85);
        p.PassingRating = Scaled(p.PassingRating, 1.2);
        break;
    case PositionType::Attack:
        p.DefenseRating = Scaled(p.DefenseRating, 0.7);
        p.ShootingRating = Scaled(p.ShootingRating, 1.2);
        break;
    case PositionType::ReadyToShoot:
        break;
    }
    // Must follow the switch, since the 1.2 factors can pass the cap: a defender's drawn 85 grows
    // to 102 and is cut to 90.
    for (auto* rating : {&p.ShootingRating, &p.PassingRating, &p.TechnicityRating, &p.DefenseRating})
        *rating = std::min(*rating, kGeneratedRatingCap);
    // Field players arrive here with 0 and leave with 50. A goalkeeper who drew 15 has 45 and is
    // lifted to 50 as well.
    p.GoalkeeperRating = std::clamp(p.GoalkeeperRating, kFieldGoalkeeping, kGeneratedRatingCap);

    const auto& continents = ScoutingEngine::GetInstance().Metadata().ListContinents;
    // Without continents the player keeps the name passed in and gets no origin; the test also
    // keeps the upper bound of the draw from being -1.
    if (!continents.empty()) {
        const auto& continent = continents[static_cast<std::size_t>(
            RandomExtension::NextInt(0, static_cast<int>(continents.size()) - 1))];
        p.ContinentId = continent.Id;
        p.OriginCity = ListExtensions::Sample(continent.ListCities);
        // The name passed in is a fallback, replaced by one from the continent when the roll is 49
        // or less.
        if (RandomExtension::RollD100() <= 49 && !continent.ListNames.empty())
            p.Name = ListExtensions::Sample(continent.ListNames);
    }

    // Null badges means no badge. The rating must be strictly above the minimum, and the roll is
    // drawn only once that test has passed, so the order of the conditions affects how many random
    // numbers are used.
    if (badges && p.GetPlayerRating() > badges->MinRatingToGetBadge &&
        RandomExtension::RollD100() < badges->ProbabilityToGetBadge) {
        const auto available = badges->GetAvailableBadgesByPosition(position);
        if (!available.empty()) p.ListBadges.push_back(ListExtensions::Sample(available).BadgeType);
    }
    return player;
}

int SoccerPlayer::GetInjuryMalus() const {
    return InjuryDays < 1 ? 0 : std::max(10, 2 * InjuryDays);
}

// The clamp comes last, so points above 99 still absorb an injury: 97 raw plus 5 training less 10
// gives 92, not 89. A raw 0 reads as 1.
int SoccerPlayer::Effective(int raw, int training, bool shouldIncludeInjuryMalus) const {
    const int malus = shouldIncludeInjuryMalus ? GetInjuryMalus() : 0;
    return std::clamp(raw + training - malus, MIN_RATING, MAX_RATING);
}

int SoccerPlayer::GetShootingRating(bool shouldIncludeInjuryMalus) const {
    return Effective(ShootingRating, TrainingBonus, shouldIncludeInjuryMalus);
}

// The training level for passing is the one named after assists.
int SoccerPlayer::GetPassingRating(bool shouldIncludeInjuryMalus) const {
    return Effective(PassingRating, TrainingAssistsLevel, shouldIncludeInjuryMalus);
}

int SoccerPlayer::GetTechnicityRating(bool shouldIncludeInjuryMalus) const {
    return Effective(TechnicityRating, TrainingTechnicityLevel, shouldIncludeInjuryMalus);
}

int SoccerPlayer::GetDefenseRating(bool shouldIncludeInjuryMalus) const {
    return Effective(DefenseRating, TrainingDefenseLevel, shouldIncludeInjuryMalus);
}

int SoccerPlayer::GetGoalKeepingRating(bool shouldIncludeInjuryMalus) const {
    return Effective(GoalkeeperRating, TrainingBonus, shouldIncludeInjuryMalus);
}

// Training counts, injuries do not. The weights add up to the divisor on each line, so the result
// stays on the scale of the ratings. An attacker with technicity 70, shooting 81, passing 60 and
// defence 40 sums to 694, which truncates to 69 and is then lifted to 85 for his raw shooting of
// 81.
int SoccerPlayer::GetPlayerRating() const {
    const int s = GetShootingRating(false);
    const int p = GetPassingRating(false);
    const int t = GetTechnicityRating(false);
    const int d = GetDefenseRating(false);
    const int g = GetGoalKeepingRating(false);
    // The divisions are single precision, as the league's tables were built.
    const auto ratio = [](int sum, float divisor) { return static_cast<int>(static_cast<float>(sum) / divisor); };
    // Looks at the raw rating, so a raw 80 trained above 81 does not earn the floor.
    const auto atLeastStar = [](int rating, int raw) {
        return raw >= kStarRatingFrom ? std::max(rating, kStarRatingFloor) : rating;
    };
    switch (Position) {
    case PositionType::Goalkeeper:
        // Goalkeepers get no star floor: goalkeeping 85 with passing 30 gives 79.
        return ratio(p + 9 * g, 10.0f);
    case PositionType::Attack:
        return atLeastStar(ratio(3 * t + 4 * s + 2 * p + d, 10.0f), ShootingRating);
    case PositionType::Middle:
        return atLeastStar(ratio(s + t + 2 * p + d, 5.0f), PassingRating);
    // Takes defenders, and also ReadyToShoot should a player ever hold it; multiplying by 0.125
    // divides by the weight total of 8.
    default:
        return atLeastStar(static_cast<int>(static_cast<float>(s + t + 2 * p + 4 * d) * 0.125f), DefenseRating);
    }
}

bool SoccerPlayer::HasBadge(BadgeType badge) const {
    return std::find(ListBadges.begin(), ListBadges.end(), badge) != ListBadges.end();
}

// Asks about the slot held in the lineup, not the preferred wing. The areas overlap: CenterLeft
// counts as both Left and Center. A player off the pitch matches none.
bool SoccerPlayer::PlaysOnWing(PreferredWingType wingType) const {
    switch (wingType) {
    case PreferredWingType::Left:
        return CurrentLineupWing == WingPosition::Left || CurrentLineupWing == WingPosition::CenterLeft;
    case PreferredWingType::Right:
        return CurrentLineupWing == WingPosition::CenterRight || CurrentLineupWing == WingPosition::Right;
    case PreferredWingType::Center:
        return CurrentLineupWing == WingPosition::CenterLeft || CurrentLineupWing == WingPosition::PureCenter ||
               CurrentLineupWing == WingPosition::CenterRight;
    }
    return false;
}

// ReadyToShoot has a name but is refused, even when that name is asked for.
bool SoccerPlayer::IsPlayingAtPosition(const std::string& position) const {
    return Position != PositionType::ReadyToShoot && position == PositionName(Position);
}

std::vector<SoccerPlayer::IndividualStrategy> SoccerPlayer::GetApplicableStrategies() const {
    switch (Position) {
    case PositionType::Attack:
        return {IndividualStrategy::NONE, IndividualStrategy::OFFENSE_PASS, IndividualStrategy::OFFENSE_SHOT};
    case PositionType::Middle:
        return {IndividualStrategy::NONE, IndividualStrategy::MIDDLE_MOVE_OFFENSE,
                IndividualStrategy::MIDDLE_DEFENSE};
    case PositionType::Defense:
        return {IndividualStrategy::NONE, IndividualStrategy::DEFENSE_PLAY_SAFE,
                IndividualStrategy::DEFENSE_PLAY_AGGRESSIVE};
    default:
        return {IndividualStrategy::NONE};
    }
}

void SoccerPlayer::ForcePlayerToBeBad() {
    // A field player's goalkeeping is left as it is. The caps only lower, so a rating already
    // under 30 stays.
    if (IsGoalie()) GoalkeeperRating = std::min(GoalkeeperRating, kBadRatingCap);
    for (auto* rating : {&ShootingRating, &PassingRating, &TechnicityRating, &DefenseRating})
        *rating = std::min(*rating, kBadRatingCap);
    PlayerLevel = PLAYER_LEVEL_NORMAL;
}

void SoccerPlayer::OnPlayerGenerated() {
    // Zero stands for not set; any other value is kept.
    if (TechnicityRating == 0) TechnicityRating = GenerateRatingFromCoeff(1.0);
}

std::string SoccerPlayer::ToString() const {
    // The five skills are printed raw, while the closing rating includes training, so the two need
    // not agree.
    return "SportsPlayer{id='" + Id + "', name='" + Name + "', Position='" + PositionName(Position) +
           "', Shooting='" + std::to_string(ShootingRating) + "', Passing='" + std::to_string(PassingRating) +
           "', Technicity='" + std::to_string(TechnicityRating) + "', Defense='" + std::to_string(DefenseRating) +
           "', GoalkeeperRating='" + std::to_string(GoalkeeperRating) + "', rating='" +
           std::to_string(GetPlayerRating()) + "'}";
}

bool SoccerPlayer::HoldsTitle(int title) const {
    return std::find(ListTitles.begin(), ListTitles.end(), title) != ListTitles.end();
}

} // namespace xb

// Stands outside the namespace, hence the qualified name.
XB_REGISTER_RECORD(xb::SoccerPlayer)
