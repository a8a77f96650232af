/*
 * Generates players, turns their counters into base rates and ratings, and folds finished games
 * into the season. GeneratePlayer fills career counters but no base rates; CalculateBaseStats then
 * derives the rates from career and season counters together, and the shooting, assists, blocks,
 * defence and saves ratings read those rates. FinishGame changes the season counters but not the
 * base rates, so these ratings hold until the rates are set again. A forward's overall rating is
 * read from his points and games directly and follows the counters at once.
 */
#include "sports/hockey/HockeyPlayer.h"

#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGameConsts.h"
#include "sports/hockey/HockeyGameStats.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using Consts = HockeyGameConsts;

constexpr int kLegendaryRatingFloor = 92;
constexpr int kMinRating = 60;
constexpr int kMaxRating = 99;
constexpr double kShortGameShots = 20;
constexpr double kQualityStartShortGame = 0.885;
constexpr double kReallyBadStartBelow = 0.85;
constexpr int kHatTrickGoals = 3;
constexpr int kRestEnergy = 15;
// From here on more blocks lower the computed defence rating.
constexpr double kBlocksAtDefencePeak = 2.4;

// Mean 1: a Gaussian d100 roll over 50.
double GaussianFactor() {
    return RandomExtension::RollGaussianD100() / 100.0 * 2;
}

// G × coeff × g × average / 82 × r, truncated. g is drawn before r.
int DrawnCareerTotal(double games, double coeff, double average) {
    // Separate statements fix the order of the two draws, which C++ leaves open inside a single
    // expression.
    const double g = GaussianFactor();
    const double r = HockeyPlayer::GetAmplitude();
    return static_cast<int>(games * coeff * g * average / Consts::SEASON_GAMES * r);
}

// coeff × average / 82 × G × r, truncated: no Gaussian factor.
int DrawnSteadyTotal(double games, double coeff, double average) {
    // With 164 games, a coeff of 1, an average of 41 and an r of 1.05 this gives 0.5 × 164 × 1.05
    // = 86.1, so 86.
    const double r = HockeyPlayer::GetAmplitude();
    return static_cast<int>(coeff * average / Consts::SEASON_GAMES * games * r);
}

double PerGame(int total, double games) {
    return games > 0 ? total / games : 0;
}

double Share(int part, int whole) {
    return whole != 0 ? static_cast<double>(part) / whole : 0;
}

} // namespace

HockeyPlayer::HockeyPlayer()
    : DefenseRating(RandomExtension::NextInt(20, 99)), goalieDurability(RandomExtension::RollGaussianD100()) {}

double HockeyPlayer::GetAmplitude() {
    return RandomExtension::NextDouble(GENERATE_MIN_AMPLITUDE, GENERATE_MAX_AMPLITUDE);
}

