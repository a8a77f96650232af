#pragma once
// The user's farm team, whatever its sport: a record against nine computer
// teams of its own small league, a coach and his market, championship titles,
// a training-progress counter per farm player, and an idle economy of three
// generator kinds that turn farm wins into fans, farm money and training
// points for the big-league team. Each sport derives its farm team from it and
// holds the players.
//
// Subclasses serialise their own fields after cereal::base_class<MinorTeam>
// and register with XB_REGISTER_RECORD in their source file.

#include "model/AiMinorTeam.h"
#include "model/City.h"
#include "model/IMinorTeam.h"
#include "model/ITeam.h"
#include "model/IdleGeneratorsData.h"
#include "model/ListExtensions.h"
#include "model/MinorCoach.h"
#include "model/MinorTeamServices.h"
#include "model/TeamData.h"

#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class UniversityData;

class MinorTeam : public IMinorTeam, public ITeam {
public:
    // The field MinorCoach holds the current coach.
    using Coach = ::xb::MinorCoach;

    static constexpr int REVENUE_TYPE_TRAINING = 0;
    static constexpr int REVENUE_TYPE_MONEY = 1;
    static constexpr int REVENUE_TYPE_FANS = 2;
    static constexpr int TITLE_CHAMPION = 0;
    static constexpr int PROBABILITY_RETIRED_HIRE = 10;
    static constexpr int PROBABILITY_RETIRED_UNIVERSITY_HIRE = 50;
    static constexpr int AI_TEAMS_COUNT = 9;
    static constexpr int AVAILABLE_COACHES_COUNT = 10;
    static constexpr int MAX_DIFFICULTY = 10;
    static constexpr double START_FANS = 4;
    static constexpr double CAREER_MODE_FANS = 10;
    static constexpr const char* DEFAULT_COACH_NAME = "Pelbro";
    static constexpr const char* LEGENDARY_DEFAULT_COACH_NAME = "Legendary Pelbro";
    static constexpr const char* DEFAULT_COACH_AVATAR = "npc_portrait_pelbro";
    static constexpr const char* DEFAULT_COACH_BIO =
        "Pelbro \"Workhorse\" Dunmore has been with this club for as long as anyone can remember, never "
        "the sharpest mind in the dugout but always the first one at the ballpark.";
    static constexpr const char* LEGENDARY_DEFAULT_COACH_BIO =
        "This is Pelbro in ultimate form. Pelbro \"Workhorse\" Dunmore has been with this club "
        "for as long as anyone can remember, never the sharpest mind in the dugout but always "
        "the first one at the ballpark.";

    MinorTeam();
    MinorTeam(const std::string& name, const std::string& color);

    const std::string& GetId() const override { return id; }

