/*
 * Plays a baseball game one plate appearance at a time and closes the players' statistics at its
 * end. PlayNextPitch settles steals, draws a result and moves the runners; StartNextTurn then
 * changes sides or calls ClosingGame. The score, the outs, the bases and the entries of
 * homeHitResults and visitorHitResults must advance together, because box scores and the closing
 * tallies are read back from those entries. Per-team caches hold raw pointers into the rosters, so
 * they have to be rebuilt when the teams are relinked and refreshed when the batting order
 * changes.
 */
#include "sports/baseball/BaseballGame.h"

#include "franchise/IPersonalityEvents.h"
#include "franchise/ISkillBonusSource.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/PlayerIds.h"
#include "text/IChronicleRecorder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xb {

namespace {

constexpr int LAST_LINEUP_INDEX = BaseballGameConsts::BATTING_LINEUP_COUNT - 1;
constexpr int REGULATION = BaseballGameConsts::INNINGS_PER_MATCH;
constexpr int SAVE_SITUATION_LEAD = 3;
constexpr int BIG_WIN_MARGIN = 11;
constexpr int CHRONICLE_GAME_SCORE = 90;
constexpr int SCORING_GAME_SCORE = 60;
constexpr int HUMILIATING_GAME_SCORE = 34;
constexpr int HUMILIATING_STRIKEOUTS = 3;
constexpr int STEAL_ROLL_LIMIT = 89;
constexpr double RANDOM_STEAL_CHANCE = 0.05;

// The caches and the first half-inning take a lineup and a true starter without testing for them,
// so a team that lacks either is refused here.
void RequireTeam(const std::shared_ptr<BaseballTeam>& team) {
    if (!team) throw std::invalid_argument("A game needs two teams");
    if (team->listBatters.size() < static_cast<std::size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT)) {
        throw std::invalid_argument("A team needs nine batters to play: " + team->Id);
    }
    const auto& pitchers = team->listPitchers;
    if (std::none_of(pitchers.begin(), pitchers.end(), [](const auto& p) { return p->IsTrueStarter(); })) {
        throw std::invalid_argument("A team needs a starting pitcher: " + team->Id);
    }
}

// The pairs hold the replaced batter first and the one who came in for him second; WasReplaced
// looks at the other half.
bool IsPinchHitter(const std::vector<std::pair<std::string, std::string>>& pinchHits, const std::string& id) {
    return std::any_of(pinchHits.begin(), pinchHits.end(), [&](const auto& hit) { return hit.second == id; });
}

bool WasReplaced(const std::vector<std::pair<std::string, std::string>>& pinchHits, const std::string& id) {
    return std::any_of(pinchHits.begin(), pinchHits.end(), [&](const auto& hit) { return hit.first == id; });
}

// One batter's game as his codes sum it up.
struct BatterTally {
    // A view of the batter's own Id, filled in only when some entry has to be matched by id.
    std::string_view id;
    std::uint64_t idHead = 0;
    bool played = false;
    // The score starts from 40 and each entry adds its points, so a batter without entries closes
    // at 40.
    int gameScore = 40;
    int homeruns = 0;
    int strikeouts = 0;
};

// Returns one tally per batter, in the order of `batters`, so the caller can use the same index
// for both. An entry with a roster slot finds its batter through `listed`; one without is matched
// by id.
std::vector<BatterTally> TallyBatters(const GameHitsByInning& results,
                                      const std::vector<std::shared_ptr<BaseballBatter>>& batters,
                                      std::span<const BaseballBatter* const> roster) {
    std::vector<BatterTally> tallies(batters.size());
    // The ids are needed only for an entry without a slot, and then for all.
    bool haveIds = false;
    const auto noteIds = [&] {
        for (std::size_t i = 0; i < batters.size(); ++i) {
            tallies[i].id = batters[i]->Id;
            tallies[i].idHead = PlayerIdHead(batters[i]->Id);
        }
        haveIds = true;
    };
    // Where the batter of each roster slot stands in the list now; with the
    // pinch hits undone that is mostly the place he began in.
    constexpr std::size_t NOT_LISTED = static_cast<std::size_t>(-1);
    // Just the first roster.size() places are filled in. The lookup below depends on its own bound
    // test, which also sends entries marked NO_ROSTER_SLOT to the search by id.
    std::array<std::size_t, GameHit::NO_ROSTER_SLOT> listed;
    for (std::size_t slot = 0; slot < roster.size(); ++slot) {
        listed[slot] = NOT_LISTED;
        if (slot < batters.size() && batters[slot].get() == roster[slot]) {
            listed[slot] = slot;
            continue;
        }
        for (std::size_t i = 0; i < batters.size(); ++i) {
            if (batters[i].get() == roster[slot]) {
                listed[slot] = i;
                break;
            }
        }
    }
    // Entries without a slot mostly follow the batting order and a batter's
    // entries come together, so their search starts at the batter last found.
    std::size_t last = 0;
    for (const auto& [inning, list] : results) {
        for (const GameHit& hit : list) {
            if (hit.result == GameHit::PITCHING) continue; // filed under the pitcher's id
            const std::size_t slot = hit.RosterSlot();
            std::size_t i = slot < roster.size() ? listed[slot] : NOT_LISTED;
            if (i == NOT_LISTED) {
                if (!haveIds) noteIds();
                const std::string_view id = hit.hitterId();
                const std::uint64_t head = PlayerIdHead(id);
                i = last;
                std::size_t tried = 0;
                for (; tried < tallies.size(); ++tried) {
                    // The heads are compared first because that is cheap; equal heads still need
                    // the comparison of the full ids.
                    if (tallies[i].idHead == head && SamePlayerId(tallies[i].id, id)) break;
                    i = i + 1 == tallies.size() ? 0 : i + 1;
                }
                // The search went full circle, so the entry belongs to no batter of this list and
                // is left out.
                if (tried == tallies.size()) continue;
                last = i;
            }
            BatterTally& tally = tallies[i];
            tally.played = true;
            tally.gameScore += BaseballGameHelper::GetGameScorePointsForBatter(hit.result);
            tally.homeruns += hit.result == GameHit::HOMERUN;
            tally.strikeouts += hit.result == GameHit::STRIKEOUT;
        }
    }
    return tallies;
}

} // namespace

BaseballGame::BaseballGame()
    : homeHitResults(std::make_shared<GameHitsByInning>()),
      visitorHitResults(std::make_shared<GameHitsByInning>()) {}

// Both teams are checked before either is stored. The caches come next, since the opening pitcher
// and the later entries rely on them.
BaseballGame::BaseballGame(std::shared_ptr<BaseballTeam> homeTeam, std::shared_ptr<BaseballTeam> visitorTeam)
    : BaseballGame() {
    RequireTeam(homeTeam);
    RequireTeam(visitorTeam);
    HomeTeam = std::move(homeTeam);
    VisitorTeam = std::move(visitorTeam);
    currentTurn = startTurn;
    BuildTeamCaches();

    currentPitcher = homeCache_.starter;
    currentPitcher->LastGamePitchesCount = 0;
    visitorCache_.starter->LastGamePitchesCount = 0;
    currentBatter = VisitorTeam->listBatters.front().get();
    // An at-bat is counted when the batter comes up and taken back if the appearance turns out not
    // to be one: a walk, a run-scoring sacrifice, a pinch hitter taking over, or a steal that ends
    // the inning. Each new way to end an appearance has to follow this.
    currentBatter->IncreaseAtBat();
    AddPitchResult(*currentPitcher);
}

