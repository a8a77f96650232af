/*
 * Draws the outcome of a plate appearance, a fielding chance or a steal attempt against odds built
 * from player figures, and later folds the recorded entries of a game into box score lines,
 * notable players and game scores. HitResult only returns a result code and changes neither
 * player; the reporting functions work from entries grouped by inning. They credit pitching by
 * position in the list, since a PITCHING entry names who is on the mound for what follows it, so
 * the order of entries must be kept. GetStarterLine walks the record once, and its line serves
 * both the game score and the no-hitter check, which can also write to the pitcher's season
 * totals.
 */
#include "sports/baseball/BaseballGameHelper.h"

#include "franchise/ISkillBonusSource.h"
#include "model/Log5.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameConfig.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/PlateAppearanceTables.h"
#include "sports/baseball/PlayerIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace xb {
namespace {

// Ordered from level -3 to level 3 with the neutral average in the middle, because BalanceAverage
// turns a level into an index by adding 3.
constexpr std::array<double, 7> BALANCE_AVERAGES = {
    BaseballGameHelper::AVG_AVG_BALANCE_INSANELY_LOW, BaseballGameHelper::AVG_AVG_BALANCE_VERY_LOW,
    BaseballGameHelper::AVG_AVG_BALANCE_LOW,          BaseballGameHelper::AVG_AVG,
    BaseballGameHelper::AVG_AVG_BALANCE_HIGH,         BaseballGameHelper::AVG_AVG_BALANCE_VERY_HIGH,
    BaseballGameHelper::AVG_AVG_BALANCE_INSANE};

// Level -2 reads index 1, the very low average. A level outside the range falls back to the
// neutral average instead of being clamped to the nearest end, so 5 balances nothing.
double BalanceAverage(int level) {
    if (level < -3 || level > 3) return BaseballGameHelper::AVG_AVG;
    return BALANCE_AVERAGES[static_cast<std::size_t>(level + 3)];
}

constexpr double NO_BALANCE_OPS_V3 = 1.1;
constexpr double HIGH_OPS = 1.1;
// The first late inning, so it is compared with >=, whereas VERY_LATE_INNING is the last inning
// before the strongest rules and is compared with >.
constexpr int LATE_INNING = BaseballGameConsts::INNINGS_BEFORE_LATE_GAME + 1;
constexpr int VERY_LATE_INNING = BaseballGameConsts::INNINGS_BEFORE_STUPID_GAME;
constexpr int COACHING_FOCUS_DEFENSE = 3;
constexpr int COACHING_FOCUS_HR = 4;

// A rate between the batter's and the pitcher's, combined as the model does. A
// rate without plate appearances or innings behind it is unknown, and the test
// then fails, as a comparison with an unknown figure would; the draw is still
// made so that the sequence of draws never depends on it.
inline bool PassesRateTest(MersenneTwister64& engine, std::optional<double> batterRate,
                           std::optional<double> pitcherRate) {
    const double u = RandomExtension::NextDouble(engine);
    if (!batterRate || !pitcherRate) return false;
    // GetBasicProbability expects the larger rate first, whichever side it comes from; the test is
    // therefore symmetric in batter and pitcher.
    const double hi = std::max(*batterRate, *pitcherRate);
    const double lo = std::min(*batterRate, *pitcherRate);
    return u < BaseballGameHelper::GetBasicProbability(hi, lo);
}

// Kept out of line so that the formatting code does not swell the callers, which reach it only
// when debugging.
[[gnu::noinline]] void WriteStage(const char* format, double p) {
    Logger::Log(StringExtensions::Format(format, p));
}

// HitResult passes a compile-time constant, so in its non-debug instantiation the call folds away.
inline void LogStage(bool debug, const char* format, double p) {
    if (debug) [[unlikely]] WriteStage(format, p);
}

// A batter facing a pitcher of the other hand gains, and so does a switch
// hitter on his own side (a hand of neither side gains the most).
constexpr double PlatoonRule(bool batterLeft, bool batterRight, bool pitcherLeft, bool pitcherRight,
                             bool switchHitter) {
    // The first two tests also catch a switch hitter and give him the same figures as the last
    // rule would. That rule therefore adds only the matchups left over: same hands, or a side with
    // neither hand.
    if (batterLeft && pitcherRight) return 0.016;
    if (batterRight && pitcherLeft) return 0.014;
    if (switchHitter) return batterLeft ? 0.016 : batterRight ? 0.014 : 0.022;
    return 0;
}

// A hand as the edges are kept: right, left, or neither for any other value.
constexpr std::size_t HandClass(int hand) {
    // The cast to unsigned sends negative values to the far end, so -1 becomes a huge number and
    // is cut to 2 like any other unknown hand.
    return std::min(static_cast<std::size_t>(static_cast<unsigned>(hand)), std::size_t{2});
}
// Were either hand constant to become 2 or more, it would share the class of unknown hands and its
// platoon edge would be lost.
static_assert(HandClass(BaseballPlayer::HAND_RIGHT) == 0 && HandClass(BaseballPlayer::HAND_LEFT) == 1);

// The rule for every pair of hand classes, with and without a switch hitter.
// The hands change with every batter, in no order a branch predictor learns, so
// the edge is read rather than branched to.
constexpr std::array<double, 18> PLATOON_EDGES = [] {
    constexpr std::size_t LEFT = HandClass(BaseballPlayer::HAND_LEFT);
    constexpr std::size_t RIGHT = HandClass(BaseballPlayer::HAND_RIGHT);
    std::array<double, 18> edges{};
    // Three batter classes, three pitcher classes and the switch flag give the 18 slots. A left
    // batter (1) against a right pitcher (0) without switching lands at (1 * 3 + 0) * 2 + 0 = 6,
    // which holds 0.016.
    for (std::size_t batter = 0; batter < 3; ++batter)
        for (std::size_t pitcher = 0; pitcher < 3; ++pitcher)
            for (std::size_t switchHitter = 0; switchHitter < 2; ++switchHitter)
                edges[(batter * 3 + pitcher) * 2 + switchHitter] = PlatoonRule(
                    batter == LEFT, batter == RIGHT, pitcher == LEFT, pitcher == RIGHT, switchHitter != 0);
    return edges;
}();

// The index must be formed exactly as PLATOON_EDGES was filled. A switch hitter kept as left
// against a left pitcher reads (1 * 3 + 1) * 2 + 1 = 9, again 0.016.
double PlatoonEdge(int batterHand, int pitcherHand, bool switchHitter) {
    return PLATOON_EDGES[(HandClass(batterHand) * 3 + HandClass(pitcherHand)) * 2 + switchHitter];
}

// A game without a config counts as one without skills.
bool IsSkillsGame(const BaseballGameConfig* config) {
    return config && config->AreSkillsEnabled;
}

// The pitcher who is on the mound after an entry; an inning's list always opens
// with the pitcher who starts the half.
bool IsMoundEntry(const GameHit& hit) {
    return hit.result == GameHit::PITCHING;
}

} // namespace

