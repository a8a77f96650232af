/*
 * Turns the text of a names document into ImportData, checking it on the way. Read limits the
 * size, parses the JSON, and then takes the player and team lists entry by entry through the
 * helpers. Any broken rule ends in Fail, which throws, so a caller gets either the complete data
 * or a NamesDocumentError and never a partly filled result.
 */
#include "mods/NamesDocument.h"

#include "mods/OutsideInput.h"

#include <nlohmann/json.hpp>
#include <string>

namespace xb {
namespace {

using nlohmann::json;

constexpr int MAX_DEPTH = 8;

[[noreturn]] void Fail(const std::string& reason) {
    throw NamesDocumentError(reason);
}

// Missing and null both read as empty; where is the prefix that tells the user which entry the
// error is about.
std::string Text(const json& entry, const char* field, const std::string& where) {
    const auto it = entry.find(field);
    if (it == entry.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(where + ": " + field + " is not a text");
    return it->get<std::string>();
}

std::string Name(const json& entry, const char* field, const std::string& where) {
    return OutsideInput::Clean(Text(entry, field, where), NamesDocument::MAX_NAME_CHARS);
}

// Unlike Name, which cleans a text and keeps it, this refuses the document when a value does not
// pass. An empty value skips the check, which makes these fields optional.
std::string Checked(const json& entry, const char* field, const std::string& where,
                    bool (*isValid)(std::string_view)) {
    std::string value = Text(entry, field, where);
    if (!value.empty() && !isValid(value)) Fail(where + ": " + field + " is not an allowed name");
    return value;
}

// Portraits and logos come as packaged names or as secure picture addresses.
bool IsPictureName(std::string_view value) {
    return OutsideInput::IsSafeResourceName(value) || OutsideInput::IsAcceptedPictureAddress(value);
}

bool IsLogoFileName(std::string_view value) {
    return OutsideInput::IsSafeFileName(value) || OutsideInput::IsAcceptedPictureAddress(value);
}

// Returns a reference, either into the document or to the shared empty array, so the document must
// outlive the result. The static array lets an absent list be looped over like any other.
const json& List(const json& document, const char* field, std::size_t maxEntries) {
    static const json empty = json::array();
    const auto it = document.find(field);
    if (it == document.end() || it->is_null()) return empty;
    if (!it->is_array()) Fail(std::string(field) + " is not a list");
    if (it->size() > maxEntries)
        Fail(std::string(field) + " has more than " + std::to_string(maxEntries) + " entries");
    return *it;
}

ImportData::ImportPlayer ReadPlayer(const json& entry, std::size_t index) {
    // Entries are counted from 1 in messages, so index 0 is reported as "player 1".
    const std::string where = "player " + std::to_string(index + 1);
    if (!entry.is_object()) Fail(where + " is not an object");
    ImportData::ImportPlayer player;
    player.Id = Name(entry, "Id", where);
    player.Name = Name(entry, "Name", where);
    if (player.Id.empty() || player.Name.empty()) Fail(where + " needs an Id and a Name");
    player.Avatar = Checked(entry, "Avatar", where, IsPictureName);
    if (const auto jersey = entry.find("Jersey"); jersey != entry.end() && !jersey->is_null()) {
        if (!jersey->is_number_integer()) Fail(where + ": Jersey is not a whole number");
        // Read as a long long so that the range is checked before narrowing: 4294967297 is refused
        // here instead of turning into 1.
        const auto number = jersey->get<long long>();
        if (number < -1 || number > 99) Fail(where + ": Jersey is not between 0 and 99");
        player.Jersey = static_cast<std::int32_t>(number);
    }
    return player;
}

ImportData::ImportTeam ReadTeam(const json& entry, std::size_t index) {
    const std::string where = "team " + std::to_string(index + 1);
    if (!entry.is_object()) Fail(where + " is not an object");
    ImportData::ImportTeam team;
    team.City = Name(entry, "City", where);
    // Only the city is required of a team; its name, logo and colour may stay empty.
    if (team.City.empty()) Fail(where + " needs a City");
    team.Name = Name(entry, "Name", where);
    team.Logo = Checked(entry, "Logo", where, OutsideInput::IsSafeResourceName);
    team.Color = Checked(entry, "Color", where, OutsideInput::IsColorCode);
    team.CustomLogo = Checked(entry, "CustomLogo", where, IsLogoFileName);
    return team;
}

} // namespace

ImportData NamesDocument::Read(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > MAX_BYTES) Fail("The document is larger than 2 MB");
    json document;
    try {
        // When the callback returns false the parser drops that value, so nesting deeper than
        // MAX_DEPTH is cut out of the result and does not raise an error.
        document = json::parse(text.begin(), text.end(),
                               [](int depth, json::parse_event_t, json&) { return depth <= MAX_DEPTH; });
    } catch (const json::exception& e) {
        Fail(std::string("The document is not JSON: ") + e.what());
    }
    if (!document.is_object()) Fail("The document is not an object");
    ImportData data;
    // Without a version the default of ImportData stays in place.
    if (const auto version = document.find("Version"); version != document.end() && !version->is_null()) {
        if (!version->is_number()) Fail("Version is not a number");
        data.Version = version->get<double>();
    }
    const json& players = List(document, "ListPlayers", MAX_PLAYERS);
    for (std::size_t i = 0; i < players.size(); ++i)
        data.ListPlayers.push_back(ReadPlayer(players[i], i));
    const json& teams = List(document, "ListTeams", MAX_TEAMS);
    for (std::size_t i = 0; i < teams.size(); ++i)
        data.ListTeams.push_back(ReadTeam(teams[i], i));
    // One of the two lists may be missing or empty, but not both, so a JSON object of some other
    // kind is not taken for an empty import.
    if (data.ListPlayers.empty() && data.ListTeams.empty()) Fail("The document has no players and no teams");
    return data;
}

} // namespace xb
