#pragma once
// The log5 odds of one side against another, shared by the sports' duels. A
// formula without a denominator gives 0.

namespace xb {

class Log5 {
public:
    // pa against pb in a league whose average is avg; 0 for an average of 0 or 1.
    // Inline: the baseball game asks it at every plate appearance.
    static double GetAdvancedLog5Probability(double pa, double pb, double avg) {
        if (avg == 0 || avg == 1) return 0;
        const double hit = pa * pb / avg;
        const double denominator = hit + (1 - pa) * (1 - pb) / (1 - avg);
        return denominator != 0 ? hit / denominator : 0;
    }
    static double GetLog5Probability(double pa, double pb);
};

} // namespace xb
