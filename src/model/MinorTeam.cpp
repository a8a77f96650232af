/*
 * Runs a farm club: its games against computer teams, its standings, its idle generators, its
 * player training and the hiring of its coach. A game picks the opponent from one shuffled list
 * and lets the remaining teams play each other, so that the records behind GetDivisionRank and
 * GetStandings move together. The season's end reads that rank before it clears the record, and in
 * between renews the market of candidates and ages the coach. MinorCoach may be null, and
 * GetCurrentCoach fills the gap with a default coach. Whenever RecruitCoach or
 * GenerateDefaultCoach sets a coach, the training progress in MapPlayerIdAndTraining starts over.
 */
#include "model/MinorTeam.h"

#include "model/IStaffLetters.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "model/UniversityData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

namespace xb {
namespace {

constexpr const char* TEAM_COMPLETE_NAME_FORMAT = "The {0} {1}";
constexpr const char* FORMER_PLAYER_BIO =
    " is a former player and Hall of Famer, now ready to coach for you!";
constexpr const char* FORMER_UNIVERSITY_COACH_BIO = " is a former coach from ";
constexpr const char* LEGENDARY_FIRST_NAME = "Legendary";

std::string DrawLastName(const MinorTeamServices& services) {
    return services.lastNames ? ListExtensions::Sample(*services.lastNames) : std::string();
}

// Cuts toward zero, so 12.9 gives 12. NaN is caught first and the range is clamped before the
// cast, because converting NaN or a value out of range to int is undefined behavior.
int TruncateToInt(double value) {
    constexpr double largest = static_cast<double>(std::numeric_limits<int>::max());
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -largest, largest));
}

} // namespace

MinorTeam::MinorTeam() : id(RandomExtension::GenerateId()) {}

MinorTeam::MinorTeam(const std::string& name, const std::string& color) : MinorTeam() {
    Name = name;
    Color = color;
}

// Other methods follow these pointers without a null test, so empty entries have to go before the
// team is used.
void MinorTeam::DropMissingEntries() {
    std::erase(ListAiTeams, nullptr);
    if (listAvailableCoaches) std::erase(*listAvailableCoaches, nullptr);
}

double MinorTeam::WinningPercentage() const {
    const double games = static_cast<double>(Wins) + Losses;
    return games > 0 ? Wins / games : 0;
}

std::string MinorTeam::GetTeamCompleteName(const SportsTeam& team) const {
    return StringExtensions::Format(TEAM_COMPLETE_NAME_FORMAT, City.empty() ? team.City : City, Name);
}

// Replaces the whole division on each call. Cities come from a list that is not used up, so two
// teams may share a city; the city also gives the color, while the name brings the logo.
void MinorTeam::GenerateAiTeams(MinorTeam& minorTeam, const std::vector<TeamName>& listTeamNames,
                                const std::vector<::xb::City>& listCities,
                                const std::vector<std::string>& listLastNames) {
    std::vector<TeamName> unlockedNames;
    std::copy_if(listTeamNames.begin(), listTeamNames.end(), std::back_inserter(unlockedNames),
                 [](const TeamName& teamName) { return !teamName.isLocked; });
    minorTeam.ListAiTeams.clear();
    for (int i = 0; i < AI_TEAMS_COUNT; ++i) {
        const TeamName teamName = ListExtensions::Sample(unlockedNames);
        const ::xb::City city = ListExtensions::Sample(listCities);
        auto aiTeam = std::make_shared<AiMinorTeam>();
        aiTeam->City = city.name;
        aiTeam->Name = teamName.name;
        aiTeam->Color = city.color;
        aiTeam->Logo = teamName.logo;
        aiTeam->CoachName = ListExtensions::Sample(listLastNames);
        aiTeam->GenerateCoachSkill();
        minorTeam.ListAiTeams.push_back(std::move(aiTeam));
    }
}

