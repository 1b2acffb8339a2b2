// Bidding when a slam is likely: ask for aces (four notrump, or four clubs after a notrump
// opening) and kings (five notrump, or five clubs), count the answers and place the contract:
// a grand slam, a small slam or a five-level sign-off. The driver walks it once the seat has
// asked; other flowcharts jump into it.

#include <algorithm>
#include <array>
#include <utility>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kSlamChart;

// Working values: the agreed suit and the trump suit (notrump when none), and whether asking
// for aces was found unsafe (the answer could pass five of the trump suit).
enum Slot : std::size_t { kAgreedSlot, kTrumpSlot, kAskUnsafeSlot };

constexpr int kKingBit = kAceBit >> 1;
constexpr int kQueenBit = kAceBit >> 2;
constexpr int kFourClubs = BidCode(4, kClubs);
constexpr int kFourNotrump = BidCode(4, kNotrump);
constexpr int kFiveClubs = BidCode(5, kClubs);
constexpr int kFiveHearts = BidCode(5, kHearts);
constexpr int kFiveNotrump = BidCode(5, kNotrump);
const int kPass = Call::Pass().value;

// Values that promise a grand slam: playing tricks (halves) plus two for each ace or key card
// partner shows, or the partnership's points.
constexpr int kGrandTrickValue = 25;
constexpr int kGrandPoints = 36;
// Combined points for a slam by points alone, and for a grand slam.
constexpr int kSlamPoints = 34;
constexpr int kGrandByPoints = 37;
// Playing-trick halves above which the hand plays its own long suit.
constexpr int kOwnSuitTricks = 21;
// A suit the small slam may fall back on when no fit was found.
constexpr int kLongSuit = 7;
constexpr int kLongSuitTricks = 12;
constexpr int kFit = 8;

// With both suits of a kind eight cards long, the fit whose own length scores higher by this
// table wins: a four-four fit first, then the more lopsided fits.
constexpr std::array<int, 9> kOwnLengthPreference = {3, 2, 1, 0, 4, 0, 1, 2, 3};

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
bool Holds(const BiddingState& s, Strain suit, int bit) {
  return IsSuit(suit) && (Hand(s).mask[suit] & bit) != 0;
}
Strain Agreed(const BiddingState& s) { return s.work[kChart].value[kAgreedSlot]; }
Strain Trump(const BiddingState& s) { return s.work[kChart].value[kTrumpSlot]; }
void SetTrump(BiddingState& s, Strain t) { s.work[kChart].value[kTrumpSlot] = t; }

const InferredHand& PartnerShown(const BiddingState& s) {
  return s.inference.hands[static_cast<std::size_t>(s.context.partner)];
}
const InferredHand& OwnShown(const BiddingState& s) {
  return s.inference.hands[static_cast<std::size_t>(s.context.seat)];
}
int Actual(const BiddingState& s, Suit suit) { return PartnerShownMin(s, suit) + Len(s, suit); }
int Shown(const BiddingState& s, Suit suit) {
  return PartnerShownMin(s, suit) + OwnShown(s).suitMin[suit];
}
// The majors count what both hands have shown; a minor fit may rest on cards not shown yet.
int Mixed(const BiddingState& s, Suit suit) {
  return IsMajor(suit) ? Shown(s, suit) : std::min(Shown(s, suit), Actual(s, suit));
}

int CountHonours(const CardSet& hand, int bit) {
  int n = 0;
  for (int m : hand.mask) n += (m & bit) != 0 ? 1 : 0;
  return n;
}
int OwnAces(const BiddingState& s) { return CountHonours(Hand(s), kAceBit); }
int OwnKings(const BiddingState& s) { return CountHonours(Hand(s), kKingBit); }
// Key cards in the hand: the aces and the king of the agreed suit.
int OwnKeyCards(const BiddingState& s) {
  return OwnAces(s) + (Holds(s, Agreed(s), kKingBit) ? 1 : 0);
}

