#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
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
    {"sports/baseball/", {"Baseball", "Baseball"}},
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
    if (StartsWith(path, "ui/")) return Layer::Interface;
    // The store keeps records of any kind and knows nothing above the model.
    if (StartsWith(path, "model/") || StartsWith(path, "store/")) return Layer::Model;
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

// A source's lines without their comments and string literals, so that a
// sport named in a brief or a message is not read as code.
std::vector<std::string> CodeLinesOf(const std::filesystem::path& path) {
    static const std::regex includeStart(R"(^\s*#\s*include)");
    std::ifstream in(path);
    std::vector<std::string> lines;
    bool inBlockComment = false;
    for (std::string line; std::getline(in, line);) {
        std::string code;
        const bool isInclude = std::regex_search(line, includeStart);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (inBlockComment) {
                if (line.compare(i, 2, "*/") == 0) inBlockComment = false, ++i;
                continue;
            }
            if (line.compare(i, 2, "/*") == 0) {
                inBlockComment = true;
                ++i;
            } else if (line.compare(i, 2, "//") == 0) {
                break;
            } else if (line[i] == '"' && !isInclude) {
                // A raw string or an escaped quote ends no earlier than its closing quote.
                for (++i; i < line.size() && line[i] != '"'; ++i)
                    if (line[i] == '\\') ++i;
                code += "\"\"";
            } else {
                code += line[i];
            }
        }
        lines.push_back(std::move(code));
    }
    return lines;
}

struct Source {
    std::string file;
    std::vector<std::string> lines;
};

// Every header and source under the root, in the order of their paths, so that a failure reads as a list.
std::vector<Source> SourcesUnder(const std::filesystem::path& root) {
    std::vector<Source> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        sources.push_back({entry.path().lexically_relative(root).generic_string(), CodeLinesOf(entry.path())});
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.file < b.file; });
    return sources;
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

std::vector<Include> IncludesOf(const std::vector<Source>& sources) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
    std::vector<Include> includes;
    for (const auto& source : sources)
        for (std::size_t i = 0; i < source.lines.size(); ++i) {
            std::smatch match;
            if (std::regex_search(source.lines[i], match, includeLine))
                includes.push_back({source.file, static_cast<int>(i) + 1, match[1]});
        }
    return includes;
}

// How a sport-neutral file names a sport.
enum class Naming { Include, Type, Branch };

const char* NameOf(Naming naming) {
    switch (naming) {
    case Naming::Include: return "include";
    case Naming::Type: return "type";
    case Naming::Branch: return "branch";
    }
    return "";
}

struct SportNaming {
    std::string file;
    int line;
    Naming naming;
    std::string what;
};

// Whether a sport-neutral file may name the sport: its own name's, and in
// the online modes, which play baseball, baseball's records.
bool MayName(std::string_view file, std::optional<std::string_view> sport) {
    if (sport == SportOfName(file)) return true;
    return StartsWith(file, "online/") && sport == SPORTS[0].folder;
}

std::optional<std::string_view> SportOfWord(std::string_view word) {
    for (const auto& sport : SPORTS)
        for (const auto name : sport.names)
            if (StartsWith(word, name)) return sport.folder;
    return std::nullopt;
}

// Every sport a sport-neutral file names beyond what it may: a header of a
// sport's folder or a neutral header named for a sport, a sport's type (an
// interface's too, behind its "I"), a sport's game type.
std::vector<SportNaming> SportNamingsOf(const std::vector<Source>& sources) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
    static const std::regex sportType(R"(\bI?((Baseball|Football|Basketball|Basket|Hockey|Soccer)[A-Z_]\w*))");
    static const std::regex sportGameType(R"(\bGameType::(Baseball|Football|Basketball|Hockey|Soccer)\b)");
    std::vector<SportNaming> namings;
    for (const auto& source : sources) {
        if (LayerOf(source.file) != Layer::Neutral && LayerOf(source.file) != Layer::Model) continue;
        for (std::size_t i = 0; i < source.lines.size(); ++i) {
            const std::string& code = source.lines[i];
            const int line = static_cast<int>(i) + 1;
            std::smatch match;
            if (std::regex_search(code, match, includeLine)) {
                const std::string target = match[1];
                const auto sport = LayerOf(target) == Layer::Sport ? SportOfFolder(target) : SportOfName(target);
                if (LayerOf(target) != Layer::Outside && sport && !MayName(source.file, sport))
                    namings.push_back({source.file, line, Naming::Include, target});
                continue;
            }
            for (auto it = std::sregex_iterator(code.begin(), code.end(), sportType); it != std::sregex_iterator();
                 ++it)
                if (!MayName(source.file, SportOfWord((*it)[1].str())))
                    namings.push_back({source.file, line, Naming::Type, it->str()});
            for (auto it = std::sregex_iterator(code.begin(), code.end(), sportGameType);
                 it != std::sregex_iterator(); ++it)
                if (!MayName(source.file, SportOfWord((*it)[1].str())))
                    namings.push_back({source.file, line, Naming::Branch, it->str()});
        }
    }
    return namings;
}

