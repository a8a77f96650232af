/*
 * Plays a soccer match action by action and keeps its score, records and substitutions.
 * PlayNextAction takes a carrier and a defender from the two grids and, by the line the ball is
 * on, resolves a pass, dodge, duel or shot that moves the ball up or hands it over through
 * ChangeBallOwner. The ball's place, the side holding it, the pending passer, the runner and the
 * free kick carry over between actions. The action that ends the match also runs ClosingGame,
 * which needs those grids and records.
 */
#include "sports/soccer/SoccerGame.h"

#include "model/JsonMembers.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerGameHelper.h"
#include "sports/soccer/SoccerInGameMessages.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

using Position = SoccerPlayer::PositionType;
using Wing = SoccerPlayer::WingPosition;
using Strategy = SoccerPlayer::IndividualStrategy;
using Badge = SoccerPlayer::BadgeType;

constexpr int kAggressiveDefenderBonus = 10;
constexpr int kStrategyTackleShift = 5;
constexpr int kPatienceShift = 5;
constexpr int kHardPressingBonus = 5;
constexpr int kFromGoalkeeperBonus = 15;
constexpr int kHardModeMoveMalus = 10;
constexpr int kExtremeModeMoveMalus = 20;
constexpr int kOnlineMoveBonus = 15;
constexpr int kHardModeDuelMalus = 20;
constexpr int kExtremeModeDuelMalus = 25;
constexpr int kRouletteChance = 5;
constexpr int kRouletteBonus = 20;
constexpr int kHardModeShotBonus = 25;
constexpr int kExtremeModeShotBonus = 40;
constexpr int kClutchProgress = 90;
constexpr int kClutchBonus = 10;
constexpr int kOnlineShotBonus = 10;
constexpr int kOnTargetMargin = 30;
constexpr int kManyGoals = 4;
constexpr int kFoulsBeforeCertainYellow = 2;

// One member list serves both the writer and the reader, so the two cannot disagree on a key. A
// key renamed here no longer matches texts stored earlier.
struct StrategiesJson {
    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("TackleStrategy", self.TackleStrategy);
        io("OffenseStrategy", self.OffenseStrategy);
        io("PassingStrategy", self.PassingStrategy);
        io("OffensePacingStrategy", self.OffensePacingStrategy);
        io("LongRangShootingStrategy", self.LongRangShootingStrategy);
        io("GoaliePassingStrategy", self.GoaliePassingStrategy);
        io("PressingStrategy", self.PressingStrategy);
        io("MidFieldMovingFrequency", self.MidFieldMovingFrequency);
    }
};

// Each side counts its lines from its own goal, so attackers meet the other side's defence, while
// midfield faces midfield.
Position Mirrored(Position y) {
    if (y == Position::Attack) return Position::Defense;
    if (y == Position::Defense) return Position::Attack;
    return y;
}

// Relies on the numeric order of the position enumerators; the cap keeps a ball that is ready to
// shoot where it is.
Position Next(Position y) {
    return static_cast<Position>(std::min(static_cast<int>(y) + 1, static_cast<int>(Position::ReadyToShoot)));
}

} // namespace

// Leaves the clubs unset; OnLoaded completes a game that was filled from a save.
SoccerGame::SoccerGame() : GameMetadata(SoccerDataContainer::Instance()->GameMetadata) {}

// Both clubs must be given, as they are dereferenced at once. A side short of starters is lined up
// first, because the grids are built from the lineups.
SoccerGame::SoccerGame(std::shared_ptr<SoccerTeam> homeTeam, std::shared_ptr<SoccerTeam> awayTeam)
    : HomeTeam(std::move(homeTeam)), VisitorTeam(std::move(awayTeam)),
      GameMetadata(SoccerDataContainer::Instance()->GameMetadata) {
    for (SoccerTeam* side : {HomeTeam.get(), VisitorTeam.get()})
        if (side->GetListStarters().size() < static_cast<std::size_t>(SoccerTeam::STARTERS))
            side->OrganizePositions();
    PrepareStrategiesForCoachGames();
    // The home grid exists by now only because PrepareStrategiesForCoachGames has just built it.
    if (const SoccerPlayer* kickOff = homeGrid.Closest(Wing::PureCenter, Position::Middle))
        CurrentBallPositionX = kickOff->CurrentLineupWing;
}

// Copies both clubs' strategies by value, so changes made during the match do not reach the copies
// that ClosingGame restores.
void SoccerGame::PrepareStrategiesForCoachGames() {
    homeTeamOriginalStrategies = HomeTeam->GetStrategies();
    visitorTeamOriginalStrategies = VisitorTeam->GetStrategies();
    HomeTeam->CheckLineupSanity();
    VisitorTeam->CheckLineupSanity();
    RebuildGrids();
}

