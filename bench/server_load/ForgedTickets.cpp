#include "ForgedTickets.h"

#include <cstdio>
#include <httplib.h>
#include <random>
#include <string>

namespace xb::server::load {

ForgedTickets::ForgedTickets(const Target& target, int connections) {
    for (int i = 0; i < connections; ++i)
        threads_.emplace_back([this, target, i] {
            std::mt19937_64 random(static_cast<std::uint64_t>(i) + 1);
            const auto client = Connect(target);
            while (!stop_) {
                char ticket[33];
                std::snprintf(ticket, sizeof ticket, "%016llx%016llx", static_cast<unsigned long long>(random()),
                              static_cast<unsigned long long>(random()));
                const auto answer = client->Post("/xb21/api/users/notified/tower",
                                                 std::string("sessionId=") + ticket,
                                                 "application/x-www-form-urlencoded");
                const bool refused = answer && (answer->status == 401 || answer->status == 429);
                ++(refused ? refused_ : wrong_);
            }
        });
}

ForgedTickets::~ForgedTickets() {
    stop_ = true;
    for (auto& thread : threads_) thread.join();
}

} // namespace xb::server::load
