#include "testing/LocalServices.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace xb::server::testing {
namespace {

std::unique_ptr<ChildService> Start(const char* program, const std::filesystem::path& folder,
                                    const std::string& configName, const nlohmann::json& config,
                                    const std::vector<std::string>& extra) {
    const auto configFile = folder / configName;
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
    return Start(XB_BACKEND_EXE, folder, "backend.json",
                 {{"serverKey", TEST_SERVER_KEY},
                  {"adminKey", TEST_ADMIN_KEY},
                  {"ticketKey", TEST_TICKET_KEY},
                  {"scryptCost", 1024},
                  {"loginsPerMinute", 10000},
                  {"loginBurst", 10000},
                  {"maxUploadBytes", 65536},
                  {"workers", 8}},
                 extra);
}

std::unique_ptr<ChildService> StartTestMaker(const std::filesystem::path& folder, int backendPort,
                                             const std::vector<std::string>& extra,
                                             const nlohmann::json& settings) {
    nlohmann::json config{{"serverKey", TEST_SERVER_KEY},
                          {"adminKey", TEST_ADMIN_KEY},
                          {"ticketKey", TEST_TICKET_KEY},
                          {"backendUrl", "http://127.0.0.1:" + std::to_string(backendPort)},
                          {"maxBodyBytes", 1024 * 1024},
                          {"loginsPerMinute", 10000},
                          {"loginBurst", 10000},
                          {"workers", 8}};
    config.update(settings);
    return Start(XB_MAKER_EXE, folder, "maker.json", config, extra);
}

} // namespace xb::server::testing
