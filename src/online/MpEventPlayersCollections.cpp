/*
 * Gathers event players from two sources with the same record checks. RefreshPlayersCollections
 * loads the packaged files into ListCollections; the remote list is fetched from LiveOpsManager
 * and checked again whenever all collections are asked for. Both lookups walk that joined list, so
 * they see packaged players only after a refresh, and a packaged record wins over a remote one
 * with the same id. A bad record throws std::invalid_argument, which is caught for the remote list
 * but leaves RefreshPlayersCollections.
 */
#include "online/MpEventPlayersCollections.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/Resources.h"
#include "online/LiveOpsManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace xb {
namespace {

constexpr const char* COLLECTION_KIND = "EventPlayers";

using Limits = MpEventPlayersCollections;

// The result refers into `object`, which must outlive it.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) throw std::invalid_argument(std::string("missing ") + key);
    return *found;
}

// An absent optional text reads as empty, but one that is present must be a string: a null
// "Nickname" is refused while a missing one passes.
std::string BoundedText(const nlohmann::json& object, const char* key, std::size_t maxLength, bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) throw std::invalid_argument(std::string("missing ") + key);
        return {};
    }
    if (!found->is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
    auto text = found->get<std::string>();
    // Counts bytes, not letters: 200 bytes hold only 100 letters of two bytes each.
    if (text.size() > maxLength) throw std::invalid_argument(std::string(key) + " is too long");
    if (required && text.empty()) throw std::invalid_argument(std::string(key) + " is empty");
    return text;
}

int Number(const nlohmann::json& object, const char* key, int maxValue) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    // A number written with a fraction, such as 27.0, is stored as floating point and refused too.
    if (!found->is_number_integer()) throw std::invalid_argument(std::string(key) + " is not a whole number");
    // Read wide and narrowed only after the range check; read straight into a 32-bit int,
    // 4294967306 could pass as 10. An unsigned value above the signed range turns negative here
    // and is refused as well.
    const auto value = found->get<long long>();
    if (value < 0 || value > maxValue) throw std::invalid_argument(std::string(key) + " is out of range");
    return static_cast<int>(value);
}

bool Flag(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return false;
    if (!found->is_boolean()) throw std::invalid_argument(std::string(key) + " is not true or false");
    return found->get<bool>();
}

// The object check comes first because the field readers take a key that is not found for an
// absent one, so a player given as a bare number would be reported as a missing "EventId".
MpEventPlayer ReadPlayer(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a player is not an object");
    MpEventPlayer player;
    player.EventId = BoundedText(json, "EventId", Limits::MAX_TEXT, true);
    player.Name = BoundedText(json, "Name", Limits::MAX_TEXT, true);
    player.Nickname = BoundedText(json, "Nickname", Limits::MAX_TEXT, false);
    player.Age = Number(json, "Age", Limits::MAX_AGE);
    player.JerseyNumber = Number(json, "JerseyNumber", Limits::MAX_JERSEY_NUMBER);
    player.Position = BoundedText(json, "Position", Limits::MAX_TEXT, true);
    player.IsSecret = Flag(json, "IsSecret");
    return player;
}

MpEventPlayers ReadCollection(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a collection is not an object");
    MpEventPlayers collection;
    // Read before the player list, whose error text names the collection by this id.
    collection.Id = BoundedText(json, "Id", Limits::MAX_TEXT, true);
    collection.Name = BoundedText(json, "Name", Limits::MAX_TEXT, false);
    collection.Icon = BoundedText(json, "Icon", Limits::MAX_ICON, false);
    // Required, unlike Name and Icon, but it may be an empty array.
    const auto& players = Member(json, "ListPlayers");
    if (!players.is_array() || players.size() > Limits::MAX_PLAYERS)
        throw std::invalid_argument("collection " + collection.Id + " has no readable player list");
    for (const auto& player : players)
        collection.ListPlayers.push_back(ReadPlayer(player));
    return collection;
}

// The remote list, or none when the content has no valid one.
std::vector<MpEventPlayers> RemoteCollections(const LiveOpsManager& liveOpsManager) {
    // Null means there is no remote list, which is no fault and is not logged.
    const nlohmann::json* remote = liveOpsManager.GetRemoteEventPlayers();
    if (!remote) return {};
    try {
        // The list is returned whole or not at all: a throw on the last collection also drops
        // those read before it.
        return MpEventPlayersCollections::ReadRemoteCollections(*remote);
    } catch (const std::invalid_argument& error) {
        Logger::LogWarning(std::string("Ignoring the live event players: ") + error.what());
        return {};
    }
}

} // namespace

std::vector<MpEventPlayers> MpEventPlayersCollections::ReadRemoteCollections(const nlohmann::json& list) {
    if (!list.is_array()) throw std::invalid_argument("the event players are not a list");
    // Checked before any record is read. With MAX_PLAYERS it bounds the result to 100 times 200,
    // or 20,000 players.
    if (list.size() > MAX_REMOTE_COLLECTIONS)
        throw std::invalid_argument("too many event-player collections");
    std::vector<MpEventPlayers> collections;
    for (const auto& collection : list)
        collections.push_back(ReadCollection(collection));
    return collections;
}

// A folder that cannot be opened or a malformed collection ends this with an exception. The new
// list is built aside, so ListCollections then keeps what it held.
void MpEventPlayersCollections::RefreshPlayersCollections() {
    const auto folder = Resources::Root() / RESOURCE_FOLDER;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order, and so the first match of a lookup,
    // the same on every machine.
    std::sort(files.begin(), files.end());
    std::vector<MpEventPlayers> collections;
    for (const auto& file : files) {
        // The resource path is RESOURCE_FOLDER plus the file name without ".json", joined with
        // forward slashes on every platform.
        const std::string path = (std::filesystem::path(RESOURCE_FOLDER) / file.stem()).generic_string();
        const auto json = JsonConverter::Parse(Resources::ReadText(path));
        // Only packaged files are tested for "Kind"; remote entries go straight to ReadCollection.
        if (!json.is_object() || json.value("Kind", std::string()) != COLLECTION_KIND) {
            Logger::Log("Skipping " + path + ": not an event-player collection");
            continue;
        }
        collections.push_back(ReadCollection(json));
    }
    ListCollections = std::move(collections);
}

std::vector<MpEventPlayers>
MpEventPlayersCollections::GetListAllCollections(const LiveOpsManager& liveOpsManager) const {
    // A copy, so callers may change or move from the result without touching the packaged list.
    std::vector<MpEventPlayers> all = ListCollections;
    auto remote = RemoteCollections(liveOpsManager);
    all.insert(all.end(), std::make_move_iterator(remote.begin()), std::make_move_iterator(remote.end()));
    return all;
}

std::optional<MpEventPlayers>
MpEventPlayersCollections::GetCollectionById(const LiveOpsManager& liveOpsManager,
                                             const std::string& id) const {
    // The loop keeps the temporary joined list alive, and moving a collection out of it leaves
    // ListCollections untouched.
    for (auto& collection : GetListAllCollections(liveOpsManager))
        if (collection.Id == id) return std::move(collection);
    return std::nullopt;
}

std::optional<MpEventPlayer> MpEventPlayersCollections::GetPlayerById(const LiveOpsManager& liveOpsManager,
                                                                      const std::string& playerId) const {
    // The player is copied out, since the list he stands in ends with the loop.
    for (const auto& collection : GetListAllCollections(liveOpsManager))
        for (const auto& player : collection.ListPlayers)
            if (player.EventId == playerId) return player;
    return std::nullopt;
}

} // namespace xb
