#include "LoadRun.h"

#include <algorithm>
#include <atomic>
#include <httplib.h>
#include <memory>
#include <thread>
#include <vector>

namespace xb::server::load {
namespace {

double Percentile(std::vector<std::uint32_t>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[at] / 1000.0;
}

} // namespace

std::unique_ptr<httplib::Client> Connect(const Target& target) {
    auto client = target.trustFile.empty()
                      ? std::make_unique<httplib::Client>("http://127.0.0.1:" + std::to_string(target.port))
                      : std::make_unique<httplib::Client>("https://127.0.0.1:" + std::to_string(target.port));
    if (!target.trustFile.empty()) {
        client->set_ca_cert_path(target.trustFile.c_str());
        client->enable_server_certificate_verification(true);
    }
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_read_timeout(10);
    return client;
}


LoadFigures RunLoad(const Target& target, int connections, std::chrono::milliseconds duration,
                    std::int64_t maxRequestsPerConnection, const Request& request) {
    std::vector<std::vector<std::uint32_t>> latencies(static_cast<std::size_t>(connections));
    std::atomic<std::int64_t> wrong{0};
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + duration;
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c) {
        threads.emplace_back([&, c] {
            auto client = Connect(target);
            auto& mine = latencies[static_cast<std::size_t>(c)];
            mine.reserve(static_cast<std::size_t>(std::min<std::int64_t>(maxRequestsPerConnection, 1 << 20)));
            for (std::int64_t n = 0; n < maxRequestsPerConnection; ++n) {
                const auto sent = std::chrono::steady_clock::now();
                if (sent >= deadline) break;
                if (!request(*client, c, n)) ++wrong;
                const auto micros =
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sent);
                mine.push_back(static_cast<std::uint32_t>(micros.count()));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::vector<std::uint32_t> all;
    for (const auto& mine : latencies) all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    LoadFigures figures;
    figures.requests = static_cast<std::int64_t>(all.size());
    figures.wrong = wrong;
    figures.perSecond = static_cast<double>(all.size()) / seconds;
    figures.p50Ms = Percentile(all, 0.50);
    figures.p99Ms = Percentile(all, 0.99);
    return figures;
}

} // namespace xb::server::load
