/*
 * Checks that a club goes by its city, or by its own name when another club in the given list
 * shares that city.
 */
#include "model/ClubName.h"

#include "model/FakeSports.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// FakeTeam::Of takes no id, so it is set here.
std::shared_ptr<SportsTeam> ClubOf(const std::string& id, const std::string& city, const std::string& name) {
    auto team = test::FakeTeam::Of(city, name, "#123456");
    team->Id = id;
    return team;
}

TEST(ClubName, TheShortNameIsTheCityUnlessAnotherClubSharesIt) {
    const auto denver = ClubOf("1", "Denver", "Lodestars");
    const auto roseOwls = ClubOf("2", "Portland", "Rose Owls");
    const auto pioneers = ClubOf("3", "Portland", "Pioneers");
    const std::vector<std::shared_ptr<SportsTeam>> league = {denver, roseOwls, pioneers};
    // Each case brings its own league because the answer depends on it. A club does not count as
    // its own rival, and an empty list gives the city.
    const struct {
        std::shared_ptr<SportsTeam> team;
        std::vector<std::shared_ptr<SportsTeam>> league;
        std::string shortName;
    } cases[] = {
        {denver, league, "Denver"},
        {roseOwls, league, "Rose Owls"},
        {pioneers, league, "Pioneers"},
        // Alone in its city once the other club is not in the list.
        {roseOwls, {denver, roseOwls}, "Portland"},
        {roseOwls, {}, "Portland"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClubName::Short(*c.team, c.league), c.shortName) << c.team->Name;
    EXPECT_EQ(ClubName::Full(*denver), denver->teamCompleteName());
}

} // namespace
} // namespace xb
