/*
 * Turns typed names into storable text and applies the college choices to a new career. Names lose
 * their markup before they are cut, so removed tags do not use up the length limit. The college
 * bonuses change the record and the player in memory only; saving is left to the caller.
 */
#include "careers/MyPlayerCreation.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/Strings.h"

#include <array>
#include <vector>

namespace xb {
namespace {

// The rating each of the first college roles trains.
constexpr std::array<int, 3> ROLE_RATINGS = {0, 3, 2};
constexpr int HOBBY_FRANCHISE_POINTS = 0;
constexpr int HOBBY_COMMON_ITEM = 1;

// A closed tag goes as a whole and a stray bracket goes alone: "<b>Al</b>" gives "Al", and "a<b"
// gives "ab".
std::string WithoutMarkup(std::string_view typed) {
    std::string text;
    text.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '<') {
            const auto close = typed.find('>', i);
            // Stops on the '>' itself, which the loop's own increment then passes.
            if (close != std::string_view::npos) i = close;
            continue;
        }
        if (typed[i] != '>') text.push_back(typed[i]);
    }
    return text;
}

// The byte length of the first `count` UTF-8 characters.
std::size_t PrefixBytes(const std::string& text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t characters = 0; bytes < text.size() && characters < count; ++characters) {
        ++bytes;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they stay with its first byte:
        // four characters of "José" take five bytes.
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    return bytes;
}

} // namespace

std::string MyPlayerCreation::CleanTypedName(std::string_view typed, std::size_t maxLength) {
    const std::string cleaned = Strings::CleanInput(WithoutMarkup(typed));
    // The cut can leave a space at the end, so the text is cleaned again: "Al Cole" cut to 3 is
    // "Al " and ends as "Al".
    return Strings::CleanInput(cleaned.substr(0, PrefixBytes(cleaned, maxLength)));
}

void MyPlayerCreation::ApplyCollegeBonuses(MyFranchisePlayer& record, SportsPlayer& player,
                                           const MyPlayerMetadata& metadata, int universityId, int role,
                                           int hobby) {
    player.UniversityId = universityId;
    // Role 1, for example, trains rating 3 by one; a role outside 0 to 2 trains nothing.
    if (role >= 0 && role < static_cast<int>(ROLE_RATINGS.size())) {
        record.TrainPlayer(ROLE_RATINGS[static_cast<std::size_t>(role)], 1, metadata, true);
        // Follows the training so that the player is updated from the raised rating.
        record.UpdatePlayer(player);
    }
    if (hobby == HOBBY_FRANCHISE_POINTS) {
        record.AddTrainingPoints(HOBBY_POINTS);
    } else if (hobby == HOBBY_COMMON_ITEM) {
        std::vector<const MyPlayerItem*> common;
        for (const auto& item : metadata.MyPlayerItems.ListItems)
            if (item.Rarity == MyPlayerItem::ItemRarity::Common) common.push_back(&item);
        // Without a common item the upper bound of the draw would be -1, so no item is given.
        if (!common.empty())
            record.AddItemToCollection(common[static_cast<std::size_t>(RandomExtension::NextInt(
                                                  0, static_cast<int>(common.size()) - 1))]
                                           ->Id);
    }
}

} // namespace xb
