#pragma once
// The online records on the device: each kept in the global folder (shared by
// every save slot) as the JSON text of its reply form, so a record stored by
// one version reads in the next as a reply does. Without a save adapter (no
// scene has started) nothing is kept and every read gives none. A record
// that no longer reads is logged and reads as none.

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "state/DataContainer.h"

#include <memory>
#include <string>

namespace xb {

class OnlineStore {
public:
    template <class T> static std::shared_ptr<T> Load(const std::string& key) {
        const auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return nullptr;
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
        saver->Save(key, record ? std::make_shared<std::string>(JsonConverter::ToJson(*record)) : nullptr,
                    false);
    }

    // The same write on the save adapter's worker; a later read sees it.
    template <class T> static void SaveAsync(const std::string& key, const std::shared_ptr<T>& record) {
        const auto saver = DataContainer::Instance().DataSaver;
        if (!saver) return;
        saver->SaveAsync(
            key, record ? std::make_shared<std::string>(JsonConverter::ToJson(*record)) : nullptr, false);
    }

    static void Delete(const std::string& key) {
        if (const auto saver = DataContainer::Instance().DataSaver) saver->Delete(key, false);
    }
};

} // namespace xb
