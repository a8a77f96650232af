// What the farm-team screens show and accept: the feedback after a few
// games, the player order and training bars, and the edit of the farm team.
#include "sports/baseball/FarmTeamRules.h"

#include "sports/baseball/BaseballMinorTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using namespace FarmTeamRules;

// The rows sit on the edges of the rule. 2-2 makes four games and still gives the hint, while 3-2
// and 2-3, at five games, get a verdict. An even 3-3 counts as winning, and 9-1 without players
// falls back to the hint however good the record is.
TEST(FarmTeamRules, FeedbackOnlyAfterFourGamesWithPlayers) {
    const struct {
        int wins;
        int losses;
        bool hasPlayers;
        Feedback feedback;
    } cases[] = {
        {0, 0, true, Feedback::Hint},    {2, 2, true, Feedback::Hint},  {3, 2, true, Feedback::Winning},
        {2, 3, true, Feedback::Losing},  {3, 3, true, Feedback::Winning}, {9, 1, false, Feedback::Hint},
    };
    for (const auto& c : cases) {
        BaseballMinorTeam farm;
        farm.Wins = c.wins;
        farm.Losses = c.losses;
        EXPECT_EQ(FeedbackFor(farm, c.hasPlayers), c.feedback) << c.wins << "-" << c.losses;
    }
}

TEST(FarmTeamRules, BattersThenPitchersByNameWithBarsForTrainableRookies) {
    BaseballMinorTeam farm;
    for (const char* name : {"Quade", "Amsel"}) {
        // The pitchers go in before the batter and out of alphabetical order, so the expected
        // Zorn, Amsel, Quade can come neither from the order of insertion nor from one sort by
        // name over both lists.
        farm.ListPitchers.push_back(std::make_shared<BaseballPitcher>());
        farm.ListPitchers.back()->Name = name;
    }
    farm.ListBatters.push_back(std::make_shared<BaseballBatter>());
    farm.ListBatters.back()->Name = "Zorn";
    std::vector<std::string> names;
    for (const auto& player : PlayersInOrder(farm))
        names.push_back(player->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zorn", "Amsel", "Quade"}));

    BaseballBatter rookie;
    rookie.Id = "r1";
    rookie.PlayerLevel = 0;
    rookie.TrainingBonus = 2;
    EXPECT_TRUE(ShowsProgress(rookie));
    EXPECT_EQ(Progress(farm, rookie), (std::pair{30, 0})) << "absent from the map: empty";
    farm.MapPlayerIdAndTraining["r1"] = 45;
    // The trained amount of 45 lies beyond the 30 this bonus asks for, so the second figure stops
    // at the first and the bar is full rather than overfull.
    EXPECT_EQ(Progress(farm, rookie), (std::pair{30, 30}));
    rookie.TrainingBonus = 5;
    EXPECT_FALSE(ShowsProgress(rookie));
    // The bonus goes back to 0 so that the level alone can be what hides the bar in the last
    // check.
    rookie.TrainingBonus = 0;
    rookie.PlayerLevel = 1;
    EXPECT_FALSE(ShowsProgress(rookie));
}

TEST(FarmTeamRules, ReservedNamesAreRefusedBlanksAside) {
    // Blanks at the ends, a tab included, are dropped before the comparison, and what remains must
    // match a reserved name as a whole: "Specials" and "Free Agents Nine" pass.
    for (const char* name : {"", "   ", "Free Agents", " Free Agents ", "Special", "Special\t"})
        EXPECT_FALSE(IsAcceptedName(name)) << '"' << name << '"';
    for (const char* name : {"Riverhawks", " Free Agents Nine", "Specials"})
        EXPECT_TRUE(IsAcceptedName(name)) << '"' << name << '"';
}

TEST(FarmTeamRules, AnEditKeepsTheCityForShortTextsAndChangesNothingWhenRefused) {
    BaseballMinorTeam farm;
    farm.Name = "Mudcats";
    farm.City = "Tulsa";
    farm.Color = "#112233";
    // City and colour would be acceptable here; the reserved name alone refuses the edit. The
    // three checks that follow show that nothing is written before the name is accepted.
    EXPECT_FALSE(Apply(farm, {" Special ", "Boise", std::nullopt, std::string("#445566")}));
    EXPECT_EQ(farm.Name, "Mudcats");
    EXPECT_EQ(farm.City, "Tulsa");
    EXPECT_EQ(farm.Color, "#112233");

    EXPECT_TRUE(Apply(farm, {"Night Owls ", "B", std::nullopt, std::string("#445566")}));
    EXPECT_EQ(farm.Name, "Night Owls ") << "kept as typed";
    EXPECT_EQ(farm.City, "Tulsa") << "one letter keeps the old city";
    EXPECT_EQ(farm.Color, "#445566");
    EXPECT_TRUE(Apply(farm, {"Night Owls", "Boise", std::nullopt, std::nullopt}));
    EXPECT_EQ(farm.City, "Boise");
}

} // namespace
} // namespace xb
