#pragma once
// Both services as scripts/run.sh runs them on the players' machine: HTTPS
// on loopback with a self-signed certificate, which the maker and the game
// trust for the backend and both, over stores of their own, with a
// keep-alive of one second. Each can stop and start again on its port.

#include "support/TestEnvironment.h"
#include "support/ThrowawayCertificate.h"
#include "testing/LocalServices.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

class LocalOnline {
public:
    LocalOnline();

    void Stop();
    // The backend alone goes down; the maker stays up.
    void StopBackend();
    // What was stopped starts again on its port and store, as a restarted machine does.
    void StartAgain();
    std::string BackendUrl() const { return "https://127.0.0.1:" + std::to_string(backendPort); }
    std::string MakerUrl() const { return "https://127.0.0.1:" + std::to_string(makerPort); }
    std::string TrustFile() const { return certificate.CertificateFile(); }
    // The game's online settings for these services, in the data folder.
    void WriteSettings(const std::filesystem::path& dataFolder) const;

private:
    struct Ports {
        int backend = 0;
        int maker = 0;
    };
    std::vector<std::string> Settings(int port) const;
    void Start(Ports ports);

    ThrowawayCertificate certificate;
    TempDir backendFolder;
    TempDir makerFolder;
    std::unique_ptr<server::testing::ChildService> backend;
    std::unique_ptr<server::testing::ChildService> maker;
    int backendPort = 0;
    int makerPort = 0;
};

} // namespace xb::test
