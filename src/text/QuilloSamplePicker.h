#pragma once
// Choosing a recap sentence: a uniform draw among the samples that pass a
// filter. A recap that finds no sentence for what its game asks for fails
// before anything is stored, so the content's gaps show at once. A sample
// whose claims the records do not bear out is never drawn, nor one that tells
// a game fact the text has told already; one that would repeat a phrase the
// recap has already used is drawn only when no other fits.

#include "model/RandomExtension.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class QuilloSamplePicker {
public:
    using Facts = std::set<std::string, std::less<>>;

    // A sample's figure of -1 suits any value.
    static bool Fits(int sampleValue, int value) { return sampleValue == -1 || sampleValue == value; }

    template <class Sample> static bool Holds(const Sample& sample, const Facts& facts) {
        return std::all_of(sample.Claims.begin(), sample.Claims.end(),
                           [&facts](const std::string& claim) { return facts.count(claim) > 0; });
    }

    // True when the two texts share a phrase: two running words of four
    // letters or more, our own lower-case words only (tokens are capitals).
    static bool SharesPhrase(std::string_view text, std::string_view told);

    // What a text has told so far: its templates, and the game facts they
    // tell. A fact belongs to the scene it is told in (a half-inning, or none
    // for the game as a whole): a tie in the third is not a tie in the eighth.
    struct Told {
        std::string text;
        Facts facts;
        std::string scene;

        std::string FactOf(const std::string& tells) const { return tells + "@" + scene; }
        template <class Sample> bool HasTold(const Sample& sample) const {
            return !sample.Tells.empty() && facts.count(FactOf(sample.Tells)) > 0;
        }
        template <class Sample> void Add(const Sample& sample) {
            text += sample.Text + "\n";
            if (!sample.Tells.empty()) facts.insert(FactOf(sample.Tells));
        }
        void Clear() { *this = Told{}; }
    };

    template <class Sample, class Filter>
    static const Sample& Pick(const std::vector<Sample>& list, Filter filter, const char* listName) {
        const Sample* sample = PickTrue(list, filter, Facts{}, Told{}, listName);
        if (!sample) throw std::runtime_error(std::string("No recap sentence of ") + listName + " fits the game");
        return *sample;
    }

    template <class Sample>
    static const Sample& PickAny(const std::vector<Sample>& list, const char* listName) {
        return Pick(
            list, [](const Sample&) { return true; }, listName);
    }

    // A sample that passes the filter, claims only `facts`, tells no fact
    // `told` has told and shares no phrase with it when one does; null when
    // every sample that passes the filter claims more than the facts or tells
    // a told fact. Fails when none passes it.
    template <class Sample, class Filter>
    static const Sample* PickTrue(const std::vector<Sample>& list, Filter filter, const Facts& facts,
                                  const Told& told, const char* listName) {
        std::vector<const Sample*> matching;
        bool anyFits = false;
        for (const auto& sample : list) {
            if (!filter(sample)) continue;
            anyFits = true;
            if (Holds(sample, facts) && !told.HasTold(sample)) matching.push_back(&sample);
        }
        if (!anyFits)
            throw std::runtime_error(std::string("No recap sentence of ") + listName + " fits the game");
        if (matching.empty()) return nullptr;
        std::vector<const Sample*> fresh;
        for (const Sample* sample : matching)
            if (!SharesPhrase(sample->Text, told.text)) fresh.push_back(sample);
        const auto& pool = fresh.empty() ? matching : fresh;
        return pool[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(pool.size()) - 1))];
    }
};

} // namespace xb
