#include "sports/football/FootballStrategyContext.h"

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

} // namespace xb
