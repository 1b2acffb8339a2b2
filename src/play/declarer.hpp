#pragma once
// Declarer's play, for declarer and for dummy: a per-suit trick and loser count of the
// partnership (the suit analysis), the lead plan built on it, and the rules for following.
// Internal to the card-play engine. "Mine" is the hand to play, "visible" the other hand of the
// partnership, left and right the defenders as seen from the hand to play; every holding is
// relative and every count is in half-tricks (one trick = 2).

#include <array>
#include <string_view>

#include "play/decision.hpp"
#include "play/honours.hpp"

namespace vexor {

// A candidate card that leaves the choice to the lead handler of the suit's honours.
inline constexpr int kHandlerChooses = 0x1FFF;

// What the following hand of the partnership should do with the trick that was just led. The
// engine keeps it for the rest of the trick.
enum PlanCode : int {
  kPlanNone = 0,
  kPlanCash = 1,        // cash from the top
  kPlanHonourLead = 2,  // the top card of the short holding, led to be covered or to finesse
  kPlanLow = 3,         // lead low
  kPlanFinesse = 4,     // low toward the honours
  kPlanRuff = 5,        // ruff in the other hand
  kPlanDuck = 6,        // low to duck
};

// Plan-word bits: one word for each hand of the partnership.
inline constexpr int kFlagHoldsTrumps = 0x01;
inline constexpr int kFlagCanLeadTrumps = 0x02;  // leading trumps adds no loser
inline constexpr int kFlagEntryFound = 0x04;
inline constexpr int kFlagTricksCounted = 0x08;
inline constexpr int kFlagBigEntry = 0x10;  // an entry or ruff value above one half-trick
inline constexpr int kFlagNoSideEntry = 0x20;
inline constexpr int kFlagNoSideRuff = 0x40;
inline constexpr int kFlagAllCounted = 0x80;
inline constexpr int kFlagsAtStart = kFlagNoSideEntry | kFlagNoSideRuff;

inline constexpr int kMineWord = 0;
inline constexpr int kVisibleWord = 1;

// Half-tricks won by the partnership's top honours alone, and what finesses and driving out
// may add; indexed by which of ace (16), king (8), queen (4), jack (2) and ten (1) are held.
struct HonourTricks {
  int sure;
  int extra;
};
inline constexpr std::array<HonourTricks, 32> kHonourTrickTable{{
    {0, 0}, {0, 0}, {0, 0}, {0, 0},   // none, T, J, JT
    {0, 0}, {0, 1}, {0, 1}, {0, 2},   // Q, QT, QJ, QJT
    {0, 1}, {0, 1}, {0, 1}, {0, 3},   // K, KT, KJ, KJT
    {0, 2}, {0, 3}, {0, 4}, {0, 6},   // KQ, KQT, KQJ, KQJT
    {2, 0}, {2, 0}, {2, 0}, {2, 1},   // A, AT, AJ, AJT
    {2, 1}, {2, 2}, {2, 3}, {2, 4},   // AQ, AQT, AQJ, AQJT
    {4, 0}, {4, 0}, {4, 1}, {4, 2},   // AK, AKT, AKJ, AKJT
    {6, 0}, {6, 1}, {8, 0}, {10, 0},  // AKQ, AKQT, AKQJ, AKQJT
}};
constexpr const HonourTricks& HonourTricksOf(int topHonours) {
  return kHonourTrickTable[static_cast<std::size_t>((topHonours >> 8) & 31)];
}

// The probabilities of the layout model of the two hidden hands, when it was built for the
// decision; without it every rule takes its plain branch.
struct LayoutOdds {
  bool built = false;
  // [suit][n]: the left-hand defender holds n of the suit's unseen cards.
  std::array<std::array<double, 14>, 4> leftLength{};
  // [suit][rank position]: the left-hand defender holds that relative card.
  std::array<std::array<double, 13>, 4> leftHolds{};

