/*
 * Gathers the values of the two framing headers into flat lists and tests them rule by rule; the
 * first broken rule gives the reason. A request with neither header passes.
 */
#include "frame/RequestFraming.h"

#include "frame/RequestFields.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace xb::server {
namespace {

// Every value of a header, over its repeats and their comma-separated lists.
std::vector<std::string> ListValues(const HttpRequest& request, const char* name) {
    std::vector<std::string> values;
    for (const auto& [field, value] : request.headers) {
        if (!SameName(field, name)) continue;
        std::string_view list = value;
        for (;;) {
            const std::size_t comma = list.find(',');
            // "5, 5" gives two values. An empty header still gives one empty value, which then
            // fails as a length or as a coding.
            values.push_back(Trimmed(list.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
    }
    return values;
}

bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool IsChunked(const std::string& coding) {
    // The size test comes first because std::equal reads as many characters of "chunked" as the
    // coding has.
    return coding.size() == 7 && std::equal(coding.begin(), coding.end(), "chunked", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

std::optional<std::string> FramingFault(const HttpRequest& request) {
    const auto lengths = ListValues(request, "Content-Length");
    const auto codings = ListValues(request, "Transfer-Encoding");
    if (!codings.empty() && !lengths.empty())
        return "A body framed by both Transfer-Encoding and Content-Length";
    if (!std::all_of(lengths.begin(), lengths.end(), IsDigits)) return "The Content-Length is no number";
    // If no two neighbours differ, all are equal. Texts are compared, not numbers, so "5" and "05"
    // count as differing.
    if (std::adjacent_find(lengths.begin(), lengths.end(), std::not_equal_to<>()) != lengths.end())
        return "Differing Content-Lengths";
    if (codings.empty()) return std::nullopt;
    if (request.version != 11) return "Transfer-Encoding in a request before HTTP/1.1";
    // "gzip, chunked" gives two values and is refused here.
    if (codings.size() != 1 || !IsChunked(codings.front())) return "A transfer coding other than one chunked";
    return std::nullopt;
}

} // namespace xb::server
