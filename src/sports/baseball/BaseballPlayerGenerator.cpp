/*
 * Invents the pre-career record of new batters and pitchers and rewrites parts of it for prodigies
 * and franchise players. Each factory draws a base volume first, at-bats or innings, and derives
 * the other counts from it step by step, so the order of the assignments matters.
 * OnPlayerGenerated closes both factories by storing the finished record's OPS or ERA as the
 * baseline. The later set-ups scale from the volumes already on the player, so they need one whose
 * at-bats or innings are set. Franchise updates write the separate base figures and leave the
 * initial counts alone.
 */
#include "sports/baseball/BaseballPlayerGenerator.h"

#include "careers/ProdigyCharacter.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace xb {
namespace {

// One fresh draw of the generation amplitude, uniform in [0.9, 1.1).
double Amplitude() {
    return RandomExtension::NextDouble(BaseballPlayer::GENERATE_MIN_AMPLITUDE,
                                       BaseballPlayer::GENERATE_MAX_AMPLITUDE);
}

// The whole part of a generated figure. An absurd coefficient from outside
// cannot make it overflow the counter.
int Whole(double value) {
    // NaN passes through std::clamp unchanged, and converting it to int is undefined, so it is
    // caught first.
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // The clamp works on the double because an out-of-range cast is undefined. The cast itself
    // cuts toward zero, so 55.8 becomes 55.
    return static_cast<int>(std::clamp(value, lowest, highest));
}

// A rookie made from an even coefficient gains a little potential, from a
// better one more.
void RaiseRookiePotential(SportsPlayer& player, double coefficient) {
    // Only exactly 1.0 counts as even. From a potential of 3, an even coefficient leads to 4 and a
    // higher one to 5; anything below 1 changes nothing.
    if (coefficient == 1.0) {
        player.setPlayerPotential(std::min(player.Potential() + 1, 4));
    } else if (coefficient > 1.0) {
        player.setPlayerPotential(std::min(player.Potential() + 2, 5));
    }
}

} // namespace

std::shared_ptr<BaseballBatter> BaseballPlayerGenerator::GenerateBatter(const std::string& name,
                                                                        const std::string& position,
                                                                        int level, double initialCoeff) {
    auto batter = std::make_shared<BaseballBatter>();
    batter->PlayerLevel = level;
    batter->Name = name;
    batter->preferedPosition = position;

    double coeff = initialCoeff;
    if (coeff <= 0) {
        coeff = batter->GetCoeffByLevel();
        // The rookie cut applies only to the level's own coefficient; one passed in by the caller
        // is used as it is.
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) coeff *= 0.95;
    }

    BaseballBatter& b = *batter;
    b.initialAtBat = Whole(coeff * 225 * Amplitude());
    b.InitialGames = b.initialAtBat / RandomExtension::NextInt(2, 4);
    // The coefficient has already scaled the at-bats, so it enters the hits twice. With
    // coefficient and amplitudes at 1, 225 at-bats give 55 hits, and from those come 9 doubles, no
    // triples, 22 runs and 7 home runs.
    b.initialHits = Whole(coeff * 0.248 * Amplitude() * b.initialAtBat);
    const int hits = b.initialHits;
    b.initialTripleHits = Whole(hits * 0.018);
    b.initialDoubleHits = Whole(hits * 0.18);
    b.initialRuns = Whole(Amplitude() * hits / 2.5);
    b.initialHomeruns = Whole(Amplitude() * hits * 0.13);
    // This is an integer halving, so an odd hit is dropped before the amplitude applies: 55 hits
    // count as 27.
    b.initialRbi = Whole(Amplitude() * (hits / 2));
    b.initialBaseOnBall = Whole(b.InitialGames * 0.25 * Amplitude());
    b.initialStealsAttempts = Whole(coeff * (b.InitialGames * 0.3f * Amplitude()));
    const int attempts = b.initialStealsAttempts;
    // The coefficient acts on the attempts and again on the success rate, which is about 0.7 for
    // an even one. The check that follows trims a rate above 0.95 by a tenth: 20 of 20 becomes 18,
    // while 4 of 4 stays.
    b.initialSteals = Whole(coeff * (attempts * 0.7f * Amplitude()));
    // Only a short perfect record may stay perfect.
    if (attempts > 0 && (b.initialSteals != attempts || attempts > 4) &&
        static_cast<double>(b.initialSteals) / attempts > 0.95)
        b.initialSteals = Whole(b.initialSteals * 0.9);
    // The extra-base hits come off the outs a second time after the hits.
    const int outs = b.initialAtBat - hits - b.initialDoubleHits - b.initialTripleHits - b.initialHomeruns;
    // A higher coefficient means fewer strikeouts. In the even example, 225 at-bats less 55 hits,
    // 9 doubles and 7 home runs leave 154, a fifth of which gives 30.
    b.initialStrikeouts = Whole((2 - coeff) * outs * 0.2 * Amplitude());

    if (RandomExtension::NextInt(0, 10) < 4) b.hand = BaseballPlayer::HAND_LEFT;
    if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
        // The potential must be drawn first, since the raise builds on its value.
        b.GeneratePotential();
        RaiseRookiePotential(b, coeff);
    }
    // This replaces the position the caller asked for, so the returned batter need not play there.
    // The record is not affected.
    if (RandomExtension::NextInt(0, 100) < 7) b.preferedPosition = BaseballBatter::DH_POSITION;
    // Comes last because it stores the career OPS of the record as the baseline; called earlier,
    // it would capture half-filled counts.
    OnPlayerGenerated(b, false);
    return batter;
}