bool MinorTeam::PlayFarmGame(SportsTeam& foundTeam, float winChance, IStaffLetters* letters,
                             const std::function<void()>& onWin) {
    auto shuffledTeams = ListAiTeams;
    ListExtensions::Shuffle(shuffledTeams);
    const auto opponent = shuffledTeams.empty() ? nullptr : shuffledTeams.front();
    // Taken before the win is counted, so the letter goes out only on the win that crosses the
    // threshold: at level 1 that is win 100, and win 101 sends nothing.
    const bool couldLevelUp = MinorCoach && MinorCoach->CanLevelUp();
    const bool hasWon = RandomExtension::NextDouble() < winChance;
    if (hasWon) {
        ++Wins;
        if (MinorCoach) ++MinorCoach->Wins;
        // onWin runs with the win already counted and must hold a function, since calling an empty
        // std::function throws.
        onWin();
        if (opponent) opponent->OnGamePlayed(false);
        if (!couldLevelUp && MinorCoach && MinorCoach->CanLevelUp() && letters)
            letters->SendMinorCoachLevelUpMessage(foundTeam, *this);
    } else {
        ++Losses;
        if (MinorCoach) ++MinorCoach->Loses;
        if (opponent) opponent->OnGamePlayed(true);
    }
    // Needs the same shuffled list, whose first team has just played and is dropped there.
    GenerateAiGames(shuffledTeams);
    return hasWon;
}

// Works on its own copy of the list, so the erase leaves the division intact. Five teams leave
// four after the opponent is dropped, which makes two games.
void MinorTeam::GenerateAiGames(std::vector<std::shared_ptr<AiMinorTeam>> listShuffledTeams) {
    if (listShuffledTeams.empty()) return;
    listShuffledTeams.erase(listShuffledTeams.begin());
    // With an odd number left the last team has no opponent and sits out.
    for (std::size_t i = 0; i + 1 < listShuffledTeams.size(); i += 2) {
        const auto& first = listShuffledTeams[i];
        const auto& second = listShuffledTeams[i + 1];
        // A CoachSkill of 10 wins on a roll below 60.
        const bool firstWins = RandomExtension::RollD100() < first->CoachSkill + 50;
        first->OnGamePlayed(firstWins);
        second->OnGamePlayed(!firstWins);
    }
}

int MinorTeam::GetDivisionRank() const {
    if (Wins + Losses == 0) return 1;
    std::vector<double> percentages;
    for (const auto& aiTeam : ListAiTeams)
        percentages.push_back(aiTeam->GetWinPercentage());
    const double own = WinningPercentage();
    percentages.push_back(own);
    std::sort(percentages.begin(), percentages.end(), std::greater<>());
    // The team's own value is in the list, so the search succeeds, and the first match gives ties
    // the better rank: 0.6 among 0.7, 0.6 and 0.4 is second.
    return static_cast<int>(std::find(percentages.begin(), percentages.end(), own) - percentages.begin()) + 1;
}

// Puts the farm team into a temporary AiMinorTeam under the club's Id, beside the shared AI team
// objects, which are not copied. It is added last and the sort is stable, so on equal percentages
// it stands below the AI teams, although GetDivisionRank gives it the better place.
std::vector<std::shared_ptr<AiMinorTeam>> MinorTeam::GetStandings(const SportsTeam& coachTeam) const {
    auto farm = std::make_shared<AiMinorTeam>();
    farm->Id = coachTeam.Id;
    farm->City = City.empty() ? coachTeam.City : City;
    farm->Name = Name;
    farm->Wins = Wins;
    farm->Loses = Losses;
    std::vector<std::shared_ptr<AiMinorTeam>> standings = ListAiTeams;
    standings.push_back(std::move(farm));
    std::stable_sort(standings.begin(), standings.end(), [](const auto& a, const auto& b) {
        return a->GetWinPercentage() > b->GetWinPercentage();
    });
    return standings;
}

std::optional<IdleGenerator> MinorTeam::getGeneratorForRevenueType(const IdleGeneratorsData& generatorsData,
                                                                   const std::vector<int>& listGenerators,
                                                                   int revenueType) {
    auto generator = generatorsData.getGeneratorByRevenueType(revenueType);
    if (!generator) {
        Logger::LogWarning("The generator data has no generator of kind " + std::to_string(revenueType));
        return std::nullopt;
    }
    // The number of entries is the generator's level; the values of the entries are not read here.
    generator->Count = static_cast<std::int32_t>(listGenerators.size());
    return generator;
}

