// The season's contract decisions, free agency and retirements.

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballMinorTeam.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballTeamBuilder.h"
#include "franchise/IContractPersonalities.h"
#include "franchise/IPlayerTraits.h"
#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/MinorTeamServices.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/RetiredPlayer.h"
#include "stadium/ISouvenirs.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/IAnalyticsSender.h"
#include "state/IMinorTeamKeeper.h"
#include "state/SeasonCollegeDraft.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace xb {
namespace {

// On off-season days 3 to 10 a player may put his decision off; from day 11 on his chance to
// decide is 100.
constexpr int kPatienceDays = 11;
constexpr int kPatiencePerOffer = 5;
// The chance falls by 5 an offer but stops here: one offer gives 95, two give 90, and three would
// give 85 but are held at 90.
constexpr int kLeastPatience = 90;
constexpr int kDaysEveryoneDecides = 2;
constexpr int kMoraleLostOnRefusedExtension = -16;
// The best offer must be strictly above this before the player haggles; in hard mode the bar is
// the lower one below.
constexpr double kLeastNegotiatedMoney = 10;
constexpr double kLeastNegotiatedMoneyHard = 2;
constexpr int kFirstDayWithoutNegotiation = 22;
constexpr double kNegotiationPriceFactor = 2;
constexpr double kAskedAboveOffer = 1;
constexpr double kAskedAboveOfferHard = 3;
constexpr std::size_t kOpeningLetterPlayers = 5;
// Inclusive: a computer team with exactly 8.0 left for free agents still takes part in the last
// signings.
constexpr double kBigFreeAgentMoneyFloor = 8.0;
constexpr int kStarPrice = 18;
// The player's own seasons must exceed this, so the search for another hall team starts with his
// fifth season.
constexpr int kHallSeasons = 4;
constexpr int kHallYearsLookedBack = 5;
constexpr int kHallLeastYearsForTeam = 1;
constexpr std::size_t kRetiredListLimit = 50;

DataContainer& Hub() {
    return DataContainer::Instance();
}

// Extensions and new contracts draw on separate budgets. An offer equal to the whole budget still
// counts as payable, and the budget is read when the player decides, not when the offer was made.
bool CanPay(const SportsTeam& team, const SportsContract& offer) {
    return offer.isExtension ? team.moneyForExtension() >= offer.money
                             : offer.money <= team.moneyForFreeAgents();
}

// Walks by index, reading the count again before every step.
template <class Player, class Decide>
void WalkPlayersWithOffers(const std::vector<std::shared_ptr<Player>>& players, Decide decide) {
    // The decision may take the player out of this very vector, which would invalidate the
    // iterators of a range loop. When the player at index 0 leaves, the next one slides into 0
    // while the walk goes on to 1, so he is passed over in this walk.
    for (std::size_t i = 0; i < players.size(); ++i) {
        // An owning copy: the player stays alive, and the reference given to the decision stays
        // valid, after his slot in the vector is gone.
        const std::shared_ptr<SportsPlayer> player = players[i];
        if (player && !player->ListOfferedContract.empty()) decide(player);
    }
}

// The best rated first; equal ratings keep the pool order.
template <class Player>
void AppendBestRated(std::vector<std::shared_ptr<Player>> players,
                     std::vector<std::shared_ptr<SportsPlayer>>& list) {
    // The vector was taken by value, so sorting and cutting it leave the pool's own order alone.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
    if (players.size() > kOpeningLetterPlayers) players.resize(kOpeningLetterPlayers);
    list.insert(list.end(), players.begin(), players.end());
}

// Collects the players priced 18 or more, in list order. They go into a separate list so that the
// caller can remove them from the pool while it walks the stars.
template <class Player>
void AppendStars(const std::vector<std::shared_ptr<Player>>& players,
                 std::vector<std::shared_ptr<SportsPlayer>>& stars) {
    for (const auto& player : players)
        if (player->GetPlayerPrice() >= kStarPrice) stars.push_back(player);
}

// Copies plain values out of the player, so the entry does not depend on him afterwards. The
// position is filled in only for a baseball player and the starter flag only for a pitcher; for
// others both keep their defaults.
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
    // An empty id with 0 years never passes the caller's minimum, so without a profile or a store
    // the last team stays the hall team.
    if (!profile || !store) return {};
    std::vector<std::pair<std::string, int>> years;
    // The years are those of the save, newest first: with a SeasonsCount of 8 the snapshots 7, 6,
    // 5, 4 and 3 are read.
    for (int year = profile->SeasonsCount - 1; year >= profile->SeasonsCount - kHallYearsLookedBack; --year) {
        const auto history = store->GetSeasonStatsHistory(year);
        // A missing snapshot, or one without the player, ends the count instead of being skipped,
        // so only an unbroken run of recent years matters.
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
    // The strict comparison lets the earlier entry win a tie, and entries are made newest year
    // first. Years spent with A, B, A, B, C give A and B two each, and A, the more recent, is
    // returned.
    std::pair<std::string, int> best;
    for (const auto& team : years)
        if (team.second > best.second) best = team;
    return best;
}

// The hub's feed engine, or none when the game type has none.
std::shared_ptr<IPersonaEngine> HubFeed() {
    try {
        return Hub().GetPersonaEngine();
    } catch (const std::logic_error& e) {
        // A game type without a feed is an ordinary case here, so the exception is logged and
        // turned into a null that the retirement code can test.
        Logger::LogException(e);
        return nullptr;
    }
}

// Lets the farm react to a retiring player. The services only borrow the hub's name data and the
// caller's mail engine for the length of this call; first names stay unset without a text engine.
// The farm is saved last so that the changes of OnPlayerRetires are stored.
void WelcomeToTheFarmCoaches(MinorTeam& minorTeam, IMinorTeamKeeper& keeper, const SportsPlayer& player,
                             IPostmanEngine* postmanEngine) {
    MinorTeamServices services;
    services.lastNames = &Hub().GetListLastNames();
    if (Hub().ProceduralTextEngine)
        services.firstNames = Hub().ProceduralTextEngine->GetProceduralTextMetadata().get();
    services.letters = postmanEngine;
    minorTeam.OnPlayerRetires(player, services);
    keeper.SaveMinorTeam();
}

} // namespace

