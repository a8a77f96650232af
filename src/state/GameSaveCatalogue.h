#pragma once
// The list of the device's save slots in the global folder: adding and
// deleting a slot, the slot played last and each slot's summary. The list is
// read and written whole under the hub's key; the mutex it is given keeps the
// day's asynchronous save and the main thread from interleaving changes.
// A slot's summary is kept in the slot itself, in the commit of the save it
// sums up, so a saved day costs no second folder's sync; the list takes each
// listed slot's summary over its own entry whenever it is read.

#include "model/GameSaveMetadata.h"

#include <future>
#include <memory>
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
    // Opens a slot with a new id (one no listed or current slot has, drawn
    // apart from the game's stream), makes it current and returns it. The list
    // names it, and it becomes the last slot, only once its career is stored
    // (ListSave), so a crash before leaves no listed slot without a career.
    // Throws std::runtime_error, changing nothing, when the stored list cannot
    // be read, since listing the slot later would lose every other one.
    std::string AddNewSave();
    // Appends the slot to the list unless it is there, then makes it the last
    // slot. Throws std::runtime_error, changing nothing, when the list cannot be read.
    void ListSave(const std::string& gameId);
    // Makes the slot current and remembers it as the last slot.
    void SetGameSaveId(const std::string& gameId);
    std::optional<std::string> GetLastGameSaveId();
    // The key of a slot's own summary, in the slot's folder.
    static constexpr const char* PREFS_SLOT_SUMMARY = "PREFS_SLOT_SUMMARY";

    // Refreshes the summary of that slot from the season, the user's team and
    // the profile (its seasons count, when there is one); an id that is not
    // listed changes nothing. The current slot's summary is saved in the slot,
    // inside its open changes if any, in the background otherwise; another
    // slot's is written into the list in the background.
    void UpdateGameSaveMetadata(const std::string& gameSaveId, const Season& season, const SportsTeam& team,
                                const PlayerProfile* player);
    // Removes every entry of that slot from the list; its files stay. When it
    // was the last slot, the most recently played remaining slot (or none)
    // becomes the last one. The future ends when the list is written.
    std::shared_future<void> DeleteGameSave(const GameSaveMetadata& gameSave);

private:
    // The stored list, empty when there is none; throws std::runtime_error when
    // it cannot be read. The caller holds the mutex.
    std::shared_ptr<std::vector<GameSaveMetadata>> ReadSaves();
    // Each entry replaced by its slot's own summary where that can be read.
    void TakeSlotSummaries(std::vector<GameSaveMetadata>& saves);
    void TakeSlotSummary(GameSaveMetadata& entry);

    IDataSaver& saver;
    std::mutex& savesMutex;
};

} // namespace xb