// Needs both teams set and accepted by RequireTeam. The pointers do not own the players, so they
// hold only as long as the teams keep them.
void BaseballGame::BuildTeamCaches() {
    for (auto [team, cache] : {std::pair{HomeTeam.get(), &homeCache_}, {VisitorTeam.get(), &visitorCache_}}) {
        cache->rosterSize = std::min(team->listBatters.size(), cache->roster.size());
        // This is the order at the time of the call, and pinch hits do not alter it. It must be
        // filled before RefreshLineupCache, which derives the lineup's slots from it.
        for (std::size_t i = 0; i < cache->rosterSize; ++i)
            cache->roster[i] = team->listBatters[i].get();
        RefreshLineupCache(*team, *cache);
        const auto starter = std::find_if(team->listPitchers.begin(), team->listPitchers.end(),
                                          [](const auto& pitcher) { return pitcher->IsTrueStarter(); });
        cache->starter = starter->get();
        // The team's relievers in its order, as ListRelievers lists them, without
        // a copy of every pitcher's shared ownership.
        cache->relievers.clear();
        cache->relievers.reserve(team->listPitchers.size());
        for (const auto& pitcher : team->listPitchers)
            if (!pitcher->IsTrueStarter()) cache->relievers.push_back(pitcher.get());
    }
}

// Has to run again after any change to the order of listBatters. It rewrites the lineup, fielders,
// catcher and defence rating, but leaves the roster as it was.
void BaseballGame::RefreshLineupCache(const BaseballTeam& team, TeamCache& cache) const {
    cache.lineupSize = std::min(team.listBatters.size(), cache.lineup.size());
    cache.fieldersSize = 0;
    for (std::size_t i = 0; i < cache.lineupSize; ++i) {
        BaseballBatter* batter = team.listBatters[i].get();
        cache.lineup[i] = batter;
        // Until a pinch hit the lineup is the head of the roster, place for place.
        cache.lineupSlots[i] = i < cache.rosterSize && cache.roster[i] == batter
                                   ? static_cast<std::uint8_t>(i)
                                   : cache.RosterSlotOf(batter);
        // The designated hitter stays off the fielders' list, so no error can be charged to him.
        if (!BaseballBatter::SamePosition(batter->currentPosition, BaseballGameHelper::DH_POSITION))
            cache.fielders[cache.fieldersSize++] = batter;
    }
    // May be null when nobody holds the position; TryToStealBase allows for that.
    cache.catcher = team.getBatterByPosition("C").get();
    cache.defenseRating = team.TeamDefenseRating();
}

// Compares players by address, so a copy with the same id is not found and gets NO_ROSTER_SLOT.
std::uint8_t BaseballGame::TeamCache::RosterSlotOf(const BaseballBatter* batter) const {
    for (std::size_t slot = 0; slot < rosterSize; ++slot)
        if (roster[slot] == batter) return static_cast<std::uint8_t>(slot);
    return GameHit::NO_ROSTER_SLOT;
}

// Null becomes no id, which Relink turns back into a null pointer.
std::optional<std::string> BaseballGame::PlayerId(const BaseballPlayer* player) {
    if (!player) return std::nullopt;
    return player->Id;
}

// Restores the raw pointers of a loaded game from ids. The teams must be in place already; missing
// result maps are replaced by empty ones, and the caches are rebuilt because their pointers belong
// to the player objects of this load.
void BaseballGame::Relink(const PlayerIds& ids) {
    RequireTeam(HomeTeam);
    RequireTeam(VisitorTeam);
    if (!homeHitResults) homeHitResults = std::make_shared<GameHitsByInning>();
    if (!visitorHitResults) visitorHitResults = std::make_shared<GameHitsByInning>();
    BuildTeamCaches();
    // The home team is searched first, then the visitors; an id found on neither gives null.
    auto pitcher = [&](const std::optional<std::string>& id) -> BaseballPitcher* {
        if (!id) return nullptr;
        if (auto found = HomeTeam->getPitcherById(*id)) return found.get();
        return VisitorTeam->getPitcherById(*id).get();
    };
    auto batter = [&](const std::optional<std::string>& id) -> BaseballBatter* {
        if (!id) return nullptr;
        if (auto found = HomeTeam->getBatterById(*id)) return found.get();
        return VisitorTeam->getBatterById(*id).get();
    };
    currentPitcher = pitcher(ids.pitcher);
    currentBatter = batter(ids.batter);
    LastPitcher = pitcher(ids.lastPitcher);
    LastBatter = batter(ids.lastBatter);
    for (int base = 0; base < 3; ++base)
        runners_[base] = batter(ids.runners[base]);
    // A finished game can do without a batter and a pitcher, but play cannot go on without them.
    // Runners and the last pair are allowed to be missing.
    if (!IsFinished && (!currentPitcher || !currentBatter)) {
        throw std::runtime_error("A saved game whose batter or pitcher is no longer on the teams");
    }
}

BaseballTeam& BaseballGame::CurrentTeamAtBat() const {
    return IsHomeBatting() ? *HomeTeam : *VisitorTeam;
}
BaseballTeam& BaseballGame::CurrentTeamPitch() const {
    return IsHomeBatting() ? *VisitorTeam : *HomeTeam;
}
BullpenManager& BaseballGame::CurrentBullpen() {
    return FieldingBullpen();
}
// The side in the field is the one not at bat, so the answer changes as soon as currentTurn does.
BullpenManager& BaseballGame::FieldingBullpen() {
    return IsHomeBatting() ? visitorBullpenManager : homeBullpenManager;
}
BaseballGame::TeamCache& BaseballGame::BattingCache() const {
    return IsHomeBatting() ? homeCache_ : visitorCache_;
}
BaseballGame::TeamCache& BaseballGame::FieldingCache() const {
    return IsHomeBatting() ? visitorCache_ : homeCache_;
}
// Entries are filed under the side at bat, pitchers' entries included. To read what a team's
// pitchers did, take the opponent's map.
GameHitsByInning& BaseballGame::BattingResults() const {
    return IsHomeBatting() ? *homeHitResults : *visitorHitResults;
}
int& BaseballGame::BattingOrderIndex() {
    return IsHomeBatting() ? homeCurrentBatterIndex : visitorCurrentBatterIndex;
}

BullpenManager& BaseballGame::GetBullpenManager(const BaseballTeam& playerTeam) {
    return playerTeam.Id == HomeTeam->Id ? homeBullpenManager : visitorBullpenManager;
}

