/*
 * Checks how career figures become scouting ratings, and how those ratings become a draft rating,
 * a letter grade and an archetype. Inputs are picked so that the rates can be worked out by hand,
 * such as 1000 plate appearances or nine innings. The basic ratings are pinned down first, because
 * the draft tests reuse the same figures and average the results. Batters and pitchers are rated
 * from different figures, and the base-class call has to pick the right set.
 */
#include "sports/baseball/BaseballRatingHelper.h"

#include "BaseballFixtures.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;
using test::SeasonLine;

std::shared_ptr<BaseballBatter> BatterWithCareer(const SeasonLine& line) {
    auto batter = MakeBatter("Scouted");
    test::SetCareer(*batter, line);
    return batter;
}

TEST(BaseballRatingHelper, BatterRatingsRoundDown) {
    // On-base .333 and .2555; slugging .4567 from singles only.
    EXPECT_EQ(
        BaseballRatingHelper::GetHittingRating(*BatterWithCareer({.atBats = 900, .hits = 233, .walks = 100})),
        50);
    // 1555 hits and 1000 walks in 10000 appearances are .2555. The result is negative, so the
    // hitting rating is not held at 0 as the pitcher ratings are.
    EXPECT_EQ(BaseballRatingHelper::GetHittingRating(
                  *BatterWithCareer({.atBats = 9000, .hits = 1555, .walks = 1000})),
              -12);
    EXPECT_EQ(BaseballRatingHelper::GetPowerRating(*BatterWithCareer({.atBats = 10000, .hits = 4567})), 58);
    // Four steals in four attempts rate 55, while more steals at half the success rate drop to 40.
    EXPECT_EQ(BaseballRatingHelper::GetSpeedRating(*BatterWithCareer({.steals = 4, .stealAttempts = 4})), 55);
    EXPECT_EQ(BaseballRatingHelper::GetSpeedRating(*BatterWithCareer({.steals = 5, .stealAttempts = 10})),
              40);
}

TEST(BaseballRatingHelper, DefenseRating) {
    auto batter = MakeBatter("Glove");
    // The rating is 0.8 of the defense value, rounded down: 99 gives 79.2 and so 79.
    for (auto [defense, rating] : {std::pair{99, 79}, {100, 80}, {20, 16}}) {
        batter->DefenseRating = defense;
        EXPECT_EQ(BaseballRatingHelper::GetDefenseRating(*batter), rating);
    }
}

TEST(BaseballRatingHelper, PitcherRatingsAreClamped) {
    struct Case {
        double baseEra;
        int walks;
        int strikeouts;
        int era, command, strikeoutRating;
    };
    // Nine career innings: walks and strikeouts are per nine innings as given.
    const Case cases[] = {
        {2.0, 0, 9, 80, 37, 49},
        {4.0, 1, 15, 27, 75, 80},
        {5.5, 3, 0, 0, 34, 0},
        {4.5, 9, 3, 13, 0, 16},
    };
    for (const Case& c : cases) {
        auto pitcher = MakePitcher("Arm");
        pitcher->InitialInningsPlayed = 9;
        // The rows set no runs, so it is this base figure that moves the ERA rating.
        pitcher->BaseCareerEra = c.baseEra;
        pitcher->initialBaseOnBall = c.walks;
        pitcher->initialStrikeouts = c.strikeouts;
        EXPECT_EQ(BaseballRatingHelper::GetEraRating(*pitcher), c.era) << c.baseEra;
        EXPECT_EQ(BaseballRatingHelper::GetCommandRating(*pitcher), c.command) << c.walks;
        EXPECT_EQ(BaseballRatingHelper::GetStrikeoutsRating(*pitcher), c.strikeoutRating) << c.strikeouts;
    }
}

TEST(BaseballRatingHelper, ExtremeFiguresStayOnTheScale) {
    auto pitcher = MakePitcher("Wild");
    pitcher->InitialInningsPlayed = 0.3;
    // Taken as a plain decimal, 0.3 innings turn this into 60 million walks per nine, and the
    // ratings must still land on 0 or 80.
    pitcher->initialBaseOnBall = 2000000;
    pitcher->initialStrikeouts = 2000000;
    pitcher->initialRuns = 2000000;
    EXPECT_EQ(BaseballRatingHelper::GetCommandRating(*pitcher), 0);
    EXPECT_EQ(BaseballRatingHelper::GetStrikeoutsRating(*pitcher), 80);
    EXPECT_EQ(BaseballRatingHelper::GetEraRating(*pitcher), 0);
}