std::filesystem::path SourceRoot() { return std::filesystem::path(XB_TEST_SOURCE_DIR) / ".." / "src"; }

TEST(SourceLayers, TheTableSortsFoldersAndSportNamedFiles) {
    EXPECT_TRUE(IsAllowed("model/Season.cpp", "model/SportsTeam.h"));
    EXPECT_FALSE(IsAllowed("model/Season.cpp", "state/DataContainer.h"));
    EXPECT_FALSE(IsAllowed("model/Season.cpp", "sports/baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("store/DataSaver.cpp", "model/Logger.h"));
    EXPECT_FALSE(IsAllowed("store/DataSaver.cpp", "state/DataContainer.h"));
    EXPECT_TRUE(IsAllowed("state/VornEngine.cpp", "store/DataSaver.h"));
    EXPECT_TRUE(IsAllowed("state/VornEngine.cpp", "franchise/WillEngine.h"));
    EXPECT_FALSE(IsAllowed("state/VornEngine.cpp", "sports/baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("state/BaseballLiveDraft.cpp", "sports/baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("careers/MyPlayerFootballEngine.cpp", "sports/football/FootballPlayer.h"));
    EXPECT_FALSE(IsAllowed("careers/MyPlayerFootballEngine.cpp", "sports/baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("online/MpRecords.cpp", "sports/baseball/BaseballTeam.h"));
    EXPECT_FALSE(IsAllowed("online/MpRecords.cpp", "sports/hockey/HockeyTeam.h"));
    EXPECT_TRUE(IsAllowed("sports/baseball/BaseballSeason.cpp", "state/DataContainer.h"));
    EXPECT_FALSE(IsAllowed("sports/baseball/BaseballSeason.cpp", "sports/soccer/SoccerPlayer.h"));
    EXPECT_FALSE(IsAllowed("sports/hockey/HockeyTeam.cpp", "ui/framework/Screen.h"));
    EXPECT_TRUE(IsAllowed("ui/season/NextGameScreen.cpp", "sports/baseball/BaseballSeason.h"));
    EXPECT_TRUE(IsAllowed("ui/sports/football/FootballScreens.cpp", "sports/football/FootballTeam.h"));
    EXPECT_FALSE(IsAllowed("sports/football/screens/FootballScreens.cpp", "ui/framework/AbstractScreen.h"));
    EXPECT_TRUE(IsAllowed("sports/SportRegistrations.cpp", "sports/football/FootballDataContainer.h"));
    EXPECT_FALSE(IsAllowed("sports/SportRegistrations.cpp", "ui/framework/Screen.h"));
    EXPECT_FALSE(IsAllowed("state/SportRegistry.cpp", "sports/SportRegistrations.h"));
    EXPECT_FALSE(IsAllowed("sports/baseball/BaseballSeason.cpp", "sports/SportRegistrations.h"));
    EXPECT_TRUE(IsAllowed("state/DataContainer.cpp", "cereal/cereal.hpp"));
}

TEST(SourceLayers, EveryIncludeOfTheSourcesKeepsToItsLayer) {
    const auto includes = IncludesOf(SourcesUnder(SourceRoot()));
    ASSERT_FALSE(includes.empty()) << "no sources under " << SourceRoot();
    std::string violations;
    for (const auto& include : includes)
        if (!IsAllowed(include.file, include.target))
            violations +=
                include.file + ":" + std::to_string(include.line) + " includes " + include.target + "\n";
    EXPECT_TRUE(violations.empty()) << "Includes against the layers:\n" << violations;
}

// Within the row of the sport-neutral folders the hub and the controller
// (state/) and the online clients stand above the engines: the text, mods,
// stadium and career engines are handed what they need of them, the
// franchise engines what they need of the online clients and the career
// engines. The text engines stand below the stadium and career engines too.
struct FolderReach {
    std::string_view folder;
    std::vector<std::string_view> above;
};

const std::vector<FolderReach>& EnginesBelowTheHub() {
    static const std::vector<FolderReach> rows{
        {"text/", {"state/", "online/", "stadium/", "careers/"}},
        {"mods/", {"state/", "online/", "stadium/", "careers/"}},
        {"stadium/", {"state/", "online/"}},
        {"careers/", {"state/", "online/"}},
        {"franchise/", {"online/", "careers/"}},
    };
    return rows;
}

bool ReachesAboveItsEngineRow(std::string_view from, std::string_view to) {
    for (const auto& [folder, above] : EnginesBelowTheHub())
        if (StartsWith(from, folder))
            return std::any_of(above.begin(), above.end(), [&](auto higher) { return StartsWith(to, higher); });
    return false;
}

TEST(SourceLayers, TheEnginesBelowTheHubReachNeitherItNorTheOnlineClients) {
    const struct {
        const char* from;
        const char* to;
        bool reachesAbove;
    } cases[] = {
        {"careers/MyPlayerEngine.cpp", "state/DataContainer.h", true},
        {"stadium/ExpeditionArtefact.cpp", "online/MakerServer.h", true},
        {"franchise/ChallengesEngine.cpp", "online/GameBackendService.h", true},
        {"franchise/ChallengesEngine.cpp", "model/GameType.h", false},
        {"franchise/RandomEventRewards.cpp", "careers/MyPlayerEngine.h", true},
        {"careers/MyPlayerEngine.h", "franchise/IFranchisePlayerRewards.h", false},
        {"text/PostmanListLetters.cpp", "careers/UniversityEngine.h", true},
        {"stadium/StadiumEngine.cpp", "text/IPostmanEngine.h", false},
        {"careers/MyPlayerEngine.cpp", "model/SportRules.h", false},
        {"state/VornEngine.cpp", "careers/CareerEngines.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReachesAboveItsEngineRow(c.from, c.to), c.reachesAbove) << c.from << " -> " << c.to;

    std::string found;
    for (const auto& include : IncludesOf(SourcesUnder(SourceRoot())))
        if (ReachesAboveItsEngineRow(include.file, include.target))
            found += include.file + ":" + std::to_string(include.line) + " includes " + include.target + "\n";
    EXPECT_TRUE(found.empty()) << "Engines reaching above their row:\n" << found;
}

// Qt's headers are named <QString>, <QtQml/...>: a capital Q and a capital letter or "t".
bool IsQtHeader(std::string_view target) {
    if (target.size() < 2 || target[0] != 'Q') return false;
    return std::isupper(static_cast<unsigned char>(target[1])) || target[1] == 't';
}

// Every screen is the interface's: the core builds and tests without Qt.
// The game's own entry point (main.cpp) starts the interface and is no part of the core.
TEST(SourceLayers, OnlyTheInterfaceUsesQt) {
    EXPECT_TRUE(IsQtHeader("QString"));
    EXPECT_TRUE(IsQtHeader("QtQml/qqmlregistration.h"));
    EXPECT_FALSE(IsQtHeader("queue"));
    std::string found;
    for (const auto& include : IncludesOf(SourcesUnder(SourceRoot())))
        if (LayerOf(include.file) != Layer::Interface && LayerOf(include.file) != Layer::Outside &&
            IsQtHeader(include.target))
            found += include.file + ":" + std::to_string(include.line) + " includes " + include.target + "\n";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot())) {
        const auto file = entry.path().lexically_relative(SourceRoot()).generic_string();
        if (entry.path().extension() == ".qml" && LayerOf(file) != Layer::Interface) found += file + "\n";
    }
    EXPECT_TRUE(found.empty()) << "Qt outside the interface:\n" << found;
}

TEST(SourceLayers, ReadsTheSportsNamedInCodeOnly) {
    const test::TempDir temp;
    const auto path = temp.Path() / "state" / "Sample.cpp";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "#include <sports/baseball/BaseballTeam.h>\n"
                           "#include \"text/SoccerWords.h\"\n"
                           "// a BaseballSeason in a comment\n"
                           "/* and one in a block\n"
                           "   BaseballTeam */ class HockeyPlayer; class BasketGameStats;\n"
                           "const char* text = \"FootballGame \\\" BasketballTeam\";\n"
                           "if (type == GameType::Football) return; // GameType::Soccer\n"
                           "GameType::Racing; OnBaseballGamePlayed(); SportsTeam team;\n"
                           "class IBaseballLeaderQueries; IInternationalScouting* scouts;\n";
    std::string read;
    for (const auto& naming : SportNamingsOf(SourcesUnder(temp.Path())))
        read += std::to_string(naming.line) + " " + NameOf(naming.naming) + " " + naming.what + "\n";
    EXPECT_EQ(read, "1 include sports/baseball/BaseballTeam.h\n"
                    "2 include text/SoccerWords.h\n"
                    "5 type HockeyPlayer\n"
                    "5 type BasketGameStats\n"
                    "7 branch GameType::Football\n"
                    "9 type IBaseballLeaderQueries\n");
}

TEST(SourceLayers, ReadsTheModelAndTheStoreForSportsToo) {
    for (const std::string folder : {"model", "store"}) {
        const test::TempDir temp;
        const auto path = temp.Path() / folder / "Sample.h";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "struct SportsTeam;\nconstexpr int BaseballInnings = 9;\n";
        const auto namings = SportNamingsOf(SourcesUnder(temp.Path()));
        ASSERT_EQ(namings.size(), 1u) << folder;
        EXPECT_EQ(namings[0].file, folder + "/Sample.h");
        EXPECT_EQ(namings[0].what, "BaseballInnings");
    }
}

TEST(SourceLayers, NoSportNeutralFileNamesASport) {
    std::string found;
    for (const auto& naming : SportNamingsOf(SourcesUnder(SourceRoot())))
        found += naming.file + ":" + std::to_string(naming.line) + " " + NameOf(naming.naming) + " " +
                 naming.what + "\n";
    EXPECT_TRUE(found.empty()) << "Sport-neutral files naming a sport:\n" << found;
}

} // namespace
} // namespace xb