std::shared_ptr<HockeyPlayer> HockeyPlayer::GeneratePlayer(const std::string& name, int position, int level,
                                                           double coeff) {
    if (position < POSITION_LEFT_WING || position > POSITION_GOALIE)
        throw std::invalid_argument("No hockey position " + std::to_string(position));
    auto player = std::make_shared<HockeyPlayer>();
    player->PlayerLevel = level;
    player->Name = name;
    player->PreferedPosition = position;
    if (coeff == -1) coeff = player->GetCoeffByLevel();
    // Level 2 with a coeff of 0.5 and an amplitude of 1 gives 3 × 120 × 0.5 = 180 games; the
    // totals below scale with them.
    player->InitialGames = static_cast<int>((level + 1) * 120 * coeff * GetAmplitude());
    const double games = player->InitialGames;
    auto& p = *player;
    if (p.IsOffensivePlayer()) {
        p.careerGoals = DrawnCareerTotal(games, coeff, Consts::OFFENSE_AVERAGE_GOALS);
        p.careerAssists = DrawnCareerTotal(games, coeff, Consts::OFFENSE_AVERAGE_ASSISTS);
        p.careerShotsOnGoal = DrawnCareerTotal(games, coeff, Consts::OFFENSE_AVERAGE_SHOTS);
        p.careerBlocks = DrawnCareerTotal(games, coeff, Consts::OFFENSE_AVERAGE_BLOCKS);
        p.careerHits = DrawnSteadyTotal(games, coeff, Consts::OFFENSE_AVERAGE_HITS);
        const double faceoffs = coeff * Consts::OFFENSE_FACEOFF_NUMBER / Consts::SEASON_GAMES * games;
        // The coefficient counts twice in the wins, as the league's tables were built.
        p.careerFaceoffWins = static_cast<int>(coeff * faceoffs * Consts::OFFENSE_FACEOFF_CENTER_PERCENTAGE);
        // Taken as the remainder, so wins and losses add up to the truncated faceoffs: 400.6
        // faceoffs with 210 wins leave 190 losses.
        p.careerFaceoffLosses = static_cast<int>(faceoffs) - p.careerFaceoffWins;
    } else if (p.IsGoalie()) {
        p.careerShotsAgainst =
            static_cast<int>(games * Consts::GOALIE_AVERAGE_SHOTS_AGAINST / Consts::SEASON_GAMES * GetAmplitude());
        // The share does not depend on coeff, which for a goalie counts only in games and wins.
        // 1000 shots at 0.9 make 900 saves and 100 goals against.
        const double saveShare = RandomExtension::NextDouble(0.87, 0.94);
        p.careerSavesAgainst = static_cast<int>(saveShare * p.careerShotsAgainst);
        p.careerGoalsAgainst = p.careerShotsAgainst - p.careerSavesAgainst;
        p.careerWins = static_cast<int>(coeff * Consts::GOALIE_AVERAGE_WINS_PERCENTAGE * games);
        p.careerLoses = static_cast<int>(games) - p.careerWins;
    } else {
        p.careerGoals = DrawnSteadyTotal(games, coeff, Consts::DEFENSE_AVERAGE_GOALS);
        p.careerAssists = DrawnCareerTotal(games, coeff, Consts::DEFENSE_AVERAGE_ASSISTS);
        p.careerShotsOnGoal = DrawnSteadyTotal(games, coeff, Consts::DEFENSE_AVERAGE_SHOTS);
        p.careerBlocks = DrawnCareerTotal(games, coeff, Consts::DEFENSE_AVERAGE_BLOCKS);
        p.careerHits = DrawnSteadyTotal(games, coeff, Consts::DEFENSE_AVERAGE_HITS);
    }
    // One roll for the whole career, not scaled by the games played.
    p.careerPenaltiesTime = RandomExtension::RollGaussianD100();
    return player;
}

void HockeyPlayer::CalculateBaseStats() {
    BaseFieldGoalPercentage = GetShootingPercentage();
    BaseAssistsPerGame = GetAssistsPerGame();
    BaseHitsPerGame = GetHitsPerGame();
    BaseBlocksPerGame = GetBlocksPerGame();
    if (IsGoalie()) BaseGoalieSavesPercentage = GetSavingPercentageForGoalie();
    // Each call draws a legend's value anew, so calling this again can change it.
    if (IsLegendary()) DefenseRating = RandomExtension::NextInt(80, 99);
}

void HockeyPlayer::MakePlayerGood() {
    CalculateBaseStats();
    // One 0.01 shooting step is worth 5 rating points, and one 0.5 step lifts assists from 0 to 80
    // or blocks from 0 to 40. A defender with 5 hits a game can pass the defence test at 0.39
    // blocks, a blocks rating of 31, so the blocks loop is still needed. Goalies are left with the
    // calculated rates.
    if (IsOffensivePlayer()) {
        while (GetShootingRating() < 60) BaseFieldGoalPercentage += 0.01;
        while (GetAssistsRating() < 60) BaseAssistsPerGame += 0.5;
    } else if (IsDefensivePlayer()) {
        // The defence draft rating is computed from the blocks rate, so that is the rate raised,
        // up to where the rating's curve turns down.
        while (GetDefenseDraftRating() < 60 && BaseBlocksPerGame < kBlocksAtDefencePeak) BaseBlocksPerGame += 0.01;
        while (GetBlocksRating() < 60) BaseBlocksPerGame += 0.5;
    }
}

void HockeyPlayer::InitGoalieEnergy() {
    if (IsGoalie()) changeEnergy(goalieDurability);
}

double HockeyPlayer::GetShootingPercentage() const {
    return Share(Goals(), Shots());
}

double HockeyPlayer::GetSeasonShootingPercentage() const {
    return Share(SeasonGoals, SeasonShotsOnGoal);
}

double HockeyPlayer::GetSavingPercentageForGoalie() const {
    // Without the test a goalie who faced no shots would get 1, a perfect rate, since Share
    // returns 0 for him.
    return GoalieShotsAgainst() != 0 ? 1 - Share(GoalieGoalsAgainst(), GoalieShotsAgainst()) : 0;
}

double HockeyPlayer::GetSeasonSavingPercentage() const {
    return SeasonShotsAgainst != 0 ? 1 - Share(SeasonGoalsAgainst, SeasonShotsAgainst) : 0;
}