std::shared_ptr<BaseballPitcher> BaseballPlayerGenerator::GeneratePitcher(const std::string& name, int level,
                                                                          bool isStarter, double coeffArg) {
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->PlayerLevel = level;
    pitcher->Name = name;

    BaseballPitcher& p = *pitcher;
    // Unlike the batter's factory, this one makes no extra cut for a rookie.
    const double coeff = coeffArg > 0 ? coeffArg : p.GetCoeffByLevel();
    const double innings = InningsPlayedByLevel(level);
    p.InitialInningsPlayed = innings;
    // A better pitcher allows fewer hits but is also credited with fewer wins
    // and saves; the fill-in's scrubs (the single-precision rookie coefficient
    // passed in) are pushed down further.
    double inverse = 1.9 - coeff;
    // The test is on the argument, not on the level's own coefficient, and it is an exact match. A
    // caller has to pass the constant itself, because the same decimal written as a double may
    // differ from the widened float.
    if (coeffArg == static_cast<double>(SportsPlayer::ROOKIE_LEVEL_COEFF)) inverse += 0.25;

    if (isStarter) {
        p.IsStarter = true;
        p.InitialGames = innings / 7 * Amplitude();
        p.InitialWins = Whole(Amplitude() * inverse * p.InitialGames * 0.5);
        // Games are fractional and both results are cut to whole numbers, so they may not add up
        // to the games. At 110 innings with even factors, 15.7 games give 7 wins and 8 losses.
        p.InitialLoses = Whole(p.InitialGames - p.InitialWins);
    } else {
        p.IsStarter = false;
        // The cut innings must be stored first, as games and saves follow from them. With even
        // factors 110 innings become 60.5, then 30.25 games, 15 save attempts and 7 saves, the
        // attempts being halved as an integer.
        p.InitialInningsPlayed = innings * 0.55;
        p.InitialGames = p.InitialInningsPlayed * 0.5;
        p.InitialSavesAttempts = Whole(p.InitialGames * 0.5 * Amplitude());
        p.InitialSaves = Whole(Amplitude() * inverse * (p.InitialSavesAttempts / 2));
    }

    // Read back from the player and not from the local innings, so that a reliever's allowed hits,
    // walks and strikeouts follow his reduced workload.
    const double pitched = p.InitialInningsPlayed;
    // The inverse acts as hits per inning. Runs and home runs below are shares of this count, so
    // it has to be set before them.
    p.initialHits = Whole(inverse * pitched * Amplitude());
    p.initialBaseOnBall = Whole(Amplitude() * pitched * 3 * 0.0737f);
    p.initialRuns = Whole(Amplitude() * p.initialHits * 0.41);
    p.initialHomeruns = Whole(Amplitude() * p.initialHits * 0.09);
    if (level == SportsPlayer::PLAYER_LEVEL_ALL_STAR) {
        // These additions come after runs and home runs were derived, so the ten extra hits do not
        // raise them a second time.
        p.initialHomeruns += 15;
        p.initialHits += 10;
        p.initialRuns += 10;
    }
    p.initialStrikeouts = Whole(coeff * pitched * Amplitude());

    if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
        p.GeneratePotential();
        RaiseRookiePotential(p, inverse);
    }
    if (RandomExtension::NextInt(0, 10) < 4) p.hand = BaseballPlayer::HAND_LEFT;
    // Stores the ERA of the finished record, so it must follow the last change to runs and
    // innings.
    OnPlayerGenerated(p);
    return pitcher;
}

