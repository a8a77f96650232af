#include "online/PlayfabService.h"

#include "model/Logger.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

std::unique_ptr<PlayfabService>& Slot() {
    static std::unique_ptr<PlayfabService> instance = std::make_unique<PlayfabService>();
    return instance;
}

// Title values are texts; a number or flag given bare is kept as its text.
std::optional<std::map<std::string, std::string>> ReadTitleData(const std::string& body) {
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

} // namespace

PlayfabService& PlayfabService::GetInstance() {
    return *Slot();
}

void PlayfabService::ResetInstance() {
    Slot() = std::make_unique<PlayfabService>();
}

void PlayfabService::LoadTitleData(std::function<void(bool success)> callback) {
    auto finish = [callback](bool success) {
        if (callback) callback(success);
    };
    if (!titleDataTransport) {
        Logger::Log("Title data: no game-backend service");
        finish(false);
        return;
    }
    titleDataTransport([this, finish](std::optional<std::string> body) {
        const auto values = body ? ReadTitleData(*body) : std::nullopt;
        if (!values) {
            Logger::Log("Title data could not be loaded");
            finish(false);
            return;
        }
        titleData = *values;
        finish(true);
    });
}

std::optional<std::string> PlayfabService::GetTitleDataValue(const std::string& key) const {
    const auto found = titleData.find(key);
    if (found == titleData.end()) return std::nullopt;
    return found->second;
}

int PlayfabService::GetTitleDataValueAsInt(const std::string& key, int defaultValue) const {
    const auto text = GetTitleDataValue(key);
    if (!text || text->empty()) return defaultValue;
    int value = 0;
    const auto* end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, value);
    return error == std::errc() && last == end ? value : defaultValue;
}

void PlayfabService::ExecuteCloudScriptWithResult(const std::string& functionName,
                                                  const std::string& parameter,
                                                  std::function<void(const std::string& result)> callback,
                                                  std::function<void()> errorCallback) {
    auto fail = [functionName, callback, errorCallback] {
        Logger::Log("Cloud function " + functionName + " failed");
        if (callback) callback({});
        if (errorCallback) errorCallback();
    };
    if (!cloudScriptTransport) {
        fail();
        return;
    }
    cloudScriptTransport(functionName, parameter, [callback, fail](std::optional<std::string> body) {
        // A function that answers nothing has not answered.
        if (!body || body->empty()) {
            fail();
            return;
        }
        if (callback) callback(*body);
    });
}

} // namespace xb
