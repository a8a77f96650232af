#pragma once
// Text lookup by key. The interface's translation service implements it; the
// core only reads through it, so rules never depend on the interface layer.

#include <string>
#include <vector>

namespace xb {

class IStringProvider {
public:
    virtual ~IStringProvider() = default;
    // A key without an entry gives the empty text.
    virtual std::string GetString(const std::string& key) const = 0;
    // The text of `key` with "{0}" replaced by `arg`.
    virtual std::string GetString(const std::string& key, const std::string& arg) const = 0;
    virtual std::vector<std::string> GetStringArray(const std::string& key) const = 0;
};

} // namespace xb
