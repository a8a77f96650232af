// The prodigy's games: one simulated line and score, its rewards, and the
// catch-up of the games that fell due while the user was away.

#include "careers/ProdigyEngine.h"

#include "careers/ProdigyMetadata.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <cmath>

namespace xb {

namespace {

// What PitcherLine and BatterLine hand back to SimulateGame, which builds the final score from
// Runs and the rewards from GameScore. Both functions add the detailed numbers to the character's
// season counters themselves.
struct ProdigyLine {
    std::string Text;
    int GameScore = 0;
    // The runs the line adds: the prodigy's side's for a batter, the opponents' for a pitcher.
    int Runs = 0;
};

int TeamRuns(const ProdigyMetadata& metadata) {
    // A uniform draw picks the point on the curve, so the curve's shape sets how often each score
    // occurs. A curve value of 0.47 gives 4 runs.
    return static_cast<int>(std::trunc(metadata.SimulationScoringCurve.Evaluate(RandomExtension::NextDouble()) * 10));
}

// The array b holds the four skills with their item bonuses, in skill index order.
ProdigyLine PitcherLine(ProdigyCharacter& character, const int b[4]) {
    const int level = character.Level;
    // The divisor grows from 5 at Level 0 to 20 at Level 3, so the same skill is worth less each
    // year: 40 takes 8 off the drawn runs at Level 0 but only 4 at Level 1.
    const int div = 5 * level + 5;
    // At Level 0 the divisor would be zero, so the skill is used undivided.
    const int q = level >= 1 ? b[3] / (25 * level) : b[3];
    const int drawnRuns = RandomExtension::NextInt(0, 9);
    const int defense = RandomExtension::RollD100() < q ? 1 : 0;
    const int runs = std::max(0, drawnRuns - b[0] / div - defense);
    // Counting at least one run here means that even a scoreless outing allows a hit.
    const int hits = std::max(0, static_cast<int>(std::trunc(RandomExtension::NextDouble(1.0, 2.5) * std::max(1, runs))));
    const int innings = std::max(1, RandomExtension::NextInt(3, 9) - runs);
    const int walks = std::max(0, RandomExtension::NextInt(0, 5) - b[1] / div);
    // The inner division is between integers, so a skill below div yields no strikeouts.
    const int strikeouts = static_cast<int>(std::trunc(RandomExtension::NextDouble(0.0, 2.0) * (b[2] / div)));
    ProdigyLine line;
    line.Text = StringExtensions::Format("{0}IP {1}H {2}R {3}BB {4}K", innings, hits, runs, walks, strikeouts);
    // When he pitches 8 innings or fewer the opponents may score further runs. These count in the
    // game's result but not in his own line, score or season counters.
    line.Runs = runs + (innings <= 8 ? RandomExtension::NextInt(0, 3) : 0);
    // For example, 7 innings, 5 strikeouts, 2 runs, 4 hits and 1 walk give 21 + 5 + 6 - 8 - 8 - 1
    // + 50 = 65.
    line.GameScore =
        3 * innings + strikeouts + 2 * std::max(0, innings - 4) - 4 * runs - 2 * hits - walks + 50;
    character.Innings += innings;
    character.Hits += hits;
    character.Runs += runs;
    character.Walks += walks;
    character.Strikeouts += strikeouts;
    return line;
}

ProdigyLine BatterLine(ProdigyCharacter& character, const int b[4]) {
    const int d = character.Level + 1;
    const int q1 = b[0] / d;
    const int q2 = b[1] / d;
    const int q3 = b[2] / d;
    const int plateAppearances = RandomExtension::NextInt(3, 5);
    // The chance starts at 0.2 and gains 0.1 for every 25 points of q1, so a q1 of 25 hits 30 % of
    // the time.
    const double hitChance = q1 / 25.0 / 10.0 + 0.2;
    int hits = 0;
    for (int i = 0; i < plateAppearances; ++i)
        if (RandomExtension::NextDouble() < hitChance) ++hits;
    // One roll decides home runs, walks and steals together, and low rolls are the good ones. With
    // q2 at 25, a roll of 2 gives three home runs, 4 gives two and 20 gives one.
    const int r = RandomExtension::RollD100();
    const int homeruns = q2 / 10.0 > r ? 3 : q2 / 5.0 > r ? 2 : r < q2 ? 1 : 0;
    const int walks = b[0] / 5.0 > r ? 2 : b[0] / 3.0 > r ? 1 : 0;
    const int steals = b[2] / 10.0 > r ? 3 : q3 / 5.0 > r ? 2 : r < q3 ? 1 : 0;
    // Home runs are drawn apart from the hits but are hits too, so the hits are raised to cover
    // them.
    hits = std::max(hits, homeruns);
    // Walks are not at-bats, but there can't be fewer at-bats than hits: 5 appearances with 2
    // walks and 4 hits count as 4 at-bats, not 3.
    const int atBats = std::max(plateAppearances - walks, hits);
    ProdigyLine line;
    line.Text = StringExtensions::Format("{0}AB {1}H {2}HR {3}BB {4}SB", atBats, hits, homeruns, walks, steals);
    line.Runs = homeruns;
    line.GameScore = 3 * hits + 6 * homeruns + 2 * (walks + steals) - 2 * (atBats - walks - hits) + 40;
    character.AtBat += atBats;
    character.Hits += hits;
    character.Homeruns += homeruns;
    character.Walks += walks;
    character.Steals += steals;
    return line;
}

} // namespace

void ProdigyEngine::SimulateGame(ProdigyCharacter& character) {
    const auto& metadata = Metadata();
    const int level = character.Level;
    int b[4];
    for (int i = 0; i < 4; ++i) b[i] = GetSkillLevel(character, i) + GetItemsBonus(character, i);

    auto result = std::make_shared<ProdigyGameResult>();
    result->WasProdigyHome = RandomExtension::GetRandomBool();
    const ProdigyLine line = character.IsPitcher() ? PitcherLine(character, b) : BatterLine(character, b);
    int own = TeamRuns(metadata);
    // A pitcher's line gives the opponents' runs and his team's are drawn. For a batter both sides
    // are drawn, and his home runs are added to his own side.
    int opponents = line.Runs;
    if (!character.IsPitcher()) {
        own += line.Runs;
        opponents = TeamRuns(metadata);
        if (RandomExtension::RollD100() < b[3] / (25 * level + 25)) opponents = std::max(0, opponents - 1);
    }
    // No game ends level: a tie goes to the prodigy's side by one run.
    if (own == opponents) ++own;
    result->HomeScore = result->WasProdigyHome ? own : opponents;
    result->VisitorScore = result->WasProdigyHome ? opponents : own;
    if (const auto& text = ProceduralTextEngine.GetProceduralTextMetadata())
        result->OpponentTeamName = text->ListSportsTeamNames.GenerateText();
    result->ProdigyScoringLine = line.Text;
    result->GameScore = line.GameScore;
    character.LastGameResult = result;
    // Must follow the scores, because the win bonus reads them. The rewards are written into the
    // same object that LastGameResult holds.
    GiveRewardAfterGame(character, *result, line.GameScore);

    // Counted from now, not from the time the game was due; SimulateGamesIfNeeded corrects the
    // difference afterwards.
    character.NextGameTime = Now() + metadata.TimeBetweenGames * HOUR_MS;
    character.GamesSinceLastPotentialEvent = std::min(4, character.GamesSinceLastPotentialEvent + 1);
    character.GamesPlayedThisSeason += 1;
    SaveProdigy();
}

void ProdigyEngine::GiveRewardAfterGame(ProdigyCharacter& character, ProdigyGameResult& result, int gameScore) {
    const auto& metadata = Metadata();
    const int scale = 100 + 10 * character.Level;
    const double score = gameScore / 100.0;
    // The limits of 32 and 20 apply before the win bonus, so a win can bring 33 and 21. The scale
    // rises from 100 at Level 0 to 130 at Level 3.
    int points = std::min(32, static_cast<int>(std::trunc(metadata.RewardProdigyPointsCurve.Evaluate(score) * scale)));
    int skills = std::min(20, static_cast<int>(std::trunc(metadata.RewardSkillsPointsCurve.Evaluate(score) * scale)));
    if (result.HasPlayerWon()) {
        ++points;
        ++skills;
    }
    result.ProdigyPointsReward = points;
    result.ProdigySkillsReward = skills;
    character.AddProdigyPoints(points);
    character.AddSkillPoints(skills);
}

ProdigyEngine::CatchUp ProdigyEngine::ComputeCatchUp(double elapsedMinutes, int intervalMinutes) {
    if (intervalMinutes < 1) intervalMinutes = 1;
    const auto intervals = static_cast<std::int64_t>(std::trunc(elapsedMinutes / intervalMinutes));
    const auto rest = static_cast<std::int64_t>(std::trunc(std::fmod(elapsedMinutes, intervalMinutes)));
    CatchUp catchUp;
    // At least one game is counted, since the caller asks only once a game is overdue. With an
    // interval of 240 minutes, 500 elapsed minutes give 2 games and a rest of 20, and 30 minutes
    // give 1 game and a rest of 30.
    catchUp.Count = static_cast<int>(std::min<std::int64_t>(MAX_CATCH_UP_GAMES, std::max<std::int64_t>(1, intervals)));
    catchUp.RestMinutes = std::min<std::int64_t>(intervalMinutes - 1, rest);
    return catchUp;
}

int ProdigyEngine::SimulateGamesIfNeeded() {
    const auto character = GetCharacter();
    if (!character) return 0;
    const std::int64_t now = Now();
    if (character->NextGameTime >= now || IsProdigyCareerOver()) return 0;
    const auto& metadata = Metadata();
    const double elapsedMinutes = static_cast<double>(now - character->NextGameTime) / MINUTE_MS;
    const CatchUp catchUp = ComputeCatchUp(elapsedMinutes, 60 * metadata.TimeBetweenGames);
    // A year's games end with its last game; the rest wait for the next year.
    const int count =
        std::min(catchUp.Count, std::max(0, metadata.DaysInSeason - character->GamesPlayedThisSeason));
    for (int i = 0; i < count; ++i) SimulateGame(*character);
    if (count > 0) {
        // Keeps the schedule's phase; saved, so a restart keeps it too.
        character->NextGameTime -= catchUp.RestMinutes * MINUTE_MS;
        SaveProdigy();
        Logger::Log("Simulating " + std::to_string(count));
    }
    return count;
}

} // namespace xb