// Partner's answered counts; 255 until an answer sets them. Sums are taken in int and an
// unknown count never satisfies a test.
bool Known(int count) { return count != kShownUnknownCount; }
int PartnerAces(const BiddingState& s) { return PartnerShown(s).aces; }
int PartnerKings(const BiddingState& s) { return PartnerShown(s).kings; }
int PartnerKeyCards(const BiddingState& s) { return PartnerShown(s).keycards; }
bool CountsTo(int own, int partner, int wanted) {
  return Known(partner) && own + partner == wanted;
}
bool TricksWithCountBeatGrand(const BiddingState& s, int partnerCount) {
  return Known(partnerCount) &&
         s.evaluation.playingTricksTotal + 2 * partnerCount > kGrandTrickValue;
}
int CombinedPoints(const BiddingState& s) {
  return s.evaluation.totalPoints + s.context.partnerMinPoints;
}
bool GrandSlamValues(const BiddingState& s) {
  return TricksWithCountBeatGrand(s, PartnerAces(s)) || CombinedPoints(s) > kGrandPoints;
}

// The seat's calls: its first call's position, and whether any call of any seat from then on
// has the meaning (and, when given, is the call).
int FirstOwnCallPosition(const BiddingState& s) {
  const Auction& auction = s.input.auction;
  const int count = std::min(auction.count, kMaxCalls);
  for (int i = 0; i < count; ++i) {
    if (auction.seatOfPosition(i) == s.context.seat) return i;
  }
  return count;
}
bool MeaningSinceFirstCall(const BiddingState& s, CallMeaning meaning, int call = -1) {
  const Auction& auction = s.input.auction;
  const int count = std::min(auction.count, kMaxCalls);
  for (int i = FirstOwnCallPosition(s); i < count; ++i) {
    if (s.inference.calls[static_cast<std::size_t>(i)].meaning != meaning) continue;
    if (call < 0 || auction.calls[i].value == call) return true;
  }
  return false;
}
CallMeaning OwnPreviousMeaning(const BiddingState& s) { return MeaningBefore(s, 3); }

bool Legal(const BiddingState& s, int bid) { return bid >= s.context.lowestLegalBid; }
// Five of `suit` when it is still legal, pass when it is the contract already, else six.
int FiveOrSix(const BiddingState& s, Strain suit) {
  const int five = BidCode(5, suit);
  if (Legal(s, five)) return five;
  if (s.context.lastBid == five) return kPass;
  return BidCode(6, suit);
}

// --- working values ---

int OwnLengthPreference(const BiddingState& s, Suit suit) {
  return kOwnLengthPreference[static_cast<std::size_t>(
      std::clamp(Len(s, suit), 0, static_cast<int>(kOwnLengthPreference.size()) - 1))];
}

Strain FirstTrumpSuit(const BiddingState& s) {
  const auto fits = [&](int (*length)(const BiddingState&, Suit), Suit higher,
                        Suit lower) -> Strain {
    if (length(s, lower) >= kFit && length(s, lower) > length(s, higher)) return lower;
    if (length(s, higher) >= kFit) return higher;
    return kNotrump;
  };
  if (const Strain t = fits(&Mixed, kSpades, kHearts); t != kNotrump) return t;
  // Real lengths: hearts takes a tie of the majors (the swap below may still prefer spades).
  if (Actual(s, kHearts) >= kFit && Actual(s, kHearts) >= Actual(s, kSpades)) return kHearts;
  if (Actual(s, kSpades) >= kFit) return kSpades;
  if (const Strain t = fits(&Mixed, kDiamonds, kClubs); t != kNotrump) return t;
  return fits(&Actual, kDiamonds, kClubs);
}

Strain TrumpSuit(const BiddingState& s) {
  const Strain t = FirstTrumpSuit(s);
  if (!IsSuit(t)) return kNotrump;
  const Suit u =
      IsMajor(t) ? (t == kHearts ? kSpades : kHearts) : (t == kClubs ? kDiamonds : kClubs);
  const bool longer = Actual(s, u) > Actual(s, t);
  const bool betterEight = Actual(s, u) == kFit && Actual(s, t) == kFit &&
                           OwnLengthPreference(s, u) > OwnLengthPreference(s, t);
  return longer || betterEight ? u : t;
}

// --- tests ---

std::int16_t ContractDoubledWithFit(BiddingState& s) {
  const BiddingContext& c = s.context;
  return NodeTest(c.redoubleLegal != 0 && IsSuit(c.lastStrain) && c.lastBid != 0 &&
                  Actual(s, c.lastStrain) >= kFit);
}

std::int16_t AskedAfterStaymanOrClubAsk(BiddingState& s) {
  const CallMeaning m = OwnPreviousMeaning(s);
  return NodeTest(m == kMeaningStayman || m == kMeaningGerber);
}