// Builds one hit probability p and draws against it; a hit takes a second draw for its kind, while
// a miss goes on to the walk, the strikeout and at last the sacrifice. The steps on p are
// order-dependent: fixed amounts are added first, injuries, auto-balance and late innings then
// multiply the sum, defence is subtracted unscaled, and caps and floors come last. Adding,
// removing or reordering a draw changes every later result from the same engine state.
template <bool Debug>
int BaseballGameHelper::HitResult(MersenneTwister64& engine, const BaseballBatter& batter,
                                  const BaseballPitcher& pitcher, float batterBonus, float pitcherBonus,
                                  int currentInning, int defenseRating, int shouldBalancePitching,
                                  int numberOfOuts, bool isPlayerTeam, int battingTeamStrategy,
                                  int pitchingTeamStrategy, const BaseballGameConfig* gameConfig,
                                  bool isUsingAutoBalanceV3, const ISkillBonusSource* skills) {
    constexpr bool debug = Debug;
    const bool skillsOn = IsSkillsGame(gameConfig);
    // Career figures read more than once are read once: nothing here changes them.
    const double batterWalksTotal = batter.Walks();
    const double pitcherHits = pitcher.Hits();
    const double pitcherWalksTotal = pitcher.Walks();
    const double batterPa = batter.AtBat() + batterWalksTotal;
    const double innings = pitcher.inningsPlayed();
    const bool pitcherHasInnings = innings != 0;
    // The ERA and the OPS each cost divisions and may be asked twice, by the
    // league's balance and by the auto-balance: derived once, when first asked.
    std::optional<double> pitcherEra;
    // Ask for it only after checking pitcherHasInnings, as both users below do; the figure has no
    // meaning without innings.
    const auto era = [&] {
        if (!pitcherEra) pitcherEra = pitcher.Era();
        return *pitcherEra;
    };
    std::optional<double> batterOps;
    const auto careerOps = [&] {
        if (!batterOps) batterOps = batter.CareerOps();
        return *batterOps;
    };

    const double c = batter.AverageToHit();
    if constexpr (debug) {
        Logger::Log(batter.Name + " is at bat with average " + NumberExtensions::ToPercentageString(c));
    }

    // Batters faced are estimated as hits, three outs an inning and walks: 9 innings with 8 hits
    // and 3 walks make 8 + 27 + 3 = 38.
    const double baseBf = pitcherHits + 3 * innings + pitcherWalksTotal;
    // Morale and energy act through this divisor: a form factor below 1 shrinks it and so raises
    // the hits and home runs allowed per batter.
    const double bf = baseBf * plate_appearance_tables::PitcherForm(pitcher.Morale(), pitcher.Energy());
    if constexpr (debug) {
        Logger::Log(StringExtensions::Format("{0} is pitching with base batters faced {1} and op avg {2}",
                                             pitcher.Name, baseBf,
                                             baseBf == 0 ? 0.0 : pitcherHits / baseBf));
    }
    // Hits per batter faced, divided once: the opponents' average without a
    // franchise pitcher's figures, and his share of extra-base hits.
    const double hitsAllowed = bf != 0 ? pitcherHits / bf : 0;
    // A pitcher with a base WHIP uses his own opponents' average; the others fall back to hits per
    // adjusted batter faced, which is 0 for a newcomer with no record.
    const double o = pitcher.BaseCareerWhip != 0 ? pitcher.GetMyPlayerOppAvg() : hitsAllowed;
    if constexpr (debug) {
        Logger::Log(
            StringExtensions::Format("{0} adjusted batters faced {1}. Op avg is {2}", pitcher.Name, bf, o));
    }

    // League average: by the pitcher's ERA or the batter's OPS when the league is balanced.
    double d = AVG_AVG;
    // Positive levels look at the pitcher and negative ones at the batter. A player already past
    // his threshold gets an average chosen from his own figures, and the size of the level no
    // longer matters to him.
    if (shouldBalancePitching >= 1) {
        if (pitcherHasInnings && era() <= BaseballGameConsts::PITCHER_NO_AUTO_BALANCE_THRESHOLD) {
            d = era() <= 1.25 ? AVG_AVG_BALANCE_INSANELY_LOW : era() <= 1.8 ? AVG_AVG_BALANCE_LOW : AVG_AVG;
        } else {
            d = BalanceAverage(shouldBalancePitching);
        }
    } else if (shouldBalancePitching <= -1) {
        const double ops = careerOps();
        const double threshold =
            isUsingAutoBalanceV3 ? NO_BALANCE_OPS_V3 : BaseballGameConsts::BATTER_NO_AUTO_BALANCE_THRESHOLD;
        if (ops < threshold) {
            d = BalanceAverage(shouldBalancePitching);
        } else {
            // Under V3 the threshold equals HIGH_OPS, so a batter who gets here takes the high
            // average; the neutral one is reached only with a threshold below 1.1.
            d = ops >= HIGH_OPS ? AVG_AVG_BALANCE_HIGH : AVG_AVG;
        }
    }

    // The arguments are the pitcher's rate, the batter's rate and the league's, in that order.
    double p = Log5::GetAdvancedLog5Probability(o, c, d);
    LogStage(debug, "Hit probability is {0}", p);

    // From here to the difficulty settings each step adds an absolute amount: 0.01 lifts a .250
    // chance to .260, whatever the batter's level.
    if (BaseballBatter::SamePosition(batter.currentPosition, batter.preferedPosition)) p += 0.01;
    if (batter.Strategy == BaseballPlayer::IndividualStategy::FocusOnContact) p += 0.01;
    if (BaseballBatter::SamePosition(batter.currentPosition, DH_POSITION) &&
        !BaseballBatter::SamePosition(batter.preferedPosition, DH_POSITION)) {
        p -= 0.02;
    }
    LogStage(debug, "Hit probability before bonus {0}", p);

    if (batter.TrainingBonus > 0) p += batter.BonusHits * 0.001;
    if (pitcher.TrainingBonus > 0) p -= std::abs(pitcher.TrainingBonus * 0.001);
    LogStage(debug, "Hit probability before potential {0}", p);

    p += batter.PotentialBonus * 0.002;
    p -= pitcher.PotentialBonus * 0.002;
    // Applies only at exactly zero energy; a merely tired pitcher is felt through the form factor
    // above.
    if (pitcher.Energy() == 0) p += 0.05;
    LogStage(debug, "Hit probability before bonus {0}", p);

    // The game's bonuses are thousandths in single precision.
    if (batterBonus != 0) p += batterBonus / 1000.0f;
    // The f suffix matters: the quotient is formed in float before it widens to double, and a
    // double divisor could shift p in its last digits and turn a borderline draw.
    if (pitcherBonus != 0) p -= pitcherBonus / 1000.0f;
    LogStage(debug, "Hit probability before platoon {0}", p);

    // No edge reads 0, and adding it leaves p as it is.
    p += PlatoonEdge(batter.hand, pitcher.hand, batter.IsSwitchHitter);
    LogStage(debug, "Hit probability before game config {0}", p);

    if (gameConfig) {
        // Difficulty needs a user's team to lean against. The two modes stack: with both on, the
        // user's batters lose 0.125 and the opponents' gain 0.065.
        if (gameConfig->UserTeamId && !gameConfig->UserTeamId->empty()) {
            if (gameConfig->IsHardMode) p += isPlayerTeam ? -0.025 : 0.025;
            if (gameConfig->IsExtremeMode) p += isPlayerTeam ? -0.1 : 0.04;
        }
        // The config's bonuses are hundredths, ten times the weight of the per-game bonuses above:
        // 3 adds 0.03 here but 0.003 there.
        if (gameConfig->ContactBonus > 0) p += gameConfig->ContactBonus / 100.0;
        if (gameConfig->PitchingBonus > 0) p -= gameConfig->PitchingBonus / 100.0;
        if (gameConfig->IsSuperLegendsMode) {
            if (batter.IsLegendary()) p += 0.025;
            if (pitcher.IsLegendary()) p -= 0.025;
        }
    }
    LogStage(debug, "Hit probability after difficulty {0}", p);

    if (gameConfig && gameConfig->IsCatcherSlugfest &&
        BaseballBatter::SamePosition(batter.currentPosition, "C"))
        p += 0.05;
    // Injuries scale everything added so far, and two injured players nearly cancel out: 0.9 * 1.1
    // = 0.99.
    if (batter.IsInjured()) p *= 0.9;
    if (pitcher.IsInjured()) p *= 1.1;
    LogStage(debug, "Hit probability before Auto balance {0}", p);

    // Auto-balance pulls players back toward the figures they were created with;
    // a pitcher without innings has no ERA to compare.
    if (pitcher.BaseCareerEra > 0 && pitcherHasInnings) {
        // With a base ERA of 3.00, a career ERA above 5.10 halves the chance of a hit. This test
        // comes first, so a pitcher far above a very low base is helped even when his ERA is under
        // 1.2, the figure that would otherwise double p.
        if (1.7 * pitcher.BaseCareerEra < era()) {
            p *= 0.5;
        } else if (AUTO_BALANCE_CHANGE_LATITUDE_PITCHERS * pitcher.BaseCareerEra > era() || era() < 1.2) {
            p *= 2;
        }
    }
    if (batter.BaseCareerOps > 0) {
        // The share by which a career OPS may stray from its base before p is halved or doubled;
        // V3 widens the band by half. A batter inside it is left alone.
        const double w =
            isUsingAutoBalanceV3 ? AUTO_BALANCE_CHANGE_LATITUDE * 1.5 : AUTO_BALANCE_CHANGE_LATITUDE;
        const double ops = careerOps();
        if ((1 + w) * batter.BaseCareerOps < ops) {
            p *= 0.5;
        } else if ((1 - w) * batter.BaseCareerOps > ops) {
            p *= 2;
        }
    }

    // Late innings raise both the chance and its ceiling, which favours a decision. A p of 0.25
    // becomes 0.30 in a late inning and 0.75 in a very late one, but the batter's own cap below
    // still applies to it.
    double inningCap = MAX_AVG;
    if (currentInning > VERY_LATE_INNING) {
        p *= 3;
        inningCap = 0.96;
    } else if (currentInning >= LATE_INNING) {
        p *= 1.2;
        inningCap = 0.48;
    }
    LogStage(debug, "Hit probability before defense {0}", p);

    // Subtracted after the multipliers, so defence weighs the same in every inning. A defensive
    // focus is worth five rating points: a rating of 70 counts as 25 above the baseline instead of
    // 20.
    p -= plate_appearance_tables::Thousandths(defenseRating -
                                              (pitchingTeamStrategy == COACHING_FOCUS_DEFENSE ? 45 : 50));
    // No batter may much exceed his own average: .260 caps p at .299, or at about .329 under V3.
    const double averageCap = isUsingAutoBalanceV3 ? c * 1.15 * 1.1 : c * 1.15;
    p = std::min({p, averageCap, inningCap});
    // The floors follow the caps on purpose of effect: in a very late inning a .200 hitter is
    // capped at .230 and then lifted to .260. Applied before the caps, the floor would be undone.
    if (currentInning > VERY_LATE_INNING && p < 0.26) p = 0.26;
    if (gameConfig && gameConfig->IsMpMode && p < 0.15) p = 0.15;
    LogStage(debug, "Final hit probability is {0}", p);

    if (RandomExtension::NextDouble(engine) < p) {
        // A separate draw, because the first one is known to be below p and would bias the kind of
        // hit toward extra bases.
        const double e = RandomExtension::NextDouble(engine);
        double m = battingTeamStrategy == COACHING_FOCUS_HR ? 3.252 : 3.25;
        if (batter.Strategy == BaseballPlayer::IndividualStategy::FocusOnPower) m += 0.001;
        if (gameConfig) {
            if (gameConfig->PowerBonus >= 1) m += gameConfig->PowerBonus / 100.0;
            // Replaces the multiplier, so the strategy and power bonuses added above are lost in
            // retro mode; the skill bonus follows and survives.
            if (gameConfig->IsRetroMode) m = 2.5;
            if (skillsOn) m += 0.001 * SkillBonus(skills, batter, SkillBadgeType::Skill2);
        }
        // Plate appearances, shrunk for a batter in good shape so that his
        // extra-base terms grow; only a hit reads them.
        double a = batterPa * plate_appearance_tables::BatterForm(batter.Morale(), batter.Energy());
        // Keeps the three divisions below defined for a batter without plate appearances.
        if (a == 0) a = 0.1;
        // The pitcher's share of extra-base hits; none without batters faced.
        const double homerunsAllowed = bf != 0 ? pitcher.Homeruns() / bf : 0;
        // Each threshold contains the one before it, starting with the rarest prize: h is the home
        // run share, t adds triples and b adds doubles. The pitcher's part enters at half weight.
        const double h = (batter.GetHomerunFactorToHit() / a) * m + homerunsAllowed * 0.5;
        const double t = h + batter.GetTriplesFactorToHit() / a + (hitsAllowed * 0.24) * 0.5;
        // With h = 0.10, t = 0.13 and b = 0.32, a draw of 0.20 is below b alone and gives SINGLE +
        // 1, a double, while 0.05 is below all three and gives a home run. This needs the four hit
        // codes to be consecutive and the factors not to be negative.
        const double b = t + batter.GetDoublesFactorToHit() / a + (hitsAllowed * 0.174) * 0.5;
        // h <= t <= b, so counting the thresholds above the draw picks the kind
        // of hit without a branch on a random outcome.
        return GameHit::SINGLE + (b > e) + (t > e) + (h > e);
    }

    std::optional<double> batterWalks;
    std::optional<double> batterStrikeouts;
    // A batter without plate appearances has no rates, so he neither walks nor strikes out:
    // failing to hit, he is out or sacrifices.
    if (batterPa != 0) {
        batterWalks = batterWalksTotal / batterPa;
        batterStrikeouts = batter.Strikeouts() / batterPa;
    }

    std::optional<double> pitcherWalks;
    // The rate the pitcher was created with wins over his record. Otherwise walks are counted per
    // out: 60 walks with a training level of 6 over 100 innings give 54 / 300 = 0.18, and training
    // can bring the rate no lower than 0.
    if (pitcher.BaseCareerWalksPerPa > 0.01) {
        pitcherWalks = pitcher.BaseCareerWalksPerPa;
    } else if (pitcherHasInnings) {
        pitcherWalks = std::max(0.0, pitcherWalksTotal - pitcher.TrainingSpeedOrCommandLevel) / (3 * innings);
    }
    // An unknown rate must stay unknown; the bonus applies to a created rate as well as to a
    // recorded one.
    if (pitcherWalks && skillsOn) {
        pitcherWalks =
            std::max(0.0, *pitcherWalks - 0.01 * SkillBonus(skills, pitcher, SkillBadgeType::Skill2));
    }
    if (PassesRateTest(engine, batterWalks, pitcherWalks)) return GameHit::WALK;

    std::optional<double> pitcherStrikeouts;
    if (pitcher.BaseCareerStrikeoutsPerPa > 0.01) {
        pitcherStrikeouts = pitcher.BaseCareerStrikeoutsPerPa;
    } else if (pitcherHasInnings) {
        // Energy of exactly 50 still counts as tired. With 200 strikeouts in 200 innings, a fresh
        // pitcher has 200 * 1.05 / 600 = 0.35 before the training term.
        const double freshness = pitcher.Energy() > 50 ? 1.05 : 0.95;
        pitcherStrikeouts = pitcher.Strikeouts() *
                            (freshness + plate_appearance_tables::PowerTraining(pitcher.TrainingPowerLevel)) /
                            (3 * innings);
    }
    if (pitcherStrikeouts && skillsOn) {
        *pitcherStrikeouts += 0.01 * SkillBonus(skills, pitcher, SkillBadgeType::Skill3);
    }
    if (PassesRateTest(engine, batterStrikeouts, pitcherStrikeouts)) return GameHit::STRIKEOUT;

    // With two outs there is nobody to sacrifice for, and the function returns without a fourth
    // draw.
    if (numberOfOuts >= 2) return GameHit::OUT;
    // The slugging average serves directly as the chance: .450 turns 45 percent of these outs into
    // sacrifices.
    return RandomExtension::NextDouble(engine) < batter.SluggingAverage() ? GameHit::SACRIFICE : GameHit::OUT;
}