// No strategies become an empty text, which StrategiesFromJson turns back into none.
std::string SoccerGame::StrategiesToJson(const std::optional<SoccerGameStrategies>& strategies) {
    if (!strategies) return {};
    nlohmann::json json;
    JsonMemberWriter writer(json);
    StrategiesJson::Members(writer, *strategies);
    return json.dump();
}

std::optional<SoccerGameStrategies> SoccerGame::StrategiesFromJson(const std::string& json) {
    if (json.empty()) return std::nullopt;
    SoccerGameStrategies strategies;
    const auto document = JsonConverter::Parse(json);
    JsonMemberReader reader(document);
    StrategiesJson::Members(reader, strategies);
    return strategies;
}

// The tuning is taken from the container again, and the record lists are made usable before play
// resumes. The grids are built only with both clubs present, since RebuildGrids dereferences them.
void SoccerGame::OnLoaded() {
    GameMetadata = SoccerDataContainer::Instance()->GameMetadata;
    if (!HomeTeamStats) HomeTeamStats = std::make_shared<StatsList>();
    if (!VisitorTeamStats) VisitorTeamStats = std::make_shared<StatsList>();
    std::erase(*HomeTeamStats, nullptr);
    std::erase(*VisitorTeamStats, nullptr);
    if (HomeTeam && VisitorTeam) RebuildGrids();
}

// Has to follow every change of lineup, because carriers, defenders and goalkeepers are looked up
// in the grids and not in the rosters.
void SoccerGame::RebuildGrids() {
    homeGrid.Rebuild(*HomeTeam);
    visitorGrid.Rebuild(*VisitorTeam);
}

// Without metadata a game counts as finished, so PlayNextAction returns before the action methods
// dereference it. An elimination game at 1-1 goes on past the regular actions, and the next goal
// ends it.
bool SoccerGame::IsFinished() const {
    if (!GameMetadata) return true;
    if (ActionsPlayed < GameMetadata->ActionsPerGame) return false;
    if (!GameConfig.IsEliminationGame) return true;
    return HomeScore != VisitorScore;
}

bool SoccerGame::IsOvertime() const {
    return GameMetadata && ActionsPlayed >= GameMetadata->ActionsPerGame;
}

// Truncated to a whole percent: 46 of 90 actions give 51, which Period counts as the second half.
// In overtime the value goes above 100.
int SoccerGame::GameProgress() const {
    if (!GameMetadata) return 0;
    return static_cast<int>(static_cast<double>(ActionsPlayed) / GameMetadata->ActionsPerGame * 100);
}

int SoccerGame::Period() const {
    return GameProgress() <= 50 ? 1 : 2;
}

bool SoccerGame::IsHomePlayer(const SoccerPlayer& player) const {
    return std::any_of(HomeTeam->ListPlayers.begin(), HomeTeam->ListPlayers.end(),
                       [&player](const auto& rostered) { return rostered->Id == player.Id; });
}

// Finds the record by player id in the list of his side; without addToStats a player who has none
// yet gets null and the list stays as it is.
std::shared_ptr<SoccerGameStats> SoccerGame::GetGameStats(const SoccerPlayer& player, bool addToStats) {
    auto& stats = IsHomePlayer(player) ? *HomeTeamStats : *VisitorTeamStats;
    if (auto record = FindRecord(stats, player.Id)) return record;
    if (!addToStats) return nullptr;
    auto record = std::make_shared<SoccerGameStats>(player.Id, player.Position);
    stats.push_back(record);
    return record;
}

// Remembers the record by the player's address, so the roster and the list are searched once per
// player object. The link holds a raw pointer owned by the stats list: the list may grow, but a
// record must not be dropped from it while links remain.
SoccerGameStats& SoccerGame::Record(bool isHome, const SoccerPlayer& player) {
    for (const auto& link : recordLinks)
        if (link.player == &player) return *link.record;
    auto& stats = isHome ? *HomeTeamStats : *VisitorTeamStats;
    auto record = FindRecord(stats, player.Id);
    if (!record) {
        record = std::make_shared<SoccerGameStats>(player.Id, player.Position);
        stats.push_back(record);
    }
    recordLinks.push_back({&player, record.get()});
    return *record;
}

// The links are tried first because finding the player's side means scanning the home roster.
SoccerGameStats& SoccerGame::Record(const SoccerPlayer& player) {
    for (const auto& link : recordLinks)
        if (link.player == &player) return *link.record;
    return Record(IsHomePlayer(player), player);
}

bool SoccerGame::HasRedCard(const SoccerPlayer& player) {
    return Record(player).HasRedCard();
}

const SoccerInGameMessages* SoccerGame::Messages() const {
    const auto& messages = SoccerDataContainer::Instance()->InGameMessages;
    return messages ? &*messages : nullptr;
}

