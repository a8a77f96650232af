/*
 * Builds the settings in layers: Defaults gives a JSON object of the known names, the files of
 * --config overwrite it, and the command line overwrites both. FromArguments then copies the
 * merged values into a ServiceConfig and checks them there, so one set of checks covers both
 * sources; what it refuses is thrown as std::invalid_argument. CompleteKeys is a step of its own
 * for a finished configuration: it fills an empty ticketKey or dataKey from a file in the data
 * directory, making the key first if need be.
 */
#include "frame/ServiceConfig.h"

#include "frame/Crypto.h"
#include "frame/Numbers.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <unistd.h>

namespace xb::server {
namespace {

// Drops each dash and raises the letter after it: "max-body-bytes" becomes "maxBodyBytes", the
// name used in the JSON object.
std::string CamelCase(std::string_view kebab) {
    std::string camel;
    bool upper = false;
    for (const char c : kebab) {
        if (c == '-') {
            upper = true;
            continue;
        }
        camel += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return camel;
}

nlohmann::json ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument("Cannot read the configuration " + path.string());
    // Without exceptions, broken text gives a discarded value, which fails the object test below,
    // so the error names the file in both cases.
    auto document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) throw std::invalid_argument("The configuration " + path.string() + " is no JSON object");
    return document;
}

// A command-line text in the type the setting has.
nlohmann::json Typed(const nlohmann::json& current, const std::string& name, const std::string& text) {
    // The value already in the settings decides the type: a string takes the text as it is,
    // anything else must be a whole number. Flags do not come here, since FromArguments sets them
    // without a value.
    if (current.is_string()) return text;
    const auto number = ParseInteger(text);
    if (!number || (current.is_number_unsigned() && *number < 0))
        throw std::invalid_argument("--" + name + " wants a number" + (current.is_number_unsigned() ? " from 0" : ""));
    return *number;
}

template <typename T> void Take(const nlohmann::json& settings, const char* name, T& field) {
    if (!settings.contains(name)) return;
    // A negative number would wrap when converted to an unsigned field: -1 would become the type's
    // largest value and pass any test for being positive. It is therefore refused before the
    // conversion. bool counts as unsigned in C++ and is left out.
    if constexpr (std::is_unsigned_v<T> && !std::is_same_v<T, bool>) {
        const auto& value = settings.at(name);
        if (value.is_number_integer() && value.get<std::int64_t>() < 0)
            throw std::invalid_argument(std::string("The setting ") + name + " cannot be negative");
    }
    try {
        // The library's own exception is turned into std::invalid_argument, so a wrong type is
        // reported like the other refused settings, with its name.
        field = settings.at(name).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(std::string("The setting ") + name + " has the wrong type");
    }
}

// Reads the path by way of a string, so that Take's type check applies and a JSON number or list
// is refused.
void TakePath(const nlohmann::json& settings, const char* name, std::filesystem::path& field) {
    std::string text = field.string();
    Take(settings, name, text);
    field = text;
}

// A new setting needs an entry here as well as its Take in FromArguments: without the entry Usage
// does not list it, and without the Take its value never reaches the configuration. The type given
// here matters too, as it tells a flag from a setting that wants a value.
nlohmann::json Defaults() {
    const ServiceConfig d;
    return {{"listen", d.listen},
            {"plainHttp", d.plainHttp},
            {"data", d.data.string()},
            {"certFile", ""},
            {"keyFile", ""},
            {"postgres", d.postgres},
            {"workers", d.workers},
            {"keepAliveMaxCount", d.keepAliveMaxCount},
            {"keepAliveTimeoutSeconds", d.keepAliveTimeoutSeconds},
            {"requestTimeoutSeconds", d.requestTimeoutSeconds},
            {"maxConnections", d.maxConnections},
            {"maxConnectionsPerAddress", d.maxConnectionsPerAddress},
            {"maxHeaderBytes", d.maxHeaderBytes},
            {"maxHeaderLines", d.maxHeaderLines},
            {"maxBodyBytes", d.maxBodyBytes},
            {"maxUploadBytes", d.maxUploadBytes},
            {"loginsPerMinute", d.loginsPerMinute},
            {"loginBurst", d.loginBurst},
            {"accountWritesPerMinute", d.accountWritesPerMinute},
            {"accountWriteBurst", d.accountWriteBurst},
            {"eventsPerAccount", d.eventsPerAccount},
            {"eventsPerMinute", d.eventsPerMinute},
            {"accessLog", d.accessLog},
            {"titleId", d.titleId},
            {"ticketKey", ""},
            {"dataKey", ""},
            {"serverKey", ""},
            {"adminKey", ""},
            {"backendUrl", d.backendUrl},
            {"backendTrustFile", ""},
            {"rulesFile", ""},
            {"picturesDir", ""},
            {"scryptCost", d.scryptCost}};
}

// The way back from CamelCase, for Usage: each capital becomes a dash and its small letter,
// "maxBodyBytes" giving "max-body-bytes".
std::string KebabCase(const std::string& camel) {
    std::string kebab;
    for (const char c : camel) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            kebab += '-';
            kebab += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            kebab += c;
        }
    }
    return kebab;
}