// The template body lives in this source file, so other translation units can link only to the two
// instantiations named here.
template int BaseballGameHelper::HitResult<false>(MersenneTwister64&, const BaseballBatter&,
                                                  const BaseballPitcher&, float, float, int, int, int, int,
                                                  bool, int, int, const BaseballGameConfig*, bool,
                                                  const ISkillBonusSource*);
template int BaseballGameHelper::HitResult<true>(MersenneTwister64&, const BaseballBatter&,
                                                 const BaseballPitcher&, float, float, int, int, int, int,
                                                 bool, int, int, const BaseballGameConfig*, bool,
                                                 const ISkillBonusSource*);

// Draws a fielder and then whether he errs. The fielder is returned in both cases, so callers must
// read the flag and not take a non-null pointer for an error.
std::pair<bool, BaseballBatter*>
BaseballGameHelper::IsItAnError(MersenneTwister64& engine, std::span<BaseballBatter* const> listDefenders,
                                const BaseballGameConfig* gameConfig) {
    // Leaves before any draw, and avoids asking for an index between 0 and -1.
    if (listDefenders.empty()) return {false, nullptr};
    // The fielder is drawn as ListExtensions::Sample draws.
    const int index = RandomExtension::NextInt(engine, 0, static_cast<int>(listDefenders.size()) - 1);
    BaseballBatter* fielder = listDefenders[static_cast<std::size_t>(index)];
    const double base = gameConfig && gameConfig->IsHardMode ? 0.1 : 0.04;
    // A rating of 50 keeps the base chance. A good enough fielder brings it to zero or below, and
    // then no draw can make him err.
    const double chance = base - plate_appearance_tables::Thousandths(fielder->DefenseRating - 50);
    return {RandomExtension::NextDouble(engine) < chance, fielder};
}

