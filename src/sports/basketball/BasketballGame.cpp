/*
 * Plays a basketball game one action at a time. playNextAction runs the clock, then plays a steal
 * attempt or a shot; a change of possession goes through StartNextTurn, which flips the turn,
 * picks the next ball owner and runs more clock. The clock in turn ends quarters and closes the
 * game. Players are addressed by floor slot, and each side caches its stat lines, shot terms,
 * stars and bench by the current floor, so a change of floor must be followed by a refresh. The
 * bench's rest is only counted as the clock runs and is handed out before its energy is read.
 */
#include "sports/basketball/BasketballGame.h"

#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/basketball/BasketballGameHelper.h"
#include "sports/basketball/IOnCourtPersonaEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using Type = BasketballGameStrategy::StrategyType;

// Tested as a roll of 1 to 100 below this figure, so 14 actions in 100 become steal attempts.
constexpr int STEAL_CHANCE = 15;
// The draw against this is made in street games too, where no foul follows; testing the mode first
// would shift every later draw.
constexpr double FOUL_CHANCE = 0.25;
constexpr int FREE_THROWS = 2;
constexpr int TIRED_SCORE = 121;
constexpr int EXHAUSTED_SCORE = 131;
// A soft cap: a player who has reached it is still credited with a rebound on a roll of 8 or less.
constexpr int MAX_GAME_REBOUNDS = 16;
constexpr int ATTEMPTS_PER_QUARTER = 5;
constexpr int BALL_HOG_ATTEMPTS = 33;

// A die of 1..100 from the engine an action fetched once for its run of draws.
int D100From(MersenneTwister64& engine) {
    return RandomExtension::NextInt(engine, 1, 100);
}

// A street game must not touch the league's players: it plays on copies.
std::shared_ptr<BasketballTeam> StreetCopy(const BasketballTeam& team) {
    // The players need cloning one by one, since a copied list of shared pointers would still lead
    // to the league's own players.
    auto copy = std::make_shared<BasketballTeam>(team);
    for (auto& player : copy->ListPlayers)
        player = std::make_shared<BasketballPlayer>(*player);
    return copy;
}

BasketballGame::Players StartersOf(const BasketballTeam& team) {
    const auto starters = team.GetStarters();
    return {starters.begin(), starters.end()};
}

} // namespace

// Outside street mode the game keeps the caller's own team objects, so energy spent and season
// totals gained land directly on those players.
BasketballGame::BasketballGame(std::shared_ptr<BasketballTeam> homeTeam,
                               std::shared_ptr<BasketballTeam> visitorTeam, bool isBlacktopMode, bool isMpMode,
                               std::shared_ptr<const BasketballGameStrategies> strategies)
    : IsBlacktopGame(isBlacktopMode), IsMpgame(isMpMode), strategies_(std::move(strategies)) {
    if (!homeTeam || !visitorTeam) throw std::invalid_argument("A basketball game needs two teams");
    if (homeTeam->ListPlayers.size() < BasketballTeam::STARTERS ||
        visitorTeam->ListPlayers.size() < BasketballTeam::STARTERS)
        throw std::invalid_argument("A basketball team needs five players to play");
    GameConfig.IsStreetGame = isBlacktopMode;
    HomeTeam = isBlacktopMode ? StreetCopy(*homeTeam) : std::move(homeTeam);
    VisitorTeam = isBlacktopMode ? StreetCopy(*visitorTeam) : std::move(visitorTeam);
    for (const auto* team : {HomeTeam.get(), VisitorTeam.get()})
        for (const auto& player : team->ListPlayers)
            player->ResetGameEnergy();
    // Needed before the first stat line is asked for, because NewLine deals lines out of this
    // block. Only league games make every line ahead; the others make them as players are first
    // looked up.
    lineBlock_ = std::make_shared<LineBlock>();
    if (!isBlacktopMode && !isMpMode) MakeRosterLines();
    // Taken from the game's own teams, after any copying, so that a street game's floor holds the
    // copies and not the originals.
    HomePlayersOnFloor = StartersOf(*HomeTeam);
    VisitorPlayersOnFloor = StartersOf(*VisitorTeam);
    for (const auto* floor : {&HomePlayersOnFloor, &VisitorPlayersOnFloor})
        for (const auto& player : *floor)
            GetGameStats(*player).IsStarter = true;
    RefreshFloorLines();
}

// The street flag set here governs scoring and closing from now on. Whether the teams are copies
// or the caller's own was settled in the constructor and does not change with it.
void BasketballGame::InitGameConfig(const BasketGameConfig& config) {
    GameConfig = config;
    isHardMode = config.IsHardMode;
    isExtremeMode = config.IsExtremeMode;
    IsBlacktopGame = config.IsStreetGame;
}

// A level score falls to the visitors. loserTeam makes the same comparison with the answers
// exchanged, so the two always name opposite sides.
const std::shared_ptr<BasketballTeam>& BasketballGame::winnerTeam() const {
    return HomeTeamScore > VisitorTeamScore ? HomeTeam : VisitorTeam;
}
const std::shared_ptr<BasketballTeam>& BasketballGame::loserTeam() const {
    return HomeTeamScore > VisitorTeamScore ? VisitorTeam : HomeTeam;
}