// Uses a copy of the team list so the pool can be walked last without becoming a league team. A
// player who signs with a team that is still to be walked is not asked twice, because accepting
// empties his offers.
void BaseballSeason::ManageContractOffers(const GameDayContext& day) {
    const std::string& playerTeamId = day.userTeamId;
    std::vector<std::shared_ptr<BaseballTeam>> teams = ListTeams;
    teams.push_back(GetFreeAgentsTeam());
    for (const auto& team : teams) {
        const bool isPlayerTeam = team->Id == playerTeamId;
        const auto decide = [&](const std::shared_ptr<SportsPlayer>& player) {
            ConsiderContract(day, player, *team, isPlayerTeam);
        };
        WalkPlayersWithOffers(team->listBatters, decide);
        WalkPlayersWithOffers(team->listPitchers, decide);
    }
    // Farm players are decided with the user's club as their owner, so this last walk needs both
    // the farm and the user's team.
    MinorTeam* minorTeam = day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr;
    const auto playerTeam = GetBaseballTeamById(playerTeamId);
    if (!minorTeam || !playerTeam) return;
    WalkPlayersWithOffers(minorTeam->GetListPlayers(), [&](const std::shared_ptr<SportsPlayer>& player) {
        ConsiderContract(day, player, *playerTeam, true);
    });
}

