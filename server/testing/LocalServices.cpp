/*
 * Writes a settings file into the caller's folder and starts a service on it as a child process,
 * with port 0 so that the system picks a free one. The backend has to start first: its ticket key
 * is filed under the port it reports, and the maker's start looks the key up by that port. The map
 * of keys is shared by the whole process and guarded by a mutex.
 */
#include "testing/LocalServices.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace xb::server::testing {
namespace {

std::mutex gTicketKeysMutex;
std::map<int, std::string> gTicketKeys;

// 32 bytes in hexadecimal from the data folder's name, a different key for every folder.
std::string TicketKeyOf(const std::filesystem::path& folder) {
    std::string key;
    // Four hashes of 16 digits each make 64 digits, which are 32 bytes. The part number goes
    // before the folder's name, so each round hashes a different text; 17 chars hold the 16 digits
    // and the closing null.
    for (int part = 0; part < 4; ++part) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016zx",
                      std::hash<std::string>{}(std::to_string(part) + folder.string()));
        key += hex;
    }
    return key;
}

std::unique_ptr<ChildService> Start(const char* program, const std::filesystem::path& folder,
                                    const std::string& configName, const nlohmann::json& config,
                                    const std::vector<std::string>& extra) {
    const auto configFile = folder / configName;
    // The temporary stream closes at the end of this statement, so the settings are written out
    // before the service starts to read them.
    std::ofstream(configFile) << config.dump();
    std::vector<std::string> arguments = {
        "--config", configFile.string(),       "--listen", "127.0.0.1:0", "--plain-http",
        "--data",   (folder / "data").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return std::make_unique<ChildService>(program, arguments, std::vector<int>{},
                                          (folder / "service.log").string());
}

} // namespace

std::unique_ptr<ChildService> StartTestBackend(const std::filesystem::path& folder,
                                               const std::vector<std::string>& extra) {
    // A second backend on another's data folder shares its keys.
    std::filesystem::path data = folder / "data";
    // The key follows the folder the data is really in; without "--data" in `extra`, or with no
    // value after it, that is folder/data.
    const auto named = std::find(extra.begin(), extra.end(), "--data");
    if (named != extra.end() && named + 1 != extra.end()) data = *(named + 1);
    const std::string ticketKey = TicketKeyOf(data);
    auto backend = Start(XB_BACKEND_EXE, folder, "backend.json",
                         {{"serverKey", TEST_SERVER_KEY},
                          {"adminKey", TEST_ADMIN_KEY},
                          {"ticketKey", ticketKey},
                          {"scryptCost", 1024},
                          {"loginsPerMinute", 10000},
                          {"loginBurst", 10000},
                          {"maxUploadBytes", 65536},
                          {"workers", 8}},
                         extra);
    std::lock_guard lock(gTicketKeysMutex);
    // The port is known only once the service has started. A later backend that gets the same port
    // replaces the entry.
    gTicketKeys[backend->Port()] = ticketKey;
    return backend;
}

std::string TestTicketKey(int backendPort) {
    std::lock_guard lock(gTicketKeysMutex);
    const auto found = gTicketKeys.find(backendPort);
    return found == gTicketKeys.end() ? std::string() : found->second;
}

std::unique_ptr<ChildService> StartTestMaker(const std::filesystem::path& folder, int backendPort,
                                             const std::vector<std::string>& extra,
                                             const nlohmann::json& settings) {
    nlohmann::json config{{"serverKey", TEST_SERVER_KEY},
                          {"adminKey", TEST_ADMIN_KEY},
                          {"ticketKey", TestTicketKey(backendPort)},
                          {"backendUrl", "http://127.0.0.1:" + std::to_string(backendPort)},
                          {"maxBodyBytes", 1024 * 1024},
                          {"loginsPerMinute", 10000},
                          {"loginBurst", 10000},
                          {"workers", 8}};
    // The caller's settings win: a key already in `config`, such as "workers", is overwritten.
    config.update(settings);
    return Start(XB_MAKER_EXE, folder, "maker.json", config, extra);
}

} // namespace xb::server::testing