// Fans and money are added to the team's own balances, but training points are only returned to
// the caller, with their fraction dropped. A missing generator yields nothing.
int MinorTeam::GeneratePoints(const IdleGeneratorsData& generatorsData) {
    if (const auto fans = getGeneratorForRevenueType(generatorsData, ListFansGenerators, REVENUE_TYPE_FANS))
        Fans += fans->getRevenuePerClick();
    if (const auto money =
            getGeneratorForRevenueType(generatorsData, ListMoneyGenerators, REVENUE_TYPE_MONEY))
        Money += money->getRevenuePerClick();
    const auto training =
        getGeneratorForRevenueType(generatorsData, ListTrainingPointsGenerators, REVENUE_TYPE_TRAINING);
    return training ? TruncateToInt(training->getRevenuePerClick()) : 0;
}

// On failure neither levels nor balance changes. The price is read before the new entry is added,
// so it is that of the level being bought.
bool MinorTeam::BuyLevel(const IdleGeneratorsData& generatorsData, int revenueType,
                         std::vector<std::int32_t>& levels, double& balance) {
    auto generator = getGeneratorForRevenueType(generatorsData, levels, revenueType);
    if (!generator) return false;
    const int price = generator->getNextLevelPrice();
    // At or past the cap: a cap lowered by newer data must not reopen purchases.
    if (generator->Count >= generator->maxLevel || balance < price) return false;
    levels.push_back(0);
    generator->increaseCount();
    balance -= price;
    return true;
}

bool MinorTeam::addFanGenerator(const IdleGeneratorsData& generatorsData) {
    return BuyLevel(generatorsData, REVENUE_TYPE_FANS, ListFansGenerators, Fans);
}

bool MinorTeam::addMoneyGenerator(const IdleGeneratorsData& generatorsData) {
    // Fans pay for money generators and money pays for training ones, so the three kinds build on
    // each other.
    return BuyLevel(generatorsData, REVENUE_TYPE_MONEY, ListMoneyGenerators, Fans);
}

bool MinorTeam::addTrainingGenerator(const IdleGeneratorsData& generatorsData) {
    return BuyLevel(generatorsData, REVENUE_TYPE_TRAINING, ListTrainingPointsGenerators, Money);
}

// Trainable rookies gain a point per call, and more when the coach's roll succeeds; the roll for
// morale and energy is separate and open to every listed player.
void MinorTeam::GivePotentialTrainingToPlayers(
    const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers) {
    std::set<std::string> playerIds;
    for (const auto& player : listPlayers) {
        if (!player) continue;
        playerIds.insert(player->Id);
        if (CanPlayerBeTrained(*player) && player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
            auto& progress = MapPlayerIdAndTraining[player->Id];
            ++progress;
            if (MinorCoach && RandomExtension::RollD100() < GetTrainingThreshold(*player))
                progress += GetTrainingPointPerWin();
            // With a TrainingBonus of 0 the player trains once progress passes 10, with 2 once it
            // passes 30. The variable refers into the map and is dead after the erase, so nothing
            // may read it afterwards.
            if (progress > 10 * player->TrainingBonus + 10) {
                MapPlayerIdAndTraining.erase(player->Id);
                player->TrainPlayer();
            }
        }
        if (MinorCoach && RandomExtension::RollD100() < GetTrainingThreshold(*player)) {
            player->addOrRemoveMorale(5);
            player->addOrRemoveEnergy(5);
        }
        if (player->IsInjured()) player->RestForInjury(false);
    }
    // Players sent back up lose their progress one win at a time.
    for (auto entry = MapPlayerIdAndTraining.begin(); entry != MapPlayerIdAndTraining.end();) {
        // The count is tested first, so only absent players lose a point; an entry at 3 is gone
        // after three calls. The erase returns the next entry, which keeps the loop valid.
        if (!playerIds.count(entry->first) && --entry->second <= 0)
            entry = MapPlayerIdAndTraining.erase(entry);
        else
            ++entry;
    }
}

void MinorTeam::ResetFaContracts() {
    for (const auto& player : GetListPlayers())
        if (player && player->CurrentContract) player->CurrentContract->ExpiresFaStatus();
}

