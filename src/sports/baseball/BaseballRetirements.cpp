/*
 * Carries a retirement from the request to the player's release. The shared_ptr overload of
 * RetireAndReleasePlayer checks its arguments, builds a GameDayContext from the hub and calls the
 * other overload, which goes through OnPlayerRetiring to the hall of fame, the player traits, the
 * retired list and the feed, and releases the player last. In college mode that path is replaced
 * by a move to the free-agent pool. The engines in the context are optional, and a missing one
 * drops only its own side effect.
 */
#include "sports/baseball/BaseballRetirements.h"

#include "careers/UniversityEngine.h"
#include "franchise/IPlayerTraits.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/MinorTeamServices.h"
#include "model/PlayerProfile.h"
#include "model/RetiredPlayer.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "stadium/ISouvenirs.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/IMinorTeamKeeper.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace xb {
namespace {

// Compared with >, so the search for another hall team starts with a player's fifth season.
constexpr int kHallSeasons = 4;
constexpr int kHallYearsLookedBack = 5;
constexpr int kHallLeastYearsForTeam = 1;
constexpr std::size_t kRetiredListLimit = 50;
// The title, rating and VORP limits must be exceeded, while the age only has to be reached: four
// all-star titles are not enough and five are, one MVP title is not enough and two are, but age 30
// already counts.
constexpr int kHallAllStarTitles = 4;
constexpr int kHallMvpTitles = 1;
constexpr int kHallPositionTitles = 4;
constexpr int kHallVeteranAge = 30;
constexpr int kHallVeteranRating = 92;
constexpr double kHallStarterVorp = 500;

DataContainer& Hub() {
    return DataContainer::Instance();
}

// Position is filled only for a baseball player and IsStarter only for a pitcher; otherwise they
// keep RetiredPlayer's defaults. IsNumberRetired is not set here, though the trimming of the list
// depends on it.
std::shared_ptr<RetiredPlayer> RetiredEntry(const SportsPlayer& player, bool isHof) {
    auto entry = std::make_shared<RetiredPlayer>(player.Id, player.Name);
    entry->Nickname = player.Nickname;
    entry->JerseyNumber = player.JerseyNumber;
    entry->Age = player.Age;
    if (const auto* baseballPlayer = dynamic_cast<const BaseballPlayer*>(&player))
        entry->Position = baseballPlayer->GetPositionLetter();
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player))
        entry->IsStarter = pitcher->IsStarter;
    entry->IsMvp = player.IsMvp();
    entry->IsHallOfFame = isHof;
    entry->IsAllStar = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    return entry;
}

// The feed is a side note of a retirement: without a feed engine the posts are left out.
template <class Post> void PostToFeed(const GameDayContext& day, Post post) {
    if (day.feed)
        post(*day.feed);
    else
        Logger::Log("The retirement's feed posts skipped: no feed engine is attached");
}

// The team the player spent most of his last five seasons with, by the yearly
// snapshots, and the years counted; a tie goes to the team counted first.
std::pair<std::string, int> MostYearsTeam(const GameDayContext& day, const SportsPlayer& player) {
    const PlayerProfile* profile = day.profile;
    const auto& store = BaseballDataContainer::Instance();
    if (!profile || !store) return {};
    std::vector<std::pair<std::string, int>> years;
    // Counts back from the newest season: with SeasonsCount 7 it asks for years 6, 5, 4, 3 and 2.
    // The first year without a snapshot, or without this player in it, ends the count, so seasons
    // before a gap are ignored.
    for (int year = profile->SeasonsCount - 1; year >= profile->SeasonsCount - kHallYearsLookedBack; --year) {
        const auto history = store->GetSeasonStatsHistory(year);
        if (!history) break;
        const auto entry = history->MapPlayerIdAndHistory.find(player.Id);
        if (entry == history->MapPlayerIdAndHistory.end()) break;
        const auto counted = std::find_if(
            years.begin(), years.end(), [&](const auto& team) { return team.first == entry->second.TeamId; });
        if (counted != years.end())
            ++counted->second;
        else
            years.emplace_back(entry->second.TeamId, 1);
    }
    // The strict comparison keeps the earlier entry on a tie, and that is the more recent club:
    // years 6 and 5 with one team and 4 and 3 with another give the first. With no years counted
    // the result is an empty id and 0, which the caller's check on years turns down.
    std::pair<std::string, int> best;
    for (const auto& team : years)
        if (team.second > best.second) best = team;
    return best;
}

