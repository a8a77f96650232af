#pragma once
// The keyed record store every subsystem saves through: one key, one file, in the
// global folder or in the current save slot's folder (`useGameId`, true by
// default). Records are encoded on the caller's thread, so an asynchronous save
// stores the record as it was when the save was asked for. Saving null deletes
// the key. Loading never fails for a missing or damaged file: Load gives null,
// TryLoad tells the two apart so that an unreadable career is not overwritten.
//
// Everything a key sees happens in the order it was asked for: saves, deletions
// and loads of one key never overlap, and a load sees every earlier save.

#include "model/Logger.h"
#include "store/LoadResult.h"
#include "store/RecordCodec.h"
#include "store/StoreRefusal.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace xb {

class IDataSaver {
public:
    virtual ~IDataSaver() = default;

    // Throws std::logic_error for a slot key while no save slot is current, and
    // std::invalid_argument for a key that is not a safe file name. A failed write
    // is logged and tried once more; the second failure reaches the caller.
    template <class T>
    void Save(const std::string& key, const std::shared_ptr<T>& data, bool useGameId = true) {
        WriteRecord(key, Encode(data), useGameId);
    }

    // The same write on the worker pool; a refused key or slot throws here at once,
    // a failed write ends the future with its exception.
    template <class T>
    std::shared_future<void> SaveAsync(const std::string& key, const std::shared_ptr<T>& data,
                                       bool useGameId = true) {
        return WriteRecordAsync(key, Encode(data), useGameId);
    }

    // The same saves of a record the caller has encoded with RecordCodec::Encode,
    // for a caller that keeps the bytes it stored.
    void SaveRecordFile(const std::string& key, std::string recordFile, bool useGameId = true) {
        WriteRecord(key, std::move(recordFile), useGameId);
    }
    std::shared_future<void> SaveRecordFileAsync(const std::string& key, std::string recordFile,
                                                 bool useGameId = true) {
        return WriteRecordAsync(key, std::move(recordFile), useGameId);
    }

    // Null when the key holds nothing or its file cannot be read (logged).
    template <class T> std::shared_ptr<T> Load(const std::string& key, bool useGameId = true) {
        return TryLoad<T>(key, useGameId).record;
    }

    // A slot key read while no slot is current is missing.
    template <class T> LoadResult<T> TryLoad(const std::string& key, bool useGameId = true) {
        return DecodeStored<T>(key, ReadRecord(key, useGameId));
    }

    // The same read from the folder of the slot `gameId`, current or not.
    // Throws std::invalid_argument for an id that is no slot id.
    template <class T> LoadResult<T> TryLoadOfSlot(const std::string& key, const std::string& gameId) {
        return DecodeStored<T>(key, ReadSlotRecord(key, gameId));
    }

    // What keeps the slot `gameId` from opening, and whether its last saved
    // days were found damaged (told once). Throws std::invalid_argument for an
    // id that is no slot id.
    virtual SlotHealth CheckSlot(const std::string& gameId) {
        (void)gameId;
        return {};
    }

    // Fixes the base folder.
    virtual void Init() = 0;
    virtual void Delete(const std::string& key, bool useGameId = true) = 0;
    // Every file directly in the global folder.
    virtual void DeleteAll() = 0;
    // A GUID or short id, or empty for no slot; anything else throws std::invalid_argument.
    virtual void SetCurrentGameId(const std::string& gameId) = 0;
    // Empty while no slot is current.
    virtual std::string GetCurrentGameId() const = 0;
    // Makes the current slot's backup folder an exact copy of its folder.
    virtual void CopySaveFolder() = 0;
    // Puts the current slot's backup folder in place of its folder.
    virtual void RestoreSaveFolder() = 0;
    // Deletes a slot's folder and its backup folder.
    virtual void DeleteSaveFolder(const std::string& gameId) = 0;
    // Deletes every stored game day of the current slot.
    virtual void DeleteAllGameDays() = 0;

    // Holds back every write and deletion of the current slot, from any thread,
    // until the matching CommitSlotChanges, which stores them all or none as the
    // next load sees it; loads see them meanwhile. A Begin inside another joins
    // it, and only the outermost commits. Throws std::logic_error while no slot
    // is current. Folder-wide operations of the slot are refused meanwhile.
    virtual void BeginSlotChanges() = 0;
    // Throws when nothing was stored; std::logic_error when an inner part was
    // abandoned, which drops the whole.
    virtual void CommitSlotChanges() = 0;
    // The commit on the worker pool. Writes and loads of the slot asked for
    // afterwards wait for it.
    virtual std::shared_future<void> CommitSlotChangesAsync() = 0;
    // Drops what was held back; inside another Begin, the outer one is dropped too.
    virtual void AbandonSlotChanges() = 0;
    // Runs `stored` once the writes made so far are stored: at once while no
    // slot changes are held, since a write that returned was stored; otherwise
    // on the thread of the outermost CommitSlotChanges, once it has stored them.
    // Never when they are abandoned or fail, nor after a commit in the
    // background, whose end nobody waits for.
    virtual void WhenStored(std::function<void()> stored) = 0;

protected:
    // `recordFile` is the encoded record, or none to delete the key.
    virtual void WriteRecord(const std::string& key, std::optional<std::string> recordFile,
                             bool useGameId) = 0;
    virtual std::shared_future<void>
    WriteRecordAsync(const std::string& key, std::optional<std::string> recordFile, bool useGameId) = 0;
    virtual StoredPayload ReadRecord(const std::string& key, bool useGameId) = 0;
    virtual StoredPayload ReadSlotRecord(const std::string& key, const std::string& gameId) = 0;

private:
    template <class T> static LoadResult<T> DecodeStored(const std::string& key, StoredPayload stored) {
        if (stored.status != LoadStatus::Ok) return {stored.status, nullptr, std::move(stored.error)};
        LoadResult<T> result = RecordCodec::Decode<T>(stored.payload);
        if (!result.IsOk()) Logger::LogError("Cannot decode stored record " + key + ": " + result.error);
        return result;
    }

    template <class T> static std::optional<std::string> Encode(const std::shared_ptr<T>& data) {
        if (!data) return std::nullopt;
        return RecordCodec::Encode(data);
    }
};

} // namespace xb
