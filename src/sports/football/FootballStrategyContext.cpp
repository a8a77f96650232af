#include "sports/football/FootballStrategyContext.h"

#include "sports/football/FootballGameStrategy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace xb {
namespace {

struct PlayIdTable {
    std::mutex mutex;
    // A deque keeps its texts in place as it grows.
    std::deque<std::string> texts;
    std::unordered_map<std::string_view, int> numbers;
};

PlayIdTable& Table() {
    static PlayIdTable table;
    return table;
}

// The play numbers of the plays called, in a small table hashed by the play's
// address and checked against its id. One table serves every game of a thread, as a number
// depends on the id alone: a slot whose address now holds another id is written
// anew, and a full table starts afresh.
class PlayNumbers {
public:
    int Of(const FootballGameStrategy& play) {
        const auto address = reinterpret_cast<std::uintptr_t>(&play);
        const std::size_t start =
            static_cast<std::size_t>((address >> 4) * 0x9E3779B97F4A7C15ull >> 58) % SLOTS;
        std::size_t place = start;
        for (std::size_t probe = 0; probe < SLOTS; ++probe, place = (place + 1) % SLOTS) {
            Slot& slot = slots_[place];
            if (slot.play == &play) {
                if (std::string_view(slot.id.data(), slot.idSize) == play.id) return slot.number;
                return Remember(slot, play);
            }
            if (!slot.play) return Remember(slot, play);
        }
        slots_ = {};
        return Remember(slots_[start], play);
    }

private:
    // The id is kept beside the address, as a check that touches no other
    // memory; a longer id is looked up each time.
    struct Slot {
        static constexpr std::size_t ID_ROOM = 31;
        const FootballGameStrategy* play = nullptr;
        int number = 0;
        std::size_t idSize = 0;
        std::array<char, ID_ROOM> id{};
    };
    static constexpr std::size_t SLOTS = 64;

    // The play's number, kept in the slot when its id fits.
    static int Remember(Slot& slot, const FootballGameStrategy& play) {
        const int number = FootballPlayIds::Number(play.id);
        if (play.id.size() <= Slot::ID_ROOM) {
            slot.play = &play;
            slot.number = number;
            slot.idSize = play.id.size();
            std::copy(play.id.begin(), play.id.end(), slot.id.begin());
        }
        return number;
    }

    std::array<Slot, SLOTS> slots_{};
};

} // namespace

int FootballPlayIds::Number(std::string_view id) {
    // An empty id is no play, as a loaded result without one reads.
    if (id.empty()) return NONE;
    PlayIdTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (const auto found = table.numbers.find(id); found != table.numbers.end()) return found->second;
    const int number = static_cast<int>(table.texts.size());
    const std::string& text = table.texts.emplace_back(id);
    table.numbers.emplace(text, number);
    return number;
}

const std::string& FootballPlayIds::Text(int number) {
    static const std::string none;
    if (number < 0) return none;
    PlayIdTable& table = Table();
    const std::lock_guard lock(table.mutex);
    return table.texts.at(static_cast<std::size_t>(number));
}

int FootballPlayIds::OfPlay(const FootballGameStrategy& play) {
    thread_local PlayNumbers numbers;
    return numbers.Of(play);
}

} // namespace xb
