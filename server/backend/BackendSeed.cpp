/*
 * Fills a store with the built-in title data, catalogue items and news, in one write. Each insert
 * skips a row whose key exists already, which lets seeding run at every start. Required fields are
 * read with at(), so a seed text lacking one throws instead of storing a partial row.
 */
#include "backend/BackendSeed.h"

#include <nlohmann/json.hpp>

namespace xb::server {
namespace {

// Values the consumers parse as JSON are written as JSON in the seed file;
// the title data holds every value as a text.
std::string AsText(const nlohmann::json& value) {
    // A JSON string loses its quotes, while the object {"a": 1} becomes the text {"a":1}.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void SeedBackend(IStore& store) {
    const auto seed = nlohmann::json::parse(BackendSeedJson());
    store.Write([&](ITransaction& transaction) {
        for (const auto& [key, value] : seed.at("titleData").items())
            transaction.Execute("INSERT INTO title_data (data_key, value) VALUES ($1, $2) "
                                "ON CONFLICT (data_key) DO NOTHING",
                                {key, AsText(value)});
        for (const auto& [catalog, items] : seed.at("catalogs").items())
            for (const auto& item : items)
                transaction.Execute(
                    "INSERT INTO catalog_items (catalog, item_id, item_class, display_name, description, "
                    "custom_data, uses) VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (catalog, item_id) DO NOTHING",
                    {catalog, item.at("itemId").get<std::string>(), item.at("itemClass").get<std::string>(),
                     item.at("displayName").get<std::string>(), item.at("description").get<std::string>(),
                     item.at("customData").dump(), item.at("uses").get<std::int64_t>()});
        // News ids come from the position in the list: the first entry is "seed-1". Add new
        // entries at the end, since one put in front takes an id that a seeded store already holds
        // and shifts the others.
        std::int64_t number = 0;
        for (const auto& news : seed.at("news"))
            transaction.Execute("INSERT INTO news (id, title, body, published_ms) VALUES ($1, $2, $3, $4) "
                                "ON CONFLICT (id) DO NOTHING",
                                {"seed-" + std::to_string(++number), news.at("title").get<std::string>(),
                                 news.at("body").get<std::string>(), news.at("publishedMs").get<std::int64_t>()});
    });
}

} // namespace xb::server
