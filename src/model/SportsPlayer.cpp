/*
 * Carries the sport-neutral life of a player: price, training, injuries, ageing and above all
 * contracts. EvaluateListOffers picks from the offers in ListOfferedContract, asking
 * EvaluateContractOffer to roll for those below the player's price, and AcceptContract makes the
 * pick his current or next contract. As years pass, addOneYearToContract runs the current contract
 * down and moves the next one up. Morale, energy, potential and popularity are changed through
 * setters that clamp them. Several answers are rolled, so asking twice can give two results.
 */
#include "model/SportsPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <typeinfo>

#include "model/ClampedCounter.h"
#include "model/GameConsts.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"

namespace xb {
namespace {

// An offer below this share of the player's price is an insult.
constexpr double LOW_OFFER_SHARE = 0.6;
constexpr int LOW_OFFER_MALUS = 50;
// Outweighs the rest: at best 100 + 25 - 35 - 100 is below 0, so a low offer in a hard league is
// refused.
constexpr int LOW_OFFER_MALUS_HARD = 100;
// Also bounds the price that contract offers are measured against, since they use the trade price.
constexpr int TRADE_PRICE_CAP = 40;

// Truncates toward zero like the integer chance of the rules, but a chance far
// outside 0..100 (a tiny offer makes it huge, a NaN makes it meaningless) is held
// at a value that every later adjustment and the final clamp treat the same way.
int TruncateChance(double chance) {
    // std::clamp would let a NaN through, and converting one to int is undefined.
    if (std::isnan(chance)) return 0;
    return static_cast<int>(std::clamp(chance, -1000.0, 1000.0));
}

} // namespace

SportsPlayer::SportsPlayer()
    : Id(RandomExtension::GenerateId()), Age(RandomExtension::NextInt(20, 32)),
      Greedyness(RandomExtension::NextDouble(0.8, 1.2)), UniversityId(RandomExtension::NextInt(0, 15)) {}

// A rookie's value is rolled anew at each call, so a caller that needs it stable must keep the
// result. A roll of 39 draws between the rookie and elite values, 40 gives 1.0 and 95 gives 1.3.
double SportsPlayer::GetCoeffByLevel() const {
    switch (PlayerLevel) {
    case PLAYER_LEVEL_ROOKIE: {
        const int roll = RandomExtension::NextInt(0, 100);
        if (roll < 20) return ROOKIE_LEVEL_COEFF;
        if (roll < 40) return RandomExtension::NextDouble(ROOKIE_LEVEL_COEFF, ELITE_LEVEL_COEFF);
        if (roll < 70) return 1.0;
        if (roll < 95) return ELITE_LEVEL_COEFF;
        return 1.3;
    }
    case PLAYER_LEVEL_ELITE:
        return ELITE_LEVEL_COEFF;
    case PLAYER_LEVEL_ALL_STAR:
        return 1.3;
    default:
        return 1.0;
    }
}

float SportsPlayer::GetBasePrice() const {
    // A rookie is priced by his potential: 3 gives 3.0, and no potential gives more than 5.
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) return static_cast<float>(std::min(5, Potential()));
    return 1.5f;
}

// Readies the player for a new season. The pre-season call only restores and resets him, without
// ageing or evolving him.
void SportsPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    changeMorale(80);
    changeEnergy(ENERGY_MAX);
    if (!fromPreSeason) {
        ++SeasonsCount;
        ++Age;
        // Runs after the age and season count are raised, so the evolution sees the new values.
        EvolvePlayerIfNeeded();
    }
    InjuryDays = 0;
    // The games must join the total before the season's count is cleared, or they would be lost.
    InitialGames += SeasonGames;
    SeasonGames = 0;
}

void SportsPlayer::AddTitle(int title) {
    if (title >= 0) ListTitles.push_back(title);
}