TEST(BaseballRatingHelper, DraftRatingByPlayerClass) {
    // Hitting 50 (.333), power 60 (415 total bases), speed 40, defense 70.
    auto batter = BatterWithCareer({.atBats = 900,
                                    .hits = 233,
                                    .doubles = 2,
                                    .homeruns = 60,
                                    .walks = 100,
                                    .steals = 5,
                                    .stealAttempts = 10});
    // 0.8 x 88 = 70.4, which rounds down to the defense rating of 70.
    batter->DefenseRating = 88;
    ASSERT_EQ(BaseballRatingHelper::GetHittingRating(*batter), 50);
    ASSERT_EQ(BaseballRatingHelper::GetPowerRating(*batter), 60);
    // The four ratings count equally: (50 + 60 + 40 + 70) / 4 = 55.
    EXPECT_EQ(BaseballRatingHelper::GetDraftRating(*batter), 55);
    // Through the base reference the player's real class must still be found, or the batter's
    // formula would not be used.
    EXPECT_EQ(BaseballRatingHelper::GetDraftRating(static_cast<const BaseballPlayer&>(*batter)), 55);

    auto pitcher = MakePitcher("Arm");
    // These inputs rate 27 for ERA, 75 for command, 49 for strikeouts and 40 for defense. ERA
    // counts three times, hence the division by 6, and 245 / 6 = 40.8 is cut to 40.
    pitcher->InitialInningsPlayed = 9;
    pitcher->BaseCareerEra = 4.0;
    pitcher->initialBaseOnBall = 1;
    pitcher->initialStrikeouts = 9;
    pitcher->DefenseRating = 50;
    // (3 x 27 + 75 + 49 + 40) / 6
    EXPECT_EQ(BaseballRatingHelper::GetDraftRating(static_cast<const BaseballPlayer&>(*pitcher)), 40);
}

TEST(BaseballRatingHelper, LetterGrades) {
    struct Case {
        int rating;
        bool over100;
        const char* letter;
        const char* simplified;
    };
    // The flag selects the scale: 64 is already an A without it, while 74 is only a B with it. The
    // simplified form turns C into B and F into D.
    const Case cases[] = {
        {64, false, "A", "A"}, {47, false, "C", "B"}, {15, true, "F", "D"},  {79, false, "A", "A"},
        {74, true, "B", "B"},  {0, false, "F", "D"},  {-10, true, "F", "D"}, {100, true, "A", "A"},
    };
    for (const Case& c : cases) {
        // Comparing with a const char* works by content only while the function returns a string
        // object; two raw pointers would be compared by address.
        EXPECT_EQ(BaseballRatingHelper::GetRatingLetter(c.rating, c.over100), c.letter) << c.rating;
        EXPECT_EQ(BaseballRatingHelper::GetSimplifedRatingLetter(c.rating, c.over100), c.simplified)
            << c.rating;
    }
}

TEST(BaseballRatingHelper, ArchetypesFromTheRatings) {
    // 100 hits with 50 home runs make 250 total bases, a slugging of .500, while the on-base rate
    // is only 120 / 520 = .231, so power stands out.
    auto slugger = BatterWithCareer({.atBats = 500, .hits = 100, .homeruns = 50, .walks = 20});
    slugger->DefenseRating = 30;
    EXPECT_EQ(slugger->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::PowerPlayer);
    auto leadoff =
        BatterWithCareer({.atBats = 500, .hits = 175, .walks = 60, .steals = 30, .stealAttempts = 33});
    EXPECT_EQ(leadoff->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::Leadoff);
    auto glove = BatterWithCareer({.atBats = 500, .hits = 100});
    // The hits are all singles and there are no steals, which leaves defense as the strong side.
    glove->DefenseRating = 90;
    EXPECT_EQ(glove->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::Defender);

    // One pitcher is changed step by step and each step keeps the earlier changes, so the order of
    // the checks matters. Pitchers share the enum with batters, which is why a pitcher can come
    // out as ContactHitter.
    auto control = MakePitcher("Control");
    control->InitialInningsPlayed = 9;
    control->initialRuns = 6;
    control->initialBaseOnBall = 1;
    control->initialStrikeouts = 5;
    control->DefenseRating = 20;
    EXPECT_EQ(control->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::ControlPitcher);
    control->initialStrikeouts = 12;
    EXPECT_EQ(control->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::PowerPlayer);
    // Strikeouts stay at 12, so fewer runs alone move him from PowerPlayer to ContactHitter.
    control->initialRuns = 2;
    EXPECT_EQ(control->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::ContactHitter);
    control->DefenseRating = 80;
    EXPECT_EQ(control->GetPlayerArchetype(), BaseballPlayer::PlayerArchetype::FiveTools);
}

} // namespace
} // namespace xb
