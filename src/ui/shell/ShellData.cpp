/*
 * Gives the shell's data loaders typed access to JSON fields. A missing field yields a default,
 * while a field of the wrong type throws a std::runtime_error naming it, so a mistake in the data
 * surfaces on loading.
 */
#include "ui/shell/ShellData.h"

#include "model/IStringProvider.h"
#include "model/Resources.h"

#include <stdexcept>

namespace xb {

nlohmann::json ShellData::Read(const char* resource) {
    try {
        return nlohmann::json::parse(Resources::ReadText(resource));
    } catch (const nlohmann::json::exception& e) {
        // The parser's own message gives a position but not the resource, so the name is put in
        // front.
        throw std::runtime_error(std::string(resource) + " is not JSON: " + e.what());
    }
}

std::string ShellData::Text(const nlohmann::json& entry, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end()) return {};
    // A field present with the value null is not a missing one: it ends here and throws.
    if (!it->is_string()) throw std::runtime_error(std::string(field) + " is not a text");
    return it->get<std::string>();
}

int ShellData::Int(const nlohmann::json& entry, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end()) return 0;
    // No rounding or conversion: 3 is accepted, but 3.0 and "3" throw.
    if (!it->is_number_integer()) throw std::runtime_error(std::string(field) + " is not a whole number");
    return it->get<int>();
}

bool ShellData::Bool(const nlohmann::json& entry, const char* field, bool defaultValue) {
    const auto it = entry.find(field);
    if (it == entry.end()) return defaultValue;
    if (!it->is_boolean()) throw std::runtime_error(std::string(field) + " is not a switch");
    return it->get<bool>();
}

std::string ShellData::Translated(const nlohmann::json& entry, const char* field, const IStringProvider& strings) {
    const std::string key = Text(entry, field);
    // No key means no text and is allowed; only a key that resolves to nothing is an error.
    if (key.empty()) return {};
    std::string text = strings.GetString(key);
    if (text.empty()) throw std::runtime_error("The string " + key + " has no text");
    return text;
}

} // namespace xb