// Once the match is finished a call only logs, so ClosingGame, and with it the players'
// FinishGame, does not run a second time.
void SoccerGame::PlayNextAction() {
    if (IsFinished()) {
        Logger::Log(GAME_OVER);
        return;
    }
    // Counted before the action is resolved, so progress and the last-action test below already
    // include the current one.
    ++ActionsPlayed;
    LastLoopGoalPlayerId.clear();
    MessageToDisplay.clear();

    // A player who has just dodged his man keeps the ball. If he is no longer on the pitch, the
    // attacker closest to the ball takes over.
    SoccerPlayer* carrier = movingPlayerId.empty() ? nullptr : AttackGrid().FindPlaying(movingPlayerId);
    // No player is lined up as ready to shoot, so the shooter is sought on the attack line.
    if (!carrier)
        carrier = AttackGrid().Closest(CurrentBallPositionX, CurrentBallPositionY == Position::ReadyToShoot
                                                                 ? Position::Attack
                                                                 : CurrentBallPositionY);
    SoccerPlayer* defender = CurrentBallPositionY == Position::ReadyToShoot
                                 ? DefenseGrid().Goalie()
                                 : DefenseGrid().Closest(CurrentBallPositionX, Mirrored(CurrentBallPositionY));
    if (!carrier || !defender) {
        // Nobody to carry the ball or to face it: the ball goes to the other side.
        ChangeBallOwner();
    } else {
        int range = 1;
        bool possessionLost = false;
        // May change the defender, the range and the ball's line, or lose the ball, so the line is
        // tested again below: a long shot chosen here is taken within the same action.
        if (CurrentBallPositionY == Position::Attack) AttackFinalThird(*carrier, defender, range, possessionLost);
        if (!possessionLost) {
            if (CurrentBallPositionY == Position::ReadyToShoot)
                ShootToGoal(*carrier, *defender, range);
            else
                MovingByDefenseOrPassing(*carrier, *defender);
        }
    }
    // Tested after every action, so a goal in overtime closes the match at once.
    if (IsFinished()) ClosingGame();
}

// Decides between one more pass, a long shot and the ordinary duel. Returning with the ball still
// on the attack line leaves the duel to MovingByDefenseOrPassing.
void SoccerGame::AttackFinalThird(SoccerPlayer& carrier, SoccerPlayer*& defender, int& range, bool& possessionLost) {
    const SoccerGameMetadata& tuning = *GameMetadata;
    SoccerGameStrategies& attack = GetTeamWithBall().GetStrategies();
    // A passing rating of 60 gives 30, unless the tuning's maximum is lower; the team's strategy
    // and then the player's own shift it further.
    int patience = std::min(carrier.PassingRating / 2, tuning.MaxPassingPatienceProbability);
    patience = attack.GetFinalProbabilityToUsePassingPatience(patience);
    if (carrier.Strategy == Strategy::OFFENSE_PASS) patience += kPatienceShift;
    if (carrier.Strategy == Strategy::OFFENSE_SHOT) patience -= kPatienceShift;

    // The ball has just come from an ordinary pass, so no second one is tried here; that pass
    // stays pending as a possible assist.
    const bool pendingPlainPass = !assistPlayerId.empty() && !isRealAssist;
    if (pendingPlainPass || RandomExtension::RollD100() >= patience) {
        if (RandomExtension::RollD100() < attack.GetFinalProbabilityToShootLongRange(tuning.ProbabilityToShootLongRange)) {
            CurrentBallPositionY = Position::ReadyToShoot;
            defender = DefenseGrid().Goalie();
            // ShootToGoal hands this range to the shot's skill test, whereas a shot reached by
            // advancing uses 1.
            range = 2;
        }
        return;
    }

    defender = DefenseGrid().Closest(CurrentBallPositionX, Position::Attack);
    int tackle = GetDefensiveTeam().GetStrategies().GetFinalProbabilityToTackle(tuning.ProbabilityToDoAggressiveTackle);
    if (defender->Strategy == Strategy::DEFENSE_PLAY_SAFE || defender->Strategy == Strategy::DEFENSE_PLAY_AGGRESSIVE)
        tackle -= kStrategyTackleShift;
    int defenseBonus = 0;
    if (RandomExtension::RollD100() > tackle)
        defenseBonus = tuning.AggressiveTackleRollBonus +
                       (defender->HasBadge(Badge::AGGRESSIVE_DEFENDER) ? kAggressiveDefenderBonus : 0);
    if (defender->Strategy == Strategy::MIDDLE_DEFENSE) defenseBonus += 1;
    if (HasRedCard(*defender)) defenseBonus -= RED_CARD_MALUS;
    // Holds on the last regular action and on every one in overtime.
    int attackBonus = ActionsPlayed >= tuning.ActionsPerGame ? LAST_ACTION_BONUS : 0;
    if (HasRedCard(carrier)) attackBonus -= RED_CARD_MALUS;

    const auto result = SoccerGameHelper::TryToPass(carrier, *defender, 1, attackBonus, defenseBonus);
    Record(IsBallAtHomeTeam, carrier).OnPass(result.IsSuccess);
    if (!result.IsSuccess) {
        Record(!IsBallAtHomeTeam, *defender).OnInterception();
        ChangeBallOwner();
        possessionLost = true;
        return;
    }
    if (const SoccerPlayer* receiver = AttackGrid().FirstOnLineExcept(Position::Attack, &carrier)) {
        // Only a decisive pass earns the shooter DECISIVE_PASS_BONUS; an ordinary one can still
        // count as an assist.
        if (RandomExtension::RollD100() <= DECISIVE_PASS_CHANCE) {
            isRealAssist = true;
            assistPlayerId = carrier.Id;
        }
        // Advance leaves the wing alone once the ball is ready to shoot, so the next action looks
        // for its shooter on the receiver's wing.
        CurrentBallPositionX = receiver->CurrentLineupWing;
    }
    movingPlayerId.clear();
    range = 1;
}