// Weighs the runner's steal rate against the catcher's arm, each side scaled by a league figure,
// and draws against the runner's share of the total.
bool BaseballGameHelper::TryToStealBase(const BaseballBatter& runner, const BaseballBatter* catcher,
                                        double initialStealPercentage, const BaseballPitcher& pitcher,
                                        const BaseballGameConfig* gameConfig,
                                        const ISkillBonusSource* skills) {
    // The weak default stands when there is no catcher or when the man behind the plate is not a
    // catcher by preference. A real catcher rated 76 has an arm of 40, which leaves the runner a
    // factor b of 0.6.
    float arm = 5;
    if (catcher && catcher->preferedPosition == "C") arm = catcher->DefenseRating / 1.9f;

    // Percentage points become a fraction: a 70 percent stealer facing a left-hander starts from
    // 0.62.
    double s = (initialStealPercentage - (pitcher.hand == BaseballPlayer::HAND_LEFT ? 8 : 0)) / 100;
    if (gameConfig) {
        if (gameConfig->StealBonus >= 1) s += gameConfig->StealBonus / 100.0;
        if (gameConfig->AreSkillsEnabled) s += SkillBonus(skills, runner, SkillBadgeType::Skill3) / 100.0;
    }
    // Applied after all the bonuses, so none of them can lift the rate past 0.88.
    s = std::min(s, 0.88);
    // An arm beyond the scale (a rating above 190) throws everybody out rather
    // than turning the odds upside down.
    const double b = std::max(0.0f, 1.0f - arm / 100.0f);

    const double success = b * s / static_cast<double>(BaseballGameConsts::LEAGUE_STEALS_SUCCESS);
    const double failure =
        (1 - b) * (1 - s) / static_cast<double>(BaseballGameConsts::LEAGUE_STEALS_ATTEMPTS);
    // Both terms vanish when, for example, the arm and the rate are both zero; the attempt then
    // fails instead of dividing zero by zero.
    const double odds = success + failure > 0 ? success / (success + failure) : 0;
    return RandomExtension::NextDouble() < odds;
}