// The hub's feed engine, or none when the game type has none.
std::shared_ptr<IPersonaEngine> HubFeed() {
    // Only std::logic_error is taken to mean that there is no feed; any other exception passes
    // through. The null result makes PostToFeed skip its posts.
    try {
        return Hub().GetPersonaEngine();
    } catch (const std::logic_error& e) {
        Logger::LogException(e);
        return nullptr;
    }
}

void WelcomeToTheFarmCoaches(MinorTeam& minorTeam, IMinorTeamKeeper& keeper, const SportsPlayer& player,
                             IPostmanEngine* postmanEngine) {
    MinorTeamServices services;
    services.lastNames = &Hub().GetListLastNames();
    services.universityCount = UniversityEngine::GetInstance().GetUniversityCount();
    if (Hub().ProceduralTextEngine)
        services.firstNames = Hub().ProceduralTextEngine->GetProceduralTextMetadata().get();
    services.letters = postmanEngine;
    // The services have to be filled before this call, and the save comes after it so that what
    // the retirement changed in the minor team is stored.
    minorTeam.OnPlayerRetires(player, services);
    keeper.SaveMinorTeam();
}

} // namespace

bool BaseballRetirements::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    // A gate for every route below: even a legend or a player with several MVP titles is turned
    // down unless his level is all-star.
    if (season.IsCollegeMode() || player.PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR) return false;
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    const long long allStarTitles = player.CountTitles(pitcher ? BaseballPitcher::PITCHER_TITLE_ALL_STAR
                                                                : BaseballBatter::BATTER_TITLE_ALL_STAR);
    // A second gate for batters and pitchers: without a single all-star title, none of the later
    // routes is reached.
    if ((pitcher || batter) && allStarTitles == 0) return false;
    if ((pitcher || batter) && allStarTitles > kHallAllStarTitles) return true;
    if (pitcher && player.CountTitles(BaseballPitcher::PITCHER_TITLE_MVP) > kHallMvpTitles) return true;
    if (batter && player.CountTitles(BaseballBatter::BATTER_TITLE_MVP) > kHallMvpTitles) return true;
    if (batter && player.CountTitles(BaseballBatter::BATTER_TITLE_POSITION_YEAR) > kHallPositionTitles)
        return true;
    if (player.IsLegendary()) return true;
    if (player.Age >= kHallVeteranAge && player.GetPlayerRating() > kHallVeteranRating) return true;
    // The last route is for starters alone; a batter or a reliever who gets this far is refused.
    return pitcher && pitcher->IsStarter && pitcher->CareerVorp() > kHallStarterVorp;
}

bool BaseballRetirements::OnPlayerRetiring(const GameDayContext& day, SportsTeam& team,
                                           const SportsTeam& coachTeam,
                                           const std::shared_ptr<SportsPlayer>& player,
                                           bool shouldSendMessage) {
    // Decided once, so the hall entry, the flag in the retired list and the return value agree.
    // The entry and the traits do not depend on shouldSendMessage; the list and the retirement
    // posts do.
    const bool isAdmitted = season.IsPlayerWorthyOfTheHall(*player);
    if (isAdmitted) AddPlayerToHallOfFame(day, team, coachTeam, player, shouldSendMessage);
    if (day.traits) day.traits->OnPlayerRetired(*player);
    if (shouldSendMessage) {
        AddRetiredPlayerToList(*player, isAdmitted);
        PostToFeed(day, [&](IPersonaEngine& feed) { feed.AddRetiringPlayerMessages(team, *player); });
    }
    return isAdmitted;
}

