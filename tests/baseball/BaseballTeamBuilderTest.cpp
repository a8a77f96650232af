/*
 * Exercises the roster builder end to end: generating whole teams, topping up short ones with
 * scrubs, writing contracts, adding and releasing players, and changing a batter's position. A
 * test that needs random players seeds RandomExtension first, since the builder draws from that
 * shared generator, then passes a fresh BaseballTeam and a small name pool to one builder
 * function. The builder changes the team in place, so the assertions read the roster lists,
 * contracts and money it leaves there. Because the players themselves are random, the checks state
 * sizes, ranges and order, and one test compares two runs of the same seed byte for byte.
 */
#include "sports/baseball/BaseballTeamBuilder.h"

#include "BaseballFixtures.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "sports/baseball/BaseballPlayerProgression.h"

#include <algorithm>
#include <cereal/archives/portable_binary.hpp>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// The order of the three lists matters: surnames, then the first names expected on men, then those
// expected on women. The assertions on Arlo or Ezra and on Maeve or Wren tell the genders apart by
// it, so no name may stand in two lists.
PlayerNames SmallNames() {
    return PlayerNames({"Ashcombe", "Fennholt", "Quillby"}, {"Arlo", "Ezra"}, {"Maeve", "Wren"});
}

// Sets the game mode and leaves the rest at its defaults. Callers keep the result in a local
// variable because the builder takes the config by pointer, where null means no season config.
SeasonConfig CollegeConfig() {
    SeasonConfig config;
    config.SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    return config;
}

TEST(BaseballTeamBuilder, GeneratedTeamHasTheFullRoster) {
    // Seeded once outside the loop, so the twenty rounds give different teams and the whole
    // sequence can still be repeated.
    RandomExtension::Seed(31);
    const PlayerNames names = SmallNames();
    for (int round = 0; round < 20; ++round) {
        BaseballTeam team("Tacoma", "Tideriders", "#225577");
        BaseballTeamBuilder::GenerateTeam(team, names, nullptr, nullptr, false, nullptr);

        ASSERT_EQ(team.listBatters.size(), 14u);
        // A multiset, because fourteen batters share fewer positions and the number of batters at
        // each one matters.
        std::multiset<std::string> positions;
        for (const auto& batter : team.listBatters)
            positions.insert(batter->preferedPosition);
        // Each asked position is kept unless the batter turned designated hitter.
        for (const char* position : BaseballBatter::POSITIONS) {
            if (positions.count(position) == 0) {
                ASSERT_GT(positions.count("DH"), 0u) << position;
            } else {
                // Erasing through an iterator removes a single copy. Erasing by value would drop
                // both first basemen at once, and the second "1B" in the table would then look
                // missing.
                positions.erase(positions.find(position));
            }
        }
        // One entry has been taken out for each position in the table, so what remains are the
        // batters who turned designated hitter. Anything else here means a position was dealt more
        // often than asked.
        for (const auto& rest : positions)
            ASSERT_EQ(rest, "DH");

        // Order counts as well as number: indexes 0 to 4 must be starters and 5 to 8 relievers.
        ASSERT_EQ(team.listPitchers.size(), 9u);
        for (std::size_t i = 0; i < team.listPitchers.size(); ++i)
            ASSERT_EQ(team.listPitchers[i]->IsStarter, i < 5) << i;
        // The money is the payroll plus 5, but at least 150: a payroll of 120 gives 150, one of
        // 160 gives 165.
        ASSERT_GE(team.TeamMoney(), 150);
        ASSERT_DOUBLE_EQ(team.TeamMoney(), std::max(team.currentPayroll() + 5, 150.0));

        std::set<int> numbers;
        for (const auto& player : team.GetListAllPlayers()) {
            ASSERT_TRUE(player->CurrentContract);
            // 25 is the salary cap that generation puts on a contract, whatever the player's
            // price.
            ASSERT_LE(player->CurrentContract->money, 25);
            ASSERT_EQ(player->LastTeamId, team.Id);
            ASSERT_TRUE(player->Name == "Ashcombe" || player->Name == "Fennholt" ||
                        player->Name == "Quillby");
            ASSERT_TRUE(player->FirstName == "Arlo" || player->FirstName == "Ezra") << player->FirstName;
            numbers.insert(player->JerseyNumber);
        }
        // Fourteen batters and nine pitchers make 23 players, so a set of 23 numbers proves that
        // no two share one.
        ASSERT_EQ(numbers.size(), 23u);
        // The set is sorted, so its first and last elements are the lowest and highest numbers on
        // the team.
        ASSERT_GE(*numbers.begin(), 1);
        ASSERT_LE(*numbers.rbegin(), 98);
        // Every one of the nine in the lineup has a position of his own.
        std::set<std::string> lineupPositions;
        for (const auto& batter : team.BattingLineup())
            lineupPositions.insert(batter->currentPosition);
        ASSERT_EQ(lineupPositions.size(), 9u);
        // The nine field a batter of its own at each position the roster holds one for.
        for (const auto& held : team.listBatters) {
            // A preferred DH is left out because the roster may hold several and the lineup has
            // room for one.
            if (held->preferedPosition == "DH") continue;
            const auto nine = team.BattingLineup();
            // Both positions must match. A batter filling in at a position he does not prefer is
            // not enough while the roster holds one who does.
            ASSERT_TRUE(std::any_of(nine.begin(), nine.end(), [&held](const auto& batter) {
                return batter->currentPosition == held->preferedPosition &&
                       batter->preferedPosition == held->preferedPosition;
            })) << held->preferedPosition;
        }
    }
}