// With the larger rate passed as max the denominator is at least 1, so the result never exceeds
// max: 0.2 and 0.1 give 0.2 / 1.1, about 0.18. The zero check matters only for arguments passed
// out of order.
double BaseballGameHelper::GetBasicProbability(double max, double min) {
    const double denominator = 1 - min + max;
    return denominator != 0 ? max / denominator : 0;
}

// Expected winning share from the season runs of the players now on the team. Scoring 500 and
// allowing 400 gives 1 / (0.8^1.83 + 1), about 0.60.
double BaseballGameHelper::GetPythagoreanProjection(const BaseballTeam& team) {
    double scored = 0;
    for (const auto& batter : team.listBatters)
        scored += batter->seasonRuns;
    double allowed = 0;
    for (const auto& pitcher : team.listPitchers)
        allowed += pitcher->seasonRuns;
    // Settled before the division: a team with no runs either way is taken as even, and one that
    // has only allowed runs as winless.
    if (scored == 0) return allowed == 0 ? 0.5 : 0;
    return 1 / (std::pow(allowed / scored, 1.83) + 1);
}

std::vector<std::shared_ptr<BaseballPitcher>>
BaseballGameHelper::GetPossibleRelievers(const BaseballGame& game, const BaseballTeam& team) {
    const BullpenManager& bullpen = game.GetBullpenManager(team);
    std::vector<std::shared_ptr<BaseballPitcher>> relievers = team.ListRelievers();
    // Erases from the local list alone; the pitchers themselves are shared with the team.
    std::erase_if(relievers, [&](const auto& pitcher) { return bullpen.HasRelieverPlayed(*pitcher); });
    return relievers;
}