void MinorTeam::UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) {
    if (!isPreseason) {
        // A farm team that played no game has won nothing.
        if (Wins + Losses > 0 && GetDivisionRank() == 1) {
            ListTitles.push_back(TITLE_CHAMPION);
            if (MinorCoach) MinorCoach->AddTitle(TITLE_CHAMPION);
        }
        Difficulty = RandomExtension::NextInt(0, MAX_DIFFICULTY);
        for (const auto& aiTeam : ListAiTeams)
            aiTeam->UpgradeTeamAfterSeason();
        // Dropping the list first makes the unforced call below draw new candidates.
        listAvailableCoaches.reset();
        GetListAvailableCoaches(false, services);
        if (MinorCoach) {
            MinorCoach->OnSeasonFinished();
            if (MinorCoach->IsRetiring()) {
                // The letter needs the retiring coach, so it goes out before the default coach
                // replaces him.
                if (services.letters) services.letters->SendMinorCoachRetireMessage(*this, *MinorCoach);
                GenerateDefaultCoach();
            }
        }
    }
    Wins = 0;
    Losses = 0;
}

// Resets coach, generators and balances for the new club; record, titles, AI teams and coach
// candidates stay. The single fan generator matters because fans buy the next ones.
void MinorTeam::ChangeTeamInCareerMode(const SportsTeam& newTeam) {
    MinorCoach.reset();
    City = newTeam.City;
    ListFansGenerators.clear();
    ListMoneyGenerators.clear();
    ListTrainingPointsGenerators.clear();
    Fans = CAREER_MODE_FANS;
    Money = 0;
    ListFansGenerators.push_back(0);
    GenerateDefaultCoach();
}

std::vector<std::shared_ptr<MinorTeam::Coach>>&
MinorTeam::GetListAvailableCoaches(bool force, const MinorTeamServices& services) {
    // The stored list lasts until it is reset or a redraw is forced, and callers may append to the
    // returned reference.
    if (listAvailableCoaches && !force) return *listAvailableCoaches;
    const std::vector<std::string> noBios;
    const auto& bios = services.scouting ? services.scouting->ListCoachBios : noBios;
    const int universityCount = services.universityCount;
    std::vector<std::string> shuffledBios = bios;
    ListExtensions::Shuffle(shuffledBios);
    std::vector<std::shared_ptr<Coach>> candidates;
    for (int i = 0; i < AVAILABLE_COACHES_COUNT; ++i) {
        const std::string surname = DrawLastName(services);
        const std::string bio = ListExtensions::Sample(shuffledBios);
        auto coach = Coach::GenerateMinorCoach(surname, bio, universityCount, services.firstNames);
        if (services.completeCoachBio) coach->Bio = services.completeCoachBio(*coach, coach->Bio);
        candidates.push_back(std::move(coach));
        // Each bio once until every bio has been used.
        const auto used = std::find(shuffledBios.begin(), shuffledBios.end(), bio);
        if (used != shuffledBios.end()) shuffledBios.erase(used);
        if (shuffledBios.empty()) {
            shuffledBios = bios;
            ListExtensions::Shuffle(shuffledBios);
        }
    }
    if (RandomExtension::RollD100() <= 4) candidates.push_back(GenerateLegendaryCandidate(services));
    listAvailableCoaches = std::move(candidates);
    return *listAvailableCoaches;
}

std::shared_ptr<MinorTeam::Coach>
MinorTeam::GenerateLegendaryCandidate(const MinorTeamServices& services) const {
    const bool isIlsar = RandomExtension::RollD100() < 50;
    const std::string bio = services.scouting
                                ? (isIlsar ? services.scouting->IlsarBio : services.scouting->VelkornBio)
                                : std::string();
    auto coach =
        Coach::GenerateMinorCoach(isIlsar ? "Ilsar" : "Velkorn", bio,
                                  services.universityCount, services.firstNames);
    // From here the drawn values are overwritten, so these lines must follow the draw. The one
    // aged 20 can serve 20 seasons and the one aged 30 only 5; gender, personality and portrait
    // stay random.
    coach->Age = isIlsar ? 20 : 30;
    coach->FirstName = LEGENDARY_FIRST_NAME;
    coach->CoachingBonus = Coach::MAX_COACHING_BONUS;
    coach->PitchingBonus = Coach::MAX_SKILL_BONUS;
    coach->BatterBonus = Coach::MAX_SKILL_BONUS;
    coach->DefenseBonus = Coach::MAX_SKILL_BONUS;
    coach->RetirementAge = isIlsar ? 40 : 35;
    // Fixes the price at LEGENDARY_PRICE; by the usual formula even the full bonuses above would
    // come to only 2052.
    coach->IsLegendary = true;
    return coach;
}