TEST(BaseballTeamBuilder, TheSameSeedGivesTheSameTeam) {
    // Seeding inside the lambda starts both calls from the same generator state. Comparing the
    // archive's bytes covers everything it writes, not just a few chosen members.
    const auto generate = [] {
        RandomExtension::Seed(32);
        BaseballTeam team("Tacoma", "Tideriders", "#225577");
        BaseballTeamBuilder::GenerateTeam(team, SmallNames(), nullptr, nullptr, false, nullptr);
        std::stringstream bytes;
        cereal::PortableBinaryOutputArchive archive(bytes);
        archive(team);
        return bytes.str();
    };
    EXPECT_EQ(generate(), generate());
}

TEST(BaseballTeamBuilder, StartersAreAddedUntilTheRotationHasFive) {
    RandomExtension::Seed(33);
    BaseballTeam team("Tacoma", "Tideriders", "#225577");
    // Three starters and three relievers are there beforehand. Nine pitchers with five starters
    // then takes two more starters and only one more reliever.
    for (int i = 0; i < 6; ++i)
        team.AddNewPlayer(MakePitcher("Kept" + std::to_string(i), i < 3), false);
    BaseballTeamBuilder::GenerateTeam(team, SmallNames(), nullptr, nullptr, true, nullptr);
    ASSERT_EQ(team.listPitchers.size(), 9u);
    EXPECT_EQ(team.ListStarters().size(), 5u);
}

