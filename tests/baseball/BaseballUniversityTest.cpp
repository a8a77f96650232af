/*
 * Checks how a university shapes its players and ranks its prospects. Two strategies of a
 * UniversityData are applied to a batter or pitcher with round career figures, so each change can
 * be read off directly. The ranking test passes a generated class of players and reads the result
 * back from the university itself.
 */
#include "sports/baseball/BaseballUniversity.h"

#include "BaseballFixtures.h"
#include "model/RandomExtension.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballRatingHelper.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// The id 2 is what the ranking test assigns to players who belong to this university. League
// membership defaults to the first, the one whose specialties take effect.
UniversityData University(int first, int second, bool isFirstLeague = true) {
    UniversityData university(2, "Sorensen", 5, isFirstLeague);
    university.FirstStrategy = first;
    university.SecondStrategy = second;
    return university;
}

std::shared_ptr<BaseballBatter> Batter() {
    auto batter = test::MakeBatter("Ezra Quill");
    // The figures are chosen so that 5 percent is easy to follow: 10 hits, 2 home runs and 1.5
    // steals, which is cut to 1.
    batter->initialHits = 200;
    batter->initialHomeruns = 40;
    batter->initialSteals = 30;
    batter->DefenseRating = 50;
    return batter;
}

std::shared_ptr<BaseballPitcher> Pitcher() {
    auto pitcher = test::MakePitcher("Milo Tran");
    pitcher->initialHits = 40;
    pitcher->initialHomeruns = 19;
    pitcher->initialStrikeouts = 100;
    pitcher->DefenseRating = 50;
    return pitcher;
}

TEST(BaseballUniversity, SpecialtiesOfAFirstLeagueUniversity) {
    const struct {
        int first, second;
        int hits, homeruns, steals, defense;
    } batterCases[] = {{0, 6, 210, 40, 30, 50},
                       {1, 1, 200, 44, 30, 50},
                       {2, 3, 200, 40, 31, 60},
                       {4, 5, 200, 40, 30, 50},
                       {3, 3, 200, 40, 30, 70}};
    for (const auto& c : batterCases) {
        const auto batter = Batter();
        BaseballUniversity::ApplySpecialtiesOnPlayer(University(c.first, c.second), batter.get());
        EXPECT_EQ(batter->initialHits, c.hits) << c.first << c.second;
        EXPECT_EQ(batter->initialHomeruns, c.homeruns) << c.first << c.second;
        EXPECT_EQ(batter->initialSteals, c.steals) << c.first << c.second;
        EXPECT_EQ(batter->DefenseRating, c.defense) << c.first << c.second;
    }
    const struct {
        int first, second;
        int hits, homeruns, strikeouts, defense;
    } pitcherCases[] = {{4, 0, 38, 19, 100, 50}, {5, 6, 40, 19, 105, 50}, {3, 1, 40, 19, 100, 60}};
    // For pitchers fewer hits are better, so 5 percent of 40 is taken away, while strikeouts rise
    // from 100 to 105. The batting strategies 0 and 1 change nothing here.
    for (const auto& c : pitcherCases) {
        const auto pitcher = Pitcher();
        BaseballUniversity::ApplySpecialtiesOnPlayer(University(c.first, c.second), pitcher.get());
        EXPECT_EQ(pitcher->initialHits, c.hits) << c.first << c.second;
        EXPECT_EQ(pitcher->initialHomeruns, c.homeruns) << c.first << c.second;
        EXPECT_EQ(pitcher->initialStrikeouts, c.strikeouts) << c.first << c.second;
        EXPECT_EQ(pitcher->DefenseRating, c.defense) << c.first << c.second;
    }
}

// 5 % of 19 home runs truncates to nothing; of 40 it takes 2 away.
TEST(BaseballUniversity, PitcherAmountsAreTruncatedThenNegated) {
    const auto pitcher = Pitcher();
    BaseballUniversity::ApplySpecialtiesOnPlayer(University(5, 5), pitcher.get());
    EXPECT_EQ(pitcher->initialHomeruns, 19);
    pitcher->initialHomeruns = 40;
    BaseballUniversity::ApplySpecialtyOnPlayer(pitcher.get(), UniversityData::STRATEGY_COMMAND);
    EXPECT_EQ(pitcher->initialHomeruns, 38);
    // A null player must be accepted; the test passes if the call simply returns.
    BaseballUniversity::ApplySpecialtyOnPlayer(nullptr, UniversityData::STRATEGY_COMMAND);
}

TEST(BaseballUniversity, SecondLeagueAppliesNoSpecialty) {
    const auto batter = Batter();
    // In the first league the same strategies would have given 42 home runs and 60 defense.
    BaseballUniversity::ApplySpecialtiesOnPlayer(University(1, 3, false), batter.get());
    EXPECT_EQ(batter->initialHomeruns, 40);
    EXPECT_EQ(batter->DefenseRating, 50);
}

TEST(BaseballUniversity, ProspectsOfTheClassAreRankedBestFirst) {
    RandomExtension::Seed(8);
    auto university = University(0, 0);
    // Both counters start above zero so that their reset for the new class is visible.
    university.DraftedPlayers = 3;
    university.StatsPlayersWithTitles = 2;
    auto strong = Batter();
    strong->initialHits = 900;
    strong->initialHomeruns = 300;
    auto weak = test::MakeBatter("Weak Bat");
    auto elsewhere = Batter();
    for (const auto& player : {strong, weak})
        player->UniversityId = 2;
    elsewhere->UniversityId = 3;
    // The wide margin keeps the expected order from resting on a near tie between the two ratings.
    ASSERT_GT(BaseballRatingHelper::GetDraftRating(*strong),
              1.2 * BaseballRatingHelper::GetDraftRating(*weak));
    // The weaker player comes first, so the ranking cannot just copy the input order. The player
    // from another university and the null entry must both be left out.
    BaseballUniversity::OnListPlayersGenerated(university, {weak, elsewhere, strong, nullptr});
    EXPECT_EQ(university.listUniversityRankedPlayers, (std::vector<std::string>{strong->Id, weak->Id}));
    // Rankings start at 0 for the best prospect, and -1 means the player is not in the class.
    EXPECT_EQ(university.GetPlayerUniversityRanking(*strong), 0);
    EXPECT_EQ(university.GetPlayerUniversityRanking(*elsewhere), -1);
    EXPECT_EQ(university.StatsProspects, 4);
    EXPECT_EQ(university.DraftedPlayers, 0);
    EXPECT_EQ(university.StatsPlayersWithTitles, 0);
}

} // namespace
} // namespace xb