double HockeyPlayer::GetAssistsPerGame() const {
    return PerGame(Assists(), PlayedGames());
}

double HockeyPlayer::GetHitsPerGame() const {
    return PerGame(Hits(), PlayedGames());
}

double HockeyPlayer::GetBlocksPerGame() const {
    return PerGame(Blocks(), PlayedGames());
}

double HockeyPlayer::GetFoulsPerGame() const {
    return PerGame(PenaltiesTime(), PlayedGames()) / 3;
}

double HockeyPlayer::SeasonGoalsAgainstAverage() const {
    return PerGame(SeasonGoalsAgainst, SeasonGames);
}

double HockeyPlayer::GoalsAgainstAverage() const {
    return PerGame(GoalieGoalsAgainst(), PlayedGames());
}

double HockeyPlayer::GetSeasonFaceoffWinPercentage() const {
    return Share(SeasonFaceoffWins, SeasonFaceoffWins + SeasonFaceoffLosses);
}

double HockeyPlayer::GetFaceoffWinPercentage() const {
    return Share(FaceoffWins(), FaceoffWins() + FaceoffLosses());
}

int HockeyPlayer::GetShootingRating() const {
    // The 50 is added after truncation toward zero: 0.025 above the average gives 12.5, so 62, and
    // 0.025 below gives 38.
    return static_cast<int>((BaseFieldGoalPercentage - Consts::OFFENSE_AVERAGE_SHOOTING_PERCENTAGE) * 500) + 50;
}

int HockeyPlayer::GetAssistsRating() const {
    return static_cast<int>(BaseAssistsPerGame * 160);
}

int HockeyPlayer::GetBlocksRating() const {
    return static_cast<int>(BaseBlocksPerGame * 80);
}

int HockeyPlayer::GetDefenseRating() const {
    // With 1 block and 2 hits a game x is 82 × (0.4 + 0.8) = 98.4 and the rating 70. The curve
    // peaks near x = 198, about 2.4 blocks a game when hits are no higher.
    const double x = 82 * (0.2 * std::max(BaseBlocksPerGame, BaseHitsPerGame) + 0.8 * BaseBlocksPerGame);
    const int rating = static_cast<int>(-0.0024 * x * x + 0.9488 * x + 0.7901);
    return IsLegendary() ? std::max(rating, kLegendaryRatingFloor) : rating;
}

int HockeyPlayer::GetDefenseDraftRating() const {
    return static_cast<int>(GetDefenseRating() * 0.8);
}

int HockeyPlayer::GetGoalieSavesRating() const {
    // A save rate of 0.91 gives 69 and one of 0.94 gives 80.
    const double p = BaseGoalieSavesPercentage * 100;
    return static_cast<int>(0.8 * (0.1781 * p * p - 28.374 * p + 1189.6 + 4));
}

int HockeyPlayer::GetGoalieDurabilityRating() const {
    return static_cast<int>(goalieDurability * 0.8);
}

int HockeyPlayer::GetPlayerRating() const {
    double rating = 0;
    if (IsDefensivePlayer()) {
        rating = GetBlocksRating() * 0.75 + GetDefenseRating() * 0.15 + GetShootingRating() * 0.1;
    } else if (IsGoalie()) {
        // The 1.25 takes back the 0.8 already inside both goalie ratings: durability 40 and saves
        // 69 give (4 + 62.1) × 1.25 = 82.6, so 82.
        rating = (GetGoalieDurabilityRating() * 0.1 + GetGoalieSavesRating() * 0.9) * 1.25;
    } else {
        // A point a game makes a = 82 and a rating of 5.4 + 23.3 + 61, so 89; a forward without
        // points gets 61.
        const double a = PerGame(Points(), PlayedGames()) * Consts::SEASON_GAMES;
        rating = 0.0008 * a * a + 0.2845 * a + 61;
    }
    // The floor goes in before the clamp, so a legend ends between 92 and 99.
    if (IsLegendary()) rating = std::max(rating, static_cast<double>(kLegendaryRatingFloor));
    return static_cast<int>(std::clamp(rating, static_cast<double>(kMinRating), static_cast<double>(kMaxRating)));
}

