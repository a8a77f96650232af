// The other sports' player labels: the level's word and the position's,
// picked from the arrays by each sport's own position field.
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballPlayerUiHelper.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballPlayerUiHelper.h"
#include "sports/hockey/HockeyPlayer.h"
#include "sports/hockey/HockeyPlayerUiHelper.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerPlayerUiHelper.h"
#include "support/KeyStrings.h"
#include "support/StubSportsPlayer.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Both word arrays are read by index, so their order carries the expectations: level 2 is "Star",
// position 1 is "Defender" with "DF", and 4 is "Center" with "C".
const std::vector<std::string> LEVELS = {"Rookie", "Regular", "Star"};
const std::vector<std::string> POSITIONS = {"Goalkeeper", "Defender", "Midfielder", "Forward", "Center"};
const test::KeyStrings TEXTS({}, {{"player_positions", POSITIONS},
                                  {"player_positions_acronyms", {"GK", "DF", "MF", "FW", "C"}},
                                  {"football_player_positions", POSITIONS},
                                  {"football_player_positions_acronyms", {"GK", "DF", "MF", "FW", "C"}}});

struct Labels {
    std::string levelAndPosition;
    std::string position;
    std::string acronym;
};

// Collects one player's labels from the helper named by the caller. Helper has to be given
// explicitly, since it can't be deduced from the arguments, while Player is.
template <class Helper, class Player> Labels LabelsOf(const Player& player) {
    Labels labels{Helper::GetLevelAndPositionLabel(player, POSITIONS, LEVELS),
                  Helper::GetPlayerPositionLabel(TEXTS, player),
                  {}};
    // The check is made at compile time, so a helper without an acronym method still compiles here
    // and leaves the acronym empty. The basketball case expects that "".
    if constexpr (requires { Helper::GetPlayerPositionAcronym(TEXTS, player); })
        labels.acronym = Helper::GetPlayerPositionAcronym(TEXTS, player);
    return labels;
}

TEST(SportPlayerUiHelper, EachSportReadsItsOwnPositionField) {
    test::StubSportsPlayer<BasketballPlayer> center;
    center.Position = BasketballPlayer::CENTER;
    center.PlayerLevel = 2;
    test::StubSportsPlayer<FootballPlayer> football;
    football.playerPosition = 1;
    football.PlayerLevel = 0;
    test::StubSportsPlayer<HockeyPlayer> goalie;
    // All four sports share one word list here, so the goalie's word depends on the constant's
    // index alone. The case expects index 4, hence "Regular Center" and "C".
    goalie.PreferedPosition = HockeyPlayer::POSITION_GOALIE;
    goalie.PlayerLevel = 1;
    SoccerPlayer forward;
    forward.Position = SoccerPlayer::PositionType::Attack;
    forward.PlayerLevel = 1;
    // A copy that differs in its UniqueId alone. PlayerLevel is still 1, yet "Legendary" must
    // replace "Regular" while the position's word and acronym stay the same.
    SoccerPlayer legend = forward;
    legend.UniqueId = "legend-07";

    const std::pair<Labels, Labels> cases[] = {
        {LabelsOf<BasketballPlayerUiHelper>(center), {"Star Center", "Center", ""}},
        {LabelsOf<FootballPlayerUiHelper>(football), {"Rookie Defender", "Defender", "DF"}},
        {LabelsOf<HockeyPlayerUiHelper>(goalie), {"Regular Center", "Center", "C"}},
        {LabelsOf<SoccerPlayerUiHelper>(forward), {"Regular Forward", "Forward", "FW"}},
        {LabelsOf<SoccerPlayerUiHelper>(legend), {"Legendary Forward", "Forward", "FW"}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.levelAndPosition, expected.levelAndPosition);
        EXPECT_EQ(actual.position, expected.position) << expected.levelAndPosition;
        EXPECT_EQ(actual.acronym, expected.acronym) << expected.levelAndPosition;
    }
}

TEST(SportPlayerUiHelper, AnIndexOutsideItsArrayHasNoWord) {
    test::StubSportsPlayer<HockeyPlayer> player;
    // Position 9 lies past the five words and level 7 past the three. Both lookups must give an
    // empty word instead of reading beyond the array, and the joined label keeps its separator,
    // hence " ".
    player.PreferedPosition = 9;
    player.PlayerLevel = 7;
    EXPECT_EQ(HockeyPlayerUiHelper::GetPlayerPositionLabel(TEXTS, player), "");
    EXPECT_EQ(HockeyPlayerUiHelper::GetLevelAndPositionLabel(player, POSITIONS, LEVELS), " ");
}

} // namespace
} // namespace xb