const BullpenManager& BaseballGame::GetBullpenManager(const BaseballTeam& playerTeam) const {
    return playerTeam.Id == HomeTeam->Id ? homeBullpenManager : visitorBullpenManager;
}

// An id that is not the home team's is taken for the visitors', without a check. GetTeamScore and
// GetBullpenManager share this rule.
BaseballTeam& BaseballGame::getPlayerTeam(const std::string& playerTeamId) const {
    return playerTeamId == HomeTeam->Id ? *HomeTeam : *VisitorTeam;
}

int BaseballGame::GetTeamScore(const std::string& teamId) const {
    return teamId == HomeTeam->Id ? HomeTeamScore : VisitorTeamScore;
}

// Meant for a decided game: with equal scores the visitors come out as the winner.
BaseballTeam& BaseballGame::WinnerTeam() const {
    return HomeTeamScore > VisitorTeamScore ? *HomeTeam : *VisitorTeam;
}
BaseballTeam& BaseballGame::LoserTeam() const {
    return HomeTeamScore > VisitorTeamScore ? *VisitorTeam : *HomeTeam;
}
int BaseballGame::WinnerScore() const {
    return std::max(HomeTeamScore, VisitorTeamScore);
}
int BaseballGame::LoserScore() const {
    return std::min(HomeTeamScore, VisitorTeamScore);
}

// The home side needs no more outs once it leads while batting in the ninth or later. At 4-4 in
// the bottom of the ninth, a single run makes this true.
bool BaseballGame::IsHomeAheadLate() const {
    return IsHomeBatting() && currentInning >= REGULATION && HomeTeamScore > VisitorTeamScore;
}

bool BaseballGame::IsWalkoff() const {
    return IsHomeAheadLate();
}

// Callers count bases from 1, while the array, and RunnerIsOut with it, counts from 0.
void BaseballGame::SetRunner(int base, BaseballBatter* runner) {
    if (base < 1 || base > 3) throw std::out_of_range("Bases are numbered 1 to 3");
    runners_[base - 1] = runner;
}

// The inning's list is created by its first entry. The reference returned is good until the next
// entry is added, since growth moves the list.
GameHit& BaseballGame::AddHitResult(const BaseballPlayer& player, int code) {
    GameHitsByInning::mapped_type& list = BattingResults()[currentInning];
    // The growth stays out of line, so that the common append needs few registers.
    if (list.size() == list.capacity()) [[unlikely]]
        return AddHitResultGrowing(list, player, code);
    return list.emplace_back(player.Id, code);
}

GameHit& BaseballGame::AddHitResultGrowing(GameHitsByInning::mapped_type& list, const BaseballPlayer& player,
                                           int code) {
    // A list made without room, as a loaded record's empty inning, is given a half-inning's worth.
    if (list.capacity() == 0) list.reserve(16);
    return list.emplace_back(player.Id, code);
}

// The cast picks the overload for any player; without it this function would call itself without
// end.
GameHit& BaseballGame::AddHitResult(const BaseballBatter& batter, int code) {
    GameHit& hit = AddHitResult(static_cast<const BaseballPlayer&>(batter), code);
    hit.SetRosterSlot(BattingRosterSlot(batter));
    return hit;
}

std::uint8_t BaseballGame::BattingRosterSlot(const BaseballBatter& batter) const {
    const TeamCache& cache = BattingCache();
    const std::size_t size = cache.lineupSize;
    // The batter at the plate, or a runner who batted a few places before him.
    const int index = IsHomeBatting() ? homeCurrentBatterIndex : visitorCurrentBatterIndex;
    // The index can stand at -1 after a steal that ended the inning, so an index out of range
    // starts the search at place 0.
    std::size_t place = index >= 0 && static_cast<std::size_t>(index) < size ? static_cast<std::size_t>(index) : 0;
    for (std::size_t tried = 0; tried < size; ++tried) {
        if (cache.lineup[place] == &batter) return cache.lineupSlots[place];
        place = place == 0 ? size - 1 : place - 1;
    }
    return cache.RosterSlotOf(&batter);
}

// One call is one out. Each place that raises numberOfOuts calls this too, which keeps the
// pitcher's innings in step with the outs made.
void BaseballGame::ThirdOfInningToPitcher() {
    currentPitcher->IncreaseInningsPlayed();
}

// With `shouldLookForHit` the walk goes back past steals and runs to the latest hit, out or walk
// of the half-inning. The pointer is into the list, so it does not survive further entries; null
// means there was nothing to find.
const GameHit* BaseballGame::GetLastHitResult(bool shouldLookForHit) const {
    const GameHitsByInning& results = BattingResults();
    const auto it = results.find(currentInning);
    if (it == results.end() || it->second.empty()) return nullptr;
    const GameHitsByInning::mapped_type& list = it->second;
    if (!shouldLookForHit) return &list.back();
    for (auto hit = list.rbegin(); hit != list.rend(); ++hit) {
        if (hit->IsHit() || hit->isOut() || hit->result == GameHit::WALK) return &*hit;
    }
    return nullptr;
}

// Apart from strikeouts, this asks whether the play that has just brought in a run was of the
// given type. The entries HOMERUN, RBI, RUN answer true for HOMERUN, while a double that scored
// nobody answers false for DOUBLE.
bool BaseballGame::IsLastHitOfType(int hit) const {
    const GameHitsByInning& results = BattingResults();
    const auto it = results.find(currentInning);
    if (it == results.end() || it->second.empty()) return false;
    const GameHitsByInning::mapped_type& list = it->second;
    if (hit == GameHit::STRIKEOUT && list.back().result == GameHit::STRIKEOUT) return true;
    if (list.back().result != GameHit::RUN) return false;
    // Past the runs of the play and the runs batted in that go with them.
    auto play = list.rbegin();
    while (play != list.rend() && (play->result == GameHit::RUN || play->result == GameHit::RBI))
        ++play;
    return play != list.rend() && play->result == hit;
}

// One step per call: from easy to normal, then hard, then extreme, where further calls change
// nothing. Leaving easy mode does not touch or create GameConfig.
void BaseballGame::UpgradeDifficulty() {
    if (isEasyMode) {
        isEasyMode = false;
        return;
    }
    if (!GameConfig) GameConfig.emplace();
    if (GameConfig->IsHardMode) {
        GameConfig->IsHardMode = false;
        GameConfig->IsExtremeMode = true;
    } else if (!GameConfig->IsExtremeMode) {
        GameConfig->IsHardMode = true;
    }
}

// Inline in the pitch it counts: it runs once for every plate appearance.
inline void BaseballGame::GeneratePitchesCount(MersenneTwister64& engine, int result) {
    int pitches = RandomExtension::NextInt(engine, 1, 5);
    // The draw stays below the floor, so a walk costs 4 pitches, and a strikeout below costs 3 in
    // the same way. The draws still advance the engine; dropping one would shift the random
    // numbers that follow.
    if (result == GameHit::WALK) pitches = std::max(RandomExtension::NextInt(engine, 1, 3), 4);
    if (result == GameHit::STRIKEOUT) pitches = std::max(RandomExtension::NextInt(engine, 1, 2), 3);
    FieldingBullpen().AddPitchesToCount(pitches);
    currentPitcher->IncreasePitchesInGame(pitches);
}

