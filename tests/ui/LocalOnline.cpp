/*
 * Starts the backend and the maker as child services and keeps them for as long as a test wants
 * them up. The backend comes first, because the maker's settings carry its URL and port. Ports
 * found at the first start are remembered and asked for again later, so URLs already written to
 * the settings stay good after a restart.
 */
#include "ui/LocalOnline.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace xb::test {

LocalOnline::LocalOnline() {
    Start({});
}

void LocalOnline::Stop() {
    // The maker is a client of the backend, so it goes down first.
    maker.reset();
    backend.reset();
}

void LocalOnline::StopBackend() {
    backend.reset();
}

void LocalOnline::StartAgain() {
    Start({backendPort, makerPort});
}

void LocalOnline::WriteSettings(const std::filesystem::path& dataFolder) const {
    std::ofstream(dataFolder / "online.json") << nlohmann::json{{"backendUrl", BackendUrl()},
                                                                {"makerUrl", MakerUrl()},
                                                                {"titleId", "XB21"},
                                                                {"trustFile", TrustFile()}}
                                                     .dump();
}

std::vector<std::string> LocalOnline::Settings(int port) const {
    std::vector<std::string> settings = {"--keep-alive-timeout-seconds", "1", "--no-plain-http",
                                         "--cert-file", certificate.CertificateFile(),
                                         "--key-file", certificate.KeyFile()};
    // Port 0, as on the first start, leaves the option out and the service's own choice is read
    // back afterwards.
    if (port > 0) settings.insert(settings.end(), {"--listen", "127.0.0.1:" + std::to_string(port)});
    return settings;
}

void LocalOnline::Start(Ports ports) {
    // A service that still runs is skipped, so StartAgain after StopBackend restarts the backend
    // alone.
    if (!backend) {
        backend = server::testing::StartTestBackend(backendFolder.Path(), Settings(ports.backend));
        backendPort = backend->Port();
    }
    if (!maker) {
        std::vector<std::string> makerSettings = Settings(ports.maker);
        makerSettings.insert(makerSettings.end(),
                             {"--backend-url", BackendUrl(), "--backend-trust-file", TrustFile()});
        maker = server::testing::StartTestMaker(makerFolder.Path(), backendPort, makerSettings);
        makerPort = maker->Port();
    }
}

} // namespace xb::test