std::vector<GameHit> BaseballGameHelper::GetListHitResultsForBatter(const GameHitsByInning& hitsResults,
                                                                    const BaseballPlayer& batter) {
    std::vector<GameHit> hits;
    for (const auto& [inning, list] : hitsResults) {
        for (const GameHit& hit : list) {
            // A PITCHING entry carries the pitcher's id in the same field, so a pitcher's mound
            // entries are selected here along with his batting.
            if (hit.hitterId() == batter.Id) hits.push_back(hit);
        }
    }
    return hits;
}

// Runs, runs batted in and steals are entries of their own and are not derived from hits: HOMERUN,
// RUN and RBI together make one at-bat, one hit, one homer, one run and one RBI.
BaseballGameStats BaseballGameHelper::GetBoxscoreStatsForBatter(std::span<const GameHit> listHits) {
    BaseballGameStats line;
    for (const GameHit& hit : listHits) {
        switch (hit.result) {
        case GameHit::OUT:
            // Only the batter's own outs are at-bats, not a runner's put out on the bases.
            if (!hit.IsCaughtStealing && !hit.IsRunnerOut) ++line.AtBat;
            break;
        case GameHit::WALK:
            ++line.Walks;
            break;
        case GameHit::ERROR:
            // Reaching on an error is an at-bat, as the batter's own record counts it.
            ++line.AtBat;
            break;
        case GameHit::SINGLE:
        case GameHit::DOUBLE:
        case GameHit::TRIPLE:
            ++line.AtBat;
            ++line.Hits;
            break;
        case GameHit::HOMERUN:
            ++line.AtBat;
            ++line.Hits;
            ++line.Hr;
            break;
        case GameHit::RUN:
            ++line.Runs;
            break;
        case GameHit::PITCHING:
            ++line.AtBat;
            break;
        case GameHit::STRIKEOUT:
            ++line.AtBat;
            ++line.Strikeouts;
            break;
        case GameHit::STEAL:
            if (!hit.IsCaughtStealing) ++line.Steals;
            break;
        case GameHit::RBI:
            ++line.Rbis;
            break;
        // A sacrifice ends up here and so costs the batter no at-bat.
        default:
            break;
        }
    }
    return line;
}

BaseballGameStats BaseballGameHelper::GetBoxscoreStatsForBatter(const BaseballPlayer& player,
                                                                const GameHitsByInning& hitResults) {
    return GetBoxscoreStatsForBatter(GetListHitResultsForBatter(hitResults, player));
}

std::string BaseballGameHelper::GetGameStatsForBatter(std::string_view format, const BaseballPlayer& batter,
                                                      const GameHitsByInning& hitResults) {
    const BaseballGameStats line = GetBoxscoreStatsForBatter(batter, hitResults);
    // Format strings depend on this order: {0} at-bats, {1} hits, {2} runs, {3} home runs, {4}
    // walks.
    return StringExtensions::Format(format, line.AtBat, line.Hits, line.Runs, line.Hr, line.Walks);
}

BaseballGameStats BaseballGameHelper::GetGameStatsForPitcher(const BaseballPlayer& pitcher,
                                                             const GameHitsByInning& hitResults) {
    int hits = 0, runs = 0, walks = 0, strikeouts = 0, outs = 0;
    for (const auto& [inning, list] : hitResults) {
        // Reset for each inning, which is why a half must open with a PITCHING entry: without one,
        // nothing would be credited until the next.
        bool onMound = false;
        for (const GameHit& hit : list) {
            // Count from his own PITCHING entry (also one in the middle of the half)
            // until another pitcher takes the mound.
            if (IsMoundEntry(hit)) {
                const bool isHim = hit.hitterId() == pitcher.Id;
                // Ends this inning only; the outer loop goes on, so his work in other innings is
                // still found.
                if (!isHim && onMound) break;
                onMound = isHim;
                continue;
            }
            if (!onMound) continue;
            if (hit.IsHit()) ++hits;
            if (hit.result == GameHit::WALK) ++walks;
            if (hit.result == GameHit::RUN) ++runs;
            if (hit.result == GameHit::STRIKEOUT) ++strikeouts;
            if (hit.isOut()) ++outs;
        }
    }
    // Innings are true thirds and not the .1 and .2 notation: 20 outs give about 6.67.
    return BaseballGameStats(outs / 3.0, hits, runs, walks, strikeouts);
}

