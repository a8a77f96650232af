#include "store/IStore.h"

#include <charconv>

namespace xb::server {

std::int64_t SqlRow::Integer(std::size_t i) const {
    const auto& text = columns.at(i);
    if (!text) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        throw StoreError("Column " + std::to_string(i) + " holds no whole number");
    return value;
}

} // namespace xb::server