// Goes by the ending alone: "adminKey" is a secret, "keyFile" is not. A new secret needs a name
// ending in "Key" for Usage to keep its value out. The size test also keeps the subtraction from
// wrapping on short names.
bool IsSecret(const std::string& key) {
    return key.size() > 3 && key.compare(key.size() - 3, 3, "Key") == 0;
}

void CheckKey(const std::string& name, const std::string& hex, std::size_t minimumBytes) {
    // An unset key is no error here; only a key that was given must decode and be long enough. The
    // minimum counts decoded bytes, so 32 of them take 64 hexadecimal digits.
    if (hex.empty()) return;
    const auto bytes = FromHex(hex);
    if (!bytes || bytes->size() < minimumBytes)
        throw std::invalid_argument("The key " + name + " needs at least " + std::to_string(minimumBytes) +
                                    " bytes in hexadecimal");
}

} // namespace

ServiceConfig ServiceConfig::FromArguments(const std::vector<std::string>& arguments) {
    nlohmann::json settings = Defaults();
    // The files are read in a pass of their own, so the command line wins wherever --config
    // stands: "--workers 4 --config f" gives 4 even if f says 8.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--config") {
            if (i + 1 >= arguments.size()) throw std::invalid_argument("--config wants a file");
            // Of several files the later wins, name by name.
            settings.update(ReadFile(arguments[++i]));
        }
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind("--", 0) != 0) throw std::invalid_argument("Unknown argument " + argument);
        const std::string name = argument.substr(2);
        if (name == "config") {
            // Steps over the file's name, which the first pass has used.
            ++i;
            continue;
        }
        // A flag is set by its name and cleared by "--no-" and its name.
        const bool negated = name.rfind("no-", 0) == 0 && settings.contains(CamelCase(name.substr(3)));
        // "--no-access-log" is looked up as "accessLog" and clears it. The prefix counts as a
        // negation only if the rest names a setting, so a setting whose own name begins with "no-"
        // can still be reached.
        const std::string key = CamelCase(negated ? name.substr(3) : name);
        if (!settings.contains(key)) throw std::invalid_argument("Unknown setting " + argument);
        if (settings[key].is_boolean()) {
            settings[key] = !negated;
            continue;
        }
        if (i + 1 >= arguments.size()) throw std::invalid_argument(argument + " wants a value");
        // The next argument is taken as the value whatever it looks like, so "-5" gets as far as
        // Typed.
        settings[key] = Typed(settings[key], name, arguments[++i]);
    }

    ServiceConfig config;
    Take(settings, "listen", config.listen);
    // Called only for its exception: a malformed address is refused here, and Host below can count
    // on a colon.
    config.Port();
    Take(settings, "plainHttp", config.plainHttp);
    TakePath(settings, "data", config.data);
    TakePath(settings, "certFile", config.certFile);
    TakePath(settings, "keyFile", config.keyFile);
    Take(settings, "postgres", config.postgres);
    Take(settings, "workers", config.workers);
    Take(settings, "keepAliveMaxCount", config.keepAliveMaxCount);
    Take(settings, "keepAliveTimeoutSeconds", config.keepAliveTimeoutSeconds);
    Take(settings, "requestTimeoutSeconds", config.requestTimeoutSeconds);
    Take(settings, "maxConnections", config.maxConnections);
    Take(settings, "maxConnectionsPerAddress", config.maxConnectionsPerAddress);
    Take(settings, "maxHeaderBytes", config.maxHeaderBytes);
    Take(settings, "maxHeaderLines", config.maxHeaderLines);
    Take(settings, "maxBodyBytes", config.maxBodyBytes);
    Take(settings, "maxUploadBytes", config.maxUploadBytes);
    Take(settings, "loginsPerMinute", config.loginsPerMinute);
    Take(settings, "loginBurst", config.loginBurst);
    Take(settings, "accountWritesPerMinute", config.accountWritesPerMinute);
    Take(settings, "accountWriteBurst", config.accountWriteBurst);
    Take(settings, "eventsPerAccount", config.eventsPerAccount);
    Take(settings, "eventsPerMinute", config.eventsPerMinute);
    Take(settings, "accessLog", config.accessLog);
    Take(settings, "titleId", config.titleId);
    Take(settings, "ticketKey", config.ticketKey);
    Take(settings, "dataKey", config.dataKey);
    Take(settings, "serverKey", config.serverKey);
    Take(settings, "adminKey", config.adminKey);
    Take(settings, "backendUrl", config.backendUrl);
    TakePath(settings, "backendTrustFile", config.backendTrustFile);
    TakePath(settings, "rulesFile", config.rulesFile);
    TakePath(settings, "picturesDir", config.picturesDir);
    // The check for a power of two further down clears the lowest set bit: 16384 & 16383 is 0 and
    // passes, 12 & 11 is 8 and is refused.
    Take(settings, "scryptCost", config.scryptCost);

    if (config.workers < 1 || config.workers > 1024) throw std::invalid_argument("workers must be 1 to 1024");
    if (config.keepAliveMaxCount < 1) throw std::invalid_argument("keepAliveMaxCount must be positive");
    if (config.keepAliveTimeoutSeconds < 1 || config.requestTimeoutSeconds < 1)
        throw std::invalid_argument("keepAliveTimeoutSeconds and requestTimeoutSeconds must be positive");
    if (config.maxConnections < 1 || config.maxConnectionsPerAddress < 1)
        throw std::invalid_argument("maxConnections and maxConnectionsPerAddress must be positive");
    if (config.maxHeaderBytes < 1 || config.maxHeaderLines < 1)
        throw std::invalid_argument("maxHeaderBytes and maxHeaderLines must be positive");
    if (config.loginsPerMinute < 1 || config.loginBurst < 1)
        throw std::invalid_argument("loginsPerMinute and loginBurst must be positive");
    if (config.accountWritesPerMinute < 1 || config.accountWriteBurst < 1 || config.eventsPerAccount < 1 ||
        config.eventsPerMinute < 1)
        throw std::invalid_argument("accountWritesPerMinute, accountWriteBurst, eventsPerAccount and "
                                    "eventsPerMinute must be positive");
    // scrypt wants a power of two above 1.
    if (config.scryptCost < 2 || (config.scryptCost & (config.scryptCost - 1)) != 0)
        throw std::invalid_argument("scryptCost must be a power of two");
    if (!config.plainHttp && (config.certFile.empty() || config.keyFile.empty()))
        throw std::invalid_argument("HTTPS needs --cert-file and --key-file (or --plain-http)");
    // Tickets and passwords never cross a network in clear.
    const std::string host = config.Host();
    // The address in both spellings, because Host cuts at the last colon and keeps brackets:
    // "::1:8080" gives "::1", "[::1]:8080" gives "[::1]".
    if (config.plainHttp && host != "127.0.0.1" && host != "localhost" && host != "::1" && host != "[::1]")
        throw std::invalid_argument("Plain HTTP listens on this machine's loopback address only");
    CheckKey("ticketKey", config.ticketKey, 32);
    CheckKey("serverKey", config.serverKey, 16);
    CheckKey("adminKey", config.adminKey, 16);
    // Exactly 32 bytes, where the other keys have only a minimum. An empty one is let through for
    // CompleteKeys to fill.
    if (!config.dataKey.empty() && FromHex(config.dataKey).value_or("").size() != 32)
        throw std::invalid_argument("The key dataKey needs exactly 32 bytes in hexadecimal");
    return config;
}

