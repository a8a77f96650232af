/*
 * Checks the expedition rules on the plain records, without the engine or a save slot: offer
 * bands, artefact and story draws, archeologist prices and bonuses, morale and the crew list.
 * Where a rule takes its roll as a parameter, the tests walk the exact bounds. Where
 * StartExpedition draws at random, they narrow the catalogue or the owned pieces until only a
 * known set of results is possible. The engine's odds and prices rest on the same rules, so a
 * change here shows up in its tests too.
 */
#include "model/TeamData.h"
#include "stadium/Expedition.h"
#include "stadium/ExpeditionArcheologist.h"
#include "stadium/ExpeditionCrew.h"
#include "stadium/ExpeditionFixture.h"
#include "stadium/ExpeditionsData.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Difficulty = Expedition::ExpeditionDifficulty;
using Rarity = ExpeditionArtefact::ArtefactRarity;
using test::MakeArcheologist;

TEST(ExpeditionOffers, DifficultyBandsOfTheD100) {
    for (int roll = 1; roll <= 100; ++roll) {
        // With a chance of 20, rolls 1 to 19 are Easy, 20 to 39 Hard and 40 to 100 Regular. The
        // bound itself belongs to the next band.
        const Difficulty expected = roll < 20 ? Difficulty::Easy : roll < 40 ? Difficulty::Hard : Difficulty::Regular;
        EXPECT_EQ(Expedition::DifficultyForRoll(roll, 20), expected) << roll;
    }
    for (int roll = 1; roll <= 100; ++roll)
        EXPECT_EQ(Expedition::ThemeForRoll(roll) == Expedition::ExpeditionTheme::Egypt, roll < 10) << roll;
}

TEST(ExpeditionOffers, EgyptIsAlwaysHardAndOthersTakeALeagueCity) {
    const auto data = test::SmallExpeditionCatalogue();
    TeamData teams;
    teams.listCities = {City("Portland", "", "", 0)};
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Regular}) {
        Expedition egypt(ExpeditionStory::StoryType::Generic, difficulty, Expedition::ExpeditionTheme::Egypt);
        egypt.SetCity(*data, &teams);
        // An Egypt offer asked for as Easy or Regular ends up Hard; the US offer below keeps its
        // Easy.
        EXPECT_EQ(egypt.Difficulty, Difficulty::Hard);
        EXPECT_EQ(egypt.City, "Sandgate");
        EXPECT_EQ(egypt.Name, "The Sandgate Dig");
    }
    Expedition us(ExpeditionStory::StoryType::Generic, Difficulty::Easy, Expedition::ExpeditionTheme::US);
    us.SetCity(*data, &teams);
    EXPECT_EQ(us.Difficulty, Difficulty::Easy);
    EXPECT_EQ(us.Name, "The Portland Dig");
}

TEST(ExpeditionArtefactDraw, EachBandEndsBeforeItsBound) {
    const auto data = test::SmallExpeditionCatalogue(); // weights 10 each, total 50
    struct Case {
        int x;
        Difficulty difficulty;
        Rarity expected;
    };
    // Bounds stand at 10, 20, 30, 40 and 50, so 9 is Common and 10 Uncommon. Difficulty caps the
    // result: from 30 on, Easy stays at Rare and Regular at Epic, and only Hard reaches Brilmont
    // at 40. A draw equal to the total, 50, still lands in the last band allowed.
    const Case cases[] = {
        {0, Difficulty::Hard, Rarity::Common},      {9, Difficulty::Hard, Rarity::Common},
        {10, Difficulty::Hard, Rarity::Uncommon},   {29, Difficulty::Hard, Rarity::Rare},
        {30, Difficulty::Easy, Rarity::Rare},       {50, Difficulty::Easy, Rarity::Rare},
        {30, Difficulty::Regular, Rarity::Epic},    {50, Difficulty::Regular, Rarity::Epic},
        {39, Difficulty::Hard, Rarity::Epic},       {40, Difficulty::Hard, Rarity::Brilmont},
        {50, Difficulty::Hard, Rarity::Brilmont},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Expedition::RarityForDraw(c.x, *data, c.difficulty), c.expected)
            << c.x << " difficulty " << static_cast<int>(c.difficulty);
}

