/*
 * Registers the two concrete trophies with cereal under fixed names and builds sample records
 * whose values are the same on every call.
 */
#include "TestRecords.h"

CEREAL_REGISTER_TYPE_WITH_NAME(xb::test::Ring, "Ring")
CEREAL_REGISTER_TYPE_WITH_NAME(xb::test::Pennant, "Pennant")

namespace xb::test {

Prospect MakeProspect(const std::string& name, int ratings) {
    Prospect prospect;
    prospect.name = name;
    prospect.level = 3;
    prospect.morale = 87.5f;
    prospect.signedAt = 1767225600000.0;
    prospect.injured = true;
    // Multiplying by 37 modulo 81 spreads the ratings over 0 to 80 and stays repeatable: five of
    // them are 0, 37, 74, 30, 67. A count of zero or less leaves the list empty.
    for (int i = 0; i < ratings; ++i)
        prospect.ratings.push_back((i * 37) % 81);
    prospect.draftRound = 2;
    prospect.titles = {{"Rookie of the Year", 1}, {"Gold Glove", 3}};
    return prospect;
}

std::shared_ptr<Clubhouse> MakeClubhouse() {
    auto club = std::make_shared<Clubhouse>();
    club->city = "Port Alder";
    club->roster.push_back(std::make_shared<Prospect>(MakeProspect("Jonah Vell", 5)));
    club->roster.push_back(std::make_shared<Prospect>(MakeProspect("Tomas Okafor", 8)));
    club->captain = club->roster[1];
    auto ring = std::make_shared<Ring>();
    ring->title = "League Champions";
    ring->year = 2031;
    ring->stones = 14;
    auto pennant = std::make_shared<Pennant>();
    pennant->title = "Coastal Division";
    pennant->year = 2032;
    pennant->colour = "teal";
    club->trophies = {ring, pennant};
    // scoutPick was never set, so the club also carries a null shared pointer.
    return club;
}

} // namespace xb::test