std::int16_t ClubAskMade(BiddingState& s) {
  return NodeTest(MeaningSinceFirstCall(s, kMeaningGerber));
}

std::int16_t FourClubsPassed(BiddingState& s) {
  return NodeTest(s.context.lowestLegalBid > kFourClubs);
}

std::int16_t AllFourAces(BiddingState& s) {
  return NodeTest(CountsTo(OwnAces(s), PartnerAces(s), 4));
}

std::int16_t GrandValuesByAces(BiddingState& s) { return NodeTest(GrandSlamValues(s)); }

std::int16_t FiveClubKingAskMade(BiddingState& s) {
  return NodeTest(MeaningSinceFirstCall(s, kMeaningGerber, kFiveClubs));
}

std::int16_t NotrumpAskMade(BiddingState& s) {
  return NodeTest(MeaningSinceFirstCall(s, kMeaningBlackwood));
}

std::int16_t KeyCardAsks(BiddingState& s) { return NodeTest(Plays(s, kConvRkc)); }

// With the agreed suit none the key cards are the aces alone.
std::int16_t NoKeyCardMissing(BiddingState& s) {
  const int pkc = PartnerKeyCards(s);
  if (!Known(pkc)) return NodeTest(false);
  const int partnerHcpMax = PartnerShown(s).hcpMax;
  if (!IsSuit(Agreed(s))) {
    const int total = OwnAces(s) + pkc;
    if (total == 4 || total == 7) return NodeTest(true);
    return NodeTest(total == 1 && partnerHcpMax + 4 * OwnAces(s) >= 3);
  }
  const int k = OwnKeyCards(s);
  const int total = k + pkc;
  if (total == 5 || total == 8) return NodeTest(true);
  return NodeTest(total == 2 && partnerHcpMax + 4 * k >= 7);
}

// A five-heart answer (two key cards without the queen) leaves the trump queen missing unless
// the fit is long enough to drop it.
bool TrumpQueenMissing(const BiddingState& s) {
  const Strain a = Agreed(s);
  if (!IsSuit(a) || Trump(s) != a || Holds(s, a, kQueenBit)) return false;
  const Call partnerLast = PartnerLastCall(s);
  const bool fiveHearts = partnerLast.value == kFiveHearts ||
                          (partnerLast.isDouble() && CallBefore(s, 2).value == kFiveHearts);
  return fiveHearts && Actual(s, a) < 10;
}

std::int16_t GrandValuesByKeyCards(BiddingState& s) {
  if (TrumpQueenMissing(s)) return NodeTest(false);
  return NodeTest(TricksWithCountBeatGrand(s, PartnerKeyCards(s)) ||
                  CombinedPoints(s) > kGrandPoints);
}

std::int16_t FiveNotrumpKingAskMade(BiddingState& s) {
  return NodeTest(MeaningSinceFirstCall(s, kMeaningBlackwood, kFiveNotrump));
}

std::int16_t GrandByKeyCardsOrKings(BiddingState& s) {
  return NodeTest(TricksWithCountBeatGrand(s, PartnerKeyCards(s)) ||
                  CountsTo(OwnKings(s), PartnerKings(s), 4));
}

std::int16_t OneKeyCardMissing(BiddingState& s) {
  const int pkc = PartnerKeyCards(s);
  if (!Known(pkc)) return NodeTest(false);
  const int partnerHcpMax = PartnerShown(s).hcpMax;
  if (!IsSuit(Agreed(s))) {
    const int total = OwnAces(s) + pkc;
    if (total == 3 || total == 6) return NodeTest(true);
    return NodeTest(total == 0 && partnerHcpMax + 4 * OwnAces(s) >= 3);
  }
  const int k = OwnKeyCards(s);
  const int total = k + pkc;
  if (total == 4 || total == 7) return NodeTest(true);
  return NodeTest(total == 1 && partnerHcpMax + 4 * k >= 3);
}

std::int16_t FourNotrumpPassed(BiddingState& s) {
  return NodeTest(s.context.lowestLegalBid > kFourNotrump);
}

// The answer to the ask must not carry the auction past five of the trump suit.
bool AskIsSafe(const BiddingState& s) {
  const Strain t = Trump(s);
  if (Plays(s, kConvRkc)) {
    const int k = OwnKeyCards(s);
    switch (t) {
      case kClubs:
        return k >= 3;
      case kDiamonds:
        return k >= 2;
      case kHearts:
        return k >= 2 || (k >= 1 && Holds(s, kHearts, kQueenBit));
      default:
        return true;
    }
  }
  if (t == kClubs) return OwnAces(s) >= 2;
  if (t == kDiamonds) return OwnAces(s) >= 1;
  return true;
}