TEST(ExpeditionArtefactDraw, FallsBackToUnownedPiecesThenToAnyCommon) {
    auto data = test::SmallExpeditionCatalogue();
    // Every draw lands on Epic for a Regular expedition.
    data->ProbabilityDropCommon = data->ProbabilityDropUncommon = data->ProbabilityDropRare = 0;
    ExpeditionCrew crew;
    // E1 is the only Epic piece, so owning it forces the fallback. B1 is unowned too but stays
    // out, being above what Regular can reach.
    crew.ListArtefactIds = {"E1"};
    for (int i = 0; i < 20; ++i) {
        Expedition expedition(ExpeditionStory::StoryType::Generic, Difficulty::Regular, Expedition::ExpeditionTheme::US);
        expedition.StartExpedition(*data, 40, crew);
        EXPECT_TRUE(expedition.ArtefactRewardId == "C1" || expedition.ArtefactRewardId == "C2" ||
                    expedition.ArtefactRewardId == "U1" || expedition.ArtefactRewardId == "R1")
            << expedition.ArtefactRewardId;
    }
    // With every piece in reach owned, a Common is given again as a duplicate.
    crew.ListArtefactIds = {"C1", "C2", "U1", "R1", "E1"};
    Expedition owned(ExpeditionStory::StoryType::Generic, Difficulty::Regular, Expedition::ExpeditionTheme::US);
    owned.StartExpedition(*data, 40, crew);
    EXPECT_TRUE(owned.ArtefactRewardId == "C1" || owned.ArtefactRewardId == "C2") << owned.ArtefactRewardId;
}

TEST(ExpeditionStories, DrawStopsWhenNoUnusedEligibleStoryIsLeft) {
    auto data = test::SmallExpeditionCatalogue();
    // Nine is more than the catalogue holds, so the draw ends when stories run out: Egypt can use
    // all five, US only the four not set in Egypt.
    data->HardDifficultyStoriesCount = 9;
    Expedition egypt(ExpeditionStory::StoryType::Generic, Difficulty::Hard, Expedition::ExpeditionTheme::Egypt);
    egypt.StartExpedition(*data, 40, ExpeditionCrew());
    EXPECT_EQ(egypt.ListStoriesId.size(), 5u);
    Expedition us(ExpeditionStory::StoryType::Generic, Difficulty::Hard, Expedition::ExpeditionTheme::US);
    us.StartExpedition(*data, 40, ExpeditionCrew());
    ASSERT_EQ(us.ListStoriesId.size(), 4u);
    for (const auto& id : us.ListStoriesId)
        EXPECT_NE(id, "E1") << "an Egypt story in a US expedition";
    EXPECT_GE(us.DaysUntilNextStep, Expedition::MIN_STORY_LENGTH);
    EXPECT_LE(us.DaysUntilNextStep, Expedition::MAX_STORY_LENGTH);
}

TEST(ExpeditionArcheologistRules, PricesMoraleAndTestBonuses) {
    struct PriceCase {
        int skill;
        int factor;
    };
    // These factors add up to the hire prices below, 529 + 324 + 169 = 1022, and a hero costs
    // double.
    for (const auto& c : {PriceCase{0, 8}, PriceCase{50, 241}, PriceCase{100, 783}, PriceCase{80, 529},
                          PriceCase{60, 324}, PriceCase{40, 169}})
        EXPECT_EQ(ExpeditionArcheologist::GetSkillPriceFactor(c.skill), c.factor) << c.skill;

    auto hired = MakeArcheologist("A", 80, 60, 40);
    auto hero = MakeArcheologist("H", 80, 60, 40, true);
    hero.MoraleBonus = 4;
    EXPECT_EQ(hired.GetHirePrice(), 1022);
    EXPECT_EQ(hero.GetHirePrice(), 2044);
    // The sums 180 and 150 give 1 and 98 gives 0, as a division by 100 with the rest cut does. A
    // hero adds its own MoraleBonus: 4 + 1 = 5.
    EXPECT_EQ(hired.GetMoraleBonus(), 1);
    EXPECT_EQ(hero.GetMoraleBonus(), 5);
    EXPECT_EQ(MakeArcheologist("B", 60, 50, 40).GetMoraleBonus(), 1);
    EXPECT_EQ(MakeArcheologist("C", 33, 33, 32).GetMoraleBonus(), 0);

    ExpeditionChoice history;
    history.TestType = ExpeditionChoice::ChoiceTestType::History;
    // The skill is divided by 5 and cut before the hero factor applies: 73 gives 14, then 21.
    EXPECT_EQ(MakeArcheologist("D", 73, 0, 0).GetBonusForChoice(history), 14);
    EXPECT_EQ(MakeArcheologist("E", 73, 0, 0, true).GetBonusForChoice(history), 21);
    EXPECT_EQ(MakeArcheologist("F", 9, 0, 0, true).GetBonusForChoice(history), 1); // 1 x 1.5 cut to 1
    // A choice left at its default type tests no skill, so even a hero adds nothing.
    ExpeditionChoice regular;
    EXPECT_EQ(MakeArcheologist("G", 90, 90, 90, true).GetBonusForChoice(regular), 0);
}

