#pragma once
// Interface strings that show their keys, "[key]", so a test can read which
// text was asked for; a key may be given a text or a list of its own.

#include "model/IStringProvider.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace xb::test {

class KeyStrings : public IStringProvider {
public:
    explicit KeyStrings(std::map<std::string, std::string> texts = {},
                        std::map<std::string, std::vector<std::string>> lists = {})
        : texts(std::move(texts)), lists(std::move(lists)) {}

    std::string GetString(const std::string& key) const override {
        const auto text = texts.find(key);
        return text == texts.end() ? "[" + key + "]" : text->second;
    }
    // The argument is left out, as the key shows which text it goes into.
    std::string GetString(const std::string& key, const std::string&) const override {
        return GetString(key);
    }
    std::vector<std::string> GetStringArray(const std::string& key) const override {
        const auto list = lists.find(key);
        return list == lists.end() ? std::vector<std::string>{} : list->second;
    }

private:
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
};

} // namespace xb::test