std::int16_t SafeToAsk(BiddingState& s) {
  const bool safe = AskIsSafe(s);
  s.work[kChart].value[kAskUnsafeSlot] = safe ? 0 : 1;
  return NodeTest(safe);
}

std::int16_t HoldsThreeAcesOrSideHasThree(BiddingState& s) {
  return NodeTest(OwnAces(s) == 3 || CountsTo(OwnAces(s), PartnerAces(s), 3));
}

std::int16_t GrandByAcesOrKings(BiddingState& s) {
  return NodeTest(TricksWithCountBeatGrand(s, PartnerAces(s)) ||
                  CountsTo(OwnKings(s), PartnerKings(s), 4));
}

// --- computed calls ---

// The suit with the most cards between the two hands; on equal totals `preferHigh` says
// whether the higher-ranking suit is taken.
Suit LongestCombinedSuit(const BiddingState& s, bool preferHigh) {
  Suit best = kClubs;
  for (Suit suit = kDiamonds; suit <= kSpades; ++suit) {
    const bool more = Actual(s, suit) > Actual(s, best);
    const bool equal = Actual(s, suit) == Actual(s, best);
    if (more || (equal && preferHigh)) best = suit;
  }
  return best;
}

// Slam or game by the partnership's points. Four notrump is kept out when asking was found
// unsafe: the answer could carry the auction past five of the trump suit.
std::int16_t SlamOrGameByPoints(BiddingState& s) {
  const int b = CombinedPoints(s);
  const Strain t = Trump(s);
  if (b >= kSlamPoints) {
    const bool askAllowed = s.work[kChart].value[kAskUnsafeSlot] == 0;
    if (askAllowed && Legal(s, kFourNotrump)) return NodeCall(kFourNotrump);
    return NodeCall(BidCode(b > kGrandByPoints ? 7 : 6, t));
  }
  const Strain strain = IsSuit(t) ? t : LongestCombinedSuit(s, false);
  return NodeCall(FiveOrSix(s, strain));
}

// A suit of seven cards or more for a slam without a fit: a major the opponents have not
// named, then such a minor, then any long suit.
Strain LongSuitWithoutFit(const BiddingState& s) {
  const auto good = [&](Suit suit) {
    return Len(s, suit) >= kLongSuit && s.evaluation.playingTricks[suit] >= kLongSuitTricks &&
           s.context.opponentSuits[suit] == 0;
  };
  for (const auto& [higher, lower] : {std::pair{kSpades, kHearts}, std::pair{kDiamonds, kClubs}}) {
    if (good(higher)) return higher;
    if (good(lower)) return lower;
  }
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (Len(s, suit) >= kLongSuit) return suit;
  }
  return kNotrump;
}

std::int16_t SmallSlam(BiddingState& s) {
  if (!IsSuit(Trump(s))) SetTrump(s, LongSuitWithoutFit(s));
  const int lastBid = s.context.lastBid;
  if (s.evaluation.playingTricksTotal > kOwnSuitTricks) {
    const Suit own = s.evaluation.longestSuit;
    const bool lastInIt = lastBid != 0 && s.context.lastStrain == own;
    if (!Legal(s, BidCode(6, own)) && !lastInIt) return NodeCall(BidCode(6, kNotrump));
    return NodeCall(BidCode(6, own));
  }
  const Strain t = Trump(s);
  const Call partnerLast = PartnerLastCall(s);
  const bool partnerInT = partnerLast.isBid() && partnerLast.strain() == t;
  if (!Legal(s, BidCode(6, t)) && !partnerInT) return NodeCall(BidCode(6, kNotrump));
  return NodeCall(BidCode(6, t));
}

std::int16_t GrandSlam(BiddingState& s) { return NodeCall(BidCode(7, Trump(s))); }

