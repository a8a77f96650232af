#pragma once
// The packaged data folder (assets/). The host says where it is at start-up;
// tests point it at the repository's assets. Paths are relative to it and
// written without extension ("Data/teams" is <root>/Data/teams.json).

#include <filesystem>
#include <string>
#include <string_view>

namespace xb {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    // Throws std::runtime_error while no root is set.
    static std::filesystem::path Root();

    // The file of a resource path: as given when it names an existing file with
    // an extension, else the path with ".json", else with ".txt". Absolute paths
    // and ".." parts are refused with std::invalid_argument; a resource that is
    // not there throws std::runtime_error naming it.
    static std::filesystem::path Resolve(std::string_view path);
    // The whole text of a resource, without a leading byte-order mark.
    static std::string ReadText(std::string_view path);
};

} // namespace xb