std::string BaseballGameHelper::GetGameStatsForPitcher(std::string_view format, const BaseballPlayer& pitcher,
                                                       const GameHitsByInning& hitResults) {
    const BaseballGameStats line = GetGameStatsForPitcher(pitcher, hitResults);
    // The placeholders are {0} innings, {1} hits, {2} runs, {3} walks and {4} strikeouts.
    return StringExtensions::Format(format, line.Innings, line.Hits, line.Runs, line.Walks, line.Strikeouts);
}

std::optional<std::string> BaseballGameHelper::GetNotableBatter(const GameHitsByInning& hitResults) {
    static constexpr std::array<int, 5> POINTS = {1, 2, 3, 4, 1}; // SINGLE .. RUN
    // The ids are views into hitResults, which outlives this list; the winner is copied into a
    // string on return.
    std::vector<std::pair<std::string_view, int>> scorers;        // in the order they first scored
    for (const auto& [inning, list] : hitResults) {
        for (const GameHit& hit : list) {
            // Guards the index into POINTS, which relies on the codes from SINGLE to RUN being
            // consecutive. A homer and the run entered for it bring 4 + 1 = 5 points.
            if (hit.result < GameHit::SINGLE || hit.result > GameHit::RUN) continue;
            const int points = POINTS[static_cast<std::size_t>(hit.result - GameHit::SINGLE)];
            auto it = std::find_if(scorers.begin(), scorers.end(),
                                   [&](const auto& scorer) { return scorer.first == hit.hitterId(); });
            if (it == scorers.end()) {
                scorers.emplace_back(hit.hitterId(), points);
            } else {
                it->second += points;
            }
        }
    }
    if (scorers.empty()) return std::nullopt;
    auto best = scorers.begin();
    for (auto it = scorers.begin(); it != scorers.end(); ++it) {
        // The strict comparison leaves a tie with the player who scored first.
        if (it->second > best->second) best = it;
    }
    return std::string(best->first);
}

std::pair<std::shared_ptr<BaseballBatter>, BaseballGameStats>
BaseballGameHelper::FindNotableBatter(const BaseballTeam& winnerTeam, const GameHitsByInning& hitResults) {
    const std::optional<std::string> id = GetNotableBatter(hitResults);
    if (!id) return {nullptr, {}};
    std::shared_ptr<BaseballBatter> batter = winnerTeam.getBatterById(*id);
    // The top scorer may not be on this team's roster; the caller then gets a null batter and an
    // empty line.
    if (!batter) return {nullptr, {}};
    BaseballGameStats line = GetBoxscoreStatsForBatter(*batter, hitResults);
    return {std::move(batter), line};
}

// Returns the first pitcher in the record who belongs to the winning team, with his line up to the
// moment another takes the mound. Unlike GetGameStatsForPitcher, it stops there for the whole
// game.
std::pair<std::shared_ptr<BaseballPitcher>, BaseballGameStats>
BaseballGameHelper::FindNotablePitcher(const BaseballTeam& winnerTeam, const GameHitsByInning& hitResults) {
    std::shared_ptr<BaseballPitcher> pitcher;
    int hits = 0, runs = 0, walks = 0, strikeouts = 0, outs = 0;
    for (const auto& [inning, list] : hitResults) {
        for (const GameHit& hit : list) {
            if (IsMoundEntry(hit)) {
                if (!pitcher) {
                    // If the id is not on the roster the pointer stays null, and the search goes
                    // on at the next mound entry.
                    pitcher = winnerTeam.getPitcherById(std::string(hit.hitterId()));
                    continue;
                }
                if (hit.hitterId() == pitcher->Id) continue;
                return {pitcher, BaseballGameStats(outs / 3.0, hits, runs, walks, strikeouts)};
            }
            // Entries before the pitcher is found belong to nobody here.
            if (!pitcher) continue;
            if (hit.IsHit()) ++hits;
            if (hit.result == GameHit::WALK) ++walks;
            if (hit.result == GameHit::RUN) ++runs;
            if (hit.result == GameHit::STRIKEOUT) ++strikeouts;
            if (hit.isOut()) ++outs;
        }
    }
    if (!pitcher) return {nullptr, {}};
    return {pitcher, BaseballGameStats(outs / 3.0, hits, runs, walks, strikeouts)};
}