int HockeyPlayer::GetPlayerArchetype() const {
    // The first match wins: a 20-year-old rated 85 is a young talent at any position, and an older
    // forward with shooting 80 and assists 70 is a sharp shooter, not an elite one.
    if (Age <= 21 && GetPlayerRating() > 80) return PLAYER_TYPE_YOUNG_TALENT;
    if (IsOffensivePlayer()) {
        if (GetShootingRating() > 75) return PLAYER_TYPE_SHARP_SHOOTER;
        if (GetShootingRating() > 55 && GetAssistsRating() > 55) return PLAYER_TYPE_ELITE_SHOOTER;
        if (GetAssistsRating() > 65) return PLAYER_TYPE_SHOT_CREATOR;
        if (GetDefenseDraftRating() > 60) return PLAYER_TYPE_DEFENDING_FORWARD;
    }
    if (GetBlocksRating() > 60) return PLAYER_TYPE_DEFENDING_FORWARD;
    if (IsDefensivePlayer()) {
        if (GetDefenseDraftRating() > 60) return PLAYER_TYPE_ELITE_DEFENDER;
        if (GetShootingRating() > 60) return PLAYER_TYPE_WILDCARD_DEFENDER;
    }
    return PLAYER_TYPE_NONE;
}

bool HockeyPlayer::IsPlayingAtPosition(const std::string& position) const {
    if (PreferedPosition < 0 || PreferedPosition >= static_cast<int>(POSITIONS.size())) return false;
    // The clubs' needs name a position by its index, as "0" to "4".
    return POSITIONS[static_cast<std::size_t>(PreferedPosition)] == position ||
           std::to_string(PreferedPosition) == position;
}

void HockeyPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, const HockeyGameStats* gameStats) {
    addOrRemoveMorale(hasTeamWon ? 10 : -10);
    if (gameStats && wasPlaying) {
        ++SeasonGames;
        addOrRemoveMorale(gameStats->GameSuccess);
    }
    // Reset before the game's own change, so a goalie's energy starts from his durability each
    // time and does not add up over games.
    if (IsGoalie()) changeEnergy(goalieDurability);
    if (!gameStats) {
        RestForInjury(true);
        addOrRemoveEnergy(kRestEnergy);
        return;
    }
    const HockeyGameStats& game = *gameStats;
    LastGameScore = std::max(LastGameScore, game.GetGameScore());
    SeasonGoals += game.Goals;
    SeasonAssists += game.Assists;
    SeasonShotsOnGoal += game.ShotsMade;
    SeasonHits += game.Hits;
    SeasonBlocks += game.Blocks;
    SeasonGoalsMadeOnIce += game.GoalsOnIce;
    SeasonGoalsAgainstOnIce += game.GoalsAgainstOnIce;
    // A game counts once however many goals it holds: 6 goals are still one hat trick.
    if (game.Goals >= kHatTrickGoals) ++SeasonHatTricks;
    if (IsOffensivePlayer()) {
        SeasonFaceoffWins += game.FaceoffWins;
        SeasonFaceoffLosses += game.FaceoffLosses;
    }
    if (IsGoalie()) {
        SeasonSavesAgainst += game.Saves;
        SeasonShotsAgainst += game.ShotsAgainst;
        SeasonGoalsAgainst += game.GoalsAgainst;
        if (hasTeamWon)
            ++SeasonWins;
        else
            ++SeasonLoses;
        if (game.GoalsAgainst == 0) ++SeasonShutouts;
        // 30 shots with 2 goals give 0.933; a game without shots or without goals against counts
        // as 1, which also avoids dividing by zero.
        const double gameSaves = game.ShotsAgainst == 0 || game.GoalsAgainst == 0
                                     ? 1
                                     : 1 - static_cast<double>(game.GoalsAgainst) / game.ShotsAgainst;
        // The season counters already include this game. With 100 shots and 10 goals before it, 30
        // shots and 2 goals compare 0.933 with 1 - 12/130 = 0.908, a quality start.
        if ((game.ShotsAgainst < kShortGameShots && gameSaves > kQualityStartShortGame) ||
            gameSaves > GetSeasonSavingPercentage())
            ++SeasonQualityStarts;
        else if (gameSaves < kReallyBadStartBelow)
            ++SeasonReallyBadStarts;
        MaxSaves = std::max(MaxSaves, game.Saves);
    }
    if (wasPlaying) {
        RestForInjury(false);
        // Integer division: a durability of 75 changes the energy by 7 - 10 = -3, one of 100 by
        // nothing.
        addOrRemoveEnergy(IsGoalie() ? goalieDurability / 10 - 10 : -1);
        MaxGoals = std::max(MaxGoals, game.Goals);
        MaxAssists = std::max(MaxAssists, game.Assists);
        MaxBlocks = std::max(MaxBlocks, game.Blocks);
    } else {
        // A record without playing time rests the player just as no record does.
        RestForInjury(true);
        addOrRemoveEnergy(kRestEnergy);
    }
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeyPlayer)