std::string ServiceConfig::Usage(const std::string& program) {
    std::string usage = "Usage: " + program + " [--config FILE] [--setting value ...]\n\n"
                        "Settings, from built-in defaults, then the JSON file of --config (the same names\n"
                        "in camel case: --max-body-bytes is \"maxBodyBytes\"), then the command line.\n"
                        "Keys belong in the file: a command line is visible to every user of the machine.\n\n";
    const nlohmann::json defaults = Defaults();
    for (const auto& [key, value] : defaults.items()) {
        std::string line = "  --" + KebabCase(key);
        if (value.is_boolean()) line += ", --no-" + KebabCase(key);
        else line += value.is_string() ? " TEXT" : " NUMBER";
        // Pads to column 40 so that the notes line up; a longer line still gets one space before
        // its note.
        line.resize(std::max<std::size_t>(line.size() + 1, 40), ' ');
        if (IsSecret(key)) line += "a key in hexadecimal";
        else if (value.is_string() && value.get<std::string>().empty()) line += "unset";
        else line += "default " + (value.is_string() ? value.get<std::string>() : value.dump());
        usage += line + "\n";
    }
    return usage;
}

// A key given in the configuration is used as it is and not stored. A missing one comes from
// keys.json, or is made and stored there, so that the next start with the same data directory
// finds the same key.
void ServiceConfig::CompleteKeys() {
    // With both keys given, the data directory is neither made nor read.
    if (!ticketKey.empty() && !dataKey.empty()) return;
    std::filesystem::create_directories(data);
    const auto path = data / "keys.json";
    nlohmann::json stored = nlohmann::json::object();
    // ReadFile throws if the file is no JSON object, so a damaged key file stops the start and is
    // not replaced by new keys.
    if (std::filesystem::exists(path)) stored = ReadFile(path);
    bool changed = false;
    // Pointers to the members, so that the loop fills the configuration itself.
    const std::pair<const char*, std::string*> keys[] = {{"ticketKey", &ticketKey}, {"dataKey", &dataKey}};
    for (const auto& [name, field] : keys) {
        if (!field->empty()) continue;
        if (!stored.contains(name) || !stored[name].is_string()) {
            stored[name] = RandomHexId(32);
            changed = true;
        }
        *field = stored[name].get<std::string>();
    }
    if (!changed) return;
    // Made readable by this user alone before a key is in it.
    const auto temporary = data / "keys.json.new";
    const std::string text = stored.dump(2) + "\n";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as a failure. The fsync comes before the rename, so that keys.json does
    // not come to name a file whose content has yet to reach the disk.
    const bool written = file >= 0 && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         ::fsync(file) == 0;
    if (file >= 0) ::close(file);
    if (!written) throw std::runtime_error("Cannot write " + temporary.string());
    // The rename swaps the whole file in one step within the same directory: a reader finds the
    // old keys or the new ones, never half a file. A failure before this leaves keys.json as it
    // was.
    std::filesystem::rename(temporary, path);
}

// Cuts at the last colon, as Port does, since an IPv6 host has colons of its own.
std::string ServiceConfig::Host() const {
    return listen.substr(0, listen.rfind(':'));
}

int ServiceConfig::Port() const {
    const auto colon = listen.rfind(':');
    // std::stoi throws when there is no number or it is too large for an int; both cases fall
    // through to the one message at the end, as does a port that fails the test below.
    try {
        std::size_t used = 0;
        const int port = std::stoi(listen.substr(colon + 1), &used);
        if (colon != std::string::npos && colon > 0 && used == listen.size() - colon - 1 && port >= 0 &&
            port <= 65535)
            return port;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument("listen wants host:port, not " + listen);
}

} // namespace xb::server
