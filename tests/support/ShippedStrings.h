#pragma once
// The interface strings the game ships, read straight from the packaged XML
// resources, for core tests of texts that draw words from them. Only the
// simple forms our resources use are read: one string or item a line.

#include "model/IStringProvider.h"

#include <map>
#include <string>
#include <vector>

namespace xb::test {

class ShippedStrings : public IStringProvider {
public:
    ShippedStrings();

    std::string GetString(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& arg) const override;
    std::vector<std::string> GetStringArray(const std::string& key) const override;
    bool HasString(const std::string& key) const { return strings.count(key) > 0; }
    bool HasStringArray(const std::string& key) const { return arrays.count(key) > 0; }

private:
    std::map<std::string, std::string> strings;
    std::map<std::string, std::vector<std::string>> arrays;
};

} // namespace xb::test
