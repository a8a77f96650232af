/*
 * Rewrites engine text into label markup and sorts links into kinds. ToRichText scans once from
 * left to right: a mark it knows is copied or translated and skipped whole, and any other
 * character goes through AppendEscaped on its own. ClassifyLink works on the bare target and
 * returns a refused link with an empty target when no rule fits. Both share IsPlainTarget, so a
 * target with spaces, quotes or angle brackets neither becomes an anchor nor opens.
 */
#include "ui/season/ArticleText.h"

#include <algorithm>
#include <cctype>

namespace xb {
namespace {

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A link target the label's markup can carry as it is.
bool IsPlainTarget(std::string_view target) {
    return !target.empty() && std::all_of(target.begin(), target.end(), [](char c) {
        // Without the cast a non-ASCII byte could be negative where char is signed; as unsigned it
        // is 0x80 or more and is rejected.
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F && c != '"' && c != '<' && c != '>' && c != '\'' && c != '\\';
    });
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    case '&':
        out += "&amp;";
        break;
    case '"':
        out += "&quot;";
        break;
    // The engines break lines and paragraphs with newlines, which the label's
    // markup would fold into spaces.
    case '\n':
        out += "<br>";
        break;
    default:
        out += c;
    }
}

} // namespace

std::string ArticleText::ToRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest[0] == '&') {
            // Entities the engines wrote for outside names stay entities.
            const std::size_t end = rest.find(';');
            // Without a semicolon the entity is empty, matches none of the four below, and the
            // ampersand is escaped like a plain character.
            const std::string_view entity = rest.substr(0, end == std::string_view::npos ? 0 : end + 1);
            if (entity == "&amp;" || entity == "&lt;" || entity == "&gt;" || entity == "&quot;") {
                out += entity;
                i += entity.size();
                continue;
            }
        }
        if (rest[0] == '<') {
            if (StartsWith(rest, "<br/>")) {
                out += "<br>";
                i += 5;
                continue;
            }
            if (StartsWith(rest, "<b>") || StartsWith(rest, "</b>")) {
                const std::size_t length = rest[1] == '/' ? 4 : 3;
                out += rest.substr(0, length);
                i += length;
                continue;
            }
            if (StartsWith(rest, "</link>")) {
                out += "</a>";
                i += 7;
                continue;
            }
            if (StartsWith(rest, "<link=")) {
                const std::size_t end = rest.find('>');
                // The target starts after the six characters of "<link=". In "<link=player/7>" the
                // ">" is at 14, so 8 characters, "player/7", are taken and i moves on by 15.
                const std::string_view target = end == std::string_view::npos ? std::string_view() : rest.substr(6, end - 6);
                if (IsPlainTarget(target)) {
                    out += "<a href=\"";
                    out += target;
                    out += "\">";
                    i += end + 1;
                    continue;
                }
            }
        }
        AppendEscaped(out, rest[0]);
        ++i;
    }
    return out;
}

ArticleText::Link ArticleText::ClassifyLink(std::string_view link) {
    if (!IsPlainTarget(link)) return {};
    if (StartsWith(link, PLAYER_PREFIX) && link.size() > PLAYER_PREFIX.size())
        return {LinkKind::Player, std::string(link.substr(PLAYER_PREFIX.size()))};
    if (StartsWith(link, ROUTE_PREFIX) && link.size() > ROUTE_PREFIX.size()) {
        const std::string_view route = link.substr(ROUTE_PREFIX.size());
        const bool plain = std::all_of(route.begin(), route.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_';
        });
        // An empty path segment is refused: "route/Lineup//LineupScreen" has only allowed
        // characters but fails here.
        if (plain && route.find("//") == std::string_view::npos) return {LinkKind::Route, std::string(route)};
        return {};
    }
    constexpr std::string_view https = "https://";
    if (StartsWith(link, https)) {
        const std::string_view rest = link.substr(https.size());
        // The host ends at the first slash, question mark or hash, or at the end of the link. An
        // "@" later in the path is therefore allowed.
        const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        // No credentials before the host, and a host at all.
        if (!host.empty() && host.find('@') == std::string_view::npos && host.front() != ':')
            return {LinkKind::Web, std::string(link)};
    }
    return {};
}

} // namespace xb