// Takes the ball one line on, or two with a long pass from defence. On the attack line it is a
// duel; in midfield the owner may dodge instead of passing. A failed dodge or pass still advances
// when the defender fouls; otherwise it is an interception.
void SoccerGame::MovingByDefenseOrPassing(SoccerPlayer& ballOwner, SoccerPlayer& ballDefender) {
    const SoccerGameMetadata& tuning = *GameMetadata;
    SoccerGameStrategies& attack = GetTeamWithBall().GetStrategies();
    const bool isAggressive =
        RandomExtension::RollD100() >
        GetDefensiveTeam().GetStrategies().GetFinalProbabilityToTackle(tuning.ProbabilityToDoAggressiveTackle);
    int defenseBonus = isAggressive ? tuning.AggressiveTackleRollBonus : 0;
    int attackBonus = HasRedCard(ballOwner) ? -RED_CARD_MALUS : 0;
    if (HasRedCard(ballDefender)) defenseBonus -= RED_CARD_MALUS;

    if (CurrentBallPositionY != Position::Defense && CurrentBallPositionY != Position::Middle) {
        if (!PlayAttackAction(ballOwner, ballDefender, defenseBonus)) {
            Record(!IsBallAtHomeTeam, ballDefender).OnInterception();
            ChangeBallOwner();
            return;
        }
        Advance();
        return;
    }

    int range = 1;
    if (CurrentBallPositionY == Position::Defense &&
        RandomExtension::RollD100() < attack.GetFinalProbabilityToDoLongPass(tuning.ProbabilityToTryLongPass))
        range = 2;
    // The defence's gain from a contested goalkeeper restart counts for one move, so the flag is
    // cleared as it is used.
    if (CurrentBallPositionY == Position::Middle && isBallFromGoalKeeper) {
        defenseBonus += kFromGoalkeeperBonus;
        isBallFromGoalKeeper = false;
    }
    const bool attackIsUser = IsUserSide(GetTeamWithBall());
    // The malus falls on the attack when the user has the ball and on the defence otherwise. With
    // both modes set the two add up to 30.
    if (GameConfig.IsHardMode) (attackIsUser ? attackBonus : defenseBonus) -= kHardModeMoveMalus;
    if (GameConfig.IsExtremeMode) (attackIsUser ? attackBonus : defenseBonus) -= kExtremeModeMoveMalus;
    if (GameConfig.IsMpMode) {
        if (GameConfig.IsSuperTech) attackBonus += kOnlineMoveBonus;
        if (GameConfig.IsSuperDefense) defenseBonus += kOnlineMoveBonus;
    }

    // The doubling comes before the strategy's 5: a tuning of 10 becomes 20 and then 25, not 30.
    // The team's strategy adjusts the result last.
    int moveChance = tuning.ProbabilityToMoveInsteadOfPass;
    if (ballOwner.HasBadge(Badge::OFFENSIVE_MID)) moveChance *= 2;
    if (ballOwner.Strategy == Strategy::MIDDLE_MOVE_OFFENSE) moveChance += 5;
    moveChance = attack.GetFinalProbabilityForToMoveMidfielder(moveChance);

    if (range == 1 && CurrentBallPositionY == Position::Middle && RandomExtension::RollD100() < moveChance) {
        const auto result = SoccerGameHelper::TryToDodgeDefender(ballOwner, ballDefender, attackBonus, defenseBonus);
        if (result.IsSuccess) {
            // A dodge ends the earlier passer's claim to an assist. Naming the runner makes him
            // the next carrier and earns him CARRIED_ON_BONUS if he shoots.
            assistPlayerId.clear();
            movingPlayerId = ballOwner.Id;
        } else if (!SimulatePotentialFoul(ballDefender, result, isAggressive)) {
            Record(!IsBallAtHomeTeam, ballDefender).OnInterception();
            ChangeBallOwner();
            return;
        }
        Advance();
        return;
    }

    const auto result = SoccerGameHelper::TryToPass(ballOwner, ballDefender, range, attackBonus, defenseBonus);
    Record(IsBallAtHomeTeam, ballOwner).OnPass(result.IsSuccess);
    bool kept = true;
    if (result.IsSuccess)
        OnPassSuccessful(ballOwner, ballDefender, result);
    else
        kept = SimulatePotentialFoul(ballDefender, result, isAggressive);
    if (!kept) {
        Record(!IsBallAtHomeTeam, ballDefender).OnInterception();
        ChangeBallOwner();
        return;
    }
    // The first of two steps for a long pass; Advance makes the second.
    if (range == 2) CurrentBallPositionY = Next(CurrentBallPositionY);
    Advance();
}

