// Bidding a freak hand, one of eleven playing tricks or more: a grand slam with thirteen sure
// tricks, a small slam with one loser in a long suit, an ace ask when the hand's controls are
// the question, or a pass when partner's values do not reach slam.

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kFreakChart;

constexpr int kKingBit = kAceBit >> 1;
constexpr int kFourNotrump = BidCode(4, kNotrump);
const int kPass = Call::Pass().value;

// Playing tricks in halves: the hand is a freak above eleven tricks; thirteen is all of them.
constexpr int kFreakTricks = 21;
constexpr int kAllTricks = 26;
// Halves a small slam needs opposite little, and opposite an opening hand or a fitting suit.
constexpr int kSlamAlone = 24;
constexpr int kSlamWithHelp = 22;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }
int Tricks(const BiddingState& s) { return s.evaluation.playingTricksTotal; }
// The longest suit, the higher-ranking on equal length.
Suit Longest(const BiddingState& s) { return s.evaluation.longestSuit; }

int CountHonours(const CardSet& hand, int bit) {
  int n = 0;
  for (int m : hand.mask) n += (m & bit) != 0 ? 1 : 0;
  return n;
}
int SuitsOfLength(const BiddingState& s, int length) {
  int n = 0;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) n += Len(s, suit) == length ? 1 : 0;
  return n;
}

// The bid when it is legal; otherwise double the opponents when that is legal, else pass.
int BidOrDouble(const BiddingState& s, int bid) {
  if (bid >= s.context.lowestLegalBid) return bid;
  return s.context.doubleLegal != 0 ? Call::Double().value : kPass;
}

// --- tests ---

std::int16_t ThirteenTricks(BiddingState& s) { return NodeTest(Tricks(s) == kAllTricks); }

// A long suit with exactly one loser, headed by the ace or the king but not both.
std::int16_t LongSuitWithOneLoser(BiddingState& s) {
  const Suit suit = Longest(s);
  const int topTwo = Mask(s, suit) & (kAceBit | kKingBit);
  const bool oneTopHonour = topTwo == kAceBit || topTwo == kKingBit;
  return NodeTest(Len(s, suit) >= 7 && Len(s, suit) == s.evaluation.playingTricks[suit] / 2 + 1 &&
                  oneTopHonour);
}

// Hands whose slam depends on partner's aces.
std::int16_t ControlsInQuestion(BiddingState& s) {
  if (Len(s, Longest(s)) < 5) return NodeTest(false);
  int weakSingletons = 0;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (Len(s, suit) == 1 && Mask(s, suit) != kAceBit) ++weakSingletons;
  }
  if (weakSingletons == 1) return NodeTest(true);
  if (SuitsOfLength(s, 0) != 0) return NodeTest(false);
  const CardSet& hand = Hand(s);
  return NodeTest(CountHonours(hand, kAceBit) == 3 ||
                  (CountHonours(hand, kKingBit) == 3 && SuitsOfLength(s, 1) == 0));
}

// The highest-ranking suit in which partner has shown four cards or more; -1 when none.
int PartnerFourCardSuit(const BiddingState& s) {
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (PartnerShownMin(s, suit) >= 4) return suit;
  }
  return -1;
}

// Enough for a small slam on partner's shown values.
std::int16_t SlamOnPartnersValues(BiddingState& s) {
  const int m = s.context.partnerMinPoints;
  if (m < 6) return NodeTest(Tricks(s) >= kSlamAlone);
  if (m >= 13) return NodeTest(Tricks(s) >= kSlamWithHelp);
  const int suit = PartnerFourCardSuit(s);
  if (suit < 0) return NodeTest(false);
  // Partner's suit adds nothing when the hand has it covered already or holds at most its ace.
  const bool partnerSuitNoHelp =
      s.evaluation.playingTricks[suit] >= 2 * Len(s, suit) || (m < 10 && Mask(s, suit) <= kAceBit);
  return NodeTest(Tricks(s) >= (partnerSuitNoHelp ? kSlamAlone : kSlamWithHelp));
}

// --- computed calls ---

std::int16_t GrandSlam(BiddingState& s) {
  const bool allAces = CountHonours(Hand(s), kAceBit) == 4;
  return NodeCall(BidOrDouble(s, BidCode(7, allAces ? kNotrump : Longest(s))));
}

std::int16_t SmallSlamInLongSuit(BiddingState& s) {
  return NodeCall(BidOrDouble(s, BidCode(6, Longest(s))));
}

std::int16_t Pass(BiddingState&) { return NodeCall(kPass); }

std::int16_t AskForAces(BiddingState& s) {
  return NodeCall(s.context.lowestLegalBid <= kFourNotrump ? kFourNotrump : kPass);
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 8> kNodes = NumberNodeTexts<8>({{
    /* 0 */ TestNode(&ThirteenTricks, 1, 2),         // thirteen playing tricks
    /* 1 */ ComputedCallNode(&GrandSlam),            // seven
    /* 2 */ TestNode(&LongSuitWithOneLoser, 4, 3),   // one loser, ace or king on top
    /* 3 */ TestNode(&ControlsInQuestion, 7, 5),     // the slam needs partner's aces
    /* 4 */ ComputedCallNode(&SmallSlamInLongSuit),  // six of the long suit
    /* 5 */ TestNode(&SlamOnPartnersValues, 4, 6),   // partner's values reach slam
    /* 6 */ ComputedCallNode(&Pass),                 //
    /* 7 */ ComputedCallNode(&AskForAces),           // four notrump
}});

// --- the flowchart's operations ---

bool ElevenTricks(const BiddingState& s) { return s.evaluation.playingTricksTotal > kFreakTricks; }

}  // namespace

constexpr Flowchart kFreakFlowchart{kFlowchartSpecs[kChart].title,
                                    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
                                    &BindHand<kChart>,
                                    &ElevenTricks,
                                    &InterpretNothing,
                                    kNodes,
                                    kFlowchartSpecs[kChart].fileName,
                                    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
