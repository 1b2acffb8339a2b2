#pragma once
// A defender on lead: the context every rule of the suit score reads. Internal to the
// card-play engine.

#include <array>
#include <string_view>

#include "play/decision.hpp"
#include "play/honours.hpp"
#include "play/relative.hpp"

namespace vexor {

// Below every other score a suit can get after the opening lead: led only when nothing else is.
inline constexpr int kRuffAndDiscardScore = -1;
// A side-suit winner to cash: above every score short of a verdict that partner can ruff or
// that the contract is at stake.
inline constexpr int kCashTheWinner = 90;

struct LeadContext {
  Decision& d;
  PlayView& v;
  PlayKnowledge& k;
  std::array<int, 4> attitude{};
  std::array<std::string_view, 4> why{};  // the step that settled each suit's score
  int preferred = 0;

  explicit LeadContext(Decision& dd) : d(dd), v(dd.v), k(dd.k) {}

  // The leader's holding and length in a suit, dummy's, and the cards neither of them sees.
  int mine(Suit s) const { return v.mine[s]; }
  int length(Suit s) const { return v.mineCount[s]; }
  int dummyHolding(Suit s) const { return v.visible[s]; }
  int dummyLength(Suit s) const { return v.visibleCount[s]; }
  int unseen(Suit s) const { return v.unseen[s]; }
  int unseenLength(Suit s) const { return v.unseenCount[s]; }
  bool opening() const { return v.trick == 0; }
  bool slam() const { return v.level >= 6; }
  bool notrump() const { return v.trump == kNotrump; }
  bool isTrump(Suit s) const { return IsTrump(v, s); }
  bool trumpsOut() const { return !notrump() && v.trumpsOutstanding > 0; }
  bool dummyHasTrumps() const { return !notrump() && dummyLength(v.trump) > 0; }
  bool leaderHasTrumps() const { return !notrump() && length(v.trump) > 0; }
  bool leaderIsRight() const { return v.current == v.declarersRight; }
  bool leaderIsLeft() const { return v.current == v.declarersLeft; }
  bool partnerShownOut(Suit s) const { return k.shownOut[v.partner][s]; }
  bool declarerShownOut(Suit s) const { return k.shownOut[v.declarer][s]; }
  bool declarerHasTrumps() const { return !notrump() && !declarerShownOut(v.trump); }
  int partnerKnown(Suit s) const { return k.knownLength[v.partner][s]; }
  int declarerKnown(Suit s) const { return k.knownLength[v.declarer][s]; }
  bool ledBefore(Suit s) const { return k.suitLedBefore[s]; }
  int unseenTrumps() const { return notrump() ? 0 : unseenLength(v.trump); }
  int honourPoints() const {
    int p = 0;
    for (Suit s = 0; s < 4; ++s) p += HonourPoints(mine(s));
    return p;
  }
  bool dummySolidEverywhere() const {
    for (Suit s = 0; s < 4; ++s) {
      const int top = dummyLength(s) == 0 ? 0 : (kFullSuit << (13 - dummyLength(s))) & kFullSuit;
      if (dummyHolding(s) != top) return false;
    }
    return true;
  }
  // Dummy's suit is long enough to give declarer discards: three or more cards, more than the
  // leader holds and more than half of those unseen.
  bool dummyHasLongSuit(Suit s) const {
    return dummyLength(s) >= 3 && dummyLength(s) > length(s) &&
           dummyLength(s) > (unseenLength(s) + 1) / 2;
  }
  bool dummyHasKingOrBetterElsewhere(Suit s) const {
    for (Suit t = 0; t < 4; ++t) {
      if (t != s && dummyHolding(t) >= kKing) return true;
    }
    return false;
  }

  void deriveAttitudes();
  bool isPreferenceCandidate(Suit s) const;
  int score(Suit s);
  bool filteredOut(Suit s) const;
  bool givesRuffAndDiscard(Suit s) const;
  bool leadsAwayIntoLength(Suit s) const;
  bool loneHonourTop(Suit s) const;
  bool cashingHolding(Suit s) const;
  bool aceWaitsOverDummysKing(Suit s) const;
  int trumpLeadScore();
  int partnerAndAuction(Suit s, int b) const;
  int lengthAdjust(Suit s, int b) const;
  int ownHonourAdjust(Suit s, int b, bool& final) const;
  int kingJackRule(Suit s, int b, bool& final) const;
  int aceRule(Suit s, int b, bool& final) const;
  int continuation(Suit s, int b, bool& final);
  int dummyAdjust(Suit s, int b, bool& final) const;
};

}  // namespace vexor
