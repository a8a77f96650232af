#pragma once
// The list of the device's save slots in the global folder: adding and
// deleting a slot, the slot played last and each slot's summary. The list is
// read and written whole under the hub's key; the mutex it is given keeps the
// day's asynchronous save and the main thread from interleaving changes.

#include "model/GameSaveMetadata.h"

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IDataSaver;
class PlayerProfile;
class Season;
class SportsTeam;

class GameSaveCatalogue {
public:
    GameSaveCatalogue(IDataSaver& saver, std::mutex& savesMutex) : saver(saver), savesMutex(savesMutex) {}

    // In creation order; none on a device that never created a career.
    std::optional<std::vector<GameSaveMetadata>> GetListGameSaves();
    // Appends a slot with a new id, makes it current and the last slot, and
    // returns its id. Throws std::runtime_error, changing nothing, when the
    // stored list cannot be read, since saving would lose every other slot.
    std::string AddNewSave();
    // Makes the slot current and remembers it as the last slot.
    void SetGameSaveId(const std::string& gameId);
    std::optional<std::string> GetLastGameSaveId();
    // Refreshes the summary of that slot from the season, the user's team and
    // the profile (its seasons count, when there is one); an id that is not
    // listed changes nothing. The list is written in the background.
    void UpdateGameSaveMetadata(const std::string& gameSaveId, const Season& season, const SportsTeam& team,
                                const PlayerProfile* player);
    // Removes every entry of that slot from the list; its files stay. When it
    // was the last slot, the most recently played remaining slot (or none)
    // becomes the last one. The future ends when the list is written.
    std::shared_future<void> DeleteGameSave(const GameSaveMetadata& gameSave);

private:
    IDataSaver& saver;
    std::mutex& savesMutex;
};

} // namespace xb
