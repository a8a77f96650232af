#pragma once
// The fields of a request body (a JSON object or a form) or of a query string,
// read with their caps: a missing, mistyped, too long or out-of-range field
// is refused with 400 and its name.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace xb::server {

class RequestFields {
public:
    RequestFields() = default;
    explicit RequestFields(nlohmann::json object) : fields_(std::move(object)) {}

    // JSON when the content type says so or the body starts with "{", else a form.
    static RequestFields FromBody(std::string_view contentType, std::string_view body);
    static RequestFields FromQuery(std::string_view query);

    bool Has(const char* name) const;
    // Texts are trimmed; an empty text counts as missing where one is required.
    std::string Text(const char* name, std::size_t maxLength) const;
    std::optional<std::string> OptionalText(const char* name, std::size_t maxLength) const;
    std::int64_t Integer(const char* name, std::int64_t min, std::int64_t max) const;
    std::optional<std::int64_t> OptionalInteger(const char* name, std::int64_t min, std::int64_t max) const;
    bool Flag(const char* name, bool fallback) const;
    // A nested value as sent; a form carries none.
    const nlohmann::json& Json(const char* name) const;
    const nlohmann::json& All() const { return fields_; }

private:
    nlohmann::json fields_ = nlohmann::json::object();
};

std::string Trimmed(std::string_view text);
// Outside text made plain: valid UTF-8 without control characters (line
// breaks and tabs allowed only in a text of several lines).
bool IsPlainText(std::string_view text, bool multiline = false);

} // namespace xb::server
