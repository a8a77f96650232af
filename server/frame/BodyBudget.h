#pragma once
// The bytes that large bodies may take while the connection loop holds them
// whole for their handlers, over all connections at once and from any one
// address: a flood of large declared bodies is refused once they would take
// more, and cannot make a service hold more memory than this, nor can one
// client that declares bodies it never sends keep the others' uploads out.
// Taken by the loop, given back by the workers that answered the requests.

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace xb::server {

class BodyBudget {
public:
    // `perAddress` is at most `bytes`.
    BodyBudget(std::size_t bytes, std::size_t perAddress) : left_(bytes), perAddress_(perAddress) {}
    BodyBudget(const BodyBudget&) = delete;
    BodyBudget& operator=(const BodyBudget&) = delete;

    // False, and nothing taken, when fewer bytes are left in all or for `address`.
    bool Take(const std::string& address, std::size_t bytes);
    void Give(const std::string& address, std::size_t bytes);

private:
    std::mutex mutex_;
    std::size_t left_;
    const std::size_t perAddress_;
    // Only the addresses holding some, so the map stays as small as the bodies arriving.
    std::unordered_map<std::string, std::size_t> taken_;
};

} // namespace xb::server
