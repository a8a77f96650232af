#pragma once
// Choosing a recap sentence: a uniform draw among the samples that pass a
// filter. A recap that finds no sentence for what its game asks for fails
// before anything is stored, so the content's gaps show at once.

#include "model/RandomExtension.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

class QuilloSamplePicker {
public:
    // A sample's figure of -1 suits any value.
    static bool Fits(int sampleValue, int value) { return sampleValue == -1 || sampleValue == value; }

    template <class Sample, class Filter>
    static const Sample& Pick(const std::vector<Sample>& list, Filter filter, const char* listName) {
        std::vector<const Sample*> matching;
        for (const auto& sample : list)
            if (filter(sample)) matching.push_back(&sample);
        if (matching.empty())
            throw std::runtime_error(std::string("No recap sentence of ") + listName + " fits the game");
        return *matching[static_cast<std::size_t>(
            RandomExtension::NextInt(0, static_cast<int>(matching.size()) - 1))];
    }

    template <class Sample>
    static const Sample& PickAny(const std::vector<Sample>& list, const char* listName) {
        return Pick(
            list, [](const Sample&) { return true; }, listName);
    }
};

} // namespace xb
