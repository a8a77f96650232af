#pragma once
// The online records on the device: each kept in the global folder (shared by
// every save slot) as the JSON text of its reply form, so a record stored by
// one version reads in the next as a reply does. Without a save adapter (no
// scene has started) nothing is kept and every read gives none. A record
// that no longer reads is logged and reads as none.
//
// A record may be written off the main thread (SaveAsync); until that write
// has landed, a read or a write of its key through another save adapter (a
// new scene's, over the same folder) waits for it, so it never reads the
// record as it was before nor is overwritten by the late write.

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "state/DataContainer.h"

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace xb {

class OnlineStore {
public:
    template <class T> static std::shared_ptr<T> Load(const std::string& key) {
        const auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return nullptr;
        AwaitPendingWrite(key, saver.get());
        const auto text = saver->Load<std::string>(key, false);
        if (!text) return nullptr;
        try {
            return std::make_shared<T>(JsonConverter::FromJson<T>(*text));
        } catch (const std::exception& e) {
            Logger::LogError("The stored online record " + key + " does not read: " + e.what());
            return nullptr;
        }
    }

    // Null deletes the key.
    template <class T> static void Save(const std::string& key, const std::shared_ptr<T>& record) {
        const auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return;
        AwaitPendingWrite(key, saver.get());
        saver->Save(key, record ? std::make_shared<std::string>(JsonConverter::ToJson(*record)) : nullptr,
                    false);
    }

    // The same write on the save adapter's worker; a later read sees it.
    template <class T> static void SaveAsync(const std::string& key, const std::shared_ptr<T>& record) {
        const auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return;
        AwaitPendingWrite(key, saver.get());
        auto written = saver->SaveAsync(
            key, record ? std::make_shared<std::string>(JsonConverter::ToJson(*record)) : nullptr, false);
        std::lock_guard lock(Pending().mutex);
        Pending().writes[key] = {saver.get(), std::move(written)};
    }

    static void Delete(const std::string& key) {
        const auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return;
        AwaitPendingWrite(key, saver.get());
        saver->Delete(key, false);
    }

private:
    struct PendingWrite {
        const IDataSaver* saver = nullptr;
        std::shared_future<void> written;
    };
    struct PendingWrites {
        std::mutex mutex;
        std::map<std::string, PendingWrite> writes;
    };
    static PendingWrites& Pending() {
        static PendingWrites pending;
        return pending;
    }

    // Waits for the asynchronous write of `key` made through another save
    // adapter than `saver`; the adapter's own queue already orders its writes.
    static void AwaitPendingWrite(const std::string& key, const IDataSaver* saver) {
        std::shared_future<void> written;
        {
            std::lock_guard lock(Pending().mutex);
            const auto found = Pending().writes.find(key);
            if (found == Pending().writes.end()) return;
            if (found->second.saver == saver &&
                found->second.written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return;
            written = std::move(found->second.written);
            Pending().writes.erase(found);
        }
        try {
            written.get();
        } catch (const std::exception& e) {
            Logger::LogError("The online record " + key + " was not written: " + e.what());
        }
    }
};

} // namespace xb
