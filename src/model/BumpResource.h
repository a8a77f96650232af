#pragma once
// A memory resource over a buffer its owner holds, for storage that is all
// given back at once: an allocation steps a pointer, a deallocation does
// nothing, and past the buffer it goes on in blocks from the heap that live
// as long as the resource. The standard monotonic resource does the same,
// but its out-of-line allocation and release cost a baseball game several
// thousand instructions for the two dozen lists it writes (bench_game's season
// batch, counted with callgrind).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>

namespace xb {

class BumpResource final : public std::pmr::memory_resource {
public:
    BumpResource(void* buffer, std::size_t size)
        : next_(reinterpret_cast<std::uintptr_t>(buffer)), end_(next_ + size) {}
    BumpResource(const BumpResource&) = delete;
    BumpResource& operator=(const BumpResource&) = delete;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        const std::uintptr_t at = (next_ + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
        // Compared as room left, so that a huge request cannot wrap around.
        if (at <= end_ && bytes <= end_ - at) [[likely]] {
            next_ = at + bytes;
            return reinterpret_cast<void*>(at);
        }
        return AllocateBeyond(bytes, alignment);
    }
    // Out of line, so that the step above needs no registers saved.
    [[gnu::noinline]] void* AllocateBeyond(std::size_t bytes, std::size_t alignment) {
        if (!overflow_) overflow_ = std::make_unique<std::pmr::monotonic_buffer_resource>();
        return overflow_->allocate(bytes, alignment);
    }
    void do_deallocate(void* /*p*/, std::size_t /*bytes*/, std::size_t /*alignment*/) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::uintptr_t next_;
    std::uintptr_t end_;
    std::unique_ptr<std::pmr::monotonic_buffer_resource> overflow_;
};

} // namespace xb
