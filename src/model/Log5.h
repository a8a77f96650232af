#pragma once
// The log5 odds of one side against another, shared by the sports' duels. A
// formula without a denominator gives 0.

namespace xb {

class Log5 {
public:
    // pa against pb in a league whose average is avg; 0 for an average of 0 or 1.
    static double GetAdvancedLog5Probability(double pa, double pb, double avg);
    static double GetLog5Probability(double pa, double pb);
};

} // namespace xb