// The order matters: wait or go on, drop the offers that cannot be paid, settle whether he
// negotiates, write the refusals, and only then change the offer list. The refusal letters need
// the full list and the final choice together.
void BaseballSeason::ConsiderContract(const GameDayContext& day, const std::shared_ptr<SportsPlayer>& player,
                                      BaseballTeam& owningPlayerTeam, bool isPlayerTeam) {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    auto& offers = player->ListOfferedContract;
    // The code below reads every remaining offer without testing it for null.
    std::erase(offers, nullptr);
    // Outside the off-season the day counts as 0, so the patience roll is skipped and the player
    // decides at once.
    const int offseasonDay = IsOffseason ? OffseasonDay : 0;
    if (offseasonDay > kDaysEveryoneDecides) {
        const int offersCount = static_cast<int>(offers.size());
        const int chance = offseasonDay < kPatienceDays
                               ? std::max(100 - kPatiencePerOffer * offersCount, kLeastPatience)
                               : 100;
        // Waiting leaves all offers in place, so they are weighed again at the next walk.
        if (chance <= RandomExtension::RollD100()) return;
    }

    const bool isFreeAgent = owningPlayerTeam.IsFreeAgentsTeam();
    std::shared_ptr<SportsContract> chosen;
    std::shared_ptr<BaseballTeam> chosenTeam;
    // Takes the preferred offer, and drops it when its team is outside the league or can no longer
    // pay. Each failed pass shortens the list; the loop ends with a payable offer or when the
    // player wants none of those left.
    while ((chosen = player->EvaluateListOffers(isFreeAgent, IsOffseason, SeasonConfig.get()))) {
        chosenTeam = GetBaseballTeamById(chosen->teamId);
        if (chosenTeam && CanPay(*chosenTeam, *chosen)) break;
        std::erase(offers, chosen);
        // Without the reset, a loop that ends with no choice would leave the team of a dropped
        // offer to be named in the refusal letters.
        chosenTeam.reset();
    }

    const bool isHard = IsHardMode();
    // Counts only offers that survived the loop above. With a trade price of 9 in normal mode, a
    // best offer of 12 is above 10 and below 18, so a second offer makes him negotiate; 18 or more
    // is accepted outright. Since the day is 0 during the season, free agents can negotiate then
    // too.
    const bool isNegotiating = chosen && !player->CurrentContract &&
                               chosen->money > (isHard ? kLeastNegotiatedMoneyHard : kLeastNegotiatedMoney) &&
                               chosen->money < kNegotiationPriceFactor * player->GetPlayerPriceForTrade() &&
                               offers.size() >= 2 && offseasonDay < kFirstDayWithoutNegotiation;

    if (!IsFranchisePlayerMode()) {
        const auto playerTeam = GetBaseballTeamById(playerTeamId);
        IContractPersonalities* personalities = day.contractPersonalities;
        // Walks a snapshot, so the engines called here may touch the player's list without
        // breaking the loop.
        for (const auto& offer : std::vector<std::shared_ptr<SportsContract>>(offers)) {
            // Offers are compared by identity, not by team: when the user's club made two offers
            // and one is chosen, the other is still refused.
            if (offer == chosen || offer->teamId != playerTeamId) continue;
            if (postmanEngine && playerTeam)
                postmanEngine->SendContractOfferRefusal(*player, owningPlayerTeam.Id, *playerTeam, *offer,
                                                        chosen.get(), chosenTeam.get(), isNegotiating);
            if (personalities) personalities->OnContractFailure(*player);
        }
    }

    if (!chosen) {
        // Only the first offer is looked at to tell an extension from a new contract. The morale
        // loss needs an offer that is still listed, so a player whose offers were all dropped as
        // unpayable loses none.
        if (!offers.empty() && offers.front()->isExtension)
            player->addOrRemoveMorale(kMoraleLostOnRefusedExtension);
        offers.clear();
    } else if (isNegotiating) {
        // Only the best offer stays on the table, and the asked price rises above it: an offer of
        // 12 makes him ask for 13, or 15 in hard mode. With one offer left he cannot negotiate
        // again at the next walk unless a rival bids.
        offers = {chosen};
        player->MinAskedPriceForContract = chosen->money + (isHard ? kAskedAboveOfferHard : kAskedAboveOffer);
    } else {
        PlayerAcceptsContract(day, player, owningPlayerTeam, isPlayerTeam, chosen);
    }
}