namespace {

// Points of each code, OUT .. RBI, in a starter's game score (his PITCHING
// points depend on the inning and are added apart). A table rather than
// branches: the codes of a game come in no order a branch predictor could learn.
constexpr std::array<int, 13> STARTER_POINTS = {0, -1, -2, -2, -2, -2, -4, 0, 1, 0, 0, 0, 0};

// The hits, walks and runs of each code packed into one word, so that an entry
// adds all three counts at once: a field of 21 bits counts past any game's entries.
constexpr int TALLY_FIELD_BITS = 21;
constexpr std::uint64_t TALLY_FIELD = (std::uint64_t{1} << TALLY_FIELD_BITS) - 1;
constexpr std::uint64_t TALLY_HIT = 1;
// Hits fill bits 0 to 20, walks bits 21 to 41, and runs everything from bit 42 up.
constexpr std::uint64_t TALLY_WALK = TALLY_HIT << TALLY_FIELD_BITS;
constexpr std::uint64_t TALLY_RUN = TALLY_WALK << TALLY_FIELD_BITS;
// Indexed by result code, like STARTER_POINTS, and of the same length, so a single IsKnownCode
// check covers both tables.
constexpr std::array<std::uint64_t, 13> STARTER_TALLY = {
    0, TALLY_WALK, TALLY_HIT, TALLY_HIT, TALLY_HIT, TALLY_HIT, TALLY_RUN, 0, 0, 0, 0, 0, 0};

// A negative code wraps to a large unsigned value and fails the same comparison.
bool IsKnownCode(int code) {
    return static_cast<unsigned>(code) < STARTER_POINTS.size();
}

} // namespace

// A null list scores the same 40 as an empty one.
int BaseballGameHelper::GetGameScoreForBatter(const std::vector<int>* hits) {
    int score = 40;
    if (!hits) return score;
    for (int code : *hits)
        score += GetGameScorePointsForBatter(code);
    return score;
}

// Needs a non-empty inning 1, because its first entry names the starter; otherwise the problem is
// logged and no line is returned.
std::optional<BaseballGameHelper::StarterLine>
BaseballGameHelper::GetStarterLine(const GameHitsByInning& pitchingHitResults) {
    const auto first = pitchingHitResults.find(1);
    if (first == pitchingHitResults.end() || first->second.empty()) {
        Logger::LogException(std::runtime_error("The pitching record has no first inning"));
        return std::nullopt;
    }
    // The starter's part of each inning: from its first entry until another
    // pitcher takes the mound.
    const std::string_view starter = first->second.front().hitterId();
    StarterLine line;
    line.gameScore = 50;
    std::uint64_t tally = 0;
    for (const auto& [inning, list] : pitchingHitResults) {
        // Nine innings begun by the starter bring 50 + 4 * 3 + 5 * 5 = 87 before the points of the
        // single entries.
        const int moundPoints = inning <= 4 ? 3 : 5;
        for (const GameHit& hit : list) {
            const int code = hit.result;
            if (IsMoundEntry(hit)) {
                // Leaves this inning only, but an inning opened by another pitcher ends at its
                // first entry and so adds nothing.
                if (!SamePlayerId(hit.hitterId(), starter)) break;
                line.gameScore += moundPoints;
                ++line.moundEntries;
                continue;
            }
            if (!IsKnownCode(code)) continue;
            line.gameScore += STARTER_POINTS[static_cast<std::size_t>(code)];
            tally += STARTER_TALLY[static_cast<std::size_t>(code)];
        }
    }
    const bool hits = (tally & TALLY_FIELD) != 0;
    const bool walks = ((tally >> TALLY_FIELD_BITS) & TALLY_FIELD) != 0;
    // Runs are the top field and need no mask. Three hits, two walks and a run add up to 3 + 2 *
    // 2^21 + 2^42, and the shift by 42 leaves 1.
    line.runs = static_cast<int>(tally >> (2 * TALLY_FIELD_BITS));
    line.noHit = !hits;
    line.perfect = !hits && !walks;
    return line;
}

// Without a usable record the score is 0, far below the 50 a starter begins with.
int BaseballGameHelper::GetGameScoreForStarter(const GameHitsByInning& pitchingHitResults) {
    const auto line = GetStarterLine(pitchingHitResults);
    return line ? line->gameScore : 0;
}

// The counters go up on every call with addStats, so pass it once per game. They depend only on a
// complete game, and a shutout also on no runs, not on whether a no-hitter was thrown.
std::pair<bool, bool> BaseballGameHelper::IsNoHitterOrPerfectGame(const StarterLine& line,
                                                                  BaseballPitcher& pitcher, bool addStats) {
    // An exact match: the starter's mound entries must equal the regulation innings, neither fewer
    // nor more.
    const bool complete = line.moundEntries == BaseballGameConsts::INNINGS_PER_MATCH;
    if (complete && addStats) {
        pitcher.IncreaseSeasonCompleteGames();
        if (line.runs == 0) pitcher.IncreaseSeasonShutouts();
    }
    return {line.noHit && complete, line.perfect && complete};
}

std::pair<bool, bool> BaseballGameHelper::IsNoHitterOrPerfectGame(const GameHitsByInning& pitchingHitResults,
                                                                  BaseballPitcher& pitcher, bool addStats) {
    const auto line = GetStarterLine(pitchingHitResults);
    // Without a starter line nothing is added to the pitcher's totals, even when addStats is set.
    if (!line) return {false, false};
    return IsNoHitterOrPerfectGame(*line, pitcher, addStats);
}

// Gathers the codes of all players in one pass, each list in the order of the record and ready for
// GetGameScoreForBatter. A player without entries has no key, and pitchers appear through their
// PITCHING entries.
std::unordered_map<std::string, std::vector<int>>
BaseballGameHelper::GetMapPlayerAndHitResults(const GameHitsByInning& hitResults) {
    std::unordered_map<std::string, std::vector<int>> codes;
    for (const auto& [inning, list] : hitResults) {
        for (const GameHit& hit : list)
            codes[std::string(hit.hitterId())].push_back(hit.result);
    }
    return codes;
}

} // namespace xb