// Moves the ball up a line and then to the wing of the attacker closest to it there, so the wing
// drawn by a pass becomes one where somebody plays.
void SoccerGame::Advance() {
    CurrentBallPositionY = Next(CurrentBallPositionY);
    if (CurrentBallPositionY != Position::ReadyToShoot)
        CurrentBallPositionX = AttackingWingNear(CurrentBallPositionX, CurrentBallPositionY);
}

SoccerGame::WingPosition SoccerGame::AttackingWingNear(WingPosition x, PositionType y) const {
    const SoccerPlayer* player = AttackGrid().Closest(x, y);
    return player ? player->CurrentLineupWing : x;
}

bool SoccerGame::PlayAttackAction(SoccerPlayer& ballOwner, SoccerPlayer& ballDefender, int& defenseBonus) {
    const SoccerGameMetadata& tuning = *GameMetadata;
    const bool hardPressing =
        GetDefensiveTeam().GetStrategies().PressingStrategy == SoccerGameStrategies::PressingStrategies::Hard;
    if (hardPressing) defenseBonus += kHardPressingBonus;
    int attackBonus = 0;
    if (IsUserSide(GetTeamWithBall())) {
        if (GameConfig.IsHardMode) attackBonus -= kHardModeDuelMalus;
        if (GameConfig.IsExtremeMode) attackBonus -= kExtremeModeDuelMalus;
    }
    // The roll is made only for a player with the badge.
    if (ballOwner.HasBadge(Badge::ROULETTE_MAN) && RandomExtension::RollD100() < kRouletteChance)
        attackBonus += kRouletteBonus;
    const auto result = SoccerGameHelper::TryToDodgeDefender(ballOwner, ballDefender, attackBonus, defenseBonus);

    // A critical failure of the defence is a foul by itself. Otherwise hard pressing adds a roll
    // of its own before the ordinary one, so chances of 10 and 5 percent make about 14.5 together.
    bool isFoul = result.IsCriticalFailForDefense;
    if (!isFoul && hardPressing) isFoul = RandomExtension::RollD100() < tuning.ProbabilityToFoulHardPressing;
    if (!isFoul) isFoul = RandomExtension::RollD100() < tuning.ProbabilityToFoul;
    if (isFoul) {
        ApplyCardRule(ballDefender);
        // Stays set until the ball changes sides, so it helps the coming shot only if this duel is
        // won; a lost duel clears it through ChangeBallOwner.
        isShootingFreeKick = true;
    }
    return result.IsSuccess;
}

// Tells whether the attack keeps the ball after a failed dodge or pass. A defender already sent
// off commits no foul here, so the ball is lost.
bool SoccerGame::SimulatePotentialFoul(SoccerPlayer& ballDefender, const SoccerSkillTestResult& result,
                                       bool isAggressiveTackle) {
    const SoccerGameMetadata& tuning = *GameMetadata;
    bool isFoul = result.IsCriticalFailForDefense;
    if (!isFoul && isAggressiveTackle) isFoul = RandomExtension::RollD100() < tuning.ProbabilityToFoulHardPressing;
    if (!isFoul) isFoul = RandomExtension::RollD100() < tuning.ProbabilityToFoul;
    if (!isFoul || HasRedCard(ballDefender)) return false;
    ApplyCardRule(ballDefender);
    return true;
}

bool SoccerGame::ApplyCardRule(SoccerPlayer& defender) {
    // The yellow card is judged on the fouls recorded before this one: with two on record it is
    // certain whatever the roll. A straight red is drawn only along with a yellow.
    SoccerGameStats& record = Record(defender);
    const bool isYellow = RandomExtension::RollD100() < GameMetadata->ProbabilityToGetYellowCard ||
                          record.Fouls >= kFoulsBeforeCertainYellow;
    const bool isStraightRed = isYellow && RandomExtension::RollD100() < STRAIGHT_RED_CHANCE;
    record.OnFoul(isYellow, isStraightRed);
    return isYellow;
}

