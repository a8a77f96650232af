#pragma once
// Reading the shell's packaged data files: a field of a JSON entry with the
// type the file must have, and a string key resolved to its text, refusing a
// key without one so that a typo never shows up as an empty line.

#include <nlohmann/json.hpp>

#include <string>

namespace xb {

class IStringProvider;

class ShellData {
public:
    // The document of a resource path ("Data/Shell/help").
    static nlohmann::json Read(const char* resource);
    static std::string Text(const nlohmann::json& entry, const char* field);
    static int Int(const nlohmann::json& entry, const char* field);
    static bool Bool(const nlohmann::json& entry, const char* field, bool defaultValue);
    // The text of the key the field holds.
    static std::string Translated(const nlohmann::json& entry, const char* field, const IStringProvider& strings);
};

} // namespace xb