void SportsPlayer::BecomesAllStar() {
    // A rookie keeps his level, but the popularity below is gained at any level.
    if (PlayerLevel == PLAYER_LEVEL_NORMAL || PlayerLevel == PLAYER_LEVEL_ELITE)
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
    AddPopularity(1);
}

// The wanted length grows with age up to 36, then drops: 31 asks for 4 years, 36 for 5 and 37 for
// 1. Each year an offer differs from it costs 24 points of demand in EvaluateContractOffer.
int SportsPlayer::GetYearsWantedForContract() const {
    if (Age <= 25) return 1;
    if (Age <= 28) return 2;
    if (Age <= 30) return 3;
    if (Age <= 32) return 4;
    if (Age <= 36) return 5;
    return 1;
}

void SportsPlayer::GoesToFreeAgency() {
    AddPopularity(-2);
    ListOfferedContract.clear();
}

void SportsPlayer::TrainPlayer() {
    ++TrainingBonus;
}

// Any type without a bonus of its own trains the general one. The maximum is not checked here;
// CanTrain answers that.
void SportsPlayer::TrainPlayer(SportsTrainingType trainingType) {
    switch (trainingType) {
    case SportsTrainingType::Stat2:
        ++TrainingBonusStats2;
        break;
    case SportsTrainingType::Stat3:
        ++TrainingBonusStats3;
        break;
    case SportsTrainingType::Stat4:
        ++TrainingBonusStats4;
        break;
    case SportsTrainingType::Stat5:
        ++TrainingBonusStats5;
        break;
    default:
        TrainPlayer();
        break;
    }
}

int SportsPlayer::GetNextTrainingLevelPrice() const {
    // Level 2 with a bonus of 3 costs (2 + 3) * 50 + 50 = 300.
    return (PlayerLevel + std::abs(TrainingBonus)) * 50 + 50;
}

int SportsPlayer::GetSixthStarTrainingPrice() const {
    return 2500 - 20 * Age;
}

bool SportsPlayer::CanReceiveSixthStarTraining() const {
    return GetGeneralTrainingLevel() == GameConsts::TRAINING_MAX_LEVEL &&
           PlayerLevel == PLAYER_LEVEL_ALL_STAR && !HasReceivedSixthStarTraining();
}

int SportsPlayer::GetNextTrainingLevelPrice(SportsTrainingType trainingType) const {
    return GetNextTrainingLevelPrice(GetTrainingLevel(trainingType));
}

int SportsPlayer::GetNextTrainingLevelPrice(int currentLevel) const {
    // The player's level weighs more here than in the general price: level 2 at training level 3
    // costs 150 + 150 + 50 = 350.
    return PlayerLevel * 75 + std::abs(currentLevel) * 50 + 50;
}

void SportsPlayer::UpgradeSixthStarTraining() {
    // Set and not added, so a repeated call changes nothing.
    TrainingBonus = 6;
}

void SportsPlayer::GeneratePotential() {
    const int roll = RandomExtension::RollD100();
    // Potentials 3 and 4 take 30 rolls each, while 5 needs a roll of 90 or more.
    if (roll < 15)
        setPlayerPotential(1);
    else if (roll < 30)
        setPlayerPotential(2);
    else if (roll < 60)
        setPlayerPotential(3);
    else if (roll < 90)
        setPlayerPotential(4);
    else
        setPlayerPotential(5);
}

int SportsPlayer::GetPlayerRatingForTrade() const {
    return GetPlayerRating();
}

void SportsPlayer::GetAnInjury(bool, int days) {
    if (days < 1) days = RandomExtension::NextInt(1, 7);
    // Injuries do not add up: with 10 days left, a new one of 4 days leaves 10.
    InjuryDays = std::max(InjuryDays, days);
}

void SportsPlayer::BecomesXbCoverAthlete() {
    IsXbCoverAthlete = true;
    AddPopularity(1);
}

void SportsPlayer::UpdateFromFranchisePlayer(int, int, int, int, int) {}