std::shared_ptr<MinorTeam::Coach> MinorTeam::GenerateDefaultCoach() {
    auto coach = std::make_shared<Coach>();
    // RetirementAge stays 0 here, so without this flag he would retire at the first season's end.
    coach->IsImmortal = true;
    coach->Name = DEFAULT_COACH_NAME;
    coach->Avatar = DEFAULT_COACH_AVATAR;
    coach->Age = 32;
    coach->Bio = DEFAULT_COACH_BIO;
    if (RandomExtension::RollD100() <= 2) {
        // A new object and not an edit of the first, so id, gender and personality are drawn
        // again.
        coach = std::make_shared<Coach>();
        coach->IsImmortal = true;
        coach->Name = LEGENDARY_DEFAULT_COACH_NAME;
        coach->Avatar = DEFAULT_COACH_AVATAR;
        coach->Age = 32;
        coach->CoachingBonus = 5;
        coach->PitchingBonus = 40;
        coach->BatterBonus = 40;
        coach->DefenseBonus = 40;
        coach->Bio = LEGENDARY_DEFAULT_COACH_BIO;
    }
    MinorCoach = coach;
    MapPlayerIdAndTraining.clear();
    return coach;
}

// Not a plain getter: without a coach it installs a default one, which also clears the training
// progress.
std::shared_ptr<MinorTeam::Coach> MinorTeam::GetCurrentCoach() {
    return MinorCoach ? MinorCoach : GenerateDefaultCoach();
}

// Charges nothing itself. Progress toward training does not carry over to the new coach, and a
// null selection leaves the post empty until GetCurrentCoach fills it.
void MinorTeam::RecruitCoach(const std::shared_ptr<Coach>& selectedCoach) {
    MinorCoach = selectedCoach;
    MapPlayerIdAndTraining.clear();
    // A hired coach is off the market, so he is never hired and paid for twice.
    if (listAvailableCoaches) std::erase(*listAvailableCoaches, selectedCoach);
}

bool MinorTeam::OnPlayerRetires(const SportsPlayer& player, const MinorTeamServices& services) {
    if (RandomExtension::RollD100() > PROBABILITY_RETIRED_HIRE) return false;
    auto coach =
        Coach::GenerateMinorCoach(player.Name, player.Name + FORMER_PLAYER_BIO,
                                  services.universityCount, services.firstNames);
    // He stays the person the fans knew.
    coach->AdoptIdentityOf(player);
    coach->Age = player.Age;
    coach->RetirementAge = RandomExtension::NextInt(48, 55);
    coach->CoachingBonus = RandomExtension::NextInt(6, 10);
    coach->BatterBonus = RandomExtension::NextInt(60, 100);
    coach->PitchingBonus = RandomExtension::NextInt(60, 100);
    coach->DefenseBonus = RandomExtension::NextInt(60, 100);
    // A former player sells at the fixed price, whatever his bonuses.
    coach->IsLegendary = true;
    // Builds the market first if there is none, so he joins the regular candidates instead of
    // replacing them.
    GetListAvailableCoaches(false, services).push_back(std::move(coach));
    return true;
}

bool MinorTeam::OnUniversityCoachRetires(const std::string& name, const UniversityData& universityData,
                                         const std::string& universityName,
                                         const MinorTeamServices& services) {
    if (RandomExtension::RollD100() > PROBABILITY_RETIRED_UNIVERSITY_HIRE) return false;
    auto coach =
        Coach::GenerateMinorCoach(name, name + FORMER_UNIVERSITY_COACH_BIO + universityName,
                                  services.universityCount, services.firstNames);
    coach->UniversityId = universityData.Id;
    // The latest start and the earliest retirement, 55 and 60, still leave five seasons.
    coach->Age = RandomExtension::NextInt(48, 55);
    coach->RetirementAge = RandomExtension::NextInt(60, 70);
    coach->CoachingBonus = RandomExtension::NextInt(3, 10);
    coach->BatterBonus = RandomExtension::NextInt(30, 100);
    coach->PitchingBonus = RandomExtension::NextInt(30, 100);
    coach->DefenseBonus = RandomExtension::NextInt(30, 100);
    GetListAvailableCoaches(false, services).push_back(std::move(coach));
    return true;
}

} // namespace xb

// A farm team kept as the interface saves and loads as its own class.
CEREAL_REGISTER_POLYMORPHIC_RELATION(xb::IMinorTeam, xb::MinorTeam)