// Plays one whole plate appearance and returns its result code. By the time it returns, the next
// batter is up, the sides have changed or the game is closed, so callers who want to know who was
// involved read LastBatter and LastPitcher.
int BaseballGame::PlayNextPitch() {
    if (IsFinished) throw std::logic_error("The game is already over");

    if (!ManageSteals()) {
        // Caught stealing for the third out: the batter leads off the next inning.
        currentBatter->DecreaseAtBat();
        // PrepareNextBatter will add one when this side bats again, so stepping back brings up the
        // same batter: 4 becomes 3 and then 4. It has to happen before StartNextTurn, after which
        // the index would be the other side's.
        --BattingOrderIndex();
        StartNextTurn();
        return GameHit::OUT;
    }

    BaseballTeam& batting = CurrentTeamAtBat();
    BaseballTeam& fielding = CurrentTeamPitch();
    TeamCache& fieldingCache = FieldingCache();
    const BaseballGameConfig* config = GameConfig ? &*GameConfig : nullptr;
    int defenseRating = fieldingCache.defenseRating;
    float batterBonus = 0;
    float pitcherBonus = 0;
    if (config) {
        if (config->IsUserTeam(batting.Id)) {
            // At DdaLevel 2 the user's batters get -10, or +5 in easy mode; their opponents get
            // +10 when the user's team is in the field.
            batterBonus = static_cast<float>((isEasyMode ? 15 : 0) - 5 * config->DdaLevel);
        } else if (config->IsUserTeam(fielding.Id)) {
            batterBonus = static_cast<float>(5 * config->DdaLevel);
        }
        if (config->AreSkillsEnabled) {
            batterBonus +=
                static_cast<float>(SkillBonus(engines_.skills, *currentBatter, SkillBadgeType::Skill1));
            // A fielder drawn as ListExtensions::Sample draws.
            const auto lineup = fieldingCache.Lineup();
            const BaseballPlayer* fielder = lineup[static_cast<std::size_t>(
                RandomExtension::NextInt(0, static_cast<int>(lineup.size()) - 1))];
            // The lineup holds batters only, so this roll is how the pitcher gets to be the
            // fielder whose skill counts.
            if (RandomExtension::RollD100() <= 9) fielder = currentPitcher;
            if (fielder) defenseRating += SkillBonus(engines_.skills, *fielder, SkillBadgeType::Skill4);
            pitcherBonus =
                static_cast<float>(SkillBonus(engines_.skills, *currentPitcher, SkillBadgeType::Skill1));
        }
    }

    // Kept before the play, which moves currentBatter on and may replace currentPitcher.
    LastBatter = currentBatter;
    LastPitcher = currentPitcher;
    const bool isPlayerTeam = CoachTeamId && *CoachTeamId == batting.Id;

    // Fetched once for the pitch's draws, the runners' among them: nothing reseeds between them.
    auto& engine = RandomExtension::Engine();
    int result = BaseballGameHelper::GetHitResult(
        engine, *currentBatter, *currentPitcher, batterBonus, pitcherBonus, currentInning, defenseRating,
        shouldBalancePitching, numberOfOuts, isPlayerTeam, batting.CoachingStyle, fielding.CoachingStyle,
        config, IsUsingAutoBalanceV3, engines_.skills);
    GeneratePitchesCount(engine, result);

    switch (result) {
    case GameHit::SACRIFICE:
        // A sacrifice needs a runner on third and fewer than two outs. Otherwise it is rewritten
        // as a plain out: the batter keeps his at-bat, and the double-play test below applies.
        if (runners_[2] && numberOfOuts <= 1) {
            AddHitResult(*currentBatter, GameHit::SACRIFICE);
            ManageSacrifice(*currentBatter);
        } else {
            AddHitResult(*currentBatter, GameHit::OUT);
            result = GameHit::OUT;
        }
        break;
    case GameHit::STRIKEOUT:
        AddHitResult(*currentBatter, GameHit::STRIKEOUT);
        currentPitcher->IncreaseStrikeouts();
        currentBatter->IncreaseStrikeouts();
        break;
    case GameHit::OUT: {
        const auto [isError, fielder] =
            BaseballGameHelper::IsItAnError(engine, fieldingCache.Fielders(), config);
        if (isError) {
            // Raised before ManageRuns, so that a run scoring on the error itself already counts
            // as unearned.
            ++runnersFromErrors;
            ++fielder->SeasonErrors;
            ManageRuns(engine, GameHit::ERROR, fielder);
            return GameHit::ERROR;
        }
        AddHitResult(*currentBatter, GameHit::OUT);
        break;
    }
    default:
        // ManageRuns brings up the next batter or the next half-inning itself. Falling through to
        // the code below would add an out and move on twice.
        ManageRuns(engine, result, nullptr);
        return result;
    }

    ++numberOfOuts;
    ThirdOfInningToPitcher();
    if (numberOfOuts >= 3) {
        StartNextTurn();
    } else if (result == GameHit::SACRIFICE && IsHomeAheadLate()) {
        StartNextTurn();
    } else if (result == GameHit::OUT && runners_[0]) {
        // A runner on first whose draw is exactly one base may be doubled up. The second number is
        // drawn only if the first test passes.
        if (GetRunScoreForPlayer(engine, *runners_[0]) == 1 &&
            RandomExtension::NextDouble(engine) < BaseballGameConsts::DOUBLE_PLAY_PROBABILITY) {
            RunnerIsOut(0);
        }
        // The double play may have made the third out: with one out before the play, the batter's
        // is the second and the runner's the third.
        if (numberOfOuts < 3) {
            PrepareNextBatter();
        } else {
            StartNextTurn();
        }
    } else {
        PrepareNextBatter();
    }
    return result;
}

// Needs a runner on first. The answer is false only when he is caught for the third out; not
// trying and trying with success both give true.
bool BaseballGame::ManageStealOfSecond() {
    const int strategy = CurrentTeamAtBat().stealStrategy;
    // The bolder the strategy, the wider the score gap at which the team still runs. Strategy 3
    // allows a gap of up to 2, and strategy 0 does not run at all, since no gap is below 0.
    if (std::abs(HomeTeamScore - VisitorTeamScore) > strategy - 1) return true;

    // The success rate, in percent, that a runner has to exceed. Strategy 3 asks for more than 80
    // against a right-hander and more than 88 against a left-hander.
    const int threshold = 95 - 5 * strategy + (currentPitcher->hand == BaseballPlayer::HAND_LEFT ? 8 : 0);
    const int attemptsCap = strategy == 0 ? 0 : strategy <= 3 ? 5 : 20;
    if (RandomExtension::RollD100() > STEAL_ROLL_LIMIT) return true;

    BaseballBatter& runner = *runners_[0];
    const double trueRate = runner.GetTrueStealPercentage();
    const double seasonRate = runner.SeasonStealPercentage();
    // Either rate is enough. A runner with neither still goes one time in twenty, as long as his
    // attempts this season are below the cap for the strategy.
    const bool tries =
        trueRate * 100 > threshold || seasonRate * 100 > threshold ||
        (RandomExtension::NextDouble() < RANDOM_STEAL_CHANCE && runner.seasonStealsAttempts < attemptsCap);
    if (!tries) return true;
    return TryToStealBase(runner, trueRate * 100);
}

