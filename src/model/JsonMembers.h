#pragma once
// Both directions of a record's JSON form from one list of its members. A
// record lists them once, in a template called with a writer or a reader:
//     template <class Io, class Record> void CityMembers(Io& io, Record& city) {
//         io("name", city.name);
//         io.Property("Population", [&] { return city.Population(); },
//                     [&](auto value) { city.SetPopulation(value); });
//     }
// and its to_json and from_json pass a JsonMemberWriter or a JsonMemberReader.
// A property is a member kept behind an accessor and a setter.
//
// A plain record may instead declare the list as its own static template
// `Members(io, self)`; the to_json and from_json below then serve it, and a
// derived record's list starts by calling its base's.

#include "model/JsonConverter.h"

#include <nlohmann/json.hpp>

namespace xb {

class JsonMemberWriter {
public:
    explicit JsonMemberWriter(nlohmann::json& json) : json_(json) {}

    template <typename T> void operator()(const char* key, const T& field) { json_[key] = field; }
    template <typename Get, typename Set> void Property(const char* key, Get get, Set) { json_[key] = get(); }

private:
    nlohmann::json& json_;
};

class JsonMemberReader {
public:
    explicit JsonMemberReader(const nlohmann::json& json) : json_(json) {}

    template <typename T> void operator()(const char* key, T& field) { JsonRead(json_, key, field); }
    template <typename Get, typename Set> void Property(const char* key, Get get, Set set) {
        auto value = get();
        JsonRead(json_, key, value);
        set(value);
    }

private:
    const nlohmann::json& json_;
};

// A record's whole object from its list, for a record whose list is a free
// template: `members(io, record)`.
template <typename Record, typename Members>
void WriteJsonMembers(nlohmann::json& json, const Record& record, Members members) {
    json = nlohmann::json::object();
    JsonMemberWriter writer(json);
    members(writer, record);
}

template <typename Record, typename Members>
void ReadJsonMembers(const nlohmann::json& json, Record& record, Members members) {
    JsonMemberReader reader(json);
    members(reader, record);
}

template <typename T>
concept HasJsonMembers = requires(JsonMemberReader& reader, T& record) { T::Members(reader, record); };

template <HasJsonMembers T> void to_json(nlohmann::json& json, const T& record) {
    WriteJsonMembers(json, record, [](auto& io, auto& self) { T::Members(io, self); });
}

template <HasJsonMembers T> void from_json(const nlohmann::json& json, T& record) {
    ReadJsonMembers(json, record, [](auto& io, auto& self) { T::Members(io, self); });
}

} // namespace xb