// Looks for the player by address on both rosters, home first, and compares ids only when he is on
// neither. A line is made if he has none, so the call always returns one.
BasketGameStats& BasketballGame::GetGameStats(const BasketballPlayer& player) {
    for (std::size_t side = 0; side < SIDES; ++side) {
        const auto& roster = (side == 0 ? HomeTeam : VisitorTeam)->ListPlayers;
        for (std::size_t place = 0; place < roster.size(); ++place)
            if (roster[place].get() == &player) return RosterLine(side, place);
    }
    // One on neither roster keeps the line his id has; a new one goes to the side that knows his id.
    for (auto* stats : {&homeTeamStats, &visitorTeamStats})
        if (const auto at = stats->find(player.Id); at != stats->end()) return *at->second;
    // An id the home team does not know goes to the visitors, even if they do not know it either.
    return LineIn(HomeTeam->getBasketballPlayerById(player.Id) ? homeTeamStats : visitorTeamStats, player);
}

// Fills the cache entry of one roster place. The player is stored beside his line so that an entry
// left over from another player at that place can be recognised.
BasketGameStats& BasketballGame::FindRosterLine(std::size_t side, std::size_t place) {
    const auto& roster = (side == 0 ? HomeTeam : VisitorTeam)->ListPlayers;
    auto& index = rosterLines_[side];
    if (index.size() < roster.size()) index.resize(roster.size());
    const auto* player = roster[place].get();
    // Another player at the place, as after a roster change or a load, has his line found by id;
    // one on both rosters keeps a single line, the home one.
    const bool home = side == 0 || std::any_of(HomeTeam->ListPlayers.begin(), HomeTeam->ListPlayers.end(),
                                               [player](const auto& p) { return p.get() == player; });
    index[place] = {player, &LineIn(home ? homeTeamStats : visitorTeamStats, *player)};
    return *index[place].second;
}

// Makes the lines of both rosters in id order before play starts, so that LineIn's guess at the
// end of the map is right nearly every time.
void BasketballGame::MakeRosterLines() {
    struct Place {
        std::uint64_t key;
        std::size_t place;
    };
    for (std::size_t side = 0; side < SIDES; ++side) {
        const auto& roster = (side == 0 ? HomeTeam : VisitorTeam)->ListPlayers;
        // Left unset past the roster: only its players are written and read.
        std::array<Place, std::tuple_size_v<decltype(LineBlock::lines)>> byId;
        // A roster larger than the array is skipped; its lines are then made on demand.
        if (roster.size() > byId.size()) continue;
        // Ordered by the ids' first eight bytes, which order the texts but for a tie; an id out of
        // order only costs its insertion a search.
        for (std::size_t place = 0; place < roster.size(); ++place) {
            const auto& id = roster[place]->Id;
            // The bytes are packed first to last from the top, so comparing numbers compares
            // texts: "12" gives 0x3132 and "9" gives 0x39, each followed by zeros, and "12" sorts
            // first as it does as text. The unsigned cast keeps a byte above 127 from spreading
            // its sign over the key.
            std::uint64_t key = 0;
            for (std::size_t i = 0; i < sizeof key; ++i)
                key = key << 8 | (i < id.size() ? static_cast<unsigned char>(id[i]) : 0U);
            byId[place] = {key, place};
        }
        const auto end = byId.begin() + static_cast<std::ptrdiff_t>(roster.size());
        std::sort(byId.begin(), end, [](const Place& a, const Place& b) { return a.key < b.key; });
        for (auto at = byId.begin(); at != end; ++at)
            RosterLine(side, at->place);
    }
}

// Serves for finding as well as making: emplace_hint inserts nothing when the id is already there
// and returns the existing entry.
BasketGameStats& BasketballGame::LineIn(StatsMap& stats, const BasketballPlayer& player) {
    // Tried at the end first: a league game makes its lines in id order. A null line, as a damaged
    // record may hold, is made anew.
    const auto at = stats.emplace_hint(stats.end(), player.Id, nullptr);
    if (!at->second) {
        at->second = NewLine();
        at->second->IsBlacktopMode = IsBlacktopGame;
    }
    return *at->second;
}

std::shared_ptr<BasketGameStats> BasketballGame::NewLine() {
    // Past the block, or in a game loaded from a save, a line is made alone.
    if (!lineBlock_ || lineBlock_->used == lineBlock_->lines.size()) return std::make_shared<BasketGameStats>();
    // The pointer aims at one line but shares ownership of the whole block, so the block lives
    // until the last of its lines is let go. The counter only rises, so no line is dealt twice.
    return {lineBlock_, &lineBlock_->lines[lineBlock_->used++]};
}

// The slot must be one of that side's floor. An empty list means the caches have not been built
// yet, and both sides are then built before the read.
BasketGameStats& BasketballGame::FloorLine(bool home, std::size_t slot) {
    auto& lines = floorLines[home ? 0 : 1];
    if (lines.empty()) RefreshFloorLines();
    return *lines[slot];
}

void BasketballGame::RefreshFloorLines() {
    for (std::size_t side = 0; side < SIDES; ++side)
        RefreshSide(side);
}

