/*
 * Drives the prodigy career from its creation, through upgrades, training, simulated games and
 * school years, to the rookie who joins a team. Create makes the record the engine works on and
 * returns it by reference, so later engine calls show up in it, while Stored reads back the saved
 * copy. Time comes from the fixture's clock: AdvanceMinutes moves it, and the engine then plays
 * the games that have fallen due. Two tests need no fixture, as they check plain calculations.
 */
#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyFixture.h"
#include "model/FakeSports.h"
#include "model/PlayerProfile.h"
#include "model/UniversityMetadata.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeam.h"

#include <regex>

namespace xb::test {
namespace {

using ProdigyCareerTest = ProdigyTest;

// The same checks run on the live record and on the saved one, so a field that was set but not
// saved fails.
TEST_F(ProdigyCareerTest, NewProdigyStartsWithOneUpgradeTheInitialItemAndAGameInFiveMinutes) {
    const auto& created = Create();
    const auto stored = Stored();
    // The saved record is read through this pointer below, so the test stops if there is none.
    ASSERT_TRUE(stored);
    for (const ProdigyCharacter* character : {&created, static_cast<const ProdigyCharacter*>(stored.get())}) {
        EXPECT_EQ(character->Skill1, 2);
        EXPECT_EQ(character->Skill2, 1);
        EXPECT_EQ(character->Skill4, 1);
        // A prodigy gets 25 points, and the first upgrade, of Skill1 from 1 to 2, costs 2 of them.
        EXPECT_EQ(character->SkillPoints, 25 - 2);
        EXPECT_EQ(character->ListOwnedItemsId, std::vector<std::string>{"starter_glove"});
        EXPECT_EQ(character->ListEquipedItems, std::vector<std::string>{"starter_glove"});
        EXPECT_EQ(character->NextGameTime, now + 5 * ProdigyEngine::MINUTE_MS);
        EXPECT_EQ(character->University, "Cedar Hollow High");
        EXPECT_EQ(character->ListShopItemsId.size(), 4u);
        EXPECT_EQ(character->ListEntourageTeammates.size(), 3u);
        EXPECT_FALSE(character->EntourageCoachName.empty());
        EXPECT_FALSE(character->EntourageBestFriend.empty());
        // No game has been played yet, so there is no result to show.
        EXPECT_FALSE(character->LastGameResult);
    }
}

TEST_F(ProdigyCareerTest, UpgradesStopAtTheYearsMaximumAndAreRefusedWhenShort) {
    auto& character = Create();
    // Skill index 1 in the calls below stands for Skill2. Setting it to 20 leaves five levels
    // before the year's maximum of 25.
    character.Skill2 = 20;
    // Only levels 21..25 of the high-school year are priced.
    EXPECT_EQ(engine.GetUpgradePrice(1, 10, 0), 21 + 22 + 23 + 24 + 25);
    // One point short of the 115 needed. The purchase is refused as a whole, without buying the
    // levels that could be paid for.
    character.SkillPoints = 21 + 22 + 23 + 24 + 25 - 1;
    EXPECT_FALSE(engine.TrainPlayer(character, 1, 10));
    EXPECT_EQ(character.Skill2, 20);
    character.SkillPoints += 1;
    // Ten levels are asked for, but only the five that remain are bought and paid, which uses up
    // the 115 points exactly.
    EXPECT_TRUE(engine.TrainPlayer(character, 1, 10));
    EXPECT_EQ(character.Skill2, 25);
    EXPECT_EQ(character.SkillPoints, 0);
    // At the maximum nothing more is priced or bought.
    EXPECT_EQ(engine.GetUpgradePrice(1, 3, 0), 0);
    // Buying nothing counts as a success, so true does not mean that the skill went up.
    EXPECT_TRUE(engine.TrainPlayer(character, 1, 3));
    EXPECT_EQ(Stored()->Skill2, 25);
}

TEST_F(ProdigyCareerTest, TrainingPaysProdigyPointsForSkillPoints) {
    auto& character = Create();
    // Training 0 costs 30 and leaves 29 of the 59 points; training 1 is too dear at 59.
    character.ProdigyPoints = 59;
    const int skillPoints = character.SkillPoints;
    EXPECT_FALSE(engine.DoTraining(1));
    // An index beyond the list is refused like one that cannot be paid.
    EXPECT_FALSE(engine.DoTraining(7));
    // The refused trainings must not have taken any points.
    EXPECT_EQ(character.ProdigyPoints, 59);
    EXPECT_TRUE(engine.DoTraining(0));
    EXPECT_EQ(character.ProdigyPoints, 29);
    EXPECT_EQ(character.SkillPoints, skillPoints + 15);
}

// The count is the number of whole 120-minute intervals, held between 1 and 12, and the rest is
// the whole minutes past the last interval. 1500 minutes make 12 intervals and 60 minutes over;
// 6000 would make 50 games, are cut to 12 and leave 0.
TEST(ProdigyCatchUpTest, CountsWholeIntervalsUpToTwelveAndKeepsThePhase) {
    struct Case {
        double elapsedMinutes;
        int count;
        std::int64_t rest;
    };
    const Case cases[] = {
        {0.5, 1, 0},        // just due
        {119.9, 1, 119},    // a fraction of a minute short of two games
        {180, 1, 60},       // three hours late
        {240, 2, 0},        // two full intervals
        {25 * 60, 12, 60},  // a day and an hour: twelve games, not thirteen
        {100 * 60, 12, 0},
    };
    for (const auto& c : cases) {
        const auto catchUp = ProdigyEngine::ComputeCatchUp(c.elapsedMinutes, 120);
        EXPECT_EQ(catchUp.Count, c.count) << c.elapsedMinutes;
        EXPECT_EQ(catchUp.RestMinutes, c.rest) << c.elapsedMinutes;
    }
}

TEST_F(ProdigyCareerTest, ReturningTwentyFiveHoursLatePlaysTwelveGamesAndKeepsTheSchedule) {
    auto& character = Create();
    // The first game is due after five minutes, so this puts the clock 25 hours past it.
    AdvanceMinutes(5 + 25 * 60);
    EXPECT_EQ(engine.SimulateGamesIfNeeded(), 12);
    EXPECT_EQ(character.GamesPlayedThisSeason, 12);
    // The next game is due after what is left of the current interval.
    EXPECT_EQ(character.NextGameTime, now + 60 * ProdigyEngine::MINUTE_MS);
    EXPECT_EQ(Stored()->NextGameTime, character.NextGameTime);
    // The next game now lies ahead of the clock, so asking again plays nothing.
    EXPECT_EQ(engine.SimulateGamesIfNeeded(), 0);
}

TEST_F(ProdigyCareerTest, CatchUpNeverPlaysPastTheYearsLastGame) {
    auto& character = Create();
    // Two games remain of the year's 82. Ten hours late would make five games due, so the end of
    // the year is what limits the count.
    character.GamesPlayedThisSeason = 80;
    AdvanceMinutes(5 + 10 * 60);
    EXPECT_EQ(engine.SimulateGamesIfNeeded(), 2);
    EXPECT_EQ(character.GamesPlayedThisSeason, 82);
    AdvanceMinutes(10 * 60);
    // With the year complete, more elapsed time brings no more games.
    EXPECT_EQ(engine.SimulateGamesIfNeeded(), 0);
    EXPECT_TRUE(engine.IsSeasonOver());
    // The high-school year is over, but the university years are still to come.
    EXPECT_FALSE(engine.IsProdigyCareerOver());
}

// Many seeded games of both kinds: the rules every line must keep.
TEST_F(ProdigyCareerTest, SimulatedGamesKeepTheirBoundsAndFillTheYearsLine) {
    // Pitchers and batters are simulated with different lines, so both kinds are run.
    for (const std::string position : {"P", "CF"}) {
        // Clears the record of the previous position before a new one is created.
        engine.RestartGame();
        auto& character = Create(position);
        character.Skill1 = character.Skill2 = character.Skill3 = character.Skill4 = 25;
        // Matches lines such as "7IP 2H 0R 1BB 6K"; the first three groups are innings, hits and
        // runs.
        const std::regex pitcherLine(R"((\d+)IP (\d+)H (\d+)R (\d+)BB (\d+)K)");
        // Calling SimulateGame directly goes past the 82 games of a year, which gives more
        // samples; the limit belongs to the catch-up.
        for (int game = 0; game < 120; ++game) {
            // Balances are noted before the game, so that the reward shown in the result can be
            // compared with what was really credited.
            const int points = character.ProdigyPoints;
            const int skills = character.SkillPoints;
            engine.SimulateGame(character);
            const auto& result = *character.LastGameResult;
            // A game has to have a winner.
            EXPECT_NE(result.HomeScore, result.VisitorScore);
            EXPECT_LE(result.ProdigyPointsReward, 33);
            EXPECT_LE(result.ProdigySkillsReward, 21);
            EXPECT_EQ(character.ProdigyPoints, points + result.ProdigyPointsReward);
            EXPECT_EQ(character.SkillPoints, skills + result.ProdigySkillsReward);
            std::smatch line;
            // The bounds on innings and hits below apply to scoreless outings only, so lines with
            // runs are passed over.
            if (character.IsPitcher() && std::regex_match(result.ProdigyScoringLine, line, pitcherLine) &&
                line[3] == "0") {
                EXPECT_GE(std::stoi(line[1]), 3);
                EXPECT_LE(std::stoi(line[1]), 9);
                EXPECT_GE(std::stoi(line[2]), 1);
                EXPECT_LE(std::stoi(line[2]), 2);
            }
        }
        // The counter stands at 4 after 120 games, so it does not simply count them.
        EXPECT_EQ(character.GamesSinceLastPotentialEvent, 4);
        EXPECT_EQ(character.GamesPlayedThisSeason, 120);
        // The clock has not moved, so the next game is two hours from now however many were
        // simulated.
        EXPECT_EQ(character.NextGameTime, now + 2 * ProdigyEngine::HOUR_MS);
        EXPECT_GT(character.IsPitcher() ? character.Innings : character.AtBat, 120);
    }
}

TEST_F(ProdigyCareerTest, YearsRunFromHighSchoolToTheLastUniversityYear) {
    auto& character = Create();
    character.GamesPlayedThisSeason = 82;
    character.Hits = 40;
    character.LastGameResult = std::make_shared<ProdigyGameResult>();
    // Kept to show that a change of year leaves the game schedule alone.
    const auto nextGame = character.NextGameTime;
    // Starting the year and picking the university together raise the level by one and clear the
    // games, the yearly statistics and the last result.
    engine.StartNextYear();
    UniversityMetadata university;
    university.Name = "Lakeshore Tech";
    engine.OnUniversityPicked(university, "Varga");
    EXPECT_EQ(character.Level, 1);
    EXPECT_EQ(character.GamesPlayedThisSeason, 0);
    EXPECT_EQ(character.Hits, 0);
    EXPECT_FALSE(character.LastGameResult);
    EXPECT_EQ(character.NextGameTime, nextGame);
    EXPECT_EQ(Stored()->University, "Lakeshore Tech");
    EXPECT_EQ(Stored()->EntourageCoachName, "Varga");
    engine.StartNextYear();
    engine.StartNextYear();
    EXPECT_EQ(character.Level, 3);
    // Being in the last year is not enough: its 82 games have to be played as well, as the next
    // step shows.
    EXPECT_FALSE(engine.IsProdigyCareerOver());
    character.GamesPlayedThisSeason = 82;
    EXPECT_TRUE(engine.IsProdigyCareerOver());
}

TEST(ProdigyCharacterTest, RatesWithoutAnyPlayAreZeroAndGaugesStayInRange) {
    ProdigyCharacter character;
    // With no innings or at-bats the divisor would be zero, and the rates must answer 0 instead.
    EXPECT_EQ(character.GetEra(), 0);
    EXPECT_EQ(character.GetObp(), 0);
    EXPECT_EQ(character.GetBattingAverage(), 0);
    EXPECT_EQ(character.GetSlg(), 0);
    character.Runs = 3;
    character.Innings = 9;
    // Three runs over nine innings, counted per nine innings, give 3.0.
    EXPECT_DOUBLE_EQ(character.GetEra(), 3.0);
    // Each change overshoots on purpose, to show the limits: 0 to 10 for morale and confidence, no
    // less than 0 for love, and no more than 100 for popularity and the skill.
    character.ChangeMoraleLevel(20);
    character.ChangeConfidenceLevel(-20);
    character.AddLoveLevel(-1);
    character.AddPopularity(150);
    character.ImproveSkill3(500);
    EXPECT_EQ(character.LevelMorale, 10);
    EXPECT_EQ(character.LevelConfidence, 0);
    EXPECT_EQ(character.LoveLevel, 0);
    EXPECT_EQ(character.Popularity, 100);
    EXPECT_EQ(character.Skill3, 100);
}

TEST_F(ProdigyCareerTest, TheCareersEndMakesTheProdigyARookieOfTheTeamAndDeletesTheRecord) {
    // One position for each kind of player, since the rookie is built as a pitcher or as a batter.
    for (const std::string position : {"P", "3B"}) {
        BaseballTeam team("Tacoma", "Owls", "#1F4E79");
        auto veteran = BaseballPlayerGenerator::GenerateBatter("Abara", "1B", 1, 0);
        // She is the only player of the team, so the rookie's gender below can be seen to follow
        // the team's.
        veteran->Gender = SportsPlayer::GENDER_FEMALE;
        team.AddNewPlayer(veteran, false);
        PlayerProfile profile;
        auto& character = Create(position);
        // The end drops the engine's record; the test reads it afterwards.
        const auto keptRecord = engine.GetCharacter();
        character.Skill4 = 99;
        character.Popularity = 70;
        engine.EquipItem(*metadata->GetEquipmentById("bat_1"));
        // The bonus is changed after the item is put on, and still counts at the end: 99 plus 3
        // would be 102 and is held at 100.
        metadata->ListEquipments[0].Skill4Bonus = 3;

        const auto player = engine.EndProdigy(team, profile);
        ASSERT_TRUE(player);
        const auto* rookie = dynamic_cast<BaseballPlayer*>(player.get());
        ASSERT_TRUE(rookie);
        EXPECT_TRUE(rookie->IsProdigy);
        EXPECT_EQ(rookie->FirstName, "Tomas");
        EXPECT_EQ(rookie->Name, "Kerrigan");
        EXPECT_EQ(rookie->Age, 21);
        EXPECT_EQ(rookie->Potential(), 5);
        EXPECT_EQ(rookie->Gender, SportsPlayer::GENDER_FEMALE);
        // Only position P makes a pitcher of him.
        EXPECT_EQ(position == "P", dynamic_cast<const BaseballPitcher*>(rookie) != nullptr);
        ASSERT_TRUE(rookie->CurrentContract);
        // The worn items' bonuses became part of the skills, capped at 100.
        EXPECT_EQ(character.Skill4, 100);
        EXPECT_TRUE(profile.HasPlayedProdigy);
        // The engine lets go of the record and the saved copy goes with it, so the career cannot
        // be ended twice.
        EXPECT_FALSE(engine.GetCharacter());
        EXPECT_FALSE(Stored());
        const auto roster = team.GetListAllPlayers();
        // The roster must hold the very player that was returned, not a copy.
        EXPECT_NE(std::find(roster.begin(), roster.end(), player), roster.end());
    }
}

// A team of another sport cannot take him, and the refusal has to come before anything is changed:
// the record, its saved copy, the profile and the roster stay as they were.
TEST_F(ProdigyCareerTest, AProdigyEndedIntoATeamOfAnotherSportKeepsHisRecord) {
    FakeTeam team;
    PlayerProfile profile;
    Create("3B");
    EXPECT_THROW(engine.EndProdigy(team, profile), std::invalid_argument);
    EXPECT_TRUE(engine.GetCharacter());
    EXPECT_TRUE(Stored());
    EXPECT_FALSE(profile.HasPlayedProdigy);
    EXPECT_TRUE(team.GetListAllPlayers().empty());
}

} // namespace
} // namespace xb::test
