#pragma once
// The off-field world's record of a save slot: the companies, bands and
// newspapers its players may found. Nothing writes it yet; the world engine
// offers to load and store it.

#include "model/RandomExtension.h"

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

namespace xb {

class WorldData {
public:
    class WorldOrganization {
    public:
        enum OrganizationType { Company = 0, Band = 1, Newspaper = 2 };

        WorldOrganization() : Id(RandomExtension::GenerateShortId()) {}

        std::string Id;
        std::string Name;

        template <class Archive> void serialize(Archive& ar) { ar(Id, Name); }
    };
    class WorldCompany : public WorldOrganization {};
    class WorldBand : public WorldOrganization {};
    class NewsPaper : public WorldOrganization {};

    std::vector<WorldCompany> ListCompanies;
    std::vector<WorldBand> ListBands;
    std::vector<NewsPaper> ListNewspapers;

    template <class Archive> void serialize(Archive& ar) { ar(ListCompanies, ListBands, ListNewspapers); }
};

} // namespace xb