// Rebuilds all that is cached for one side. The floor's order is the common index: lines, players,
// stars and shot terms at slot 2 all belong to floor[2], so the four lists must be filled together
// and in that order.
void BasketballGame::RefreshSide(std::size_t side) {
    const auto& floor = side == 0 ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    const auto& roster = (side == 0 ? HomeTeam : VisitorTeam)->ListPlayers;
    // The bench leaving is given its rest first.
    RestBench();
    auto& lines = floorLines[side];
    // Sized at the first refresh of a game, not grown player by player.
    lines.assign(floor.size(), nullptr);
    auto& bench = benchPlayers[side];
    bench.clear();
    // The new bench may hold someone below his cap, so a side marked as fully rested has to be
    // looked at again.
    benchAtCap_[side] = false;
    bench.reserve(roster.size());
    auto& caps = benchCaps_[side];
    caps.clear();
    caps.reserve(roster.size());
    // One walk of the roster finds the floor's lines by roster place and the bench beside them.
    for (std::size_t place = 0; place < roster.size(); ++place) {
        auto* const player = roster[place].get();
        const auto at =
            std::find_if(floor.begin(), floor.end(), [player](const auto& p) { return p.get() == player; });
        if (at == floor.end()) {
            bench.push_back(player);
            // Runs parallel to the bench list; RestBench pairs the two by index.
            caps.push_back(player->GetBenchGameEnergyCap());
            continue;
        }
        lines[static_cast<std::size_t>(at - floor.begin())] = &RosterLine(side, place);
    }
    auto& players = floorPlayers_[side];
    players.clear();
    players.reserve(floor.size());
    auto& stars = floorStars_[side];
    stars.clear();
    stars.reserve(floor.size());
    auto& terms = floorShotTerms_[side];
    terms.clear();
    terms.reserve(floor.size());
    for (std::size_t slot = 0; slot < floor.size(); ++slot) {
        // A floor player off the roster is found by the line search.
        if (!lines[slot]) lines[slot] = &GetGameStats(*floor[slot]);
        players.push_back(floor[slot].get());
        stars.push_back(StarOf(*floor[slot]));
        terms.push_back(BasketballGameHelper::ShotTermsOf(*floor[slot]));
    }
    // Only marked stale here; RanksOf does the ranking when a pick needs it.
    ranksFresh_[side] = false;
}

// Updates the caches for a single substitution without rebuilding the side. The floor must already
// hold the entering player at the slot, place is his place on the roster, and leaving is the man
// he replaced. False means nothing was touched and the side needs a full refresh, as when two
// floor players trade slots and the entering one is not found on the bench.
bool BasketballGame::MendSlot(std::size_t side, std::size_t slot, std::size_t place, BasketballPlayer* leaving) {
    const auto& floor = side == 0 ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    const auto& roster = (side == 0 ? HomeTeam : VisitorTeam)->ListPlayers;
    auto* const entering = floor[slot].get();
    auto& bench = benchPlayers[side];
    const auto seat = std::find(bench.begin(), bench.end(), entering);
    // One who moves between slots, or leaves for no seat of the roster, asks for the whole side.
    if (seat == bench.end() ||
        std::any_of(floor.begin(), floor.end(), [leaving](const auto& p) { return p.get() == leaving; }))
        return false;
    if (std::none_of(roster.begin(), roster.end(), [leaving](const auto& p) { return p.get() == leaving; }))
        return false;
    // The bench leaving gets its rest before one of it goes on; its order is nobody's concern.
    RestBench();
    *seat = leaving;
    // The leaving player takes over the seat, so only that seat's cap has to change to keep the
    // two bench lists paired.
    benchCaps_[side][static_cast<std::size_t>(seat - bench.begin())] = leaving->GetBenchGameEnergyCap();
    // The man who just sat down may be below his cap, so the side can no longer be skipped.
    benchAtCap_[side] = false;
    floorLines[side][slot] = &RosterLine(side, place);
    floorPlayers_[side][slot] = entering;
    floorStars_[side][slot] = StarOf(*entering);
    floorShotTerms_[side][slot] = BasketballGameHelper::ShotTermsOf(*entering);
    return true;
}

const BasketballGame::FloorRanks& BasketballGame::RanksOf(bool home) {
    if (floorLines[0].empty()) RefreshFloorLines();
    const std::size_t side = home ? 0 : 1;
    // Ranked at the first pick after a change: a floor often changes again before one.
    if (!ranksFresh_[side]) {
        const auto& floor = home ? HomePlayersOnFloor : VisitorPlayersOnFloor;
        // Ranked in place: the rankings are too large to copy at every change.
        auto& ranks = floorRanks_[side];
        ranks.assists.Rank(floor, &BasketballPlayer::BaseAssistsPerGame);
        ranks.offenseRebounds.Rank(floor, &BasketballPlayer::BaseOffenseReboundsPerGame);
        ranks.defenseRebounds.Rank(floor, &BasketballPlayer::BaseDefenseReboundsPerGame);
        ranksFresh_[side] = true;
    }
    return floorRanks_[side];
}

void BasketballGame::SetFloor(bool home, Players floor) {
    auto& current = home ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    // Pointers are compared slot by slot, so the same five in another order count as a change: the
    // caches follow slots, not just membership.
    if (current == floor) return;
    current = std::move(floor);
    RefreshFloor(home);
}

// With nothing built yet both sides are made, since other code takes a filled home side to mean
// that the visitors are ready too.
void BasketballGame::RefreshFloor(bool home) {
    if (floorLines[0].empty())
        RefreshFloorLines();
    else
        RefreshSide(home ? 0 : 1);
}

