// A basketball team's choice of strategies and its rotation of each quarter.

#include "model/RandomExtension.h"
#include "sports/basketball/BasketballGameStrategies.h"
#include "sports/basketball/BasketballTeam.h"

namespace xb {
namespace {

// The limit is inclusive: a best player rated 90 sets the main offence, while one rated 89 leaves
// it to the draw.
constexpr int STAR_MIN_RATING = 90;
// The main offence built around a star of each position, point guard to center.
constexpr int STAR_OFFENSE_BY_POSITION[] = {6, 6, 7, 4, 4};

int DrawOffense() {
    return RandomExtension::NextInt(1, BasketballGameStrategies::OFFENSE_STRATEGIES);
}

} // namespace

// Only the main offence is chosen by the caller. The other three are drawn independently, so the
// secondary strategy can equal the main one.
void BasketballTeam::DrawStrategies(int mainOffense) {
    MainOffenseStrategy = mainOffense;
    SecondaryOffenseStrategy = DrawOffense();
    MainDefenseStrategy = RandomExtension::NextInt(1, BasketballGameStrategies::DEFENSE_STRATEGIES);
    SecondaryDefenseStrategy = RandomExtension::NextInt(1, BasketballGameStrategies::DEFENSE_STRATEGIES);
}

void BasketballTeam::ChangeStrategy() {
    // The cast is unchecked, so the best player of this team has to be a BasketballPlayer. An
    // empty result stays empty and leads to the random draw.
    const auto best = std::static_pointer_cast<BasketballPlayer>(GetBestPlayer());
    // The null test comes first because the later ones read the player, and the position range
    // guards the array index. A player rated 92 at position 2 gives strategy 7; one at position 5
    // gets a drawn offence.
    const bool isStar = best && best->GetPlayerRating() >= STAR_MIN_RATING && best->Position >= 0 &&
                        best->Position < static_cast<int>(std::size(STAR_OFFENSE_BY_POSITION));
    DrawStrategies(isStar ? STAR_OFFENSE_BY_POSITION[best->Position] : DrawOffense());
}

BasketballTeam::RotationStrategy BasketballTeam::GetRotationStrategyForQuarter(int quarter) const {
    switch (quarter) {
    case 4:
        return FourthQuarterRotationStrategy;
    case 3:
        return ThirdQuarterRotationStrategy;
    case 2:
        return SecondQuarterRotationStrategy;
    // Quarter 1 lands here, and so does a number outside 1 to 4, such as 5.
    default:
        return FirstQuarterRotationStrategy;
    }
}

} // namespace xb
