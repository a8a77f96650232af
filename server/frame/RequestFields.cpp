/*
 * Turns a body or query into one JSON object and reads typed values out of it. Form and query
 * values arrive as strings through FromPairs while JSON bodies keep their own types, so the
 * integer and flag readers take both. The readers go through Has, and a value that breaks a rule
 * ends in an HttpError 400 naming its field.
 */
#include "frame/RequestFields.h"

#include "frame/FormDecoder.h"
#include "frame/HttpError.h"

#include "frame/Numbers.h"

namespace xb::server {
namespace {

[[noreturn]] void Refuse(const char* name, const std::string& why) {
    throw HttpError(400, std::string("The field ") + name + " " + why);
}

nlohmann::json FromPairs(std::string_view encoded) {
    const auto pairs = DecodeForm(encoded);
    if (!pairs) throw HttpError(400, "The form is broken");
    nlohmann::json object = nlohmann::json::object();
    // A repeated name keeps its last value: "a=1&a=2" leaves "2".
    for (const auto& [name, value] : *pairs) object[name] = value;
    return object;
}

} // namespace

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// `continuation` counts the bytes a UTF-8 sequence still owes: for C3 A9 the first byte sets it to
// 1 and the second, whose top bits are 10, brings it back to 0. Anything left at the end means the
// text stops within a character.
bool IsPlainText(std::string_view text, bool multiline) {
    std::size_t continuation = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (continuation > 0) {
            if ((byte & 0xC0) != 0x80) return false;
            --continuation;
            continue;
        }
        const bool lineBreak = byte == '\n' || byte == '\r' || byte == '\t';
        if ((byte < 0x20 && !(multiline && lineBreak)) || byte == 0x7F) return false;
        if (byte < 0x80) continue;
        // C0 and C1 could only begin overlong forms of ASCII, and a lead byte above F4 would pass
        // U+10FFFF.
        if ((byte & 0xE0) == 0xC0 && byte >= 0xC2) continuation = 1;
        else if ((byte & 0xF0) == 0xE0) continuation = 2;
        else if ((byte & 0xF8) == 0xF0 && byte <= 0xF4) continuation = 3;
        else return false;
    }
    return continuation == 0;
}

RequestFields RequestFields::FromBody(std::string_view contentType, std::string_view body) {
    const bool isForm = contentType.rfind("application/x-www-form-urlencoded", 0) == 0;
    if (!isForm) {
        if (Trimmed(body).empty()) return RequestFields();
        // With exceptions off, broken text parses to a discarded value, which is no object and so
        // gets the same 400 as an array or a number.
        auto document = nlohmann::json::parse(body, nullptr, false);
        if (!document.is_object()) throw HttpError(400, "The body is no JSON object");
        return RequestFields(std::move(document));
    }
    return RequestFields(FromPairs(body));
}

RequestFields RequestFields::FromQuery(std::string_view query) {
    return RequestFields(FromPairs(query));
}

// A JSON null counts as a field that was not sent.
bool RequestFields::Has(const char* name) const {
    return fields_.contains(name) && !fields_.at(name).is_null();
}

std::optional<std::string> RequestFields::OptionalText(const char* name, std::size_t maxLength) const {
    if (!Has(name)) return std::nullopt;
    const auto& value = fields_.at(name);
    if (!value.is_string()) Refuse(name, "must be a text");
    std::string text = Trimmed(value.get_ref<const std::string&>());
    // The cap counts bytes, not characters, and only what trimming left.
    if (text.size() > maxLength) Refuse(name, "is longer than " + std::to_string(maxLength));
    if (!IsPlainText(text)) Refuse(name, "must be plain text");
    return text;
}

std::string RequestFields::Text(const char* name, std::size_t maxLength) const {
    auto text = OptionalText(name, maxLength);
    if (!text || text->empty()) Refuse(name, "is missing");
    return *text;
}

std::optional<std::int64_t> RequestFields::OptionalInteger(const char* name, std::int64_t min,
                                                           std::int64_t max) const {
    if (!Has(name)) return std::nullopt;
    const auto& value = fields_.at(name);
    std::optional<std::int64_t> number;
    // JSON 12 and the text "12" both give 12; 12.5 is refused either way, and so is " 12", since a
    // number's text is not trimmed.
    if (value.is_number_integer()) number = value.get<std::int64_t>();
    else if (value.is_string()) number = ParseInteger(value.get_ref<const std::string&>());
    if (!number) Refuse(name, "must be a whole number");
    if (*number < min || *number > max)
        Refuse(name, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

std::int64_t RequestFields::Integer(const char* name, std::int64_t min, std::int64_t max) const {
    const auto number = OptionalInteger(name, min, max);
    if (!number) Refuse(name, "is missing");
    return *number;
}

bool RequestFields::Flag(const char* name, bool fallback) const {
    if (!Has(name)) return fallback;
    const auto& value = fields_.at(name);
    if (value.is_boolean()) return value.get<bool>();
    if (value == "true") return true;
    if (value == "false") return false;
    Refuse(name, "must be true or false");
}

const nlohmann::json& RequestFields::Json(const char* name) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const nlohmann::json none;
    return Has(name) ? fields_.at(name) : none;
}

} // namespace xb::server
