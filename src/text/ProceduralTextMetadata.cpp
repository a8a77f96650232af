/*
 * Fills the word lists from JSON and looks up synonyms in them. Loading has to come first, since a
 * lookup on an object that was not filled finds no entry. The lookup scans the list from front to
 * back and changes nothing.
 */
#include "text/ProceduralTextMetadata.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <cctype>

namespace xb {

std::optional<ProceduralTextSynonym>
ProceduralTextMetadata::GetSynonymForToken(const std::string& token) const {
    // Works on a copy, so the caller's token keeps its capitals.
    std::string lower = token;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& synonym : ListSynonyms) {
        // Only the argument is lowered. "Great" finds an entry stored as "great", but an entry
        // stored as "Great" can never match. With duplicate tokens the earlier entry wins, and the
        // caller gets its own copy.
        if (synonym.Token == lower) return synonym;
    }
    return std::nullopt;
}

// Each key is spelled exactly like its field, so renaming a field here does not rename the key in
// the data. A new list needs a line here as well as its declaration.
void from_json(const nlohmann::json& json, ProceduralTextMetadata& metadata) {
    JsonRead(json, "ListUniversities", metadata.ListUniversities);
    JsonRead(json, "ListSportsTeamNames", metadata.ListSportsTeamNames);
    JsonRead(json, "ListFirstNames", metadata.ListFirstNames);
    JsonRead(json, "ListFirstNamesMale", metadata.ListFirstNamesMale);
    JsonRead(json, "ListFirstNamesFemale", metadata.ListFirstNamesFemale);
    JsonRead(json, "ListLastNames", metadata.ListLastNames);
    JsonRead(json, "ListSimpleMovies", metadata.ListSimpleMovies);
    JsonRead(json, "ListComplexMovies", metadata.ListComplexMovies);
    JsonRead(json, "ListItemEpithets", metadata.ListItemEpithets);
    JsonRead(json, "ListItemSuffixes", metadata.ListItemSuffixes);
    JsonRead(json, "ListBooks", metadata.ListBooks);
    JsonRead(json, "ListBands", metadata.ListBands);
    JsonRead(json, "ListRestaurants", metadata.ListRestaurants);
    JsonRead(json, "ListCities", metadata.ListCities);
    JsonRead(json, "ListGreetings", metadata.ListGreetings);
    JsonRead(json, "ListNewspapers", metadata.ListNewspapers);
    JsonRead(json, "ListCompanies", metadata.ListCompanies);
    JsonRead(json, "ListHotels", metadata.ListHotels);
    JsonRead(json, "ListCountries", metadata.ListCountries);
    JsonRead(json, "ListPlacesToVisit", metadata.ListPlacesToVisit);
    JsonRead(json, "ListFashionBrands", metadata.ListFashionBrands);
    JsonRead(json, "ListJobs", metadata.ListJobs);
    JsonRead(json, "ListSynonyms", metadata.ListSynonyms);
    JsonRead(json, "ListPlotNpcGoals", metadata.ListPlotNpcGoals);
    JsonRead(json, "ListPlotNemesisGoals", metadata.ListPlotNemesisGoals);
    JsonRead(json, "ListPlotNpcRelationship", metadata.ListPlotNpcRelationship);
    JsonRead(json, "ListPlotPlaces", metadata.ListPlotPlaces);
    JsonRead(json, "ListPlotGoalTransitions", metadata.ListPlotGoalTransitions);
    JsonRead(json, "ListPlotTimePeriods", metadata.ListPlotTimePeriods);
    JsonRead(json, "ListPlotActivities", metadata.ListPlotActivities);
}

} // namespace xb