// Tries the object itself before the id, so another object for the same player, such as a copy,
// still finds his slot. Not found is floor.size(), which a caller must test before indexing.
std::size_t BasketballGame::SlotOf(const Players& floor, const BasketballPlayer& player) const {
    for (std::size_t slot = 0; slot < floor.size(); ++slot)
        if (floor[slot].get() == &player) return slot;
    for (std::size_t slot = 0; slot < floor.size(); ++slot)
        if (floor[slot]->Id == player.Id) return slot;
    return floor.size();
}

// The timeout is charged to the home side, and the flag stays up until OnTimeoutDone.
void BasketballGame::AskForTimeout() {
    isInTimeout = true;
    --remainingHomeTimeouts;
}

void BasketballGame::OnTimeoutDone() {
    secondsSinceLastManualTimeout = 0;
    isInTimeout = false;
}

void BasketballGame::SwapPlayers(const BasketballTeam& team, const BasketballPlayer& player,
                                 std::shared_ptr<BasketballPlayer> replacement) {
    // A copy is changed, so a throw below leaves the floor as it was and SetFloor still has the
    // old five to compare with.
    auto floor = FloorOf(team);
    const auto slot = SlotOf(floor, player);
    if (slot == floor.size() || !replacement)
        throw std::invalid_argument("Only a player on the floor can be swapped for another");
    floor[slot] = std::move(replacement);
    SetFloor(IsHome(team), std::move(floor));
}

void BasketballGame::playNextAction(IOnCourtPersonaEngine* engine) {
    if (IsFinished) return;
    if (isInTimeout) Logger::Log("Game is in timeout");
    // An index that does not fit the current floor falls back to slot 0 before it is used.
    if (currentBallOwnerIndex < 0 || static_cast<std::size_t>(currentBallOwnerIndex) >= OffensePlayers().size())
        currentBallOwnerIndex = 0;
    const auto handlerSlot = static_cast<std::size_t>(currentBallOwnerIndex);
    // The handler is met by the defender at the same slot, or by the one at slot 0 when the
    // defence is shorter.
    const auto defenderSlot = handlerSlot < DefensePlayers().size() ? handlerSlot : 0;
    auto& rng = RandomExtension::Engine();
    // The clock runs before the play, and a rotation on the way may seat another player in a slot.
    // That is why slots are passed on from here: an index follows the change, where a player
    // pointer would not.
    AddSecondsPlayed(ACTION_DURATION, rng);
    // The closing clock step ends the game there: the result stays as it closed.
    if (!IsFinished) {
        if (D100From(rng) < STEAL_CHANCE)
            PlayStealAction(handlerSlot, defenderSlot, engine, rng);
        else
            DoShoot(handlerSlot, defenderSlot, engine, rng);
    }
    // Between actions every player's energy is his own.
    RestBench();
}

// Pays the bench the rest counted since the last call. With 3 steps owed and a cap of 90, a player
// at 85 goes to 88; with 3 more he stops at 90. Once the whole bench of a side is at its caps,
// that side is skipped until its bench changes.
void BasketballGame::RestBench() {
    if (benchRestOwed_ == 0) return;
    for (std::size_t side = 0; side < SIDES; ++side) {
        if (benchAtCap_[side]) continue;
        bool atCap = true;
        const auto& bench = benchPlayers[side];
        const auto& caps = benchCaps_[side];
        for (std::size_t i = 0; i < bench.size(); ++i) {
            bench[i]->RegenGameEnergy(benchRestOwed_, caps[i]);
            atCap &= bench[i]->GameEnergy == caps[i];
        }
        benchAtCap_[side] = atCap;
    }
    // One counter serves both sides, so it is cleared after both loops; a side skipped at its caps
    // has nothing to gain from it.
    benchRestOwed_ = 0;
}

void BasketballGame::AddSecondsPlayed(double seconds, MersenneTwister64& engine) {
    secondsPlayed += seconds;
    secondsSinceLastManualTimeout += seconds;
    if (floorLines[0].empty()) RefreshFloorLines();
    constexpr std::size_t FIVE = BasketballTeam::STARTERS;
    // The quick path needs exactly five on each floor, since it finds the player from the draw's
    // number: draw 7 goes to side 7 / 5 = 1, slot 7 % 5 = 2, the third visitor. Any other size
    // goes player by player in the same order.
    if (floorPlayers_[0].size() == FIVE && floorPlayers_[1].size() == FIVE) {
        // The usual ten taken from the engine at once, home five then visitors, as one by one.
        const auto* draws = engine.Draws<2 * FIVE>();
#pragma GCC unroll 10
        for (std::size_t i = 0; i < 2 * FIVE; ++i)
            floorPlayers_[i / FIVE][i % FIVE]->UseGameEnergy(1, draws[i]);
    } else {
        for (const auto& floor : floorPlayers_)
            for (auto* player : floor)
                player->UseGameEnergy(1, engine);
    }
    // The bench's rest is counted and given at the next read: n steps of +1 under the cap give
    // the same as one of +n.
    ++benchRestOwed_;
    // Only a step that lands on 320 itself rotates here; a clock that steps past it leaves the
    // starters' return to the next rotation, after a foul.
    if (CurrentQuarter == 4 && secondsPlayed == STARTERS_RETURN_SECONDS) ReplaceTiredPlayers(false);
    // A street game has no quarters: it ends when a side reaches the points target, tested
    // whenever the clock moves, so it returns before the quarter check.
    if (IsBlacktopGame) {
        if (HomeTeamScore >= BLACKTOP_PTS || VisitorTeamScore >= BLACKTOP_PTS) CloseGame();
        return;
    }
    if (secondsPlayed >= QUARTER_SECONDS) EndQuarter();
}

