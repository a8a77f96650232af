#pragma once
// The device's saga tokens and items, shared by every save slot.

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <map>
#include <string>

namespace xb {

struct Wallet {
    // An absent id counts as 0.
    std::map<std::string, std::int64_t> MapCurrencyIdAndMoney;
    std::map<std::string, std::int32_t> MapItemIdAndCount;

    std::int64_t GetCurrencyAmount(const std::string& id) const;
    void AddCurrency(const std::string& id, std::int64_t bonus) { MapCurrencyIdAndMoney[id] += bonus; }
    std::int32_t GetItemsCount(const std::string& id) const;
    void AddItem(const std::string& id) { ++MapItemIdAndCount[id]; }
    // False, changing nothing, when none is held.
    bool RemoveItem(const std::string& id);

    template <class Archive> void serialize(Archive& ar) { ar(MapCurrencyIdAndMoney, MapItemIdAndCount); }
};

} // namespace xb
