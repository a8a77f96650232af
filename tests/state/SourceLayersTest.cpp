#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace xb {
namespace {

// The layers of the source tree, bottom to top. A file may include what lies
// below its layer or beside it in its own; a sport's folder sees no other sport.
enum class Layer { Model, Neutral, Sport, Interface, Outside };

struct SportFolder {
    std::string_view folder;
    // A file whose own name carries one of these is that sport's code, wherever it is filed.
    std::array<std::string_view, 2> names;
};

constexpr std::array<SportFolder, 5> SPORTS{{
    {"baseball/", {"Baseball", "Baseball"}},
    {"sports/football/", {"Football", "Football"}},
    {"sports/basketball/", {"Basketball", "Basket"}},
    {"sports/hockey/", {"Hockey", "Hockey"}},
    {"sports/soccer/", {"Soccer", "Soccer"}},
}};

constexpr std::array<std::string_view, 7> NEUTRAL_FOLDERS{"state/", "text/",  "franchise/", "stadium/",
                                                         "careers/", "mods/", "online/"};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The sport whose folder holds the path, if any.
std::optional<std::string_view> SportOfFolder(std::string_view path) {
    for (const auto& sport : SPORTS)
        if (StartsWith(path, sport.folder)) return sport.folder;
    return std::nullopt;
}

// The sport a file's own name carries, if any.
std::optional<std::string_view> SportOfName(std::string_view path) {
    const auto name = path.substr(path.rfind('/') + 1);
    for (const auto& sport : SPORTS)
        for (const auto word : sport.names)
            if (name.find(word) != std::string_view::npos) return sport.folder;
    return std::nullopt;
}

// The row of the sports also holds the registrations of every sport, filed
// beside the sports' folders.
bool IsInSportsRow(std::string_view path) {
    return StartsWith(path, "sports/") && path.find('/', 7) == std::string_view::npos;
}

Layer LayerOf(std::string_view path) {
    if (StartsWith(path, "ui/") || path.find("/screens/") != std::string_view::npos) return Layer::Interface;
    if (StartsWith(path, "model/")) return Layer::Model;
    if (SportOfFolder(path) || IsInSportsRow(path)) return Layer::Sport;
    for (const auto folder : NEUTRAL_FOLDERS)
        if (StartsWith(path, folder)) return Layer::Neutral;
    return Layer::Outside;
}

bool IsAllowed(std::string_view from, std::string_view to) {
    const Layer fromLayer = LayerOf(from);
    const Layer toLayer = LayerOf(to);
    if (toLayer == Layer::Outside) return true;
    switch (fromLayer) {
    case Layer::Interface:
    case Layer::Outside:
        return true;
    case Layer::Model:
        return toLayer == Layer::Model;
    case Layer::Neutral:
        if (toLayer == Layer::Model || toLayer == Layer::Neutral) return true;
        if (toLayer != Layer::Sport) return false;
        // The online modes play baseball: their records hold its teams and scores.
        if (StartsWith(from, "online/") && SportOfFolder(to) == SPORTS[0].folder) return true;
        return SportOfName(from) && SportOfName(from) == SportOfFolder(to);
    case Layer::Sport:
        if (toLayer == Layer::Model || toLayer == Layer::Neutral) return true;
        if (toLayer != Layer::Sport) return false;
        if (IsInSportsRow(from)) return true;
        const auto sport = SportOfFolder(to);
        return sport && (sport == SportOfFolder(from) || sport == SportOfName(from));
    }
    return false;
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

std::vector<Include> IncludesUnder(const std::filesystem::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        const std::string file = entry.path().lexically_relative(root).generic_string();
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::smatch match;
            if (std::regex_search(line, match, includeLine)) includes.push_back({file, lineNumber, match[1]});
        }
    }
    // In the order of the files' paths, so that a failure reads as a list.
    std::sort(includes.begin(), includes.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return includes;
}

TEST(SourceLayers, TheTableSortsFoldersAndSportNamedFiles) {
    EXPECT_TRUE(IsAllowed("model/Season.cpp", "model/SportsTeam.h"));
    EXPECT_FALSE(IsAllowed("model/Season.cpp", "state/DataContainer.h"));
    EXPECT_FALSE(IsAllowed("model/Season.cpp", "baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("state/VornEngine.cpp", "franchise/WillEngine.h"));
    EXPECT_FALSE(IsAllowed("state/VornEngine.cpp", "baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("state/BaseballLiveDraft.cpp", "baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("careers/MyPlayerFootballEngine.cpp", "sports/football/FootballPlayer.h"));
    EXPECT_FALSE(IsAllowed("careers/MyPlayerFootballEngine.cpp", "baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("online/MpRecords.cpp", "baseball/BaseballTeam.h"));
    EXPECT_FALSE(IsAllowed("online/MpRecords.cpp", "sports/hockey/HockeyTeam.h"));
    EXPECT_TRUE(IsAllowed("baseball/BaseballSeason.cpp", "state/DataContainer.h"));
    EXPECT_FALSE(IsAllowed("baseball/BaseballSeason.cpp", "sports/soccer/SoccerPlayer.h"));
    EXPECT_FALSE(IsAllowed("sports/hockey/HockeyTeam.cpp", "ui/framework/Screen.h"));
    EXPECT_TRUE(IsAllowed("ui/season/NextGameScreen.cpp", "baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("stadium/screens/StadiumScreen.cpp", "baseball/BaseballTeam.h"));
    EXPECT_TRUE(IsAllowed("sports/SportRegistrations.cpp", "sports/football/FootballDataContainer.h"));
    EXPECT_FALSE(IsAllowed("sports/SportRegistrations.cpp", "ui/framework/Screen.h"));
    EXPECT_FALSE(IsAllowed("state/SportRegistry.cpp", "sports/SportRegistrations.h"));
    EXPECT_FALSE(IsAllowed("baseball/BaseballSeason.cpp", "sports/SportRegistrations.h"));
    EXPECT_TRUE(IsAllowed("state/DataContainer.cpp", "cereal/cereal.hpp"));
}

TEST(SourceLayers, EveryIncludeOfTheSourcesKeepsToItsLayer) {
    const auto root = std::filesystem::path(XB_TEST_SOURCE_DIR) / ".." / "src";
    const auto includes = IncludesUnder(root);
    ASSERT_FALSE(includes.empty()) << "no sources under " << root;
    std::string violations;
    for (const auto& include : includes)
        if (!IsAllowed(include.file, include.target))
            violations +=
                include.file + ":" + std::to_string(include.line) + " includes " + include.target + "\n";
    EXPECT_TRUE(violations.empty()) << "Includes against the layers:\n" << violations;
}

} // namespace
} // namespace xb