// The switch reads the number already raised, so case 3 is half-time and the default follows the
// fourth quarter or an overtime. Seconds past the end of the period are dropped, not carried over.
void BasketballGame::EndQuarter() {
    currentBallOwnerIndex = 0;
    ++CurrentQuarter;
    // The new period's rotation reads the new period's clock.
    secondsPlayed = 0;
    switch (CurrentQuarter) {
    case 2:
    case 4:
        ReplaceTiredPlayers(false);
        break;
    case 3:
        for (const auto* floor : {&HomePlayersOnFloor, &VisitorPlayersOnFloor})
            for (const auto& player : *floor)
                player->ResetHalfGameEnergy();
        ReplaceTiredPlayers(false);
        break;
    default:
        // Unequal scores end the game here. A level score sets the period number outright, so it
        // does not climb with each overtime, and ChooseBallOwner's expected attempts depend on
        // that number.
        if (HomeTeamScore != VisitorTeamScore) CloseGame();
        else CurrentQuarter = OVERTIME_QUARTER;
        break;
    }
}

void BasketballGame::CloseGame() {
    IsFinished = true;
    // Comes before the early return so that the bench's energy is settled in every kind of game.
    RestBench();
    // FinishGame is kept from the players of street and multiplayer games.
    if (IsBlacktopGame || IsMpgame) return;
    const auto& winner = winnerTeam();
    for (std::size_t side = 0; side < SIDES; ++side) {
        const auto* team = side == 0 ? HomeTeam.get() : VisitorTeam.get();
        const bool hasWon = team == winner.get();
        // Goes by roster place because the first five places count as starters, whoever is on the
        // floor at the end. A player who never came on gets a line here too, and HasPlayed tells
        // him apart.
        for (std::size_t i = 0; i < team->ListPlayers.size(); ++i) {
            const auto& line = RosterLine(side, i);
            team->ListPlayers[i]->FinishGame(hasWon, line.HasPlayed(), line.GameSuccess,
                                             i < BasketballTeam::STARTERS);
        }
    }
}

// An attempt ends in one of three ways. A steal turns the ball over; a foul brings free throws and
// then turns it over; otherwise the turn stays where it is and only the clock has moved.
void BasketballGame::PlayStealAction(std::size_t handlerSlot, std::size_t defenderSlot,
                                     IOnCourtPersonaEngine* engine, MersenneTwister64& rng) {
    const bool home = currentTurn == GameTurn::HomeTeam;
    auto& handler = *OffensePlayers()[handlerSlot];
    auto& defender = *DefensePlayers()[defenderSlot];
    if (BasketballGameHelper::TryToSteal(handler, defender, DefenseTeam().get(), &GameConfig, rng)) {
        ++defender.SeasonSteals;
        ++handler.SeasonTurnovers;
        auto& handlerLine = FloorLine(home, handlerSlot);
        auto& defenderLine = FloorLine(!home, defenderSlot);
        handlerLine.GameSuccess -= 2;
        defenderLine.GameSuccess += 2;
        defenderLine.IncreaseSteals();
        handlerLine.IncreaseTurnovers();
        if (engine) engine->OnSteal(handler, defender);
        StartNextTurn();
    } else if (RandomExtension::NextDouble(rng) < FOUL_CHANCE && !IsBlacktopGame) {
        // The throws and the foul are booked before the rotation, which may put other players in
        // these slots. The turn changes last, so the next owner is picked from the floor as it
        // then stands.
        PlayFreeThrows(handlerSlot, rng);
        FloorLine(!home, defenderSlot).IncreaseFouls();
        ReplaceTiredPlayers(true);
        StartNextTurn();
    }
}

