/*
 * Counts bytes in and out under one mutex, in all and by address; a reservation only ever asks for
 * what it lacks.
 */
#include "frame/BodyBudget.h"

namespace xb::server {

bool BodyBudget::Take(const std::string& address, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    const auto found = taken_.find(address);
    const std::size_t taken = found == taken_.end() ? 0 : found->second;
    // Subtracting instead of adding keeps huge sizes from wrapping round: with a limit of 100 and
    // 70 taken, 30 more pass and 31 do not.
    if (left_ < bytes || perAddress_ - taken < bytes) return false;
    left_ -= bytes;
    taken_[address] = taken + bytes;
    return true;
}

void BodyBudget::Give(const std::string& address, std::size_t bytes) {
    // Every request gives back what its body took, most of them nothing.
    if (bytes == 0) return;
    std::lock_guard lock(mutex_);
    left_ += bytes;
    const auto found = taken_.find(address);
    // The address must have taken at least this much before, so its entry exists.
    if ((found->second -= bytes) == 0) taken_.erase(found);
}

bool BodyReservation::GrowTo(std::size_t total) {
    if (total <= taken_) return true;
    if (!budget_.Take(address_, total - taken_)) return false;
    taken_ = total;
    return true;
}

} // namespace xb::server
