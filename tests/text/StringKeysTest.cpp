// Every string key the code and the packaged data name is in the shipped
// strings: a missing one shows the player an empty label or a bare key.

#include "support/ShippedStrings.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace xb {
namespace {

namespace fs = std::filesystem;

// Keys the code puts together at run time, so no literal names them whole.
const char* const RUN_TIME_KEYS[] = {
    "end_season_label_cup",          "end_season_label_cup_college",
    "end_season_label_cup_dynamic",  "end_season_label_playoffs",
    "end_season_label_playoffs_college", "end_season_label_playoffs_dynamic",
};

// The other sports' position arrays, which their own string resources bring
// with them; this build ships baseball's.
const std::set<std::string> ARRAYS_OF_SPORTS_NOT_SHIPPED = {"player_positions", "player_positions_acronyms"};

std::string ReadWithoutComments(const fs::path& file) {
    std::ifstream in(file);
    std::string text;
    for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(" \t");
        if (start != std::string::npos && (line.compare(start, 2, "//") == 0 || line[start] == '*')) continue;
        text += line + '\n';
    }
    return text;
}

struct NamedKeys {
    std::set<std::string> strings;
    std::set<std::string> arrays;
};

// A literal key, or the two keys of a condition, as the first argument of a
// call that looks a text up.
NamedKeys KeysNamedBySources() {
    static const std::regex stringCall(
        R"re(\b(?:GetString|ToastWithTranslation|Translations\.get)\(\s*(?:[^;"()]*\?\s*"([a-z0-9_]+)"\s*:\s*)?"([a-z0-9_]+)")re");
    static const std::regex arrayCall(R"re(\b(?:GetStringArray|Translations\.array)\(\s*"([a-z0-9_]+)")re");
    NamedKeys keys;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(XB_TEST_SOURCE_DIR).parent_path() / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h" && extension != ".qml" && extension != ".js") continue;
        const std::string text = ReadWithoutComments(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), stringCall), end; it != end; ++it) {
            if ((*it)[1].matched) keys.strings.insert((*it)[1]);
            keys.strings.insert((*it)[2]);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), arrayCall), end; it != end; ++it)
            keys.arrays.insert((*it)[1]);
    }
    return keys;
}

// The shell's tutorial, checklist and help name their texts by key.
std::set<std::string> KeysNamedByData() {
    static const std::regex keyField(R"re("(?:Title|Text|Hint)"\s*:\s*"([a-z][a-z0-9]*(?:_[a-z0-9]+)+)")re");
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(test::AssetsDir() / "Data" / "Shell")) {
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        for (std::sregex_iterator it(text.begin(), text.end(), keyField), end; it != end; ++it)
            keys.insert((*it)[1]);
    }
    return keys;
}

TEST(StringKeys, EveryKeyTheCodeAndTheDataNameIsShipped) {
    const test::ShippedStrings shipped;
    const NamedKeys named = KeysNamedBySources();
    ASSERT_GT(named.strings.size(), 1000u) << "the sources were not read";
    std::set<std::string> wanted = named.strings;
    const auto fromData = KeysNamedByData();
    ASSERT_FALSE(fromData.empty()) << "the shell's data was not read";
    wanted.insert(fromData.begin(), fromData.end());
    wanted.insert(std::begin(RUN_TIME_KEYS), std::end(RUN_TIME_KEYS));
    for (const auto& key : wanted)
        EXPECT_TRUE(shipped.HasString(key)) << "no string " << key;
    for (const auto& key : named.arrays)
        EXPECT_TRUE(shipped.HasStringArray(key) || ARRAYS_OF_SPORTS_NOT_SHIPPED.contains(key))
            << "no string array " << key;
}

} // namespace
} // namespace xb
