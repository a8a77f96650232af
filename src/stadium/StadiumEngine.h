#pragma once
// The single stadium engine: the catalogue handed over at start-up, the store
// of the slot's stadiums, the settlement of every home game with its food
// ratings, the prices and the computer's purchases, the season's calendar
// work (jerseys, awards, season end), the chefs and the cooking show, and one
// new stadium per team when a league is created. Stadium money counts in
// thousands; a purchase the money does not cover does nothing.

#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "stadium/IStadiumContainer.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumData.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class IChallengeProgress;
class IStadiumHost;
class IExpeditionProgress;
class IMuseum;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class IStringProvider;
class Souvenir;
class SportsPlayer;
class PlayerProfile;
class Season;
class SportsTeam;
class StadiumChefChallenge;

class StadiumEngine {
public:
    // Achievement 53 rewards the 25th monument.
    static constexpr int MONUMENTS_ACHIEVEMENT = 53;
    static constexpr std::size_t MONUMENTS_FOR_ACHIEVEMENT = 24;
    static constexpr double MONUMENT_BUILDING_MS = 24.0 * 60 * 60 * 1000;

    // A fan, family or population id that is none of the catalogue's.
    static constexpr int NO_POPULATION = -1;

    static StadiumEngine& GetInstance();

    // The career the engine and its store serve, handed in at start-up.
    void SetHost(IStadiumHost* stadiumHost) { host = stadiumHost; }

    void InitStadiumData(std::shared_ptr<const ::xb::StadiumData> data) { StadiumData = std::move(data); }

    // Where the sport of the hub says so (its registration's rules).
    bool AreTouristsEnabled() const;
    bool AreExpeditionsEnabled() const;
    // Replaces and stores the slot's stadiums.
    void ImportGameSave(std::shared_ptr<IStadiumContainer::StadiumList> listStadiums);

    // The catalogue's shops and decorations the stadium built, in catalogue order.
    std::vector<StadiumShop> GetListStadiumShops(const Stadium& stadium) const;

    // Settles one home game into attendance, money, food and tourist points,
    // the special guest and the end of a booked event, and returns the money
    // earned. Computer stadiums (`shouldBuild`) then buy what they can.
    double OnGameEnded(Stadium& stadium, int seasonDay, int homeTeamFans, int visitorTeamFans, int streak,
                       bool shouldBuild, const std::string& gameDayId, const std::string& gamescoreId,
                       bool isRivalryOrPlayoffs, int visitorConference, IPersonaEngine* personaEngine,
                       IPostmanEngine* postmanEngine);
    // 100 x the sum of (2 x level + 1) over the shops that are no decorations.
    int GetShopsAttendanceBonus(const std::vector<StadiumShop>& shops, const Stadium& stadium) const;
    double GetMoneyMadeForShopsOfLevel(const Stadium& stadium, const std::vector<StadiumShop>& shops,
                                       int level) const;
    double GetMoneyMadeForGame(const Stadium& stadium, const std::vector<StadiumShop>& shops) const;
    // One game's food ratings of the menu, and the tourists' daily value.
    void AddFoodPoints(Stadium& stadium, const StadiumPopulationMetadata* touristMeta) const;

    // Prices grow with what the stadium already owns of that kind.
    double GetShopPrice(const Stadium& stadium, const StadiumShop& shop) const;
    double GetMonumentPrice(const Stadium& stadium) const;
    int GetShopExtraSpotPrice(const Stadium& stadium) const;
    // True when a spot was bought: the money must exceed the price.
    bool BuyExtraSpot(Stadium& stadium) const;
    // The computer's purchases within `budget`.
    void AddNewShop(Stadium& stadium, double budget) const;
    void AddNewDecoration(Stadium& stadium, double budget) const;
    void AddNewEvent(Stadium& stadium, double budget) const;
    // The computer's purchases after one of its home games.
    void BuildSomethingIfNeeded(Stadium& stadium) const;
    // The foods the built shops unlock, in catalogue order, duplicates kept.
    std::vector<std::int32_t> GetListAvailableFoodItems(const Stadium& stadium) const;
    // The computer's menu: five of its ten best-numbered foods.
    void ReorganizeStadiumMenu(Stadium& stadium) const;

    // One day of jersey sales for every team.
    void ManageJerseySales(const std::vector<std::shared_ptr<SportsTeam>>& listTeams);
    // The season's stadium awards, their article and its letter.
    void GiveAwards(Season& season, const std::string& coachTeamId, IPersonaEngine* personaEngine,
                    IQuilloEngine* quilloEngine, IPostmanEngine* postmanEngine);
    void AddAwardToStadium(Season& season, Stadium& stadium, int award) const;
    // The prize counts as a game earning; nothing for a team without a stadium.
    void GiveMoneyForLegendsContest(const SportsTeam* team, int money);
    // Every stadium's season end: new trends, the computer's season choices,
    // retiring chefs, new chefs for computer stadiums and no cooking contest.
    void OnSeasonEnded(IStadiumContainer::StadiumList& listStadiums, const std::string& playerTeamId,
                       IPostmanEngine* postmanEngine);