// Settles in turn whether the shot is a three, whether it is assisted and whether a two comes from
// the paint, then lets ShootBall decide. The adjustments on the way gather in the ShotBonus of the
// shooter's line, which ShootBall is given. Each step may draw, so moving one changes the results
// that follow from the same sequence.
void BasketballGame::DoShoot(std::size_t shooterSlot, std::size_t defenderSlot, IOnCourtPersonaEngine* engine,
                             MersenneTwister64& rng) {
    const bool home = currentTurn == GameTurn::HomeTeam;
    auto& shooter = *OffensePlayers()[shooterSlot];
    auto& defender = *DefensePlayers()[defenderSlot];
    auto& line = FloorLine(home, shooterSlot);

    const auto& attack = BonusesOf(true);
    const auto& defense = BonusesOf(false);
    const auto bonus = [](const auto& bonuses, Type type) {
        return bonuses.bonus[static_cast<std::size_t>(type)];
    };
    const auto percent = [](const auto& bonuses, Type type) {
        return bonuses.percent[static_cast<std::size_t>(type)];
    };
    // The shooter is any of the five, so a test on his position or range mispredicts: the terms are
    // chosen by arithmetic instead, and adding 0 or multiplying by 1 leaves a chance as it was.
    const bool isBigMan = shooter.Position == BasketballPlayer::POSITION_PF ||
                          shooter.Position == BasketballPlayer::POSITION_CENTER;
    // A big man with a base of 0.18, an attack bonus of 0.05 and a defence bonus of 0.02 comes to
    // 0.21, halved to 0.105 because his base is under 0.2. The halving looks at the base, not at
    // the adjusted chance. Other shooters get no attack bonus but still lose the defence's.
    double threeChance = shooter.Base3FieldGoalPercentage + percent(attack, Type::THREE) * isBigMan;
    threeChance -= percent(defense, Type::THREE);
    static constexpr std::array<double, 2> RANGE_FACTOR{1.0, 0.5};
    threeChance *= RANGE_FACTOR[shooter.Base3FieldGoalPercentage < 0.2];
    const bool isThree = RandomExtension::NextDouble(rng) < threeChance;
    ++(isThree ? shooter.Season3FieldGoalsAttempts : shooter.SeasonFieldGoalsAttempts);

    const double assistChance =
        ASSISTED_SHOT_PERCENTAGE + percent(attack, Type::ASSISTS) - percent(defense, Type::ASSISTS);
    // When this draw fails, an assistant named by an offensive rebound just before keeps his claim
    // to the shot.
    if (RandomExtension::NextDouble(rng) < assistChance) {
        const auto place = BasketballGameHelper::GetAssistingPlace(RanksOf(home).assists, shooterSlot, rng);
        if (place != RankedFloor::NONE) {
            line.ShotBonus += FloorLine(home, place).ShotAssistBonus;
            SetAssistant(place);
        }
    }

    const int offenseScore = home ? HomeTeamScore : VisitorTeamScore;
    // The two deductions add up: from 121 points the side shoots at 10 less, and from 131 at 25
    // less.
    if (offenseScore >= TIRED_SCORE) line.ShotBonus -= 10;
    if (offenseScore >= EXHAUSTED_SCORE) line.ShotBonus -= 15;

    bool isPaint = false;
    if (!isThree) {
        // A shooter at Position 1 who is neither centre nor PF, with no bonuses, has 35 + 10 = 45,
        // which beats rolls 1 to 44. The centre adds 10 more and the PF 5.
        double threshold =
            35 + 10 * shooter.Position + bonus(attack, Type::PAINT) - bonus(defense, Type::PAINT);
        threshold += (shooter.Position == BasketballPlayer::POSITION_CENTER) * 10 +
                     (shooter.Position == BasketballPlayer::POSITION_PF) * 5;
        isPaint = threshold > D100From(rng);
    }

    // Difficulty touches only the shots of the coach's team, and the first flag set decides: with
    // hard and extreme both on, 10 is taken off, not 20.
    if (IsCoachTeam(*OffenseTeam())) {
        if (isHardMode) line.ShotBonus -= 10;
        else if (isExtremeMode) line.ShotBonus -= 20;
        else if (IsEasyMode) line.ShotBonus += 4;
        else if (IsSuperEasyMode) line.ShotBonus += 8;
    }
    if (GameConfig.IsRookieFriday && shooter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) line.ShotBonus += 20;

    const bool isIn = BasketballGameHelper::ShootBall(
        shooter, defender, isThree, isPaint, floorShotTerms_[SideOf(true)][shooterSlot],
        floorShotTerms_[SideOf(false)][defenderSlot].defense, &line, rng);
    // Counted after ShootBall, which therefore sees the line without this attempt. Blocked shots
    // count as attempts too.
    if (isThree) line.IncreaseThreePointsFGAttempts();
    else line.IncreaseTwoPointsFGAttempts();

    // A block is tried only on a shot that would have gone in. A blocked shot then carries on
    // below as a failed one, with its rebound.
    if (isIn && !BasketballGameHelper::TryToBlockShot(shooter, defender, isThree, &GameConfig, rng)) {
        OnShotMade(shooterSlot, defenderSlot, isThree, isPaint, engine);
        return;
    }
    if (isIn) {
        ++defender.SeasonBlocks;
        FloorLine(!home, defenderSlot).IncreaseBlocks();
        if (engine) engine->OnBlock(shooter, defender);
    }
    OnShotFailed(shooterSlot, isThree, rng);
}

void BasketballGame::AddPoints(bool home, int points) {
    (home ? HomeTeamScore : VisitorTeamScore) += points;
}

void BasketballGame::OnShotMade(std::size_t shooterSlot, std::size_t defenderSlot, bool isThree, bool isPaint,
                                IOnCourtPersonaEngine* engine) {
    const bool home = currentTurn == GameTurn::HomeTeam;
    auto& shooter = *OffensePlayers()[shooterSlot];
    auto* challenges = ChallengesFor(*OffenseTeam());
    // A plain two in a street game is worth 2 - 1 = 1. A street three with the four-point bonus
    // drawn is 2 + 1 + 1 - 1 = 3. With threes not allowed the shot scores as a two but is still
    // recorded as a three-pointer. The dunk bonus cannot meet a three, as isPaint is set only for
    // twos.
    int points = 2;
    if (isThree) {
        if (GameConfig.AreThreePointersAllowed) ++points;
        if (GameConfig.IsFourPointsBonusEnabled && RandomExtension::RollD100() < 33) ++points;
    }
    if (IsBlacktopGame) --points;
    if (GameConfig.IsDunkBonusEnabled && isPaint) ++points;
    AddPoints(home, points);
    if (challenges) challenges->AddPointsScore(points);

    if (assistingPlayer) {
        ++assistingPlayer->SeasonAssists;
        auto& assistLine = AssistantLine();
        ++assistLine.GameSuccess;
        assistLine.IncreaseAssists();
        if (challenges) challenges->AddAssists();
    }
    auto& line = FloorLine(home, shooterSlot);
    // A two is worth one point of GameSuccess and a three two, the second added below.
    ++line.GameSuccess;
    if (isThree) {
        ++line.GameSuccess;
        ++shooter.Season3FieldGoalsMade;
        line.IncreaseThreePointsFGMade();
        if (challenges) challenges->AddThreePointer();
        if (engine) engine->OnThreePointer(shooter);
    } else {
        ++shooter.SeasonFieldGoalsMade;
        line.increaseTwoPointsFGMade();
        if (engine && isPaint) engine->OnDunk(shooter, *DefensePlayers()[defenderSlot]);
    }
    // ChooseBallOwner reads this cached star, so it is taken again after the totals have changed
    // and before the next turn starts.
    floorStars_[home ? 0 : 1][shooterSlot] = StarOf(shooter);
    StartNextTurn();
}

