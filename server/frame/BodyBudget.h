#pragma once
// The bytes that large bodies may take while the connection loop holds them
// whole for their handlers, over all connections at once: a flood of large
// declared bodies is refused once they would take more, and cannot make a
// service hold more memory than this. Taken by the loop, given back by the
// workers that answered the requests.

#include <atomic>
#include <cstddef>

namespace xb::server {

class BodyBudget {
public:
    explicit BodyBudget(std::size_t bytes) : left_(bytes) {}
    BodyBudget(const BodyBudget&) = delete;
    BodyBudget& operator=(const BodyBudget&) = delete;

    // False, and nothing taken, when fewer bytes are left.
    bool Take(std::size_t bytes);
    void Give(std::size_t bytes) { left_.fetch_add(bytes, std::memory_order_relaxed); }

private:
    std::atomic<std::size_t> left_;
};

} // namespace xb::server
