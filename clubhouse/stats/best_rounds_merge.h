#pragma once
// Entering a round into a best-rounds list of fifteen slots, best (lowest score) first. Works
// on any list of entries that carry `BestScore`.
#include <utility>

namespace clubhouse {

// A score enters when it is not above the score of slot 15 (an equal score enters too).
template <typename List>
bool QualifiesForBestRounds(const List& list, int score) {
    return score <= list(15).BestScore;
}

// The list's own sort, kept exactly: 14 passes, each stepping g from 15 down to 2 and swapping
// g - 1 and g whenever g - 1 is greater than OR EQUAL to g. Swapping equal scores reorders them
// on every pass; the stored lists depend on the order this gives, so it is kept as it is.
template <typename List>
void SortBestRounds(List& list) {
    for (int pass = 15; pass >= 2; --pass) {
        for (int g = 15; g >= 2; --g) {
            if (list(g - 1).BestScore >= list(g).BestScore) std::swap(list(g - 1), list(g));
        }
    }
}

// Puts the entry into slot 15 and sorts.
template <typename List, typename Entry>
void EnterBestRound(List& list, Entry entry) {
    list(15) = std::move(entry);
    SortBestRounds(list);
}

}  // namespace clubhouse
