// The team picker's orders: stable, highest first for money, and the payroll
// room only for baseball clubs.
#include "franchise/TeamPickerOrder.h"

#include "model/FakeSports.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Team is the concrete club class, so baseball clubs and the fake sport's clubs come back behind
// the same SportsTeam pointer. The city doubles as the Id.
template <class Team> std::shared_ptr<SportsTeam> Club(const std::string& city, double money) {
    auto team = std::make_shared<Team>();
    team->Id = city;
    team->City = city;
    team->SetTeamMoney(money);
    return team;
}

std::vector<std::string> Cities(const std::vector<std::shared_ptr<SportsTeam>>& teams) {
    std::vector<std::string> cities;
    for (const auto& team : teams)
        cities.push_back(team->City);
    return cities;
}

TEST(TeamPickerOrder, EqualMoneyKeepsTheCityOrderAndUnknownOrdersSortByCity) {
    // The clubs start in neither city order nor money order, so each expected list has to come
    // from a sort. Austin and Tulsa tie at 90, which leaves their order to the tie rule.
    std::vector<std::shared_ptr<SportsTeam>> teams{
        Club<BaseballTeam>("Tulsa", 90), Club<BaseballTeam>("Boise", 120), Club<BaseballTeam>("Austin", 90)};
    // Sort reorders the list in place and returns the order it applied, here BY_CITY for the
    // unknown 7.
    EXPECT_EQ(TeamPickerOrder::Sort(teams, 7), TeamPickerOrder::BY_CITY);
    EXPECT_EQ(Cities(teams), (std::vector<std::string>{"Austin", "Boise", "Tulsa"}));
    EXPECT_EQ(TeamPickerOrder::Sort(teams, TeamPickerOrder::BY_MONEY), TeamPickerOrder::BY_MONEY);
    EXPECT_EQ(Cities(teams), (std::vector<std::string>{"Boise", "Austin", "Tulsa"}));
    // Without players the whole money is payroll room.
    EXPECT_EQ(TeamPickerOrder::Sort(teams, TeamPickerOrder::BY_PAYROLL_ROOM),
              TeamPickerOrder::BY_PAYROLL_ROOM);
    EXPECT_EQ(Cities(teams), (std::vector<std::string>{"Boise", "Austin", "Tulsa"}));
}

TEST(TeamPickerOrder, PayrollRoomOfOtherSportsFallsBackToTheCity) {
    // Tulsa has the most money but comes last by city, so Austin in front shows that money played
    // no part.
    std::vector<std::shared_ptr<SportsTeam>> teams{Club<test::FakeTeam>("Tulsa", 200),
                                                   Club<test::FakeTeam>("Austin", 10)};
    EXPECT_EQ(TeamPickerOrder::Sort(teams, TeamPickerOrder::BY_PAYROLL_ROOM), TeamPickerOrder::BY_CITY);
    EXPECT_EQ(Cities(teams), (std::vector<std::string>{"Austin", "Tulsa"}));
}

} // namespace
} // namespace xb
