#pragma once
// How a reply of the maker's server becomes a record. A reply is outside data:
// it is refused whole (MpReplyError) when it is larger than MAX_BYTES, nests
// deeper than MAX_DEPTH, is not JSON, or holds a member of the wrong type;
// an empty or "null" body is no record at all.

#include "model/JsonConverter.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace xb {

class MpReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MpReply {
public:
    static constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;
    static constexpr int MAX_DEPTH = 32;

    // The document, its line breaks removed; null for an empty body.
    static nlohmann::json Parse(std::string_view body);

    // The record of a reply (a list type reads a JSON array); none for an
    // empty or "null" body.
    template <typename T> static std::optional<T> Read(std::string_view body) {
        const nlohmann::json document = Parse(body);
        if (document.is_null()) return std::nullopt;
        try {
            T record{};
            JsonConverter::Populate(document, record);
            return record;
        } catch (const MpReplyError&) {
            throw;
        } catch (const std::exception& e) {
            throw MpReplyError(std::string("The server's reply does not fit its record: ") + e.what());
        }
    }
};

} // namespace xb
