#pragma once
// A piece an expedition can bring back for the club's museum.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class ExpeditionArtefact {
public:
    enum class ArtefactRarity : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Brilmont = 4 };
    static constexpr int RARITY_COUNT = 5;

    // A fresh short id.
    ExpeditionArtefact();

    // What the piece adds to the museum's attractiveness: 1 (Common) to 5 (Brilmont).
    int GetMuseumValue() const { return static_cast<int>(Rarity) + 1; }
    // Only an https address may be opened in the browser.
    bool HasSafeLink() const;

    std::string Id;
    std::string Name;
    ArtefactRarity Rarity = ArtefactRarity::Common;
    std::string Description;
    std::string InfoLink;
};

void from_json(const nlohmann::json& json, ExpeditionArtefact& artefact);

} // namespace xb
