/*
 * Turns the folder's JSON files into the list of trait templates and answers lookups by id from
 * it. A refresh collects the paths, sorts them, reads each through Resources and builds a new list
 * that replaces the old one at the end. Lookups scan that list in order.
 */
#include "franchise/WillData.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/Resources.h"

#include <algorithm>
#include <filesystem>

namespace xb {
namespace {

constexpr const char* TRAIT_KIND = "Trait";

} // namespace

void WillData::RefreshTraits() {
    const auto folder = Resources::Root() / RESOURCE_FOLDER;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the list, and the winner among equal
    // ids, the same everywhere.
    std::sort(files.begin(), files.end());
    std::vector<WillTraitMetadata> traits;
    for (const auto& file : files) {
        const std::string path = std::string(RESOURCE_FOLDER) + "/" + file.stem().string();
        const auto json = JsonConverter::Parse(Resources::ReadText(path));
        if (!json.is_object() || json.value("Kind", std::string()) != TRAIT_KIND) {
            Logger::Log("Skipping " + path + ": not a trait template");
            continue;
        }
        traits.push_back(json.get<WillTraitMetadata>());
    }
    // Reached only when every file was read, so an exception leaves the former list in place.
    // Pointers from GetTraitById do not survive this.
    listWillTraitMetadatas = std::move(traits);
}

const WillTraitMetadata* WillData::GetTraitById(std::string_view id) const {
    const auto found = std::find_if(listWillTraitMetadatas.begin(), listWillTraitMetadatas.end(),
                                    [&](const WillTraitMetadata& trait) { return trait.Id == id; });
    return found == listWillTraitMetadatas.end() ? nullptr : &*found;
}

} // namespace xb