// Each side first names its likely rebounder, then a single test decides which side gets the ball.
// The defence's rebound ends the possession; the attack's keeps it and settles who shoots next.
void BasketballGame::OnShotFailed(std::size_t shooterSlot, bool isThree, MersenneTwister64& engine) {
    const bool home = currentTurn == GameTurn::HomeTeam;
    const auto& offense = OffensePlayers();
    --FloorLine(home, shooterSlot).GameSuccess;
    const auto offPlace =
        BasketballGameHelper::GetRebounderPlace(RanksOf(home).offenseRebounds, shooterSlot, isThree, engine);
    const auto defPlace = BasketballGameHelper::GetRebounderPlace(RanksOf(!home).defenseRebounds, RankedFloor::NONE,
                                                                  isThree, engine);
    auto* const offRebounder = offPlace == RankedFloor::NONE ? nullptr : offense[offPlace].get();
    auto* const defRebounder = defPlace == RankedFloor::NONE ? nullptr : DefensePlayers()[defPlace].get();
    if (assistingPlayer) AssistantLine().OnShotAssistFailed();

    // A true answer must come with an attacker, since his place is used as a floor slot below.
    const bool isOffensive = BasketballGameHelper::AttackerTryingToRebound(
        offRebounder, defRebounder, GetBonusForStrategyType(Type::REBOUNDS, true),
        GetBonusForStrategyType(Type::REBOUNDS, false), engine);
    if (!isOffensive) {
        if (defRebounder) {
            auto& line = FloorLine(!home, defPlace);
            // A roll over 40 credits the rebound 60 times in 100. At 16 rebounds a second roll of
            // 8 or less is needed as well, about 5 in 100 altogether. GameSuccess rises either
            // way, and the ball changes sides even when nobody is credited.
            if (D100From(engine) > 40 && (line.ReboundsMade() < MAX_GAME_REBOUNDS || D100From(engine) <= 8)) {
                ++defRebounder->SeasonDefensiveRebounds;
                line.IncreaseDefensiveRebounds();
                if (auto* challenges = ChallengesFor(*DefenseTeam())) challenges->AddRebounds();
            }
            ++line.GameSuccess;
        }
        StartNextTurn();
        return;
    }

    // An offensive rebound keeps the possession: no new possession, no 8 seconds.
    const auto rebounderSlot = offPlace;
    auto& line = FloorLine(home, rebounderSlot);
    if (line.ReboundsMade() < MAX_GAME_REBOUNDS || D100From(engine) <= 8) {
        ++offRebounder->SeasonOffensiveRebounds;
        ++line.GameSuccess;
        line.IncreaseOffensiveRebounds();
        if (auto* challenges = ChallengesFor(*OffenseTeam())) challenges->AddRebounds();
    }
    // 19 times in 100 the rebounder keeps the ball for himself, and his next shot starts without
    // an assistant.
    if (D100From(engine) < 20) {
        currentBallOwnerIndex = static_cast<int>(rebounderSlot);
        assistingPlayer.reset();
        return;
    }
    const int last = static_cast<int>(offense.size()) - 1;
    // Draws among the others by leaving a gap at the rebounder. With five on the floor and the
    // rebounder at slot 2 the draw is 0 to 3, and 2 and 3 become 3 and 4, so he cannot pass to
    // himself.
    int receiver = RandomExtension::NextInt(engine, 0, last - 1);
    if (receiver >= static_cast<int>(rebounderSlot)) ++receiver;
    currentBallOwnerIndex = receiver;
    // The rebounder passed the ball out, so he stands to get the assist if the receiver scores.
    SetAssistant(rebounderSlot);
}

// Takes both throws for the fouled handler and leaves the turn to the caller. Each throw raises
// the attempts in the season totals and in the game line; one that goes in also adds a point to
// the score.
void BasketballGame::PlayFreeThrows(std::size_t shooterSlot, MersenneTwister64& rng) {
    const bool home = currentTurn == GameTurn::HomeTeam;
    auto& shooter = *OffensePlayers()[shooterSlot];
    auto& line = FloorLine(home, shooterSlot);
    auto* challenges = ChallengesFor(*OffenseTeam());
    for (int attempt = 0; attempt < FREE_THROWS; ++attempt) {
        ++shooter.SeasonFreeThrowsAttempts;
        if (shooter.BaseFreeThrowsPercentage > RandomExtension::NextDouble(rng)) {
            ++shooter.SeasonFreeThrowsMade;
            AddPoints(home, 1);
            line.IncreaseFreeThrowsMade();
            if (challenges) challenges->AddPointsScore(1);
        }
        line.IncreaseFreeThrowsAttempts();
    }
    floorStars_[home ? 0 : 1][shooterSlot] = StarOf(shooter);
}