void BaseballRetirements::AddPlayerToHallOfFame(const GameDayContext& day, const SportsTeam& lastTeam,
                                                const SportsTeam& coachTeam,
                                                const std::shared_ptr<SportsPlayer>& player,
                                                bool sendMessage) {
    IPostmanEngine* postmanEngine = day.mail;
    const SportsTeam* hallTeam = &lastTeam;
    std::string hallTeamId = lastTeam.Id;
    bool isSendingLetters = sendMessage;
    if (player->SeasonsCount > kHallSeasons) {
        const auto [teamId, years] = MostYearsTeam(day, *player);
        // One season elsewhere is not enough. A player with three of his last five seasons at
        // another club and two at lastTeam enters for the other club.
        if (years > kHallLeastYearsForTeam && teamId != lastTeam.Id) {
            if (Logger::CanLog())
                Logger::Log(player->Name + " was supposed to join the HOF for " + lastTeam.City +
                            " but will join " + teamId + " instead!");
            hallTeamId = teamId;
            isSendingLetters = teamId == coachTeam.Id;
            // Only the id is known for the other club. hallTeam is read only when letters go out,
            // and after this branch that happens only if the id is the coach's own team.
            hallTeam = &coachTeam;
        }
    }
    // The qualified name runs Season's own version without virtual dispatch. The entry is made
    // before the early return, so it does not depend on the letters.
    season.Season::AddPlayerToHallOfFame(hallTeamId, player);
    if (!isSendingLetters) return;

    if (postmanEngine) postmanEngine->SendHofMessage(*hallTeam, *player);
    PostToFeed(day, [&](IPersonaEngine& feed) { feed.AddHofMessages(*hallTeam, *player); });
    if (day.souvenirs) day.souvenirs->AddSouvenir(ISouvenirs::SOUVENIR_HOF, player->Id, player->Name);
    if (IMinorTeamKeeper* keeper = day.minorTeams)
        if (MinorTeam* minorTeam = keeper->GetMinorTeam())
            WelcomeToTheFarmCoaches(*minorTeam, *keeper, *player, postmanEngine);
}

void BaseballRetirements::AddRetiredPlayerToList(const SportsPlayer& player, bool isHof) {
    auto list = Hub().GetListRetiredPlayers();
    // Null entries must go first, because the search below dereferences each entry.
    std::erase(list, nullptr);
    list.push_back(RetiredEntry(player, isHof));
    // With 51 entries, the earliest one whose number is not retired is removed. If every number is
    // retired, nothing is removed and the list grows past the limit.
    if (list.size() > kRetiredListLimit) {
        const auto oldest =
            std::find_if(list.begin(), list.end(), [](const auto& entry) { return !entry->IsNumberRetired; });
        if (oldest != list.end()) list.erase(oldest);
    }
    Hub().SaveListRetiredPlayers(list);
}

void BaseballRetirements::RetireAndReleasePlayer(const GameDayContext& day, BaseballTeam& team,
                                                 const SportsTeam& coachTeam,
                                                 const std::shared_ptr<SportsPlayer>& player) {
    // Checked before anything changes, so a wrong player leaves team and season untouched. The
    // cast also gives this function its own reference, which keeps the player alive through the
    // release.
    const auto baseballPlayer = std::dynamic_pointer_cast<BaseballPlayer>(player);
    if (!baseballPlayer) throw std::invalid_argument("BaseballSeason: the player is not a baseball player");
    if (season.IsCollegeMode()) {
        player->CurrentContract.reset();
        const auto pool = season.GetFreeAgentsTeam();
        // He is already in the pool; going on would add him a second time and then release him
        // from it.
        if (pool.get() == &team) return;
        pool->AddNewPlayer(player, false);
    } else {
        OnPlayerRetiring(day, team, coachTeam, player, true);
    }
    BaseballTeamBuilder::releasePlayer(team, baseballPlayer);
}

void BaseballRetirements::RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                                 const std::shared_ptr<SportsTeam>& coachTeam,
                                                 const std::shared_ptr<SportsPlayer>& player,
                                                 IPostmanEngine* postmanEngine) {
    const auto baseballTeam = std::dynamic_pointer_cast<BaseballTeam>(team);
    if (!baseballTeam || !coachTeam || !player)
        throw std::invalid_argument(
            "BaseballSeason: a retirement needs a baseball team, the coach's team and a player");
    const auto profile = Hub().GetPlayer();
    const auto feed = season.IsCollegeMode() ? nullptr : HubFeed();
    // The context holds raw pointers, so the local profile and feed must outlive the call below.
    GameDayContext day(season, profile.get(), coachTeam->Id);
    day.mail = postmanEngine;
    day.feed = feed.get();
    RetireAndReleasePlayer(day, *baseballTeam, *coachTeam, player);
}

} // namespace xb
