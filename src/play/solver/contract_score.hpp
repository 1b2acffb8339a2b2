#pragma once
// The duplicate score of one contract, kept inside the solver so that par needs nothing from
// the scoring library (the card play and the scorers sit side by side and include neither).

#include "model/cards.hpp"

namespace vexor {

// The declaring side's score for `level` in `strain` (doubling 0 none, 1 doubled, 2 redoubled)
// when declarer takes `tricks`: positive when it makes, negative when it fails. Level 0 or a
// level above 7 scores nothing.
int DuplicateContractScore(int level, Strain strain, int doubling, int tricks, bool vulnerable);

}  // namespace vexor