double BaseballPlayerGenerator::InningsPlayedByLevel(int level) {
    // A level not named below keeps this value. The amplitude then spreads it, so a rookie gets
    // from 99 to 121 innings.
    double innings = 220;
    if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
        innings = 110;
    } else if (level == SportsPlayer::PLAYER_LEVEL_ELITE) {
        innings = 660;
    } else if (level == SportsPlayer::PLAYER_LEVEL_ALL_STAR) {
        innings = 770;
    }
    return innings * Amplitude();
}

void BaseballPlayerGenerator::MakeReallyBad(BaseballPitcher& pitcher) {
    // Only the runs change, rounded down: 25 become 37. Hits and innings stay as generated.
    pitcher.initialRuns = Whole(pitcher.initialRuns * 1.5f);
}

void BaseballPlayerGenerator::GenerateMyPlayerStartingStats(BaseballPitcher& pitcher) {
    // The record has no random part, so equal innings give equal counts. From 110 innings come 196
    // hits, 55 walks, 12 strikeouts, 25 home runs and 104 runs. Hits must be set before the last
    // two, which are shares of them.
    const double innings = pitcher.InitialInningsPlayed;
    pitcher.initialHits = Whole(innings * 1.79f);
    pitcher.initialBaseOnBall = Whole(innings * 0.5);
    pitcher.initialStrikeouts = Whole(innings / 9);
    pitcher.initialHomeruns = Whole(pitcher.initialHits * 0.13);
    pitcher.initialRuns = Whole(pitcher.initialHits / 1.87);
}

void BaseballPlayerGenerator::OnPlayerGenerated(BaseballBatter& batter, bool isRealPlayer) {
    // The roll is skipped for real players, whose switch-hitter flag is left as it was.
    if (!isRealPlayer && RandomExtension::RollD100() < 2) batter.IsSwitchHitter = true;
    batter.BaseCareerOps = batter.CareerOps();
}

void BaseballPlayerGenerator::OnPlayerGenerated(BaseballPitcher& pitcher) {
    pitcher.BaseCareerEra = pitcher.Era();
}

void BaseballPlayerGenerator::SetSharedStatsFromProdigy(BaseballPlayer& player,
                                                        const ProdigyCharacter& character) {
    player.IsProdigy = true;
    // Replaces the defense rating drawn in the constructor.
    player.DefenseRating = character.Skill4;
}

void BaseballPlayerGenerator::SetStatsFromProdigy(BaseballBatter& batter, const ProdigyCharacter& character) {
    SetSharedStatsFromProdigy(batter, character);
    // Needs the generated at-bats. A Skill1 of 50 means an average of 0.27, so 225 at-bats give 60
    // hits.
    batter.initialHits = Whole((character.Skill1 / 1000.0 + 0.22) * batter.initialAtBat);
    const double power = character.Skill2 / 1000.0;
    const int hits = batter.initialHits;
    // The new hit count is shared out, not the generated one. With a Skill2 of 50 and 60 hits this
    // gives 4 triples, 13 doubles and 10 home runs.
    batter.initialTripleHits = Whole((power + 0.018) * hits);
    batter.initialDoubleHits = Whole((power + 0.18) * hits);
    batter.initialHomeruns = Whole((power + 0.13) * hits);
    // Dividing by 101 keeps even a skill of 100 short of a perfect record: 20 attempts give 19
    // steals.
    batter.initialSteals = Whole(character.Skill3 / 101.0 * batter.initialStealsAttempts);
}

void BaseballPlayerGenerator::SetStatsFromProdigy(BaseballPitcher& pitcher,
                                                  const ProdigyCharacter& character) {
    SetSharedStatsFromProdigy(pitcher, character);
    pitcher.initialHits = Whole(1.2 * pitcher.InitialInningsPlayed - 2.0 * character.Skill1 / 1000);
    // A prodigy with great control walks almost nobody, never fewer than nobody.
    pitcher.initialBaseOnBall = std::max(0, Whole(pitcher.initialBaseOnBall - character.Skill2 / 5.0));
    // Adds to the generated strikeouts, whereas hits above are replaced outright.
    pitcher.initialStrikeouts += character.Skill3;
}