// Signs the contract first, then moves the player between rosters, then tells the engines. An
// extension changes only the contract, since he already plays for the club.
void BaseballSeason::PlayerAcceptsContract(const GameDayContext& day,
                                           const std::shared_ptr<SportsPlayer>& player,
                                           BaseballTeam& owningPlayerTeam, bool isPlayerTeam,
                                           const std::shared_ptr<SportsContract>& bestOffer) {
    if (!player || !bestOffer) return;
    const std::string& playerTeamId = day.userTeamId;
    const auto offeringTeam = GetBaseballTeamById(bestOffer->teamId);
    // Tested before anything changes, so an offer from outside the league leaves the player and
    // his offers as they were.
    if (!offeringTeam) return;
    // Kept alive: accepting empties the list that may hold the only other reference.
    const std::shared_ptr<SportsContract> contract = bestOffer;
    player->AcceptContract(contract, !contract->isExtension);

    if (!contract->isExtension) {
        IMinorTeamKeeper* keeper = day.minorTeams;
        MinorTeam* minorTeam = keeper ? keeper->GetMinorTeam() : nullptr;
        // Looked up by id, because a farm player arrives here with the user's club as owner
        // although the farm is what lists him.
        const bool isOnFarm = minorTeam && minorTeam->GetPlayerById(player->Id);
        // A farm player signed by his own club stays on the farm.
        if (!(isOnFarm && offeringTeam->Id == playerTeamId)) {
            if (isOnFarm) {
                minorTeam->RemoveGivenPlayers({player});
                keeper->SaveMinorTeam();
            }
            // He is taken off his old lists before he joins the new one, and stays where he is
            // when his owner is itself the offering team.
            if (&owningPlayerTeam != offeringTeam.get()) owningPlayerTeam.RemovePlayerById(player->Id);
            // Reads the member directly instead of calling GetFreeAgentsTeam, which would generate
            // a whole pool just to remove someone from it.
            if (freeAgentsTeam && freeAgentsTeam != offeringTeam)
                freeAgentsTeam->RemovePlayerById(player->Id);
            offeringTeam->AddNewPlayer(player, true);
        }
    }

    // The user hears of it in two cases: a player of his signed somewhere, or his own offer won.
    // The letter gets the old owner's id, so it can tell one from the other.
    if ((isPlayerTeam || contract->teamId == playerTeamId) && !IsFranchisePlayerMode()) {
        if (day.mail)
            day.mail->SendContractOfferAcceptation(*player, owningPlayerTeam.Id, *offeringTeam, *contract);
        if (day.contractPersonalities) day.contractPersonalities->OnContractSuccess(*player);
    }
    if (day.analytics) day.analytics->SendEvent(AnalyticsConstants::EVENT_CONTRACT_ACCEPTED);
}

// Each call ages every contract on the team by one year, so it must run once a year: a second call
// would end contracts a year early. Players who retire for their performance also leave the team
// but are not in the returned list.
std::vector<std::shared_ptr<SportsPlayer>> BaseballSeason::ExpiredPlayersGoToFreeAgency(BaseballTeam& team) {
    std::vector<std::shared_ptr<SportsPlayer>> newFreeAgents;
    ExpiredPlayersInListGoToFreeAgency(team, team.listBatters, newFreeAgents);
    ExpiredPlayersInListGoToFreeAgency(team, team.listPitchers, newFreeAgents);
    return newFreeAgents;
}

// The parameter hides the member of the same name. Players whose contract ended go to the member's
// pool through GetFreeAgentsTeam, while the opening and watch-list letters read the pool passed
// in.
void BaseballSeason::StartFreeAgency(const GameDayContext& day, BaseballMinorTeam* minorTeam,
                                     const std::shared_ptr<BaseballTeam>& freeAgentsTeam) {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    const bool isCollege = IsCollegeMode();
    const bool isFranchisePlayer = IsFranchisePlayerMode();
    // The new pool has to exist before contracts run out; made later, it would replace the one the
    // leaving players had just joined.
    if (isCollege) GenerateNewFreeAgentsTeam();

    const auto playerTeam = GetBaseballTeamById(playerTeamId);
    for (const auto& team : std::vector<std::shared_ptr<BaseballTeam>>(ListTeams)) {
        const auto newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && postmanEngine && !isFranchisePlayer && !isCollege)
            postmanEngine->SendNewFreeAgentsMessage(*team, newFreeAgents);
    }

    if (minorTeam && playerTeam && !isCollege) {
        // The farm players' club is the user's; those whose contract ended leave the farm.
        const auto farmPlayers = minorTeam->GetListPlayers();
        std::vector<std::shared_ptr<SportsPlayer>> newFreeAgents;
        // The helper removes leaving players from the team it is given, here the user's club, and
        // records that club as their last team. The farm's own lists are untouched by it, which is
        // why they are cleaned separately below.
        ExpiredPlayersInListGoToFreeAgency(*playerTeam, minorTeam->ListBatters, newFreeAgents);
        ExpiredPlayersInListGoToFreeAgency(*playerTeam, minorTeam->ListPitchers, newFreeAgents);
        std::vector<std::shared_ptr<SportsPlayer>> leaving;
        // Whoever has no contract now leaves the farm. That includes those who retire for their
        // performance and so are missing from the letter's list.
        for (const auto& player : farmPlayers)
            if (!player->CurrentContract) leaving.push_back(player);
        minorTeam->RemoveGivenPlayers(leaving);
        if (postmanEngine) postmanEngine->SendNewFreeAgentsMessage(*playerTeam, newFreeAgents);
    }

    if (isCollege && playerTeam)
        SeasonCollegeDraft::OrganizeDraftInCollegeMode(*this, *playerTeam, postmanEngine, day.careers);
    if (isFranchisePlayer || isCollege || !freeAgentsTeam || !postmanEngine) return;

    std::vector<std::shared_ptr<SportsPlayer>> greatFreeAgents;
    // Up to five batters, then up to five pitchers, so a strong year for one group cannot crowd
    // out the other.
    AppendBestRated(freeAgentsTeam->listBatters, greatFreeAgents);
    AppendBestRated(freeAgentsTeam->listPitchers, greatFreeAgents);
    postmanEngine->SendFreeAgencyOpeningMessage(greatFreeAgents);

    const auto& watchList = Hub().GetWatchList();
    if (watchList.empty() || !playerTeam) return;
    std::vector<std::shared_ptr<SportsPlayer>> watched;
    // Follows the pool's order, not the watch list's, and ids on the watch list that are not in
    // the pool are ignored.
    for (const auto& player : freeAgentsTeam->GetListAllPlayers())
        if (std::find(watchList.begin(), watchList.end(), player->Id) != watchList.end())
            watched.push_back(player);
    if (!watched.empty()) postmanEngine->SendFreeAgentsFromWatchlistMessage(*playerTeam, watched);
}