  double leftHoldsCard(Suit s, int card) const {
    return leftHolds[s][static_cast<std::size_t>(RankIndexOf(card))];
  }
  double leftHoldsNone(Suit s) const { return leftLength[s][0]; }
  double leftHoldsAll(Suit s, int unseen) const {
    return leftLength[s][static_cast<std::size_t>(unseen < 0 ? 0 : unseen > 13 ? 13 : unseen)];
  }
};

struct SuitAnalysis {
  int myLength = 0, otherLength = 0;
  int topHonours = 0;  // (mine OR visible) AND 0x1F00
  int shortLength = 0, longLength = 0;
  int unseenLength = 0;
  int longestDefender = 0;
  int sureTricks = 0;
  int longCardTricks = 0;
  int drivenTricks = 0;
  int finesseFreeRest = 0;
  int totalTricks = 0;
  int sureTrickBase = 0;
  int extra = 0;  // what finesses and driving out may add
  int losers = 0;
  int losersFromMine = 0, losersFromVisible = 0;
  int ruffsInVisible = 0, ruffsInMine = 0;
  int topWinnersBeyondShort = 0;
  int needsHonourDrivenOut = 0;  // 2 when the count above first needs the ace driven out
  int stopperValue = 0;          // 0..8
  int honourLosers = 0;
  int entryFromMine = 0, entryFromVisible = 0;
  int trumpControlExtra = 0;
  bool canBeRun = false;
  int planCode = kPlanNone;
  int candidateCard = 0;
  int priority = 0;
  std::string_view rule;     // the rating rule that gave the priority
  std::string_view handler;  // the lead handler's rule that chose the card
};

// Declarer's working record for one decision. A value: a trial re-analysis works on a copy,
// so nothing it changes can leak into the decision.
struct DeclarerPlan {
  std::array<SuitAnalysis, 4> suits{};
  std::array<int, 2> flags{kFlagsAtStart, kFlagsAtStart};  // mine's word, visible's word
  int needed = 0;                                          // half-tricks still needed
  int losers = 0;  // side-suit honour losers, from the last full analysis
  int tricksShort = 0;
  bool pureCrossruff = false;
};

struct DeclarerContext {
  Decision& d;
  PlayView& v;
  const PlayKnowledge& k;
  DeclarerPlan plan;
  LayoutOdds odds;
  int trickPlan = kPlanNone;  // the plan for the trick in progress, as the engine kept it

  explicit DeclarerContext(Decision& decision);
};

// The analysis: pure functions of the view, the knowledge and the plan words.
void AnalyseSuit(const PlayView& v, const PlayKnowledge& k, const LayoutOdds& odds,
                 DeclarerPlan& plan, Suit s);
void AnalyseAllSuits(const PlayView& v, const PlayKnowledge& k, const LayoutOdds& odds,
                     DeclarerPlan& plan);
bool CrossruffPlan(const PlayView& v, DeclarerPlan& plan);

// Tests shared by the lead and the follow rules.
int HonourLoss(int topHonours, int longestDefender);
bool CrossingBlocked(const PlayView& v, Suit s, int from, int to);
bool BetterLedFromVisible(const PlayView& v, const PlayKnowledge& k, const DeclarerPlan& plan,
                          Suit s);
bool BetterLedFromMine(const PlayView& v, const PlayKnowledge& k, const DeclarerPlan& plan, Suit s);
bool DefendersMayHoldTrumps(const PlayView& v);

// The lead: writes v.chosenSuit and v.chosenCard; returns the plan code of the lead.
int ChooseDeclarerLead(DeclarerContext& c);
int RateDeclarerLeadSuit(DeclarerContext& c, Suit s);
// The lead handler of the suit's honours (used when the rating leaves the card open); also the
// cash-or-run action the follow rules borrow. Sets the suit's candidate card and plan code.
void RunLeadHandler(DeclarerContext& c, Suit s);
void CashOrRun(DeclarerContext& c, Suit s);

// Following: writes v.chosenSuit and v.chosenCard; returns the trick's plan code.
int ChooseDeclarerFollow(DeclarerContext& c);

// Declarer's or dummy's card: the lead or the follow. Returns the plan code to keep for the
// rest of the trick.
int ChooseDeclarerCard(Decision& d);
// The whole turn of declarer or dummy in `position`, as ChooseCard answers it.
CardChoice ChooseDeclarerSideCard(const PlayPosition& position);

}  // namespace vexor
