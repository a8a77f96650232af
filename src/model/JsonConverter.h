#pragma once
// All JSON the game reads or writes: packaged data, mod documents, server
// replies and deep copies of objects (FromJson of ToJson). One set of rules:
// - members absent from the text keep the values the constructor gave them;
// - members the type does not know are ignored;
// - lists already filled by the constructor keep their items and get the read
//   items appended, objects already created are filled in place;
// - null clears an optional or a pointer and leaves any other field as it is;
// - a number that does not fit its field (1e300 or 2.5 for an int) throws;
// - a member name matches exactly, else without regard to case, so "ID" and
//   "id" both fill `Id`.
//
// A record plugs in with nlohmann's to_json and from_json, reading each member
// through JsonRead:
//     void from_json(const nlohmann::json& json, City& city) {
//         JsonRead(json, "name", city.name);
//         JsonRead(json, "conference", city.conference);
//     }

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nlohmann {

template <typename T> struct adl_serializer<std::optional<T>> {
    static void to_json(json& json, const std::optional<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    static void from_json(const json& json, std::optional<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = json.get<T>();
    }
};

// Writes the pointed-to object, or null. Reading creates the declared type;
// an abstract type needs a full specialisation that picks the concrete class.
template <typename T> struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& json, const std::shared_ptr<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    static void from_json(const json& json, std::shared_ptr<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = std::make_shared<T>(json.get<T>());
    }
};

} // namespace nlohmann

namespace xb {

namespace json_detail {
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsSharedPtr : std::false_type {};
template <typename T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T> T ReadInteger(const nlohmann::json& json) {
    using Limits = std::numeric_limits<T>;
    auto fail = [&json]() -> T {
        throw std::out_of_range("JSON number " + json.dump() + " does not fit an integer field");
    };
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(Limits::max()) ? static_cast<T>(value) : fail();
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (value < 0) return fail();
            return static_cast<std::uint64_t>(value) <= Limits::max() ? static_cast<T>(value) : fail();
        } else {
            return value >= Limits::min() && value <= Limits::max() ? static_cast<T>(value) : fail();
        }
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // Whole numbers written with a fraction part (3.0) are accepted. The
        // upper bound max + 1 is a power of two, so exact as a double.
        const double upper = static_cast<double>(Limits::max()) + 1.0;
        if (!std::isfinite(value) || value != std::trunc(value) ||
            value < static_cast<double>(Limits::min()) || value >= upper)
            return fail();
        return static_cast<T>(value);
    }
    return json.get<T>(); // the reader's own type error
}
} // namespace json_detail

class JsonConverter {
public:
    // The object as one line of JSON.
    template <typename T> static std::string ToJson(const T& target) {
        return nlohmann::json(target).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // Line breaks are removed first, so a document split over lines reads like
    // its one-line form. Malformed text throws nlohmann::json::parse_error.
    template <typename T> static T FromJson(std::string_view json) {
        T target{};
        Populate(Parse(json), target);
        return target;
    }

    // A packaged resource by path without extension ("Data/teams").
    template <typename T> static T FromResFile(std::string_view path) {
        return FromJson<T>(LoadResourceTextfile(path));
    }
    static std::string LoadResourceTextfile(std::string_view path);

    // The parsed document with its line breaks removed. Plain JSON only: a
    // line comment would swallow the rest of the joined text.
    static nlohmann::json Parse(std::string_view json);

    // A document nested deeper than its reader takes.
    class TooDeep : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // The parsed document of outside text, refused (TooDeep) while it is read
    // once it nests past `maxDepth`, so nothing deep is ever built: copying or
    // writing out a value recurses once a level. Malformed text throws
    // nlohmann::json::parse_error.
    static nlohmann::json ParseWithinDepth(std::string_view json, int maxDepth);

    // Reads `json` into an existing `target` by the rules above.
    template <typename T> static void Populate(const nlohmann::json& json, T& target);

    // The member of the object `json` named `key` exactly, else the first one
    // named so without regard to case; null when there is none.
    static const nlohmann::json* FindMember(const nlohmann::json& json, std::string_view key);
};

// Reads member `key` of the object `json` into `field` when the member is
// there; an absent member leaves the field as it is. Throws when `json` is not
// an object.
template <typename T> void JsonRead(const nlohmann::json& json, std::string_view key, T& field) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(
            302, "type must be object, but is " + std::string(json.type_name()), &json);
    if (const nlohmann::json* member = JsonConverter::FindMember(json, key)) JsonConverter::Populate(*member, field);
}

template <typename T> void JsonConverter::Populate(const nlohmann::json& json, T& target) {
    if constexpr (json_detail::IsVector<T>::value) {
        using Element = typename T::value_type;
        if (json.is_null()) return;
        if (!json.is_array())
            throw nlohmann::json::type_error::create(
                302, "type must be array, but is " + std::string(json.type_name()), &json);
        for (const auto& item : json) {
            if constexpr (std::is_default_constructible_v<Element>) {
                Element element{};
                Populate(item, element);
                target.push_back(std::move(element));
            } else {
                target.push_back(item.get<Element>());
            }
        }
    } else if constexpr (json_detail::IsOptional<T>::value) {
        if (json.is_null()) {
            target.reset();
            return;
        }
        if (!target) target.emplace();
        Populate(json, *target);
    } else if constexpr (json_detail::IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (json.is_null()) {
            target.reset();
            return;
        }
        if constexpr (std::is_abstract_v<Element> || !std::is_default_constructible_v<Element>) {
            target = json.get<T>();
        } else {
            if (!target) target = std::make_shared<Element>();
            Populate(json, *target);
        }
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!json.is_null()) target = json_detail::ReadInteger<T>(json);
    } else if constexpr (std::is_same_v<T, float>) {
        if (json.is_null()) return;
        const double value = json.get<double>();
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
            throw std::out_of_range("JSON number " + json.dump() + " does not fit a float field");
        target = static_cast<float>(value);
    } else if constexpr (std::is_enum_v<T>) {
        if (json.is_number())
            target = static_cast<T>(json_detail::ReadInteger<std::underlying_type_t<T>>(json));
        else if (!json.is_null())
            nlohmann::adl_serializer<T>::from_json(json, target);
    } else if constexpr (requires { nlohmann::adl_serializer<T>::from_json(json, target); }) {
        if (!json.is_null()) nlohmann::adl_serializer<T>::from_json(json, target);
    } else {
        // A serializer that builds the value itself (no default constructor).
        if (!json.is_null()) target = json.get<T>();
    }
}

} // namespace xb