    // The season change; `isPreseason` only resets the record.
    virtual void UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services);
    virtual bool CanPlayerBeTrained(const SportsPlayer& /*player*/) const { return false; }
    virtual int GetTrainingThreshold(const SportsPlayer& /*player*/) const { return 50; }
    virtual int GetTrainingPointPerWin() const { return 1; }
    // Resets the farm for the new big-league club of a career coach.
    virtual void ChangeTeamInCareerMode(const SportsTeam& newTeam);

    double WinningPercentage() const;
    // "The {city} {name}", the big-league team's city standing in for an empty one.
    std::string GetTeamCompleteName(const SportsTeam& team) const;

    // A new farm team of class T with its default coach and computer league.
    template <class T>
    static std::shared_ptr<T> CreateNewMinorTeam(const std::vector<TeamName>& listTeamNames,
                                                 const std::vector<::xb::City>& listCities,
                                                 const std::vector<std::string>& listLastNames);
    static void GenerateAiTeams(MinorTeam& minorTeam, const std::vector<TeamName>& listTeamNames,
                                const std::vector<::xb::City>& listCities,
                                const std::vector<std::string>& listLastNames);
    // The other games of a farm game day; the first team of the shuffled list
    // played the user's farm team and sits out.
    void GenerateAiGames(std::vector<std::shared_ptr<AiMinorTeam>> listShuffledTeams);
    // From 1; ties favour the farm team.
    int GetDivisionRank() const;
    // The computer teams and the farm team, by win percentage.
    std::vector<std::shared_ptr<AiMinorTeam>> GetStandings(const SportsTeam& coachTeam) const;

    // The yield of one farm win: fans and money are added, the training points returned.
    int GeneratePoints(const IdleGeneratorsData& generatorsData);
    // The definition of that kind with Count set to the levels of `listGenerators`.
    static std::optional<IdleGenerator> getGeneratorForRevenueType(const IdleGeneratorsData& generatorsData,
                                                                   const std::vector<int>& listGenerators,
                                                                   int revenueType);
    // One more level; false (and nothing paid) at the cap or when not affordable.
    bool addFanGenerator(const IdleGeneratorsData& generatorsData);
    bool addMoneyGenerator(const IdleGeneratorsData& generatorsData);
    bool addTrainingGenerator(const IdleGeneratorsData& generatorsData);
    // The training progress, morale, energy and rest of one farm win.
    void GivePotentialTrainingToPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers);
    void ResetFaContracts();

    // The coach market: the candidates, regenerated when missing or forced.
    std::vector<std::shared_ptr<Coach>>& GetListAvailableCoaches(bool force,
                                                                 const MinorTeamServices& services);
    // Installs and returns the farm's own immortal coach.
    std::shared_ptr<Coach> GenerateDefaultCoach();
    std::shared_ptr<Coach> GetCurrentCoach();
    // Every farm player loses his training progress under the new coach.
    void RecruitCoach(const std::shared_ptr<Coach>& selectedCoach);
    // A Hall-of-Fame player may become a candidate; true when he did.
    bool OnPlayerRetires(const SportsPlayer& player, const MinorTeamServices& services);
    bool OnUniversityCoachRetires(const std::string& name, const UniversityData& universityData,
                                  const std::string& universityName, const MinorTeamServices& services);

    std::string id;
    std::string Name;
    // Empty: the big-league team's city is shown.
    std::string City;
    std::string Color;
    std::string Logo;
    std::string CoachName;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    // The currency of fan and money generators.
    double Fans = START_FANS;
    // The currency of training generators.
    double Money = 0;
    // One entry (always 0) per level owned.
    std::vector<std::int32_t> ListFansGenerators;
    std::vector<std::int32_t> ListMoneyGenerators;
    std::vector<std::int32_t> ListTrainingPointsGenerators;
    std::vector<std::shared_ptr<AiMinorTeam>> ListAiTeams;
    std::vector<std::int32_t> ListTitles;
    std::map<std::string, std::int32_t> MapPlayerIdAndTraining;
    // May be missing until first asked for.
    std::shared_ptr<Coach> MinorCoach;
    // 0..10; a hundredth of farm win chance less per point.
    std::int32_t Difficulty = 0;
    // Missing until first asked for; dropped at each season change.
    std::optional<std::vector<std::shared_ptr<Coach>>> listAvailableCoaches;

    template <class Archive> void serialize(Archive& ar) {
        ar(id, Name, City, Color, Logo, CoachName, Wins, Losses, Fans, Money, ListFansGenerators,
           ListMoneyGenerators, ListTrainingPointsGenerators, ListAiTeams, ListTitles, MapPlayerIdAndTraining,
           MinorCoach, Difficulty, listAvailableCoaches);
        if constexpr (Archive::is_loading::value) DropMissingEntries();
    }

protected:
    // One farm game against a computer team drawn from the shuffled league,
    // won when a draw falls below `winChance`: the records, the coach's level-up
    // letter and the other computer games. `onWin` runs the sport's training.
    bool PlayFarmGame(SportsTeam& foundTeam, float winChance, IStaffLetters* letters,
                      const std::function<void()>& onWin);

private:
    // A damaged record may hold empty entries; nothing else expects them.
    void DropMissingEntries();
    bool BuyLevel(const IdleGeneratorsData& generatorsData, int revenueType,
                  std::vector<std::int32_t>& levels, double& balance);
    std::shared_ptr<Coach> GenerateLegendaryCandidate(const MinorTeamServices& services) const;
};

template <class T>
std::shared_ptr<T> MinorTeam::CreateNewMinorTeam(const std::vector<TeamName>& listTeamNames,
                                                 const std::vector<::xb::City>& listCities,
                                                 const std::vector<std::string>& listLastNames) {
    auto minorTeam = std::make_shared<T>();
    const TeamName teamName = ListExtensions::Sample(listTeamNames);
    minorTeam->Name = teamName.name;
    minorTeam->Logo = teamName.logo;
    minorTeam->Color = ListExtensions::Sample(listCities).color;
    minorTeam->CoachName = ListExtensions::Sample(listLastNames);
    minorTeam->ListFansGenerators.push_back(0);
    minorTeam->GenerateDefaultCoach();
    GenerateAiTeams(*minorTeam, listTeamNames, listCities, listLastNames);
    return minorTeam;
}

} // namespace xb