// Equals and GetHashCode rest on the Id, so a player held in a hashed container under them must be
// taken out before this call.
void SportsPlayer::GenerateNewId() {
    Id = RandomExtension::GenerateId();
}

void SportsPlayer::changeMorale(int newMoral) {
    morale_ = ClampedSet(newMoral, 0, MORALE_MAX);
}
void SportsPlayer::changeEnergy(int newEnergy) {
    energy_ = ClampedSet(newEnergy, 0, ENERGY_MAX);
}
void SportsPlayer::setPlayerPotential(int newPotentialSet) {
    potential_ = ClampedSet(newPotentialSet, 0, POTENTIAL_MAX);
}
void SportsPlayer::SetPopularity(int popularity) {
    popularity_ = ClampedSet(popularity, 0, POPULARITY_MAX);
}
void SportsPlayer::AddPopularity(int bonus) {
    popularity_ = ClampedAdd(popularity_, bonus, 0, POPULARITY_MAX);
}

// Sends each counter through its own setter, which pulls a value that got in another way back into
// its range.
void SportsPlayer::ClampCounters() {
    changeMorale(morale_);
    changeEnergy(energy_);
    setPlayerPotential(potential_);
    SetPopularity(popularity_);
}

void SportsPlayer::upgradePlayerLevel(int newLevel) {
    // Raises the level or leaves it; a lower one is ignored.
    PlayerLevel = std::max(PlayerLevel, newLevel);
}

void SportsPlayer::BecomesBestPlayerOfAllTime() {
    IsBestPlayerOfAllTime = true;
    AddPopularity(3);
}

double SportsPlayer::ContractFormatted() const {
    return CurrentContract ? CurrentContract->money : 0;
}

int SportsPlayer::GetPlayerPriceForTrade() const {
    double price = GetPlayerPrice();
    // An all-star priced at 35 reaches 42 here and is held at 40 below.
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price *= 1.2;
    // Capping before the truncation keeps a huge price from overflowing the integer.
    return static_cast<int>(std::min(price, static_cast<double>(TRADE_PRICE_CAP)));
}

bool SportsPlayer::isEligibleForExtension() const {
    // True in the last year of a contract while no next one is signed.
    return !NextContract && CurrentContract && CurrentContract->remainingDuration == 1;
}

bool SportsPlayer::IsContractSoonExpiring() const {
    return isEligibleForExtension() && !CurrentContract->isMinorTeam;
}

double SportsPlayer::getNextYearMoneyContract() const {
    if (!CurrentContract) return 0;
    // In the last year the coming season is paid by the next contract, or by nothing if none is
    // signed.
    if (CurrentContract->remainingDuration != 1) return CurrentContract->money;
    return NextContract ? NextContract->money : 0;
}

void SportsPlayer::addOneYearToContract() {
    if (CurrentContract && CurrentContract->isMinorTeam) {
        // The year in the minor team uses up the flag instead of a contract year, so the years
        // start to run at the next call.
        CurrentContract->isMinorTeam = false;
        return;
    }
    if (CurrentContract) {
        CurrentContract->addOneYear();
        if (CurrentContract->remainingDuration > 0) return;
    }
    // Reached when the contract has run out or there was none. The extension becomes the current
    // contract and loses its mark; with none waiting, the player is left without a contract.
    CurrentContract = NextContract;
    if (CurrentContract) CurrentContract->isExtension = false;
    NextContract = nullptr;
}

