#pragma once
// List operations used on every kind of list: random pick, shuffle, swap,
// emptiness, arg-max with a fixed tie rule, containment. Random draws go
// through RandomExtension, so a fixed seed replays them.

#include "model/RandomExtension.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace xb {

class ListExtensions {
public:
    // A uniform element; the element type's default for an empty list.
    template <typename T> static T Sample(const std::vector<T>& list) {
        return RandomExtension::GetRandomElementOfList(list);
    }
    template <typename T, std::size_t N> static T Sample(const std::array<T, N>& array) {
        return RandomExtension::GetRandomElementOfList(std::vector<T>(array.begin(), array.end()));
    }

    // Fisher-Yates from the back: every order equally likely; lists of fewer
    // than two elements draw nothing.
    template <typename T> static void Shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1;) {
            --i;
            const auto k = static_cast<std::size_t>(RandomExtension::NextInt(static_cast<int>(i)));
            using std::swap;
            swap(list[k], list[i]);
        }
    }

    // Throws std::out_of_range for an index outside the list.
    template <typename T> static void Swap(std::vector<T>& list, int indexA, int indexB) {
        if (indexA < 0 || indexB < 0 || static_cast<std::size_t>(indexA) >= list.size() ||
            static_cast<std::size_t>(indexB) >= list.size())
            throw std::out_of_range("Swap: index outside the list");
        using std::swap;
        swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
    }

    template <typename T> static bool IsEmpty(const std::vector<T>& list) { return list.empty(); }

    // The element with the greatest selector value above zero; the first of
    // equal maxima wins. The element type's default when no value exceeds 0
    // (NaN never does). The selector returns an int or a double.
    template <typename T, typename Selector>
    requires std::is_arithmetic_v<std::invoke_result_t<Selector&, const T&>>
    static T MaxByOrDefault(const std::vector<T>& list, Selector selector) {
        using Value = std::conditional_t<std::is_floating_point_v<std::invoke_result_t<Selector&, const T&>>,
                                         double, long long>;
        Value best{};
        const T* bestElement = nullptr;
        for (const T& element : list) {
            const Value value = static_cast<Value>(selector(element));
            if (value > best) {
                best = value;
                bestElement = &element;
            }
        }
        return bestElement ? *bestElement : T{};
    }

    template <typename T>
    static bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
    // A list that may be missing holds nothing.
    template <class T>
    static bool Contains(const std::vector<T>* list, const std::type_identity_t<T>& value) {
        return list && Contains(*list, value);
    }

    // True when every element of `values` is in `source` (true for no values).
    template <typename T>
    static bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
        return std::all_of(values.begin(), values.end(), [&source](const T& value) {
            return std::find(source.begin(), source.end(), value) != source.end();
        });
    }
};

} // namespace xb