// Pairs the richest team with the first star, the next with the second, until either side runs
// out. With budgets of 30, 20 and 9 and stars priced 25 and 18, the first two teams pay 25 and 18
// and the third signs nobody.
void BaseballSeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (const auto& team : ListTeams)
        if (team->Id != playerTeamId && team->moneyForFreeAgents() >= kBigFreeAgentMoneyFloor)
            teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) {
        return a->moneyForFreeAgents() > b->moneyForFreeAgents();
    });

    const auto pool = GetFreeAgentsTeam();
    std::vector<std::shared_ptr<SportsPlayer>> stars;
    AppendStars(pool->listBatters, stars);
    AppendStars(pool->listPitchers, stars);

    auto star = stars.begin();
    for (const auto& team : teams) {
        if (star == stars.end()) return;
        const auto& player = *star++;
        // The star takes less than his price when the team cannot meet it: priced 20, he signs for
        // 9 with a team that has 9 left.
        const double money =
            std::min(team->moneyForFreeAgents(), static_cast<double>(player->GetPlayerPrice()));
        player->AcceptContract(std::make_shared<SportsContract>(1, money, false, false, team->Id,
                                                                SportsContract::DEFAULT_FAN_FACTOR),
                               true);
        team->AddNewPlayer(player, std::dynamic_pointer_cast<BaseballPitcher>(player) != nullptr);
        pool->RemovePlayerById(player->Id);
        if (Logger::CanLog())
            Logger::Log(player->Name + " had no team, so he signed for " + team->City + " for " +
                        DotNetFormat::ToString(money));
    }
}

// The hall decision is made once, before any records change, and the same answer goes into the
// retired list. Traits are told in every case, while the retired list and the feed are left out
// when no message is wanted.
bool BaseballSeason::OnPlayerRetiring(const GameDayContext& day, SportsTeam& team,
                                      const SportsTeam& coachTeam,
                                      const std::shared_ptr<SportsPlayer>& player, bool shouldSendMessage) {
    const bool isAdmitted = IsPlayerWorthyOfTheHall(*player);
    if (isAdmitted) AddPlayerToHallOfFame(day, team, coachTeam, player, shouldSendMessage);
    if (day.traits) day.traits->OnPlayerRetired(*player);
    if (shouldSendMessage) {
        AddRetiredPlayerToList(*player, isAdmitted);
        PostToFeed(day, [&](IPersonaEngine& feed) { feed.AddRetiringPlayerMessages(team, *player); });
    }
    return isAdmitted;
}

