/*
 * The constructor reads both XML files once, line by line, and fills the two maps; the getters
 * then only look up and return copies. A file that can't be opened throws from the constructor,
 * while an unknown key gives an empty result.
 */
#include "support/ShippedStrings.h"

#include "support/TestEnvironment.h"

#include <fstream>
#include <regex>
#include <stdexcept>

namespace xb::test {
namespace {

// The ampersand entity comes last so that its result is not decoded a second time: "&amp;lt;" ends
// as "&lt;" and not as "<".
std::string Unescape(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"\\'", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::char_traits<char>::length(entity), character);
    }
    return text;
}

std::ifstream Open(const char* name) {
    std::ifstream file(AssetsDir() / "Strings" / name);
    if (!file) throw std::runtime_error(std::string("No shipped strings file ") + name);
    return file;
}

} // namespace

ShippedStrings::ShippedStrings() {
    static const std::regex stringLine(R"re(<string name="([^"]+)">(.*)</string>)re");
    static const std::regex arrayStart(R"re(<string-array name="([^"]+)">)re");
    static const std::regex itemLine(R"re(<item>(.*)</item>)re");
    std::smatch match;
    std::string line;
    for (auto file = Open("strings.xml"); std::getline(file, line);)
        if (std::regex_search(line, match, stringLine)) strings[match[1]] = Unescape(match[2]);
    // Set only between an array's start and end lines, so items outside an array are ignored.
    // Inserting into a std::map does not move its other values, which keeps the pointer valid.
    // Taking it through operator[] also creates the entry, so an array without items is still
    // known.
    std::vector<std::string>* current = nullptr;
    for (auto file = Open("string_arrays.xml"); std::getline(file, line);) {
        if (std::regex_search(line, match, arrayStart))
            current = &arrays[match[1]];
        else if (line.find("</string-array>") != std::string::npos)
            current = nullptr;
        else if (current && std::regex_search(line, match, itemLine))
            current->push_back(Unescape(match[1]));
    }
}

std::string ShippedStrings::GetString(const std::string& key) const {
    const auto found = strings.find(key);
    return found == strings.end() ? std::string() : found->second;
}

std::string ShippedStrings::GetString(const std::string& key, const std::string& arg) const {
    std::string text = GetString(key);
    // Fills only the first placeholder: "{0} of {0}" with "5" gives "5 of {0}". A text without one
    // comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

std::vector<std::string> ShippedStrings::GetStringArray(const std::string& key) const {
    const auto found = arrays.find(key);
    return found == arrays.end() ? std::vector<std::string>() : found->second;
}

} // namespace xb::test