TEST(ExpeditionArcheologistRules, SubtitleFromSkillTagsOrFixedText) {
    ExpeditionsData data;
    // The list is indexed by which skills reach 50: History counts 4, Wit and Charisma together 3.
    // So 49, 50, 100 picks s3 and a History of exactly 50 picks s4.
    data.ListSubtitles = {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"};
    EXPECT_EQ(MakeArcheologist("A", 49, 50, 100).GetSubtitle(data), "s3");
    EXPECT_EQ(MakeArcheologist("B", 50, 0, 0).GetSubtitle(data), "s4");
    auto fixed = MakeArcheologist("C", 0, 0, 0);
    fixed.ActualSubtitle = "Leader";
    EXPECT_EQ(fixed.GetSubtitle(data), "Leader");
    // With no subtitles in the catalogue a fixed text is used instead.
    EXPECT_EQ(MakeArcheologist("D", 90, 90, 90).GetSubtitle(ExpeditionsData()), "SPORTS Expert");
}

TEST(ExpeditionArcheologistRules, CompleteNameAndTypedBio) {
    auto member = MakeArcheologist("A", 0, 0, 0);
    EXPECT_EQ(member.GetCompleteName(), "FirstA LastA");
    member.Nickname = "Dusty";
    EXPECT_EQ(member.GetCompleteName(), "FirstA \"Dusty\" LastA");
    EXPECT_EQ(ExpeditionArcheologist::CleanBio("  <b>Bold</b> digger  "), "Bold digger");
    EXPECT_EQ(ExpeditionArcheologist::CleanBio(std::string(400, 'x')).size(),
              static_cast<std::size_t>(ExpeditionArcheologist::BIO_MAX_LENGTH));
}

TEST(ExpeditionRecord, MoraleClampsAndStoryEndStartsTheNextStretch) {
    Expedition expedition;
    expedition.CurrentMorale = 10;
    expedition.AddMorale(-15);
    EXPECT_EQ(expedition.CurrentMorale, 0);
    EXPECT_TRUE(expedition.IsDead());
    // AddMorale itself lifts a dead crew again; refusing that is up to PlayStoryChoice. The result
    // stops at 100.
    expedition.AddMorale(150);
    EXPECT_EQ(expedition.CurrentMorale, 100);

    expedition.ListStoriesId = {"S1"};
    expedition.DaysUntilNextStep = 0;
    // Finishing takes both an index past the last story and a countdown at 0, so the new countdown
    // still holds it back.
    expedition.OnStoryEnd();
    EXPECT_EQ(expedition.NextStepIndex, 1);
    EXPECT_FALSE(expedition.IsFinished()) << "the last stretch home runs first";
    EXPECT_GE(expedition.DaysUntilNextStep, Expedition::MIN_STORY_LENGTH);
    EXPECT_LE(expedition.DaysUntilNextStep, Expedition::MAX_STORY_LENGTH);
    while (expedition.DaysUntilNextStep > 0)
        expedition.OnGameEnd();
    // An extra game end at 0 must not push the countdown below it.
    expedition.OnGameEnd();
    EXPECT_EQ(expedition.DaysUntilNextStep, 0);
    EXPECT_TRUE(expedition.IsFinished());
}

TEST(ExpeditionCrewRecord, DisplayToggleAndDismissals) {
    ExpeditionCrew crew;
    crew.DisplayOrHideArtefact("A");
    crew.DisplayOrHideArtefact("B");
    // Hiding removes the id and showing it again appends it, so A comes back behind B.
    crew.DisplayOrHideArtefact("A");
    EXPECT_EQ(crew.ListExposedArtefactIds, std::vector<std::string>{"B"});
    crew.DisplayOrHideArtefact("A");
    EXPECT_EQ(crew.ListExposedArtefactIds, (std::vector<std::string>{"B", "A"}));

    crew.MainArcheologistId = "H1";
    crew.HireNewArcheologist(MakeArcheologist("X", 1, 1, 1));
    // A hero replaces the leader's id and does not join the list, which still holds X alone.
    crew.HireNewArcheologist(MakeArcheologist("H2", 1, 1, 1, true));
    EXPECT_EQ(crew.MainArcheologistId, "H2");
    EXPECT_EQ(crew.ListArcheologists.size(), 1u);
    crew.FireArcheologist("X");
    EXPECT_TRUE(crew.ListArcheologists.empty());
    crew.FireArcheologist("H2");
    EXPECT_TRUE(crew.MainArcheologistId.empty());
}

} // namespace
} // namespace xb