void BaseballSeason::AddPlayerToHallOfFame(const GameDayContext& day, const SportsTeam& lastTeam,
                                           const SportsTeam& coachTeam,
                                           const std::shared_ptr<SportsPlayer>& player, bool sendMessage) {
    IPostmanEngine* postmanEngine = day.mail;
    const SportsTeam* hallTeam = &lastTeam;
    std::string hallTeamId = lastTeam.Id;
    bool isSendingLetters = sendMessage;
    // Example: a player with 8 seasons who spent three of the last five with another club enters
    // the hall for that club; a single year there would leave him with his last team.
    if (player->SeasonsCount > kHallSeasons) {
        const auto [teamId, years] = MostYearsTeam(day, *player);
        if (years > kHallLeastYearsForTeam && teamId != lastTeam.Id) {
            if (Logger::CanLog())
                Logger::Log(player->Name + " was supposed to join the HOF for " + lastTeam.City +
                            " but will join " + teamId + " instead!");
            hallTeamId = teamId;
            // Only the last team and the coach's team are at hand as objects. When the hall team
            // is a third club, the entry is still recorded but no letter, feed post or souvenir
            // follows.
            isSendingLetters = teamId == coachTeam.Id;
            hallTeam = &coachTeam;
        }
    }
    // The entry is recorded before the early return, so admission does not depend on whether
    // letters are sent.
    Season::AddPlayerToHallOfFame(hallTeamId, player);
    if (!isSendingLetters) return;

    if (postmanEngine) postmanEngine->SendHofMessage(*hallTeam, *player);
    PostToFeed(day, [&](IPersonaEngine& feed) { feed.AddHofMessages(*hallTeam, *player); });
    if (day.souvenirs) day.souvenirs->AddSouvenir(ISouvenirs::SOUVENIR_HOF, player->Id, player->Name);
    if (IMinorTeamKeeper* keeper = day.minorTeams)
        if (MinorTeam* minorTeam = keeper->GetMinorTeam())
            WelcomeToTheFarmCoaches(*minorTeam, *keeper, *player, postmanEngine);
}

void BaseballSeason::AddRetiredPlayerToList(const SportsPlayer& player, bool isHof) {
    auto list = Hub().GetListRetiredPlayers();
    std::erase(list, nullptr);
    list.push_back(RetiredEntry(player, isHof));
    // The size counts entries with a retired number too. The 51st entry pushes out the one nearest
    // the front without a retired number, which is the oldest such entry because new ones are
    // appended. When all have one, nothing is dropped and the list grows.
    if (list.size() > kRetiredListLimit) {
        const auto oldest =
            std::find_if(list.begin(), list.end(), [](const auto& entry) { return !entry->IsNumberRetired; });
        if (oldest != list.end()) list.erase(oldest);
    }
    Hub().SaveListRetiredPlayers(list);
}

// The type is checked before anything changes, so a wrong player leaves team, pool and hall as
// they were.
void BaseballSeason::RetireAndReleasePlayer(const GameDayContext& day, BaseballTeam& team,
                                            const SportsTeam& coachTeam,
                                            const std::shared_ptr<SportsPlayer>& player) {
    const auto baseballPlayer = std::dynamic_pointer_cast<BaseballPlayer>(player);
    if (!baseballPlayer) throw std::invalid_argument("BaseballSeason: the player is not a baseball player");
    if (IsCollegeMode()) {
        player->CurrentContract.reset();
        const auto pool = GetFreeAgentsTeam();
        // A player already in the pool only loses his contract; going on would add him a second
        // time and then release him from the pool.
        if (pool.get() == &team) return;
        pool->AddNewPlayer(player, false);
    } else {
        OnPlayerRetiring(day, team, coachTeam, player, true);
    }
    // Comes last because the hall entry and the feed posts above still use the team he is leaving.
    BaseballTeamBuilder::releasePlayer(team, baseballPlayer);
}

void BaseballSeason::RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                            const std::shared_ptr<SportsTeam>& coachTeam,
                                            const std::shared_ptr<SportsPlayer>& player,
                                            IPostmanEngine* postmanEngine, bool /*shouldSendMessage*/) {
    const auto baseballTeam = std::dynamic_pointer_cast<BaseballTeam>(team);
    if (!baseballTeam || !coachTeam || !player)
        throw std::invalid_argument(
            "BaseballSeason: a retirement needs a baseball team, the coach's team and a player");
    const auto profile = Hub().GetPlayer();
    // College mode sends retiring players to the pool without any posts, so the feed is not even
    // asked for.
    const auto feed = IsCollegeMode() ? nullptr : HubFeed();
    // The context holds plain pointers, so the profile and feed variables above must outlive the
    // call. The traits, souvenirs and farm are not set here, and the steps that use them are
    // passed over.
    GameDayContext day(*this, profile.get(), coachTeam->Id);
    day.mail = postmanEngine;
    day.feed = feed.get();
    RetireAndReleasePlayer(day, *baseballTeam, *coachTeam, player);
}

} // namespace xb
