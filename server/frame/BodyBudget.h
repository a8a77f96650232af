#pragma once
// The bytes that large bodies may take while the frame holds them whole for
// their handlers, over all connections at once and from any one
// address: a flood of large declared bodies is refused once they would take
// more, and cannot make a service hold more memory than this, nor can one
// client that declares bodies it never sends keep the others' uploads out.
// Taken as a body's length or chunks arrive, given back once its request is answered.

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

// What one request's body holds of the budget, given back when it goes.
class BodyReservation {
public:
    BodyReservation(BodyBudget& budget, const std::string& address) : budget_(budget), address_(address) {}
    ~BodyReservation() { budget_.Give(address_, taken_); }
    BodyReservation(const BodyReservation&) = delete;
    BodyReservation& operator=(const BodyReservation&) = delete;

    // Holds `total` bytes in all; false, and no more taken, when the budget has not that left.
    bool GrowTo(std::size_t total);

private:
    BodyBudget& budget_;
    const std::string& address_;
    std::size_t taken_ = 0;
};

} // namespace xb::server
