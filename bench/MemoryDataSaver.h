#pragma once
// A save store that keeps its records in memory: every save is encoded and
// every load decoded as with the real store, but nothing reaches the disk. The
// benchmarks that time the game without saving play on it, so that no durable
// write (the calendar of a new league, the chronicle, the letters) is timed or
// waited for.

#include "store/IDataSaver.h"
#include "store/RecordFile.h"
#include "store/SettledTasks.h"
#include "store/StorageKey.h"

#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace xb::bench {

class MemoryDataSaver : public IDataSaver {
public:
    void Init() override {}
    void Delete(const std::string& key, bool useGameId = true) override {
        WriteRecord(key, std::nullopt, useGameId);
    }
    void DeleteAll() override {
        std::lock_guard lock(mutex_);
        std::erase_if(records_, [](const auto& record) { return record.first.first == GLOBAL; });
    }
    void SetCurrentGameId(const std::string& gameId) override {
        std::lock_guard lock(mutex_);
        gameId_ = gameId;
    }
    std::string GetCurrentGameId() const override {
        std::lock_guard lock(mutex_);
        return gameId_;
    }
    void CopySaveFolder() override { CopyFolder(GetCurrentGameId(), GetCurrentGameId() + BACKUP); }
    void RestoreSaveFolder() override { CopyFolder(GetCurrentGameId() + BACKUP, GetCurrentGameId()); }
    void DeleteSaveFolder(const std::string& gameId) override {
        std::lock_guard lock(mutex_);
        gameId_ = gameId;
        std::erase_if(records_, [&](const auto& record) {
            return record.first.first == gameId || record.first.first == gameId + BACKUP;
        });
    }
    void DeleteAllGameDays() override {
        std::lock_guard lock(mutex_);
        std::erase_if(records_, [this](const auto& record) {
            return record.first.first == gameId_ &&
                   record.first.second.starts_with(StorageKey::GAME_DAY_PREFIX);
        });
    }

    // Every write lands at once: a benchmark never gives its changes up, so
    // there is nothing to hold back.
    void BeginSlotChanges() override {}
    void CommitSlotChanges() override {}
    std::shared_future<void> CommitSlotChangesAsync() override { return DoneTask(); }
    void AbandonSlotChanges() override {}
    void WhenStored(std::function<void()> stored) override { stored(); }

protected:
    void WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) override {
        StorageKey::Validate(key);
        std::lock_guard lock(mutex_);
        const std::string folder = useGameId ? gameId_ : GLOBAL;
        if (!recordFile) {
            records_.erase({folder, key});
            return;
        }
        if (useGameId && gameId_.empty())
            throw std::logic_error("Cannot save " + key + ": no save slot is current");
        records_[{folder, key}] = std::string(RecordFile::Unwrap(*recordFile).payload);
    }
    std::shared_future<void> WriteRecordAsync(const std::string& key, std::optional<std::string> recordFile,
                                              bool useGameId) override {
        WriteRecord(key, std::move(recordFile), useGameId);
        return DoneTask();
    }
    StoredPayload ReadRecord(const std::string& key, bool useGameId) override {
        StorageKey::Validate(key);
        std::lock_guard lock(mutex_);
        return Find(useGameId ? gameId_ : GLOBAL, key);
    }
    StoredPayload ReadSlotRecord(const std::string& key, const std::string& gameId) override {
        StorageKey::Validate(key);
        StorageKey::ValidateId(gameId);
        std::lock_guard lock(mutex_);
        return Find(gameId, key);
    }

private:
    // The caller holds the mutex.
    StoredPayload Find(const std::string& folder, const std::string& key) const {
        const auto record = records_.find({folder, key});
        if (record == records_.end()) return {};
        return {LoadStatus::Ok, record->second, {}};
    }

    // The global folder's name, which no slot id can take.
    static constexpr const char* GLOBAL = "/";
    static constexpr const char* BACKUP = "_bck";

    void CopyFolder(const std::string& from, const std::string& to) {
        std::lock_guard lock(mutex_);
        std::erase_if(records_, [&](const auto& record) { return record.first.first == to; });
        std::map<std::pair<std::string, std::string>, std::string> copies;
        for (const auto& [where, payload] : records_)
            if (where.first == from) copies[{to, where.second}] = payload;
        records_.merge(copies);
    }

    mutable std::mutex mutex_;
    std::string gameId_;
    // Payloads by folder and key.
    std::map<std::pair<std::string, std::string>, std::string> records_;
};

} // namespace xb::bench