// Settles the attempt for the runner on first, who must be the one passed in. Catcher and runner
// both have it counted, whichever way it ends.
bool BaseballGame::TryToStealBase(BaseballBatter& runner, double stealPercentage) {
    BaseballBatter* catcher = FieldingCache().catcher;
    const bool success =
        BaseballGameHelper::TryToStealBase(runner, catcher, stealPercentage, *currentPitcher,
                                           GameConfig ? &*GameConfig : nullptr, engines_.skills);
    if (catcher) catcher->IncreaseStealsAgainst(success);
    runner.IncreaseStealAttempts(success);
    if (success) {
        AddHitResult(runner, GameHit::STEAL);
        // Second base must be empty, since a runner standing there would be overwritten.
        runners_[1] = runners_[0];
        runners_[0] = nullptr;
        return true;
    }
    // A caught runner leaves two entries: the failed STEAL, and an OUT marked as a runner's so
    // that it is not taken for the batter's. Each reference is used before the next entry could
    // move the list.
    AddHitResult(runner, GameHit::STEAL).IsCaughtStealing = true;
    GameHit& out = AddHitResult(runner, GameHit::OUT);
    out.IsCaughtStealing = true;
    out.IsRunnerOut = true;
    ThirdOfInningToPitcher();
    runners_[0] = nullptr;
    ++numberOfOuts;
    return numberOfOuts < 3;
}

// Draws how well a runner does on a play, from 0 to 3 bases. For 40 runs in 120 games s is 0.5,
// and the thresholds are 0.125, 0.375 and 0.875: a draw of 0.1 gives 3, 0.3 gives 2 and 0.5 gives
// 1. A runner who has not scored has all three at 0 and gets 0.
int BaseballGame::GetRunScoreForPlayer(MersenneTwister64& engine, const BaseballBatter& runner) const {
    // A runner without games has no scoring rate to go by.
    const double games = runner.PlayedGames();
    const double s = games > 0 ? (runner.initialRuns + runner.seasonRuns) / games * 1.5 : 0;
    // std::min(s, 0.8), picked from the pair rather than by a branch: runners'
    // rates lie on both sides of the cap, in no order a branch predictor learns.
    const double capped[2] = {s, 0.8};
    const double m = capped[0.8 < s];
    const double p1 = s * m;
    const double p3 = s * p1;
    // The draw stays below 0.55, so a runner whose thresholds reach that far does not draw 0.
    const double r = RandomExtension::NextDouble(engine) * 0.55;
    // The thresholds grow (s, p1 and p3 are never negative), so the answer is
    // how many of them lie above the draw: no branch on a random outcome.
    return (r < p3) + (r < p1 + p3) + (r < s + p1 + p3);
}

// `base` is 0 to 2 and must be occupied. The sides are not changed here, so the caller has to look
// at numberOfOuts afterwards.
void BaseballGame::RunnerIsOut(int base) {
    AddHitResult(*runners_[base], GameHit::OUT).IsRunnerOut = true;
    ThirdOfInningToPitcher();
    ++numberOfOuts;
    runners_[base] = nullptr;
}

// The caller takes the runner off his base. A batter who drives himself in already had his run
// batted in counted by ManageRuns, so it is not added again, yet the RBI entry is written for him
// too. RUN has to be the last entry, as IsLastHitOfType looks for it there.
void BaseballGame::RunnerScores(BaseballBatter& runner) {
    // The run batted in is written with the run, so that box scores count it.
    if (&runner != currentBatter) currentBatter->IncreaseRbi();
    AddHitResult(*currentBatter, GameHit::RBI);
    IncreaseAtBatTeamScore(runner, false);
}

// runnersFromErrors is a mere count, not tied to particular runners: after one error, the next run
// of the half-inning is unearned whoever scores it, and the one after that is earned.
void BaseballGame::IncreaseAtBatTeamScore(BaseballBatter& runner, bool isUnearnedRun) {
    runner.IncreaseRuns();
    if (isUnearnedRun || runnersFromErrors > 0) {
        currentPitcher->IncreaseNotEarnedRuns();
        if (runnersFromErrors > 0) --runnersFromErrors;
    } else {
        currentPitcher->IncreaseRuns();
    }
    ++(IsHomeBatting() ? HomeTeamScore : VisitorTeamScore);
    FieldingBullpen().IncreaseAllowedRuns();
    AddHitResult(runner, GameHit::RUN);
}

// The batter gets his at-bat back because his out brought in a run. The base is cleared before the
// run is recorded.
void BaseballGame::ManageSacrifice(BaseballBatter& batter) {
    if (!runners_[2]) return;
    batter.DecreaseAtBat();
    BaseballBatter& runner = *runners_[2];
    runners_[2] = nullptr;
    RunnerScores(runner);
}

