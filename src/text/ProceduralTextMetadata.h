/*
 * Holds the vocabulary that text generation draws from and also serves as a source of person
 * names. Lists of type ProceduralTextSample pick their own random entry, while the plot lists are
 * plain strings and the synonyms are searched by token. The name methods are const and only
 * forward to the matching list, so drawing a name leaves the object unchanged.
 */
#pragma once
// The packaged word lists, synonyms and plot fragments of the template engine.
// Read-only once loaded; engines share one copy.

#include "model/IFirstNames.h"
#include "text/ProceduralTextSample.h"
#include "text/ProceduralTextSynonym.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb {

// Implements IFirstNames, so code that only needs names can take that interface and not depend on
// the word lists.
class ProceduralTextMetadata : public IFirstNames {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/ProceduralTextMetadata";

    ProceduralTextSample ListUniversities;
    ProceduralTextSample ListSportsTeamNames;
    ProceduralTextSample ListFirstNames;
    ProceduralTextSample ListFirstNamesMale;
    ProceduralTextSample ListFirstNamesFemale;
    ProceduralTextSample ListLastNames;
    ProceduralTextSample ListSimpleMovies;
    ProceduralTextSample ListComplexMovies;
    ProceduralTextSample ListItemEpithets;
    ProceduralTextSample ListItemSuffixes;
    ProceduralTextSample ListBooks;
    ProceduralTextSample ListBands;
    ProceduralTextSample ListRestaurants;
    ProceduralTextSample ListCities;
    ProceduralTextSample ListGreetings;
    ProceduralTextSample ListNewspapers;
    ProceduralTextSample ListCompanies;
    ProceduralTextSample ListHotels;
    ProceduralTextSample ListCountries;
    ProceduralTextSample ListPlacesToVisit;
    ProceduralTextSample ListFashionBrands;
    ProceduralTextSample ListJobs;
    // Order matters when a token occurs twice, because the lookup stops at the first match.
    std::vector<ProceduralTextSynonym> ListSynonyms;
    std::vector<std::string> ListPlotNpcGoals;
    std::vector<std::string> ListPlotNemesisGoals;
    std::vector<std::string> ListPlotNpcRelationship;
    std::vector<std::string> ListPlotPlaces;
    std::vector<std::string> ListPlotGoalTransitions;
    std::vector<std::string> ListPlotTimePeriods;
    std::vector<std::string> ListPlotActivities;

    // Draws from the male or female list and does not fall back to ListFirstNames. If the chosen
    // list has no words, the name is empty.
    std::string GenerateFirstName(bool isMale) const override {
        return isMale ? ListFirstNamesMale.GenerateText() : ListFirstNamesFemale.GenerateText();
    }
    std::string GenerateLastName() const override { return ListLastNames.GenerateText(); }

    // The first entry whose token equals `token` in lower case.
    std::optional<ProceduralTextSynonym> GetSynonymForToken(const std::string& token) const;
};

void from_json(const nlohmann::json& json, ProceduralTextMetadata& metadata);

} // namespace xb
