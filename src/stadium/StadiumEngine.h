#pragma once
// The single stadium engine: the catalogue handed over at start-up, the store
// of the slot's stadiums, the food ratings of a menu, and one new stadium per
// team when a league is created.

#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "stadium/IStadiumContainer.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumData.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class IMuseum;

class StadiumEngine {
public:
    // A fan, family or population id that is none of the catalogue's.
    static constexpr int NO_POPULATION = -1;

    static StadiumEngine& GetInstance();

    void InitStadiumData(std::shared_ptr<const ::xb::StadiumData> data) { StadiumData = std::move(data); }

    // Tourists come to baseball and football parks only.
    bool AreTouristsEnabled() const;
    bool AreExpeditionsEnabled() const;
    // Replaces and stores the slot's stadiums.
    void ImportGameSave(std::shared_ptr<IStadiumContainer::StadiumList> listStadiums);

    // The catalogue's shops and decorations the stadium built, in catalogue order.
    std::vector<StadiumShop> GetListStadiumShops(const Stadium& stadium) const;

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
    // Chefs offered for hire.
    std::vector<std::shared_ptr<StadiumChef>> listAvailableChefs;

private:
    StadiumEngine();

    // The catalogue foods of the menu; none while it holds more than a menu may.
    std::vector<const StadiumFood*> GetMenu(const Stadium& stadium) const;
    int SumMenu(Stadium& stadium, int populationMetadataId, std::int32_t StadiumFood::*value) const;
};

} // namespace xb