void SoccerGame::OnPassSuccessful(SoccerPlayer& ballOwner, SoccerPlayer& ballDefender,
                                  const SoccerSkillTestResult& result) {
    // A foul does not undo the successful pass; it only brings the card rule and perhaps a
    // message.
    if (result.IsCriticalFailForDefense || RandomExtension::RollD100() < GameMetadata->ProbabilityToFoul) {
        const bool isCard = ApplyCardRule(ballDefender);
        if (const auto* messages = Messages())
            MessageToDisplay = messages->OnFoulOrCard(*this, ballDefender, ballOwner, isCard).value_or(std::string());
    }
    // The right wing gets the rest. Balanced sends rolls below 33 to the centre, 33 to 65 left and
    // higher ones right; Center splits at 50 and 75, Wings at 20 and 60.
    int centre = 33;
    int left = 33;
    switch (GetTeamWithBall().GetStrategies().OffenseStrategy) {
    case SoccerGameStrategies::OffenseStrategies::Center:
        centre = 50;
        left = 25;
        break;
    case SoccerGameStrategies::OffenseStrategies::Wings:
        centre = 20;
        left = 40;
        break;
    case SoccerGameStrategies::OffenseStrategies::Balanced:
        break;
    }
    const int roll = RandomExtension::RollD100();
    CurrentBallPositionX = roll < centre ? Wing::PureCenter : roll < centre + left ? Wing::Left : Wing::Right;
    // Marks an ordinary pass as pending, which keeps AttackFinalThird from trying another at once.
    isRealAssist = false;
    assistPlayerId = ballOwner.Id;
}

void SoccerGame::ShootToGoal(SoccerPlayer& shooter, SoccerPlayer& goalkeeper, int range) {
    const SoccerTeam& attacking = GetTeamWithBall();
    const SoccerTeam& defending = GetDefensiveTeam();
    const int ownScore = IsBallAtHomeTeam ? HomeScore : VisitorScore;
    // Restrains high scores together with the shooter's malus below. With four goals scored the
    // goalkeeper gains 20 and the shooter loses 20; with five it is 30 each. At three only the
    // goalkeeper gains, by 10.
    const int goalkeeperBonus = 10 * std::max(0, ownScore - 2);

    int shooterBonus = GameMetadata->PermanentAttackerBonus;
    if (isShootingFreeKick) shooterBonus += GameMetadata->FreeKickBonus;
    if (isRealAssist && !assistPlayerId.empty() && assistPlayerId != shooter.Id) shooterBonus += DECISIVE_PASS_BONUS;
    if (!movingPlayerId.empty()) shooterBonus += CARRIED_ON_BONUS;
    if (HomeScore == 0 && VisitorScore == 0) shooterBonus += GOALLESS_BONUS;
    if (ownScore >= kManyGoals) shooterBonus += 20 - 10 * ownScore;
    if (GameConfig.IsHardMode && IsUserSide(defending)) shooterBonus += kHardModeShotBonus;
    if (GameConfig.IsExtremeMode && IsUserSide(defending)) shooterBonus += kExtremeModeShotBonus;
    // Applies to the user's attack only, and only when no other mode is set.
    if (!GameConfig.IsMpMode && !GameConfig.IsExtremeMode && !GameConfig.IsHardMode && IsUserSide(attacking))
        shooterBonus -= GameConfig.EasyModeMalus;
    if (GameProgress() >= kClutchProgress && shooter.HasBadge(Badge::CLUTCH_SHOOTER)) shooterBonus += kClutchBonus;
    if (GameConfig.IsMpMode) {
        if (GameConfig.IsSuperAttack) shooterBonus += kOnlineShotBonus;
        if (GameConfig.IsSuperGks) shooterBonus -= kOnlineShotBonus;
    }

    const auto result = SoccerGameHelper::TryToKickToGoal(shooter, goalkeeper, shooterBonus, goalkeeperBonus, range);
    // A miss by up to 30 still counts as on target, so a difference of 25 is a stop and one of 31
    // a shot wide.
    const bool isOnTarget = result.IsSuccess || std::abs(result.Difference) <= kOnTargetMargin;
    SoccerGameStats& shooterRecord = Record(IsBallAtHomeTeam, shooter);
    shooterRecord.OnShot(result.IsSuccess, isOnTarget);
    shooterRecord.AddXG(result.XG);
    SoccerGameStats& goalkeeperRecord = Record(!IsBallAtHomeTeam, goalkeeper);
    goalkeeperRecord.OnStopOrGoal(result.IsSuccess, isOnTarget);

    if (result.IsSuccess) {
        // The message is made before the score and the possession change, so it is given the game
        // as it stood when the shot was taken.
        if (const auto* messages = Messages()) MessageToDisplay = messages->OnGoal(*this, shooter, goalkeeper);
        // Any pending passer other than the shooter gets the assist, decisive or not.
        if (!assistPlayerId.empty() && assistPlayerId != shooter.Id)
            if (SoccerPlayer* passer = GetTeamWithBall().GetSoccerPlayerById(assistPlayerId).get())
                Record(IsBallAtHomeTeam, *passer).OnAssist();
        assistPlayerId.clear();
        LastLoopGoalPlayerId = shooter.Id;
        // Has to come before ChangeBallOwner, because the goal is credited to the side that holds
        // the ball.
        IncreaseScore();
        ChangeBallOwner();
        return;
    }
    if (isOnTarget)
        if (const auto* messages = Messages())
            MessageToDisplay = messages->OnStop(*this, shooter, goalkeeper).value_or(std::string());
    CurrentBallPositionX = Wing::PureCenter;
    // Makes ChangeBallOwner treat the handover as a goalkeeper's restart, both after a stop and
    // after a shot wide.
    CurrentBallPositionY = Position::Goalkeeper;
    LastLoopStopPlayerId = goalkeeper.Id;
    ChangeBallOwner();
}