// Moves everybody for a hit, a walk or an error, then the game itself. Runners are handled from
// third back to first, so that each finds the base ahead already settled.
void BaseballGame::ManageRuns(MersenneTwister64& engine, int result, const BaseballBatter* errorDefender) {
    BaseballBatter& batter = *currentBatter;
    BaseballPitcher& pitcher = *currentPitcher;
    // The bases a hit gives beyond the single. With 4 for a home run, runners score whatever they
    // draw; walks and errors give 0.
    const int extraBases = result == GameHit::DOUBLE    ? 1
                           : result == GameHit::TRIPLE  ? 2
                           : result == GameHit::HOMERUN ? 4
                                                        : 0;
    bool scored = result == GameHit::HOMERUN;

    if (result == GameHit::WALK) {
        batter.DecreaseAtBat();
        batter.IncreaseBaseOnBall();
        pitcher.IncreaseBaseOnBall();
    } else if (result != GameHit::ERROR) {
        pitcher.IncreaseHits();
        batter.IncreaseHits();
        if (result == GameHit::DOUBLE) batter.IncreaseDoubleHits();
        if (result == GameHit::TRIPLE) batter.IncreaseTripleHits();
        if (result == GameHit::HOMERUN) {
            batter.IncreaseHomeruns();
            batter.IncreaseRbi();
            pitcher.IncreaseHomeruns();
        }
    }
    // The play is written before the runs it brings in, an order that IsLastHitOfType relies on.
    // An error leaves the at-bat standing and counts as no hit.
    GameHit& entry = AddHitResult(batter, result);
    if (errorDefender) entry.SetErrorName(errorDefender->Name);

    BaseballBatter*& first = runners_[0];
    BaseballBatter*& second = runners_[1];
    BaseballBatter*& third = runners_[2];
    // A walk moves only the runners who are forced. With first and third taken, first goes to
    // second and third stays; with all three taken, the runner from third scores.
    if (result == GameHit::WALK) {
        if (first && second) {
            if (third) {
                BaseballBatter& runner = *third;
                third = nullptr;
                RunnerScores(runner);
                scored = true;
            }
            third = second;
            second = first;
        } else if (first) {
            second = first;
        }
        first = &batter;
    } else {
        if (third) {
            const int runnerBases = GetRunScoreForPlayer(engine, *third);
            // On a single or an error a draw of 0 means out at home; any other draw, or any
            // extra-base hit, brings him in.
            if (extraBases == 0 && runnerBases == 0) {
                RunnerIsOut(2);
            } else {
                BaseballBatter& runner = *third;
                third = nullptr;
                RunnerScores(runner);
                scored = true;
            }
        }
        if (second && numberOfOuts < 3) {
            const int advance = extraBases + GetRunScoreForPlayer(engine, *second);
            // True when he drew 0 himself on anything up to a double. On a single a draw of 1
            // takes him to third and 2 brings him home; on a double a draw of 1 is enough to
            // score.
            if (extraBases <= 1 && advance == extraBases) {
                RunnerIsOut(1);
            } else if (advance == 1) {
                third = second;
                second = nullptr;
            } else {
                BaseballBatter& runner = *second;
                second = nullptr;
                RunnerScores(runner);
                scored = true;
            }
        }
        // Outs made by the runners ahead may already have ended the half-inning, in which case he
        // does not move.
        if (first && numberOfOuts < 3) {
            const int runnerBases = GetRunScoreForPlayer(engine, *first);
            const int advance = extraBases + runnerBases;
            // A draw of 0 puts him out on anything but a home run. Otherwise a single takes him to
            // second with 1 and to third with 2 or 3, a double to third with 1 and home with more,
            // and a triple home.
            if (extraBases <= 3 && runnerBases == 0) {
                RunnerIsOut(0);
            } else if (advance == 1) {
                second = first;
            } else if (advance == 2 || (extraBases == 0 && advance >= 3)) {
                // The runner from second may have stopped at third on this play; with no base
                // left, the one behind him is out.
                if (third) {
                    RunnerIsOut(0);
                } else {
                    third = first;
                }
            } else {
                RunnerScores(*first);
                scored = true;
            }
            first = nullptr;
        }
        // The batter is placed even if a runner made the third out; StartNextTurn clears the bases
        // in that case.
        switch (extraBases) {
        case 0:
            first = &batter;
            break;
        case 1:
            second = &batter;
            break;
        case 2:
            third = &batter;
            break;
        default:
            RunnerScores(batter);
            break;
        }
    }

    if (numberOfOuts >= 3 || IsHomeAheadLate()) {
        StartNextTurn();
        return;
    }
    PrepareNextBatter();
    // Comes after the play's entries, so that a new pitcher's entry follows the runs he did not
    // allow. When the half-inning ended above, StartNextTurn has chosen the pitcher already.
    if (scored || FieldingBullpen().isChangedRequested) CheckPitchingChangeAfterRuns();
}

void BaseballGame::PrepareNextBatter() {
    int& index = BattingOrderIndex();
    // Wraps from the ninth place to the first, and turns the -1 left by a steal that ended the
    // inning into 0.
    index = index >= LAST_LINEUP_INDEX ? 0 : index + 1;
    currentBatter = CurrentTeamAtBat().listBatters[static_cast<std::size_t>(index)].get();
    currentBatter->IncreaseAtBat();
}

// Ends the half-inning, whether by a third out or by a winning run, and opens the next one unless
// the game is decided. Bases, outs and errors do not carry over.
void BaseballGame::StartNextTurn() {
    runnersFromErrors = 0;
    numberOfOuts = 0;
    runners_[0] = runners_[1] = runners_[2] = nullptr;
    // Must be read before the turn is switched on the next line.
    const bool topEnded = currentTurn == startTurn;
    currentTurn = currentTurn == GAME_TURN_HOME ? GAME_TURN_AWAY : GAME_TURN_HOME;
    if (currentTurn == startTurn) ++currentInning;

    // currentInning has already moved on, so 10 here means that nine full innings are played. A
    // 4-4 score then goes on, while 5-4 ends the game; a winning run in the bottom half ends it
    // through this same test.
    const bool extraInningOver =
        currentInning > REGULATION && currentTurn == startTurn && HomeTeamScore != VisitorTeamScore;
    // The side that bats second is the home side here: leading after the first half of the ninth,
    // it has no need to bat.
    const bool noBottomOfNinth = currentInning == REGULATION && topEnded && HomeTeamScore > VisitorTeamScore;
    if (extraInningOver || noBottomOfNinth) {
        ClosingGame();
        return;
    }
    // Both choices depend on the new turn. The pitcher is recorded last, once the half-inning is
    // known to be played.
    PrepareNextPitcher();
    PrepareNextBatter();
    AddPitchResult(*currentPitcher);
}

// Judges the starter by the team's score and the opponent's. A call from the coach or a heavy
// score takes him out even when he is dealing; dealing only protects him from the inning limit at
// the end.
bool BaseballGame::ShouldReplaceStarter(const BaseballTeam& team, const BaseballPitcher& starter,
                                        const BullpenManager& bullpenManager, int pitcherRunsAllowed,
                                        int pitcherTeamScore) const {
    const int strategy = team.pitchingStrategy;
    const bool goesComplete = strategy == BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES;
    // Needs a team score of at least 2. An elite starter qualifies with no run allowed, an
    // all-star with none, or with one under the complete-games strategy, and under that strategy
    // any starter does with one at most.
    const bool dealing =
        pitcherTeamScore > 1 &&
        ((goesComplete && pitcherRunsAllowed <= 1) ||
         (starter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR &&
          pitcherRunsAllowed <= (goesComplete ? 1 : 0)) ||
         (starter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE && pitcherRunsAllowed == 0));
    const int runsLimit = strategy == BaseballTeam::PITCHING_STRATEGY_QUICK_REPLACE ? 4
                          : strategy == BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER ? 7
                                                                                    : 6;

    if (bullpenManager.HasCalledForPitchingChange()) return true;
    if (pitcherRunsAllowed >= runsLimit) return true;
    if (bullpenManager.HasBullpenBeenCalled()) return true;
    // A starter without innings has no ERA to be shelled against.
    const bool shelledTest = strategy == BaseballTeam::PITCHING_STRATEGY_REGULAR || goesComplete;
    // Four runs are the minimum, and they must exceed twice his ERA: 5 runs take out a starter
    // with an ERA of 2.0, whose limit is 4, but not one with 3.0, whose limit is 6.
    if (shelledTest && pitcherRunsAllowed >= 4 && starter.inningsPlayed() != 0 &&
        starter.Era() * 2 < pitcherRunsAllowed) {
        return true;
    }
    return currentInning > BaseballGameConsts::INNINGS_MIN_BEFORE_RELIEF && !dealing;
}