// Call only while assistingPlayer is set, because he is dereferenced here; OnShotMade and
// OnShotFailed test for him first.
BasketGameStats& BasketballGame::AssistantLine() {
    const auto& offense = OffensePlayers();
    // The slot he passed from, while he still holds it; else searched for.
    const auto slot = assistSlot_ < offense.size() && offense[assistSlot_].get() == assistingPlayer.get()
                          ? assistSlot_
                          : SlotOf(offense, *assistingPlayer);
    // A substitution may have taken him off the floor since he passed.
    return slot < offense.size() ? OffenseLine(slot) : GetGameStats(*assistingPlayer);
}

int BasketballGame::AttemptsOfSlot(std::size_t slot) {
    return OffenseLine(slot).GetFieldGoalsAttempts();
}

// Both limits are strict: an average of exactly 25 is still Over20, and exactly 20 is None.
BasketballGame::Star BasketballGame::StarOf(const BasketballPlayer& player) {
    const double pointsPerGame = player.GetCareerPtsPerGame();
    return pointsPerGame > 25 ? Star::Over25 : pointsPerGame > 20 ? Star::Over20 : Star::None;
}

// Starts from a random slot and lets later rules override earlier ones. Each strategy that fires
// replaces the choice so far, so the wings' strategy outranks the big men's; then a star may claim
// the ball, and last a player who has shot very often may lose it.
int BasketballGame::ChooseBallOwner(MersenneTwister64& engine) {
    if (floorLines[0].empty()) RefreshFloorLines();
    const auto& offense = OffensePlayers();
    const int last = static_cast<int>(offense.size()) - 1;
    // The share due by the start of the period: 5 * (3 - 1) = 10 attempts in the third quarter. In
    // the first it is 0, so no slot is behind and no bonus doubles.
    const int expected = ATTEMPTS_PER_QUARTER * (CurrentQuarter - 1);
    const auto behind = [&](std::size_t slot) { return AttemptsOfSlot(slot) < expected; };
    const auto& bonuses = BonusesOf(true).bonus;
    // The bonus doubles while a slot has shot less than its share; 0 never fires.
    // The shares are counted only for a bonus that can fire: most types have none.
    const auto fires = [&](Type type, const auto& doubled) {
        double bonus = bonuses[static_cast<std::size_t>(type)];
        if (bonus <= 0) return false;
        // Doubled by arithmetic: whether a slot lags its share is data a test mispredicts.
        bonus *= 1 + doubled();
        // Strict, so a bonus of 10 fires on rolls 1 to 9, and doubled to 20 on rolls 1 to 19.
        return bonus > D100From(engine);
    };
    // A coin as GetRandomBool tosses it.
    const auto either = [&engine](int first, int second) {
        return RandomExtension::NextInt(engine, 0, 1) == 0 ? first : second;
    };

    int owner = RandomExtension::NextInt(engine, 0, last);
    // Slots stand for positions in these rules; the players' own Position is not read.
    if (fires(Type::BIG_MEN, [&] { return behind(static_cast<std::size_t>(last)); })) owner = either(3, 4);
    // The single bar reads both slots without a branch between them.
    if (fires(Type::GUARDS, [&] { return behind(0) | behind(1); })) owner = either(0, 1);
    if (fires(Type::SF, [&] { return behind(2); })) owner = 2;
    if (fires(Type::FORWARDS, [&] { return behind(2) | behind(3); })) owner = either(2, 3);
    // The wings' bonus doubles on the last slot's share, as the big men's does.
    if (fires(Type::SG_SF, [&] { return behind(static_cast<std::size_t>(last)); })) owner = either(1, 2);

    const auto& stars = floorStars_[SideOf(true)];
    for (int slot = 0; slot <= last; ++slot) {
        const auto star = stars[static_cast<std::size_t>(slot)];
        // An Over25 star has two chances, a roll under 7 and then one of 2 or less, about 8 in
        // 100; an Over20 star has only the second. The first slot to succeed takes the ball, so
        // lower slots are favoured.
        if ((star == Star::Over25 && D100From(engine) < 7) || (star != Star::None && D100From(engine) <= 2)) {
            owner = slot;
            break;
        }
    }
    // From 33 attempts on, the choice is drawn again 49 times in 100, and the new draw may land on
    // the same player.
    if (AttemptsOfSlot(static_cast<std::size_t>(owner)) >= BALL_HOG_ATTEMPTS && D100From(engine) <= 49)
        owner = RandomExtension::NextInt(engine, 0, last);
    return owner;
}

void BasketballGame::StartNextTurn() {
    // Flipped first, so that the owner is chosen from the side now attacking.
    currentTurn = currentTurn == GameTurn::HomeTeam ? GameTurn::VisitorTeam : GameTurn::HomeTeam;
    // Fetched once for the possession's draws.
    auto& rng = RandomExtension::Engine();
    currentBallOwnerIndex = ChooseBallOwner(rng);
    assistingPlayer.reset();
    // Runs last: if the quarter ends here the owner goes back to slot 0, which a choice made
    // afterwards would overwrite.
    AddSecondsPlayed(NEXT_TURN_DURATION, rng);
}

} // namespace xb