// Hands the ball over and clears what belonged to the old attack: the runner, the pending assist
// and the free kick.
void SoccerGame::ChangeBallOwner() {
    movingPlayerId.clear();
    isBallFromGoalKeeper = false;
    // Flipped before the switch, so the team with the ball and the attack grid below are already
    // those of the side taking over.
    IsBallAtHomeTeam = !IsBallAtHomeTeam;
    switch (CurrentBallPositionY) {
    case Position::Attack:
        CurrentBallPositionY = Position::Defense;
        break;
    case Position::Defense:
        CurrentBallPositionY = Position::Attack;
        break;
    case Position::Goalkeeper: {
        SoccerTeam& restarting = GetTeamWithBall();
        const int longRestart = restarting.GetStrategies().GetFinalProbabilityForLongGoaliePass(
            GameMetadata ? GameMetadata->ProbabilityToDoLongGoaliePass : 0);
        if (RandomExtension::RollD100() <= longRestart) {
            CurrentBallPositionY = Position::Defense;
        } else {
            CurrentBallPositionY = Position::Middle;
            const SoccerPlayer* goalie = AttackGrid().Goalie();
            // The better the goalkeeper passes, the rarer this is: with a rating of 70 a roll of
            // 85 sets the flag, and the next move from midfield then faces a stronger defence.
            if (goalie && RandomExtension::RollD100() > goalie->PassingRating) isBallFromGoalKeeper = true;
        }
        break;
    }
    case Position::Middle:
    case Position::ReadyToShoot:
        break;
    }
    if (CurrentBallPositionY != Position::ReadyToShoot)
        CurrentBallPositionX = AttackingWingNear(CurrentBallPositionX, CurrentBallPositionY);
    isRealAssist = false;
    assistPlayerId.clear();
    isShootingFreeKick = false;
}

void SoccerGame::AdjustBallOwner() {
    if (CurrentBallPositionY != Position::Goalkeeper && CurrentBallPositionY != Position::ReadyToShoot)
        CurrentBallPositionX = AttackingWingNear(CurrentBallPositionX, CurrentBallPositionY);
}

// The order matters: the lineup is put back first, so the goalkeeper marked is the one of the
// restored lineup, and the mark is set before FinishGame gets the records.
void SoccerGame::ClosingGame() {
    if (!CoachTeamId.empty()) ResetSubsAndLineup(HomeTeam->Id == CoachTeamId ? *HomeTeam : *VisitorTeam);
    for (const bool isHome : {true, false})
        if (const SoccerPlayer* goalie = (isHome ? homeGrid : visitorGrid).Goalie())
            Record(isHome, *goalie).HasStoodInGoal = true;
    if (!GameConfig.IsMpMode) {
        const bool isTie = HomeScore == VisitorScore;
        for (const bool isHome : {true, false}) {
            const bool hasWon = isHome ? HomeScore > VisitorScore : VisitorScore > HomeScore;
            const bool isCleanSheet = (isHome ? VisitorScore : HomeScore) == 0;
            // Every player on the roster is closed, and Record creates an empty record for one who
            // has none.
            for (const auto& player : (isHome ? HomeTeam : VisitorTeam)->ListPlayers)
                player->FinishGame(hasWon, isTie, isCleanSheet, Record(isHome, *player));
        }
    }
    // The clubs get copies of their own, so later changes to them do not touch the strategies kept
    // with the game.
    if (homeTeamOriginalStrategies) {
        HomeTeam->SetStrategies(std::make_shared<SoccerGameStrategies>(*homeTeamOriginalStrategies));
        VisitorTeam->SetStrategies(std::make_shared<SoccerGameStrategies>(
            visitorTeamOriginalStrategies.value_or(SoccerGameStrategies())));
    }
}