// The runs allowed are the opponent's whole score, not a count kept for this pitcher.
bool BaseballGame::ShouldReplaceStarter(const BaseballPitcher& pitcher, const BullpenManager& bullpenManager,
                                        bool isHomePitching) const {
    const BaseballTeam& team = isHomePitching ? *HomeTeam : *VisitorTeam;
    return isHomePitching
               ? ShouldReplaceStarter(team, pitcher, bullpenManager, VisitorTeamScore, HomeTeamScore)
               : ShouldReplaceStarter(team, pitcher, bullpenManager, HomeTeamScore, VisitorTeamScore);
}

// Chooses the pitcher for the side now in the field. The starter stays if nothing calls for a
// change, and also when the team has no relievers to send.
void BaseballGame::PrepareNextPitcher() {
    const bool isHome = !IsHomeBatting();
    const BaseballTeam& team = CurrentTeamPitch();
    TeamCache& cache = FieldingCache();
    BullpenManager& bullpen = FieldingBullpen();
    const int teamScore = isHome ? HomeTeamScore : VisitorTeamScore;
    const int opponentScore = isHome ? VisitorTeamScore : HomeTeamScore;

    if ((!bullpen.isChangedRequested &&
         !ShouldReplaceStarter(team, *cache.starter, bullpen, opponentScore, teamScore)) ||
        cache.relievers.empty()) {
        currentPitcher = cache.starter;
        return;
    }
    const int difference = std::abs(HomeTeamScore - VisitorTeamScore);
    currentPitcher = bullpen.GetNextReliever(cache.relievers, currentInning, difference);

    // A save situation: a lead of three runs at most in the ninth.
    if (currentInning == REGULATION && teamScore > opponentScore && difference <= SAVE_SITUATION_LEAD) {
        (isHome ? isHomeClosing : isVisitorClosing) = true;
    }
}

// A pitcher who stays is not recorded again, so a new entry within a half-inning means a real
// change.
void BaseballGame::ChangePitcher() {
    const BaseballPitcher* before = currentPitcher;
    PrepareNextPitcher();
    if (currentPitcher != before) AddPitchResult(*currentPitcher);
}

void BaseballGame::CheckPitchingChangeAfterRuns() {
    const BaseballTeam& team = CurrentTeamPitch();
    TeamCache& cache = FieldingCache();
    BullpenManager& bullpen = FieldingBullpen();
    const bool isHome = !IsHomeBatting();
    const int teamScore = isHome ? HomeTeamScore : VisitorTeamScore;
    const int opponentScore = isHome ? VisitorTeamScore : HomeTeamScore;
    // The starter is judged by his own rules, and only while he is on the mound; a reliever is
    // judged by the bullpen manager.
    const bool starterShelled = currentPitcher == cache.starter &&
                                ShouldReplaceStarter(team, *cache.starter, bullpen, opponentScore, teamScore);
    if (starterShelled || bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy(cache.relievers) ||
        bullpen.isChangedRequested) {
        ChangePitcher();
    }
}

// `playerId` is compared with the teams' ids, so it must be the id of a team.
void BaseballGame::CoachCallsForBullpen(const std::string& playerId, const std::string& relieverId) {
    BaseballTeam& team = getPlayerTeam(playerId);
    GetBullpenManager(team).CallToBullpen(relieverId);
    // A team at bat cannot change now; the call stays with its bullpen manager, which is asked
    // when the team next takes the field.
    if (!IsFinished && &team == &CurrentTeamPitch()) ChangePitcher();
}

// Those beyond the nine places who were not taken out. After a swap a replaced batter sits on the
// bench too, so without the test he could come back in.
std::vector<std::shared_ptr<BaseballBatter>>
BaseballGame::GetPotentialPinchHitters(const std::string& teamId) const {
    const BaseballTeam& team = getPlayerTeam(teamId);
    const PinchHits& pinchHits = &team == HomeTeam.get() ? mapHomePinchHitReplacedAndReplacingId
                                                         : mapVisitorPinchHitReplacedAndReplacingId;
    std::vector<std::shared_ptr<BaseballBatter>> bench;
    for (std::size_t i = BaseballGameConsts::BATTING_LINEUP_COUNT; i < team.listBatters.size(); ++i) {
        if (!WasReplaced(pinchHits, team.listBatters[i]->Id)) bench.push_back(team.listBatters[i]);
    }
    return bench;
}

// Does nothing when the game is over, the team is not at bat or the player is not on the available
// bench. Otherwise he takes the place, and the at-bat, of the batter now up.
void BaseballGame::ReplacePinchHitter(const std::string& teamId, const std::string& replacingPlayerId) {
    if (IsFinished) return;
    BaseballTeam& team = getPlayerTeam(teamId);
    if (&team != &CurrentTeamAtBat()) return;
    const auto bench = GetPotentialPinchHitters(teamId);
    const auto candidate = std::find_if(bench.begin(), bench.end(),
                                        [&](const auto& batter) { return batter->Id == replacingPlayerId; });
    if (candidate == bench.end()) return;

    BaseballBatter* replaced = currentBatter;
    auto& batters = team.listBatters;
    const auto at = [&](const BaseballBatter* batter) {
        return std::find_if(batters.begin(), batters.end(), [&](const auto& b) { return b.get() == batter; });
    };
    // Swapping the two in the team's list keeps the batting order intact: when the turn comes
    // round again, the same index finds the pinch hitter. The pair recorded next lets
    // ResetPinchHittersAndLineup undo it.
    std::iter_swap(at(replaced), at(candidate->get()));
    (&team == HomeTeam.get() ? mapHomePinchHitReplacedAndReplacingId
                             : mapVisitorPinchHitReplacedAndReplacingId)
        .emplace_back(replaced->Id, (*candidate)->Id);
    currentBatter = candidate->get();
    replaced->DecreaseAtBat();
    currentBatter->IncreaseAtBat();
    // The cached lineup still shows the old batter, and new entries would be given slots from it.
    RefreshLineupCache(team, BattingCache());
}

bool BaseballGame::ReportsPersonality(const BaseballTeam& team) const {
    return engines_.personalities && GameConfig && GameConfig->IsUserTeam(team.Id) && !GameConfig->IsMpMode;
}