// Goes through the offers in order and returns the pick without signing it. With a price of 10, an
// offer of 6 must pass the roll; an 8 after it then wins without one, a 12 beats both and a later
// 9 is ignored.
std::shared_ptr<SportsContract> SportsPlayer::EvaluateListOffers(bool isFreeAgent, bool isOffseason,
                                                                 const SeasonConfig* seasonConfig) {
    const int price = GetPlayerPriceForTrade();
    std::shared_ptr<SportsContract> choice;
    for (const auto& offer : ListOfferedContract) {
        if (!offer) continue;
        if (offer->money > 0 && offer->money >= price) {
            // Between equal offers that meet the price, the later one wins.
            if (!choice || choice->money <= offer->money) choice = offer;
        } else if (choice) {
            if (offer->money > choice->money) choice = offer;
        } else if (EvaluateContractOffer(offer, isFreeAgent, isOffseason, seasonConfig)) {
            choice = offer;
        }
    }
    // With two or more offers and none taken, the player names his price: a Greedyness of 1.15 and
    // a price of 15 ask for 17. A list that starts with an extension sets none.
    if (ListOfferedContract.size() >= 2 && !choice && ListOfferedContract.front() &&
        !ListOfferedContract.front()->isExtension)
        MinAskedPriceForContract = std::floor(Greedyness * price);
    return choice;
}

// Turns the offer into a chance from 0 to 100 and rolls once. Price 10, money 10, Greedyness 1,
// the wanted length and a fanFactor of 50 give 100 - 25 + 25 = 100; one year off the wanted length
// lowers it to 76, and a hard league to 41.
bool SportsPlayer::EvaluateContractOffer(const std::shared_ptr<SportsContract>& contract, bool isFreeAgent,
                                         bool isOffseason, const SeasonConfig* seasonConfig) const {
    // Also refuses a negative or NaN amount, which would otherwise read as generous.
    if (!contract || !(contract->money > 0)) return false;
    const int price = GetPlayerPriceForTrade();
    const bool isHardLeague = seasonConfig && (seasonConfig->IsHardMode || seasonConfig->IsExtremeMode);

    // For an extension a modest player counts as at least 1, so low Greedyness brings no discount.
    const double greed = contract->isExtension ? std::max(Greedyness, 1.0) : Greedyness;
    double demand = price * 25.0 / contract->money * greed;
    // An offer of no particular length is not charged for missing the wanted years.
    if (contract->duration != SportsContract::ANY_DURATION)
        demand += 24.0 * std::abs(static_cast<double>(GetYearsWantedForContract()) - contract->duration);
    if (contract->isExtension && !isHardLeague) demand *= RandomExtension::NextDouble(1.0, 1.1);

    // The bonus is full from a fanFactor of 27 and turns into a malus below 2.
    const double fanBonus = std::min(25.0, static_cast<double>(contract->fanFactor) - 2);
    int chance = TruncateChance(100 - demand + fanBonus);
    if (isFreeAgent && !isOffseason && !isHardLeague) chance += 5;
    if (isHardLeague) chance -= 35;
    if (contract->money < price * LOW_OFFER_SHARE)
        chance -= isHardLeague ? LOW_OFFER_MALUS_HARD : LOW_OFFER_MALUS;
    // The sums above can leave the range on either side; a chance of 0 is a sure refusal.
    chance = std::clamp(chance, 0, 100);
    return RandomExtension::NextInt(0, 100) < chance;
}

void SportsPlayer::AcceptContract(const std::shared_ptr<SportsContract>& contract, bool isFreeAgent) {
    if (!contract) return;
    // The offer may sit in the list that is cleared below; keep it alive.
    const std::shared_ptr<SportsContract> signedContract = contract;
    ListOfferedContract.clear();
    // An extension waits as the next contract until addOneYearToContract moves it up. Any other
    // contract takes effect at once and drops a waiting extension.
    if (signedContract->isExtension) {
        NextContract = signedContract;
    } else {
        signedContract->IsRestrictedByFa = isFreeAgent;
        CurrentContract = signedContract;
        NextContract = nullptr;
    }
    if (MinAskedPriceForContract > 0) MinAskedPriceForContract = 0;
    addOrRemoveMorale(SIGNING_MORALE_BONUS);
}

bool SportsPlayer::hasAlreadyReceivedOfferFromTeam(const std::string& teamId) const {
    return getContractOfferedByTeam(teamId) != nullptr;
}

