#pragma once
// The written texts of letters and articles made ready for a rich-text label,
// and the rule for their links. The engines write a few marks of their own
// ("<br/>", "<b>", "<link=player/ID>"); every other "<" or "&" is shown as
// written, so a text can never smuggle markup of its own into the label.
// Links open only a player's card, one of the game's own screens
// ("route/Lineup/LineupScreen") or an https address.

#include <string>
#include <string_view>

namespace xb {

class ArticleText {
public:
    enum class LinkKind { Refused, Player, Route, Web };
    struct Link {
        LinkKind kind = LinkKind::Refused;
        // The player id, the route, or the address.
        std::string target;
    };

    static constexpr std::string_view PLAYER_PREFIX = "player/";
    static constexpr std::string_view ROUTE_PREFIX = "route/";

    static std::string ToRichText(std::string_view text);
    // The phone layout's height of an article laid out in that many lines.
    static constexpr int ContentHeightForLines(int lines) { return 80 * lines + 720; }
    static Link ClassifyLink(std::string_view link);
};

} // namespace xb