void BaseballPlayerGenerator::UpdateSharedFromFranchisePlayer(BaseballPlayer& player, int stat4) {
    player.DefenseRating = stat4;
}

void BaseballPlayerGenerator::UpdateFromFranchisePlayer(BaseballBatter& batter, int stat1, int stat2,
                                                        int stat3, int stat4) {
    UpdateSharedFromFranchisePlayer(batter, stat4);
    // A stat1 of 50 gives an average of 0.26. Only the base figures are written here, so the
    // initial and season counts stay true.
    batter.BaseBattingAverage = stat1 / 1000.0 + 0.21;
    batter.BaseAtBat = batter.AtBat();
    batter.BaseHits = Whole(batter.BaseBattingAverage * batter.AtBat());
    // A stat2 of 30 is neutral, leaving 0.18 doubles and 0.018 triples per hit. Below 12 the
    // triple share turns negative, while the double share stays at 0.15 or more.
    const double power = stat2 / 1000.0 - 0.03;
    const double hits = batter.Hits();
    batter.BaseDoubles = Whole((power + 0.18) * hits);
    // Very little power would otherwise give fewer than no triples.
    batter.BaseTriples = std::max(0, Whole((power + 0.018) * hits));
    const float homerunShift = NumberExtensions::Remap(static_cast<float>(stat2), 0, 100, -0.12f, 0.2f);
    batter.BaseHomeruns = Whole(hits * (homerunShift + 0.13));
    batter.BaseSteals = Whole(stat3 / 101.0 * batter.StealAttempts());
    // Set last, once the other base figures are in place.
    batter.BaseCareerOps = batter.CareerOpsForRating();
}

void BaseballPlayerGenerator::UpdateFromFranchisePlayer(BaseballPitcher& pitcher, int stat1, int stat2,
                                                        int stat3, int stat4) {
    UpdateSharedFromFranchisePlayer(pitcher, stat4);
    pitcher.BaseCareerWhip = NumberExtensions::Remap(static_cast<float>(100 - stat1), 1, 100, 0.8f, 1.39f);
    // A higher stat1 helps twice: it lowers the WHIP above and raises the hits needed for a run,
    // and both bring the ERA down.
    const float hitsPerRun = NumberExtensions::Remap(static_cast<float>(stat1), 1, 100, 1.55f, 2.74f);
    const double innings = pitcher.InitialInningsPlayed;
    // With 100 innings and a WHIP of 1 there are 100 hits; at 2 hits per run that makes 50 runs
    // and an ERA of 4.5.
    const int hits = Whole(innings * pitcher.BaseCareerWhip);
    // Without innings there are no runs to spread: the best ERA a franchise pitcher can have.
    pitcher.BaseCareerEra = innings > 0 ? std::max(1.5, hits / hitsPerRun / innings * 9) : 1.5;
    // Subtracting from 100 turns the scale round, so a better stat2 means fewer walks, while
    // strikeouts rise directly with stat3.
    pitcher.BaseCareerWalksPerPa =
        NumberExtensions::Remap(static_cast<float>(100 - stat2), 1, 100, 1.36f, 5.81f) / 27;
    pitcher.BaseCareerStrikeoutsPerPa =
        NumberExtensions::Remap(static_cast<float>(stat3), 1, 100, 1, 13) / 27;
    Logger::Log(StringExtensions::Format("My player new walks per PA is {0} and K/PA is {1}",
                                         pitcher.BaseCareerWalksPerPa, pitcher.BaseCareerStrikeoutsPerPa));
}

void BaseballPlayerGenerator::ResetSharedCareerStatsForMyPlayer(BaseballPlayer& player) {
    // The season count is left alone, so Strikeouts() afterwards equals this season's figure.
    player.initialStrikeouts = 0;
}

void BaseballPlayerGenerator::ResetAllCareerStatsForMyPlayer(BaseballBatter& batter) {
    // The shared step clears the strikeouts, and the lines below clear what only batters lose.
    // Season counts stay, so Hits() and Homeruns() then show this season alone.
    ResetSharedCareerStatsForMyPlayer(batter);
    batter.initialHomeruns = 0;
    batter.initialHits = 0;
    batter.initialSteals = 0;
}

} // namespace xb
