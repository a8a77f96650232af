/*
 * Reads a column as a whole number: NULL gives 0, and text that does not parse throws StoreError.
 */
#include "store/IStore.h"

#include "frame/Numbers.h"

namespace xb::server {

std::int64_t SqlRow::Integer(std::size_t i) const {
    const auto& text = columns.at(i);
    if (!text) return 0;
    const auto value = ParseInteger(*text);
    if (!value) throw StoreError("Column " + std::to_string(i) + " holds no whole number");
    return *value;
}

} // namespace xb::server