// IsFinished goes up first, then both sides are closed in the same way: batters from their own
// results, pitchers from the opponent's. Each player's season figures take in the game here, so it
// must run once per game.
void BaseballGame::ClosingGame() {
    IsFinished = true;
    const bool homeWon = HomeTeamScore > VisitorTeamScore;

    CloseBatters(*HomeTeam, *VisitorTeam, homeCache_, *homeHitResults, mapHomePinchHitReplacedAndReplacingId,
                 homeWon);
    const BaseballPitcher* homeFinisher = homeBullpenManager.FinishingReliever(homeCache_.relievers);
    // Goes through all pitchers of the team, not just those who played; CloseGameForPitcher tells
    // them apart.
    for (const auto& pitcher : HomeTeam->listPitchers) {
        CloseGameForPitcher(*HomeTeam, *VisitorTeam, homeBullpenManager, homeCache_, *visitorHitResults,
                            VisitorTeamScore, homeWon, *pitcher, homeFinisher, isHomeClosing);
    }
    CloseBatters(*VisitorTeam, *HomeTeam, visitorCache_, *visitorHitResults,
                 mapVisitorPinchHitReplacedAndReplacingId,
                 !homeWon);
    const BaseballPitcher* visitorFinisher = visitorBullpenManager.FinishingReliever(visitorCache_.relievers);
    for (const auto& pitcher : VisitorTeam->listPitchers) {
        CloseGameForPitcher(*VisitorTeam, *HomeTeam, visitorBullpenManager, visitorCache_, *homeHitResults,
                            HomeTeamScore, !homeWon, *pitcher, visitorFinisher, isVisitorClosing);
    }

    if (engines_.chronicles && GameConfig && !GameConfig->IsMpMode &&
        std::abs(HomeTeamScore - VisitorTeamScore) >= BIG_WIN_MARGIN) {
        engines_.chronicles->AddChronicle(ChronicleType::BigWin, WinnerTeam().Id, LoserTeam().Id,
                                          WinnerScore(), LoserScore());
    }
}

void BaseballGame::CloseBatters(BaseballTeam& team, BaseballTeam& otherTeam, const TeamCache& cache,
                                const GameHitsByInning& hitResults, const PinchHits& pinchHits,
                                bool hasTeamWon) {
    // Undone first, because the steps below take the first nine places for the batters who began
    // the game and the tallies follow the order of the list.
    ResetPinchHittersAndLineup(team);
    const std::vector<BatterTally> tallies = TallyBatters(hitResults, team.listBatters, cache.Roster());
    const bool personality = ReportsPersonality(team);
    for (std::size_t i = 0; i < team.listBatters.size(); ++i) {
        BaseballBatter& batter = *team.listBatters[i];
        const BatterTally& tally = tallies[i];
        // A batter who was replaced is back among the first nine by now, so he counts as having
        // played; a pinch hitter is on the bench again and is known by the recorded pairs.
        const bool wasPlaying =
            i <= static_cast<std::size_t>(LAST_LINEUP_INDEX) || IsPinchHitter(pinchHits, batter.Id);
        batter.FinishGame(hasTeamWon, wasPlaying, 0);
        batter.SetLastGameScore(tally.gameScore);
        if (personality && tally.played) {
            if (tally.homeruns > 0) engines_.personalities->OnPlayerScoring(team, batter);
            // More than three, so it takes a fourth strikeout.
            if (tally.strikeouts > HUMILIATING_STRIKEOUTS) {
                engines_.personalities->OnPlayerHumiliatedByTeam(team, batter, otherTeam);
            }
        }
    }
}

// `hitResults` and `teamScore` are the opponent's: what was batted against this pitcher's team and
// the runs it gave up. `hasTeamWon` is about his own team.
void BaseballGame::CloseGameForPitcher(BaseballTeam& team, BaseballTeam& otherTeam,
                                       const BullpenManager& bullpenManager, const TeamCache& cache,
                                       const GameHitsByInning& hitResults, int teamScore, bool hasTeamWon,
                                       BaseballPitcher& pitcher, const BaseballPitcher* finisher,
                                       bool isClosing) {
    // The decision and the start go to the pitcher who took the mound first.
    const bool isStarter = &pitcher == cache.starter;
    // The finishing reliever is looked up once per team, not once per pitcher.
    const bool finished = BullpenManager::IsFinishingReliever(finisher, pitcher);
    const bool wasPlaying = isStarter || bullpenManager.HasRelieverPlayed(pitcher);
    pitcher.FinishGame(hasTeamWon, wasPlaying, 0);

    if (isStarter) {
        // The starter gets the win or the loss however long he lasted. A save attempt goes to the
        // finishing reliever if the team entered a save situation, and becomes a save with the
        // win.
        ++(hasTeamWon ? pitcher.SeasonWins : pitcher.SeasonLoses);
    } else if (isClosing && finished) {
        ++pitcher.SeasonSavesAttempts;
        if (hasTeamWon) ++pitcher.SeasonSaves;
    }
    if (!isStarter) return;

    // One walk over the entries gives the game score and the no-hitter test.
    const auto line = BaseballGameHelper::GetStarterLine(hitResults);
    const int gameScore = line ? line->gameScore : 0;
    pitcher.AddGameScore(gameScore);
    // Every nine-inning start is a complete game, also one in which runs scored;
    // the titles stay with the shutouts.
    const auto [noHitter, perfectGame] = line ? BaseballGameHelper::IsNoHitterOrPerfectGame(*line, pitcher, true)
                                              : std::pair{false, false};
    // The title tests cover the entries against the whole team, so the opponent's score has to be
    // 0 as well.
    if (teamScore == 0) {
        if (noHitter) pitcher.AddTitle(BaseballPitcher::PITCHER_TITLE_NO_HITTER);
        if (perfectGame) pitcher.AddTitle(BaseballPitcher::PITCHER_TITLE_PERFECT_GAME);
    }
    if (engines_.chronicles && gameScore >= CHRONICLE_GAME_SCORE && hasTeamWon) {
        engines_.chronicles->AddChronicle(ChronicleType::RecentPitcherGameScore, pitcher.Id, team.Id,
                                          otherTeam.Id);
    }
    if (ReportsPersonality(team)) {
        // A game score from 35 to 59 triggers neither event.
        if (gameScore >= SCORING_GAME_SCORE) engines_.personalities->OnPlayerScoring(team, pitcher);
        if (gameScore <= HUMILIATING_GAME_SCORE) {
            engines_.personalities->OnPlayerHumiliatedByTeam(team, pitcher, otherTeam);
        }
    }
}

// Swaps the pairs back by id; a pair with a player no longer on the list is skipped.
void BaseballGame::ResetPinchHittersAndLineup(BaseballTeam& team) {
    const PinchHits& pinchHits = &team == HomeTeam.get() ? mapHomePinchHitReplacedAndReplacingId
                                                         : mapVisitorPinchHitReplacedAndReplacingId;
    auto& batters = team.listBatters;
    // The last swap has to be undone first. If B came in for A and then C for B, swapping C and B
    // back and then B and A returns A to his place; the other way round would leave B in it.
    for (auto hit = pinchHits.rbegin(); hit != pinchHits.rend(); ++hit) {
        const auto replaced =
            std::find_if(batters.begin(), batters.end(), [&](const auto& b) { return b->Id == hit->first; });
        const auto pinchHitter =
            std::find_if(batters.begin(), batters.end(), [&](const auto& b) { return b->Id == hit->second; });
        if (replaced != batters.end() && pinchHitter != batters.end()) std::iter_swap(replaced, pinchHitter);
    }
}

} // namespace xb