void SoccerGame::IncreaseScore() {
    (IsBallAtHomeTeam ? HomeScore : VisitorScore) += 1;
}

// An id other than the home club's is taken as the visitors'; the same holds for GetPlayerTeam and
// SubsOf.
int SoccerGame::GetScoreByTeamId(const std::string& teamId) const {
    return teamId == HomeTeam->Id ? HomeScore : VisitorScore;
}

SoccerTeam& SoccerGame::GetPlayerTeam(const std::string& playerTeamId) const {
    return HomeTeam->Id == playerTeamId ? *HomeTeam : *VisitorTeam;
}

std::shared_ptr<SoccerTeam> SoccerGame::WinnerTeam() const {
    if (HomeScore == VisitorScore) return nullptr;
    return HomeScore > VisitorScore ? HomeTeam : VisitorTeam;
}

std::shared_ptr<SoccerTeam> SoccerGame::LoserTeam() const {
    if (HomeScore == VisitorScore) return nullptr;
    return HomeScore > VisitorScore ? VisitorTeam : HomeTeam;
}

int SoccerGame::WinnerScore() const {
    return std::max(HomeScore, VisitorScore);
}

int SoccerGame::LoserScore() const {
    return std::min(HomeScore, VisitorScore);
}

SoccerGame::SubList& SoccerGame::SubsOf(const std::string& teamId) {
    return teamId == HomeTeam->Id ? mapHomeSubReplacedAndReplacingId : mapVisitorSubReplacedAndReplacingId;
}

// A player who has been replaced cannot come back, even though he is off the pitch like the others
// on the bench.
SoccerTeam::PlayerList SoccerGame::GetPotentialSubs(const std::string& teamId) const {
    const SoccerTeam& team = GetPlayerTeam(teamId);
    const SubList& subs =
        teamId == HomeTeam->Id ? mapHomeSubReplacedAndReplacingId : mapVisitorSubReplacedAndReplacingId;
    SoccerTeam::PlayerList potential;
    for (const auto& player : team.ListPlayers) {
        const bool wasReplaced = std::any_of(subs.begin(), subs.end(),
                                             [&player](const auto& pair) { return pair.first == player->Id; });
        if (!player->IsPlaying() && !wasReplaced) potential.push_back(player);
    }
    return potential;
}

// Every check comes before the first change, so a refused substitution leaves the lineup, the
// records and the remaining count untouched.
bool SoccerGame::SubPlayer(const std::string& teamId, const std::string& replacedPlayerId,
                           const std::string& replacingPlayerId) {
    if (!CanSub()) return false;
    SoccerTeam& team = GetPlayerTeam(teamId);
    const auto replaced = team.GetSoccerPlayerById(replacedPlayerId);
    if (!replaced || !replaced->IsPlaying()) return false;
    const auto potential = GetPotentialSubs(teamId);
    const auto replacing = std::find_if(potential.begin(), potential.end(),
                                        [&replacingPlayerId](const auto& player) { return player->Id == replacingPlayerId; });
    if (replacing == potential.end()) return false;
    (*replacing)->CurrentLineupWing = replaced->CurrentLineupWing;
    (*replacing)->CurrentLineupPosition = replaced->CurrentLineupPosition;
    // Cleared only after the newcomer has copied it. The old lineup position stays, so
    // ResetSubsAndLineup needs to return only the wing.
    replaced->CurrentLineupWing = WingPosition::None;
    SubsOf(teamId).emplace_back(replacedPlayerId, replacingPlayerId);
    const bool isHome = teamId == HomeTeam->Id;
    Record(isHome, *replaced).IsReplacingOrIsReplaced = true;
    Record(isHome, **replacing).IsReplacingOrIsReplaced = true;
    --RemainingSubs;
    RebuildGrids();
    return true;
}

void SoccerGame::ResetSubsAndLineup(SoccerTeam& team) {
    const SubList& subs = SubsOf(team.Id);
    // Undone from last to first because a substitute may have been replaced too. With A replaced
    // by B and then B by C, B first takes the wing back from C, and A then takes it from B; in the
    // other order A would get no wing and B would stay on.
    for (auto pair = subs.rbegin(); pair != subs.rend(); ++pair) {
        const auto replaced = team.GetSoccerPlayerById(pair->first);
        const auto replacing = team.GetSoccerPlayerById(pair->second);
        if (!replaced || !replacing) continue;
        replaced->CurrentLineupWing = replacing->CurrentLineupWing;
        replacing->CurrentLineupWing = WingPosition::None;
    }
    RebuildGrids();
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerGame)