    StadiumChef GenerateChef(const BaseProceduralTextEngine& proceduralTextEngine) const;
    std::string GenerateChefBio(const StadiumChef& chef,
                                const BaseProceduralTextEngine& proceduralTextEngine) const;
    // The chefs for hire; five new ones once two or fewer are left.
    const std::vector<std::shared_ptr<StadiumChef>>&
    GetListAvailableChefs(const BaseProceduralTextEngine& proceduralTextEngine);
    void RecruitChef(Stadium& stadium, std::shared_ptr<StadiumChef> chef, const std::string& coachTeamId);
    // The hire the chef screen makes: the price paid by the team, the chef and
    // the stadiums reach the slot in one commit with the season holding the team.
    void RecruitChef(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, Stadium& stadium,
                     std::shared_ptr<StadiumChef> chef, int price);
    void RecruitAiChef(Stadium& stadium) const;
    // A chef for every computer stadium without one, where the sport hires chefs
    // and the catalogue offers them.
    void FillEmptyChefsSpot(const std::string& coachTeamId) const;
    // Opens the user's cooking show on every seventh day from the second season on.
    void ManageChefChallenge(Season& season, const PlayerProfile& playerProfile);
    bool IsChefChallengeAvailable(Season& season, const std::string& coachTeamId);
    bool IsChefChallengeInProgress(const std::string& coachTeamId);
    // Ends the user's show, with its reward when the contest is finished; true then.
    bool CloseChefShow(SportsTeam& coachTeam, Stadium& stadium, const StadiumChefChallenge& chefChallenge);

    // A monument of the souvenir, done 24 hours from now on the game's clock,
    // appended and saved; the caller has charged the price.
    StadiumSouvenir& BuildSouvenir(const IStringProvider& stringProvider,
                                   const BaseProceduralTextEngine& textEngine, const Souvenir& souvenir,
                                   StadiumSouvenir::SouvenirSection section,
                                   StadiumSouvenir::SouvenirMonumentType type, const std::string& entityId,
                                   const std::string& entityName, const SportsPlayer* player);
    // True once more monuments stand than the monuments achievement asks.
    bool HasMonumentsAchievement();
    // In stored order.
    std::vector<StadiumSouvenir*> GetListSouvenirsBySection(StadiumSouvenir::SouvenirSection section);
    // The first monument still building; none when all are done.
    StadiumSouvenir* GetCurrentlyBuildingSouvenir();
    StadiumSouvenir* GetSouvenirById(const std::string& id);
    // Removes every monument of that id; the caller saves.
    void DeleteSouvenir(const std::string& id);

    // The current menu's food ratings for the fans, the families and the tourists.
    int GetFanPoints(Stadium& stadium) const;
    int GetFamilyPoints(Stadium& stadium) const;
    int GetTouristFoodPoints(Stadium& stadium) const;
    // How much one population likes one food of the menu; fans and families
    // pass NO_POPULATION.
    float GetFoodFactor(Stadium& stadium, const StadiumFood& food, int populationMetadataId) const;

    // One stadium per team in team order, named by a random formatter ("{0}
    // Park") with the team's name and run by a random director; the new list
    // replaces the slot's and is returned.
    template <class TeamList>
    std::shared_ptr<IStadiumContainer::StadiumList>
    GenerateStadiumsForTeams(const TeamList& listTeams, const std::vector<std::string>& listNames,
                             const std::vector<std::string>& stadiumNameFormatters) {
        auto list = std::make_shared<IStadiumContainer::StadiumList>();
        for (const auto& team : listTeams) {
            if (!team) continue;
            auto stadium = std::make_shared<Stadium>(
                team->Id,
                StringExtensions::Format(ListExtensions::Sample(stadiumNameFormatters), team->Name));
            stadium->DirectorName = ListExtensions::Sample(listNames);
            list->push_back(std::move(stadium));
        }
        StadiumContainer->SaveListStadiums(list);
        return list;
    }

    // Null until start-up hands the catalogue over.
    std::shared_ptr<const ::xb::StadiumData> StadiumData;
    // The one store of the slot's stadiums, made with the engine.
    std::shared_ptr<IStadiumContainer> StadiumContainer;
    // The user's museum; none counts as no attraction.
    std::shared_ptr<IMuseum> Museum;
    // The user's expedition, told of each of his home games; none is skipped.
    std::shared_ptr<IExpeditionProgress> Expedition;
    // The user's running challenges, told when one of his events took place.
    std::shared_ptr<IChallengeProgress> Challenges;
    // Chefs offered for hire.
    std::vector<std::shared_ptr<StadiumChef>> listAvailableChefs;

private:
    StadiumEngine();

    IStadiumHost& Host() const;

    IStadiumHost* host = nullptr;

    // The catalogue foods of the menu; none while it holds more than a menu may.
    std::vector<const StadiumFood*> GetMenu(const Stadium& stadium) const;
    int SumMenu(Stadium& stadium, int populationMetadataId, std::int32_t StadiumFood::*value) const;
    // The fan post, the letter and the challenge of the user's event, then the event's end.
    void EndBookedEvent(Stadium& stadium, bool isUserStadium, int attendance, IPersonaEngine* personaEngine,
                        IPostmanEngine* postmanEngine) const;
    // What the next shop of that level costs the stadium.
    double GetLevelPrice(const Stadium& stadium, int level) const;
    const ::xb::StadiumData& RequireData() const;
};

} // namespace xb