std::int16_t FiveLevelSignOff(BiddingState& s) {
  const Strain t = Trump(s);
  return NodeCall(FiveOrSix(s, IsSuit(t) ? t : LongestCombinedSuit(s, true)));
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 30> kNodes = NumberNodeTexts<30>({{
    /*  0 */ TestNode(&ContractDoubledWithFit, 25, 1),         // doubled in our fit: stay
    /*  1 */ TestNode(&AskedAfterStaymanOrClubAsk, 2, 7),      // own last call 2C or 4C
    /*  2 */ TestNode(&ClubAskMade, 4, 3),                     // four clubs asked already
    /*  3 */ TestNode(&FourClubsPassed, 16, 26),               // four clubs no longer legal
    /*  4 */ TestNode(&AllFourAces, 5, 21),                    // the side holds four aces
    /*  5 */ TestNode(&GrandValuesByAces, 6, 22),              // grand-slam values
    /*  6 */ TestNode(&FiveClubKingAskMade, 20, 27),           // kings asked with five clubs
    /*  7 */ TestNode(&NotrumpAskMade, 8, 14),                 // four notrump asked already
    /*  8 */ TestNode(&KeyCardAsks, 9, 17),                    // Roman Key Card
    /*  9 */ TestNode(&NoKeyCardMissing, 10, 13),              // all five key cards
    /* 10 */ TestNode(&GrandValuesByKeyCards, 11, 22),         // grand values with key cards
    /* 11 */ TestNode(&FiveNotrumpKingAskMade, 12, 28),        // kings asked with five notrump
    /* 12 */ TestNode(&GrandByKeyCardsOrKings, 23, 22),        // tricks or all four kings
    /* 13 */ TestNode(&OneKeyCardMissing, 22, 24),             // one key card missing
    /* 14 */ TestNode(&FourNotrumpPassed, 16, 15),             // four notrump no longer legal
    /* 15 */ TestNode(&SafeToAsk, 29, 16),                     // the answer stays low enough
    /* 16 */ ComputedCallNode(&SlamOrGameByPoints),            // slam or game by points
    /* 17 */ TestNode(&AllFourAces, 18, 21),                   // the side holds four aces
    /* 18 */ TestNode(&GrandValuesByAces, 19, 22),             // grand-slam values
    /* 19 */ TestNode(&FiveNotrumpKingAskMade, 20, 28),        // kings asked with five notrump
    /* 20 */ TestNode(&GrandByAcesOrKings, 23, 22),            // tricks or all four kings
    /* 21 */ TestNode(&HoldsThreeAcesOrSideHasThree, 22, 24),  // one ace missing
    /* 22 */ ComputedCallNode(&SmallSlam),                     // six
    /* 23 */ ComputedCallNode(&GrandSlam),                     // seven of the trump suit
    /* 24 */ ComputedCallNode(&FiveLevelSignOff),              // five, or stay
    /* 25 */ FixedCallNode(kPass),                             //
    /* 26 */ FixedCallNode(kFourClubs),                        // ask for aces
    /* 27 */ FixedCallNode(kFiveClubs),                        // ask for kings
    /* 28 */ FixedCallNode(kFiveNotrump),                      // ask for kings
    /* 29 */ FixedCallNode(kFourNotrump),                      // ask for aces or key cards
}});

// --- the flowchart's operations ---

void PrepareSlam(BiddingState& s) {
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  work.value[kAgreedSlot] = SideAgreedSuit(s);
  work.value[kTrumpSlot] = TrumpSuit(s);
  work.value[kAskUnsafeSlot] = 0;
}

bool NeverChosenByTheAuction(const BiddingState&) { return false; }

// The asks are read from the bidder's previous call: after a four-club ask four notrump is a
// contract, and five notrump asks for kings only after four notrump asked for aces.
void InterpretSlamCall(BiddingState& s, Call call, InferredHand&, CallInfo& info) {
  const CallMeaning previous = OwnPreviousMeaning(s);
  if (call.value == kFourNotrump) {
    info.meaning = previous == kMeaningGerber ? kMeaningNotrump : kMeaningBlackwood;
  } else if (call.value == kFourClubs) {
    info.meaning = kMeaningGerber;
  } else if (call.value == kFiveClubs && previous == kMeaningGerber) {
    info.meaning = kMeaningGerber;
  } else if (call.value == kFiveNotrump) {
    info.meaning = previous == kMeaningBlackwood ? kMeaningBlackwood : kMeaningNotrump;
  }
}

}  // namespace

constexpr Flowchart kSlamFlowchart{kFlowchartSpecs[kChart].title,
                                   static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
                                   &PrepareSlam,
                                   &NeverChosenByTheAuction,
                                   &InterpretSlamCall,
                                   kNodes,
                                   kFlowchartSpecs[kChart].fileName,
                                   static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
