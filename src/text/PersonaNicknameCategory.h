#pragma once
// Nicknames the press gives players, grouped by the personality they suit
// (category 0 suits everybody).

#include "model/JsonConverter.h"

#include <string>
#include <vector>

namespace xb {

struct PersonaNickname {
    std::string name;
    // Why the nickname fits, shown with it.
    std::string text;
};

struct PersonaNicknameCategory {
    int id = 0;
    std::string text;
    std::vector<PersonaNickname> listNicknames;
};

inline void from_json(const nlohmann::json& json, PersonaNickname& record) {
    JsonRead(json, "name", record.name);
    JsonRead(json, "text", record.text);
}
inline void from_json(const nlohmann::json& json, PersonaNicknameCategory& record) {
    JsonRead(json, "id", record.id);
    JsonRead(json, "text", record.text);
    JsonRead(json, "listNicknames", record.listNicknames);
}

} // namespace xb