// Gives the team's first offer in list order, or null; empty entries are skipped.
std::shared_ptr<SportsContract> SportsPlayer::getContractOfferedByTeam(const std::string& teamId) const {
    for (const auto& offer : ListOfferedContract)
        if (offer && offer->teamId == teamId) return offer;
    return nullptr;
}

bool SportsPlayer::ShouldRetireBecauseOfAge(int ageToRetire) const {
    // The passed age does not count for legendary players, who have a limit of their own.
    if (IsLegendary()) return Age >= GameConsts::AGE_TO_RETIRE_FOR_GOOD_LEGENDARY;
    return Age >= ageToRetire;
}

bool SportsPlayer::WillSoonRetireBecauseOfAge() const {
    const int limit =
        IsLegendary() ? GameConsts::AGE_TO_RETIRE_FOR_GOOD_LEGENDARY : GameConsts::AGE_TO_RETIRE_FOR_GOOD;
    // Looks one year ahead: with a limit of 40, a player of 39 is already reported.
    return Age + 1 >= limit;
}

int SportsPlayer::GetTrainingLevel(SportsTrainingType trainingType) const {
    switch (trainingType) {
    case SportsTrainingType::Stat2:
        return TrainingBonusStats2;
    case SportsTrainingType::Stat3:
        return TrainingBonusStats3;
    case SportsTrainingType::Stat4:
        return TrainingBonusStats4;
    case SportsTrainingType::Stat5:
        return TrainingBonusStats5;
    default:
        return TrainingBonus;
    }
}

bool SportsPlayer::CanTrain(SportsTrainingType trainingType) const {
    return GetTrainingLevel(trainingType) < GameConsts::TRAINING_MAX_LEVEL;
}

std::optional<std::string> SportsPlayer::GetTitleLabel(const std::vector<std::string>& titles) const {
    if (ListTitles.empty()) return std::nullopt;
    // The label follows the highest title number, not the latest title. Numbers count from 1, so 3
    // reads titles[2], while 0 or a number past the list gives no label.
    const int highest = *std::max_element(ListTitles.begin(), ListTitles.end());
    if (highest < 1 || static_cast<std::size_t>(highest) > titles.size()) return std::nullopt;
    return titles[static_cast<std::size_t>(highest) - 1];
}

void SportsPlayer::RestForInjury(bool isPlaying) {
    const int rested = std::max(0, InjuryDays - 1);
    if (!isPlaying) {
        InjuryDays = rested;
        return;
    }
    // A player who plays heals on a coin flip, taken by a mask rather than a
    // branch, which no branch predictor can learn.
    const int keeps = -static_cast<int>(RandomExtension::RollD100() < 50);
    InjuryDays = (InjuryDays & keeps) | (rested & ~keeps);
}

int SportsPlayer::GetRandomPlayerLevel() {
    // The bands are cumulative: 4 gives an all-star, 19 a rookie, 29 an elite and 30 or more a
    // normal player.
    const int roll = RandomExtension::RollD100();
    if (roll < 5) return PLAYER_LEVEL_ALL_STAR;
    if (roll < 20) return PLAYER_LEVEL_ROOKIE;
    if (roll < 30) return PLAYER_LEVEL_ELITE;
    return PLAYER_LEVEL_NORMAL;
}

bool SportsPlayer::Equals(const SportsPlayer* other) const {
    if (!other) return false;
    if (other == this) return true;
    // Players of different sports stay distinct even with the same Id.
    return typeid(*this) == typeid(*other) && Id == other->Id;
}

std::size_t SportsPlayer::GetHashCode() const {
    // Hashes the Id alone, so players that Equals holds equal share a hash.
    return std::hash<std::string>{}(Id);
}

std::string SportsPlayer::ToString() const {
    return "SportsPlayer{id='" + Id + "', name='" + Name + "', rating='" + std::to_string(GetPlayerRating()) +
           "'}";
}

} // namespace xb
