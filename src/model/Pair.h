/*
 * Holds two values that start value-initialised, so numbers begin at 0, and stores them by
 * position in an archive or by name in JSON.
 */
#pragma once
// A plain two-value record, also stored inside saved history records.

#include "model/JsonConverter.h"

#include <utility>

namespace xb {

template <typename T, typename V> struct Pair {
    T Item1{};
    V Item2{};

    Pair() = default;
    Pair(T item1, V item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    // The order is the saved layout; swapping the items would misread existing records.
    template <typename Archive> void serialize(Archive& archive) { archive(Item1, Item2); }
};

template <typename T, typename V> void to_json(nlohmann::json& json, const Pair<T, V>& pair) {
    json = nlohmann::json{{"Item1", pair.Item1}, {"Item2", pair.Item2}};
}

template <typename T, typename V> void from_json(const nlohmann::json& json, Pair<T, V>& pair) {
    JsonRead(json, "Item1", pair.Item1);
    JsonRead(json, "Item2", pair.Item2);
}

} // namespace xb