TEST(BaseballTeamBuilder, CollegeTeamsSignRookiesUntilTheyAreTwentyTwo) {
    RandomExtension::Seed(34);
    const SeasonConfig config = CollegeConfig();
    // The special name makes the builder treat this team as the free agent pool: it gets 40
    // batters and 40 pitchers where an ordinary team gets 14 and 9.
    BaseballTeam freeAgents("Tacoma", SportsTeam::FREE_AGENTS_NAME, "#777777");
    BaseballTeamBuilder::GenerateTeam(freeAgents, SmallNames(), nullptr, nullptr, false, &config);
    EXPECT_EQ(freeAgents.listBatters.size(), 40u);
    EXPECT_EQ(freeAgents.listPitchers.size(), 40u);
    EXPECT_EQ(std::count_if(freeAgents.listPitchers.begin(), freeAgents.listPitchers.end(),
                            [](const auto& pitcher) { return pitcher->IsStarter; }),
              21);
    for (const auto& player : freeAgents.GetListAllPlayers()) {
        ASSERT_TRUE(player->Age == 18 || player->Age == 19) << player->Age;
        ASSERT_EQ(player->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        // College contracts run until the age of 22, so an 18-year-old signs for four years and a
        // 19-year-old for three.
        ASSERT_EQ(player->CurrentContract->duration, 22 - player->Age);
        // Players in the pool have no former team, unlike those generated for a club, who carry
        // its id.
        ASSERT_TRUE(player->LastTeamId.empty());
    }

    BaseballTeam school("Eugene", "Pinecones", "#336633");
    BaseballTeamBuilder::GenerateTeam(school, SmallNames(), nullptr, nullptr, false, &config);
    EXPECT_EQ(school.listBatters.size(), 14u);
    EXPECT_EQ(school.listPitchers.size(), 9u);
    // A school holds all college years, not just the new ones. The upper limit of 21 leaves each
    // player at least one year on his contract.
    for (const auto& player : school.GetListAllPlayers()) {
        ASSERT_GE(player->Age, 18);
        ASSERT_LE(player->Age, 21);
        ASSERT_EQ(player->CurrentContract->remainingDuration, 22 - player->Age);
    }
}

TEST(BaseballTeamBuilder, FillInTopsUpWithScrubs) {
    RandomExtension::Seed(35);
    BaseballTeam team("Tacoma", "Tideriders", "#225577");
    // Eleven batters are one short of the twelve that filling in asks for, while four starters and
    // two relievers already make a full staff.
    for (int i = 0; i < 11; ++i) {
        auto batter = MakeBatter("Batter" + std::to_string(i));
        batter->Gender = SportsPlayer::GENDER_FEMALE;
        team.AddNewPlayer(batter, false);
    }
    for (int i = 0; i < 6; ++i)
        team.AddNewPlayer(MakePitcher("Pitcher" + std::to_string(i), i < 4), false);
    // Copies the shared pointers, so the later comparison shows that the staff holds the same
    // objects in the same order, not merely six pitchers.
    const auto staff = team.listPitchers;

    const auto added = BaseballTeamBuilder::FillEmptyPlayerSpots(team, SmallNames(), true);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(team.listBatters.size(), 12u);
    EXPECT_EQ(team.listPitchers, staff);
    const auto& scrub = *added.front();
    EXPECT_EQ(scrub.PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    EXPECT_EQ(scrub.Potential(), 0);
    EXPECT_TRUE(scrub.CurrentContract->IsScrubContract);
    EXPECT_EQ(scrub.Age, 21);
    // The scrub takes the gender of the batters already there, which also decides the list his
    // first name comes from.
    EXPECT_EQ(scrub.Gender, SportsPlayer::GENDER_FEMALE);
    EXPECT_TRUE(scrub.FirstName == "Maeve" || scrub.FirstName == "Wren") << scrub.FirstName;
    // The cast to a reference throws if the scrub is not a batter, which fails the test.
    const auto& position = dynamic_cast<const BaseballBatter&>(scrub).preferedPosition;
    EXPECT_TRUE(position == "1B" || position == "2B" || position == "3B" || position == "RF" ||
                position == "CF" || position == "DH")
        << position;

    // With twelve batters and six pitchers there is no gap left, so a second call adds nobody.
    EXPECT_TRUE(BaseballTeamBuilder::FillEmptyPlayerSpots(team, SmallNames(), false).empty());
}

// A scrub starter goes first in the staff, so he must not take his own
// gender for the staff's: a women's team keeps women however few pitchers
// it has left, none at all following its batters.
TEST(BaseballTeamBuilder, ScrubPitchersFollowTheWomenAlreadyThere) {
    RandomExtension::Seed(37);
    for (const int relievers : {0, 2}) {
        SCOPED_TRACE(std::to_string(relievers) + " relievers");
        BaseballTeam team("Tacoma", "Tideriders", "#225577");
        // Twelve batters fill that part of the roster, so the players added below can only be
        // pitchers.
        for (int i = 0; i < 12; ++i) {
            auto batter = MakeBatter("Batter" + std::to_string(i));
            batter->Gender = SportsPlayer::GENDER_FEMALE;
            team.AddNewPlayer(batter, false);
        }
        for (int i = 0; i < relievers; ++i) {
            auto pitcher = MakePitcher("Reliever" + std::to_string(i), false);
            pitcher->Gender = SportsPlayer::GENDER_FEMALE;
            team.AddNewPlayer(pitcher, false);
        }
        const auto added = BaseballTeamBuilder::FillEmptyPlayerSpots(team, SmallNames(), false);
        // The target is four starters and two relievers. With no pitcher at all six are missing;
        // with two relievers only the four starters are.
        ASSERT_EQ(added.size(), relievers == 0 ? 6u : 4u);
        for (const auto& scrub : added)
            EXPECT_EQ(scrub->Gender, SportsPlayer::GENDER_FEMALE) << scrub->Name;
    }
}

TEST(BaseballTeamBuilder, ScrubPitchersAreNeverGood) {
    RandomExtension::Seed(36);
    for (int round = 0; round < 50; ++round) {
        BaseballTeam team("Tacoma", "Tideriders", "#225577");
        const auto added = BaseballTeamBuilder::FillEmptyPlayerSpots(team, SmallNames(), false);
        // An empty team needs twelve batters, four starters and two relievers, eighteen in all.
        ASSERT_EQ(added.size(), 18u);
        ASSERT_EQ(team.ListStarters().size(), 4u);
        ASSERT_EQ(team.ListRelievers().size(), 2u);
        for (const auto& pitcher : team.listPitchers)
            ASSERT_GE(pitcher->Era(), 4.5);
        // The rotation comes first.
        for (std::size_t i = 0; i < 6; ++i)
            ASSERT_EQ(team.listPitchers[i]->IsStarter, i < 4);
    }
}

TEST(BaseballTeamBuilder, GenerationAndCollegeContracts) {
    RandomExtension::Seed(37);
    struct Case {
        int level;
        int fewestYears;
    };
    // Each level allows two lengths, the listed one and a year more: level 0 signs for one or two
    // years, level 3 for three or four.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const Case& c : cases) {
        std::set<int> years;
        // Sixty draws give both lengths ample chance to appear. The set comparison below fails if
        // one never does, or if a third turns up.
        for (int i = 0; i < 60; ++i) {
            auto batter = MakeBatter("Quillby");
            batter->PlayerLevel = c.level;
            BaseballTeamBuilder::AddContractToPlayerAtTeamGen(*batter);
            years.insert(batter->CurrentContract->duration);
            // Level 0 plays for nothing; the others get their price, cut at 25. The cast is there
            // because std::min needs both arguments to be of one type.
            const double expected =
                c.level == 0 ? 0 : std::min(25.0, static_cast<double>(batter->GetPlayerPrice()));
            ASSERT_EQ(batter->CurrentContract->money, expected);
            ASSERT_FALSE(batter->CurrentContract->isExtension);
        }
        EXPECT_EQ(years, (std::set<int>{c.fewestYears, c.fewestYears + 1})) << c.level;
    }

    auto recruit = MakeBatter("Quillby");
    recruit->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    // The recruit starts with a contract and an elite level, to show what the college contract
    // replaces. His salary of 7.5 is carried over, while level and duration are set anew.
    recruit->CurrentContract = std::make_shared<SportsContract>(3, 7.5, false, true);
    BaseballTeamBuilder::GivePlayerACollegeContract(*recruit, false);
    EXPECT_EQ(recruit->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    EXPECT_EQ(recruit->CurrentContract->money, 7.5);
    EXPECT_EQ(recruit->CurrentContract->duration, 22 - recruit->Age);
    EXPECT_FALSE(recruit->CurrentContract->isMinorTeam);
}

TEST(BaseballTeamBuilder, RandomPlayersAndPositionsPastTheTable) {
    RandomExtension::Seed(38);
    BaseballTeam team("Tacoma", "Tideriders", "#225577");
    for (int i = 0; i < 30; ++i) {
        // Index 14 lies past the end of the position table and falls back to shortstop. The batter
        // may still turn designated hitter, as in normal generation.
        const auto& position =
            BaseballTeamBuilder::AddRandombatter(team, SmallNames(), 14, 1, 1.0)->preferedPosition;
        ASSERT_TRUE(position == "SS" || position == "DH") << position;
    }
    for (int i = 0; i < 200; ++i) {
        const auto player = BaseballTeamBuilder::AddRandomPlayer(team, SmallNames());
        // The cast gives null for a pitcher, who has no position to check and is passed over.
        if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(player)) {
            const auto& position = batter->preferedPosition;
            ASSERT_TRUE(position == "1B" || position == "2B" || position == "3B" || position == "RF" ||
                        position == "CF" || position == "DH")
                << position;
        }
    }
    // Even with all thirty batters of the first loop counted, passing 90 takes more than 60 of the
    // 200 draws. The bounds are loose on purpose: they show that both kinds come up often.
    EXPECT_GT(team.listBatters.size(), 90u);
    EXPECT_GT(team.listPitchers.size(), 60u);

    // Surnames only: nobody gets a first name, nobody goes unnamed.
    const auto plain = BaseballTeamBuilder::AddRandomPitcher(team, PlayerNames({"Ashcombe"}), true);
    EXPECT_EQ(plain->Name, "Ashcombe");
    EXPECT_TRUE(plain->FirstName.empty());
}

TEST(BaseballTeamBuilder, ReleasesAndReplacements) {
    BaseballTeam team("Tacoma", "Tideriders", "#225577");
    auto batter = MakeBatter("Ashcombe");
    auto pitcher = MakePitcher("Fennholt");
    team.AddNewPlayer(batter, false);
    BaseballTeamBuilder::addNewPitcher(team, pitcher);
    BaseballTeamBuilder::releasePlayer(team, pitcher);
    // One function releases both kinds of player. The local shared pointers keep the two objects
    // alive, so they can be handed back below.
    BaseballTeamBuilder::releasePlayer(team, batter);
    EXPECT_TRUE(team.listBatters.empty());
    EXPECT_TRUE(team.listPitchers.empty());

    BaseballTeamBuilder::UpdatePlayers(team, {batter}, {pitcher});
    EXPECT_EQ(team.listBatters.front(), batter);
    EXPECT_EQ(team.listPitchers.front(), pitcher);
}

TEST(BaseballTeamBuilder, PositionChangeCostsTrainingPoints) {
    struct Case {
        int points;
        std::string position;
        bool alreadyChanged;
        bool changes;
    };
    // A rating of 20 makes the change cost 1024.
    const Case cases[] = {
        {1025, "SS", false, true},
        {1024, "SS", false, false},
        {5000, "3B", false, false},
        {5000, "SS", true, false},
    };
    // The first two rows mark the boundary: 1025 points pay for the change and leave 1, while
    // exactly 1024 is not enough. In the third row the batter already plays 3B, and in the last he
    // has had his change.
    for (const Case& c : cases) {
        BaseballTeam team("Tacoma", "Tideriders", "#225577");
        team.SetTrainingPoints(c.points);
        auto batter = MakeBatter("Ashcombe", "3B");
        batter->DefenseRating = 20;
        batter->HasChangedPosition = c.alreadyChanged;
        BaseballTeamBuilder::ChangeBatterPosition(team, *batter, c.position);
        EXPECT_EQ(batter->preferedPosition, c.changes ? c.position : "3B") << c.points;
        // A refused change must cost nothing, so points and position are checked together.
        EXPECT_EQ(team.TrainingPoints(), c.changes ? c.points - 1024 : c.points) << c.points;
    }
}

} // namespace
} // namespace xb
