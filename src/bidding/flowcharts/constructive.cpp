#include "bidding/flowcharts/constructive.hpp"

#include <algorithm>

namespace vexor::constructive {

namespace {

const InferredHand& ShownBy(const BiddingState& s, Seat seat) { return s.inference.hands[seat]; }

const CallInfo& InfoAt(const BiddingState& s, int index) {
  return s.inference.calls[static_cast<std::size_t>(index)];
}
int CallCount(const BiddingState& s) { return std::clamp(s.input.auction.count, 0, kMaxCalls); }
Seat SeatAt(const BiddingState& s, int index) { return s.input.auction.seatOfPosition(index); }

// The shown suit of a call, when it names one of the four suits.
int NamedSuit(const CallInfo& info) { return IsSuit(info.suit) ? info.suit : kNoSuit; }

}  // namespace

bool TheyHaveFour(const BiddingState& s, Suit suit) {
  const Seat seat = s.seatToAct();
  return ShownBy(s, NextSeat(seat)).suitMin[suit] >= 4 ||
         ShownBy(s, PartnerOf(NextSeat(seat))).suitMin[suit] >= 4;
}

bool ShownBalanced(const BiddingState& s) {
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (OwnMin(s, x) < 2) return false;
  }
  return true;
}

int LowestStrainAt(const BiddingState& s, int level) {
  for (Strain x = kClubs; x <= kNotrump; ++x) {
    if (Legal(s, BidCode(level, x))) return x;
  }
  return kNoSuit;
}

int SideFirstOneLevelSuit(const BiddingState& s) {
  for (int i = 0; i < CallCount(s); ++i) {
    const Call call = s.input.auction.calls[i];
    if (ArePartners(SeatAt(s, i), s.seatToAct()) && IsSuitBid(call) && call.level() == 1)
      return call.strain();
  }
  return kNoSuit;
}

int SuitsToStop(const BiddingState& s) {
  int n = 0;
  for (Suit x = kClubs; x <= kSpades; ++x) n += Unbid(s, x) || TheirSuit(s, x) ? 1 : 0;
  return n;
}

bool PartnerBidNotrump(const BiddingState& s) {
  const Seat partner = PartnerOf(s.seatToAct());
  for (int i = 0; i < CallCount(s); ++i) {
    if (SeatAt(s, i) != partner) continue;
    const Call call = s.input.auction.calls[i];
    const CallMeaning m = InfoAt(s, i).meaning;
    if (m == kMeaningForcingNotrump || m == kMeaningUnusualNotrump) continue;
    if ((call.isBid() && call.strain() == kNotrump) || m == kMeaningNotrump) return true;
  }
  return false;
}

bool SomeCallMeans(const BiddingState& s, CallMeaning meaning) {
  for (int i = 0; i < CallCount(s); ++i) {
    if (InfoAt(s, i).meaning == meaning) return true;
  }
  return false;
}

int CallsNaming(const BiddingState& s, Seat seat, Suit suit) {
  int n = 0;
  for (int i = 0; i < CallCount(s); ++i) {
    if (SeatAt(s, i) == seat && InfoAt(s, i).suit == suit) ++n;
  }
  return n;
}

int FourthSuit(const BiddingState& s) {
  int unbid = kNoSuit;
  int count = 0;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (TheirSuit(s, x)) return kNoSuit;
    if (Unbid(s, x)) {
      unbid = x;
      ++count;
    }
  }
  if (count != 1 || SomeCallMeans(s, kMeaningFourthSuit)) return kNoSuit;
  return unbid;
}

bool PartOneApplies(const BiddingState& s) {
  switch (MeaningBefore(s, 1)) {
    case kMeaningStayman:
    case kMeaningBlackwood:
    case kMeaningGerber:
    case kMeaningJacoby:
    case kMeaningJacobyCompletion:
    case kMeaningCappelletti:
    case kMeaningCappellettiAnswer:
    case kMeaningTexas:
    case kMeaningTexasCompletion:
      return false;
    case kMeaningStaymanAnswer:
      if (CallBefore(s, 3) == Call::Bid(2, kClubs)) return false;
      break;
    case kMeaningFlannery:
    case kMeaningFlanneryResponse:
    case kMeaningDrury:
    case kMeaningDruryAnswer:
    case kMeaningReverseDrury:
    case kMeaningReverseDruryAnswer: {
      const Call rho = CallBefore(s, 0);
      return CallsMade(s) >= 2 && (rho.isBid() || rho.isRedouble());
    }
    default:
      break;
  }
  if (CallsMade(s) < 2) return false;
  if (CallsMade(s) > 4 && MeaningBefore(s, 3) == kMeaningTakeoutDouble) return false;
  const Seat partner = PartnerOf(s.seatToAct());
  for (int i = 0; i < CallCount(s); ++i) {
    if (SeatAt(s, i) == partner && !s.input.auction.calls[i].isPass()) return true;
  }
  return false;
}

// --- working values ---

namespace {

void RecordPartnerSuits(const BiddingState& s, FlowchartWork& w) {
  w.value[kPartnerFirstSuitSlot] = kNoSuit;
  w.value[kPartnerSecondSuitSlot] = kNoSuit;
  const Seat partner = PartnerOf(s.seatToAct());
  for (int i = 0; i < CallCount(s); ++i) {
    if (SeatAt(s, i) != partner) continue;
    const int suit = NamedSuit(InfoAt(s, i));
    if (suit == kNoSuit) continue;
    if (PartnerFirstSuit(w) == kNoSuit) {
      w.value[kPartnerFirstSuitSlot] = suit;
    } else if (PartnerSecondSuit(w) == kNoSuit && suit != PartnerFirstSuit(w)) {
      w.value[kPartnerSecondSuitSlot] = suit;
    }
  }
}

// Some call of the seat's side forces to game, unless partner has already bid game.
bool SideHasGameForcingCall(const BiddingState& s) {
  const Call partnerLast = PartnerLastCall(s);
  if (partnerLast == Call::Bid(3, kNotrump) || partnerLast.value >= BidCode(4, kHearts))
    return false;
  for (int i = 0; i < CallCount(s); ++i) {
    if (ArePartners(SeatAt(s, i), s.seatToAct()) && InfoAt(s, i).gameForcing != 0) return true;
  }
  return false;
}

// A suit of the same kind (the other minor, the other major).
Suit OtherOfKind(Suit suit) { return suit ^ 1; }

}  // namespace

int ChooseTrump(const BiddingState& s, const FlowchartWork& w, TrumpRule rule) {
  const auto S = [&](Suit x) { return ShownCombined(w, x); };
  const auto A = [&](Suit x) { return ActualCombined(w, x); };
  int t = kNoTrumpSuit;
  if (S(kSpades) >= 8) t = kSpades;
  if (S(kHearts) >= 8 && S(kHearts) > S(kSpades)) t = kHearts;
  if (t == kNoTrumpSuit) {
    if (A(kSpades) >= 8) t = kSpades;
    const bool heartsLonger = A(kHearts) > A(kSpades);
    const bool heartsLevel = A(kHearts) == A(kSpades) && !TheirSuit(s, kHearts);
    if (A(kHearts) >= 8 && (heartsLonger || heartsLevel)) t = kHearts;
  }
  if (t == kNoTrumpSuit) {
    if (S(kDiamonds) >= 8) t = kDiamonds;
    if (S(kClubs) >= 8 && S(kClubs) > S(kDiamonds)) t = kClubs;
  }
  if (t == kNoTrumpSuit) {
    if (A(kDiamonds) >= 8) t = kDiamonds;
    if (A(kClubs) >= 8 && A(kClubs) > A(kDiamonds)) t = kClubs;
  }
  if (t == kNoTrumpSuit && rule == TrumpRule::kWithOwnLongSuit) {
    for (Suit x = kClubs; x <= kSpades; ++x) {
      if (Len(w, x) >= 7 && s.evaluation.playingTricks[x] >= 12 && !TheirSuit(s, x)) t = x;
    }
  }
  if (t == kNoTrumpSuit) return t;
  // Between two suits of a kind, the longer fit.
  const Suit other = OtherOfKind(t);
  if (A(other) > A(t)) t = other;
  // Away from a suit an opponent has shown, to an equal fit of the same kind.
  if (TheyHaveFour(s, t) && A(OtherOfKind(t)) >= A(t) && !TheyHaveFour(s, OtherOfKind(t)))
    t = OtherOfKind(t);
  return t;
}

void PrepareConstructive(BiddingState& s, FlowchartWork& w, TrumpRule rule) {
  w.hand = s.input.hand;
  w.value.fill(0);
  w.value[kRhoCallSlot] = CallBefore(s, 0).value;
  w.value[kPartnerCallSlot] = CallBefore(s, 1).value;
  w.value[kOwnCallSlot] = CallBefore(s, 3).value;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    const auto i = static_cast<std::size_t>(x);
    const int partner = PartnerMin(s, x);
    const int actual = partner + Len(w, x);
    int shown = partner + OwnMin(s, x);
    if (IsMinor(x)) shown = std::min(shown, actual);
    w.value[kShownCombinedSlot + i] = shown;
    w.value[kActualCombinedSlot + i] = actual;
  }
  RecordPartnerSuits(s, w);
  w.value[kPickedSuitSlot] = kNoSuit;
  w.value[kSideGameForcingSlot] = SideHasGameForcingCall(s) ? 1 : 0;
  SetTrump(w, ChooseTrump(s, w, rule));
}

// --- the meaning of each call ---

namespace {

constexpr std::uint8_t Code(CallMeaning m) { return static_cast<std::uint8_t>(m); }
constexpr int kSevenClubs = BidCode(7, kClubs);
constexpr int kSevenNotrump = BidCode(7, kNotrump);

// Every bid in `suit` from the level of `from` to seven; `from` is 0 when no bid is possible,
// which must not mark the codes of pass, double and redouble.
void MarkSuitFrom(CallMeaningTable& table, int from, Suit suit, CallMeaning m) {
  if (from == 0) return;
  for (int level = from >> 4; level <= 7; ++level)
    table[static_cast<std::size_t>(BidCode(level, suit))] = Code(m);
}

void Set(CallMeaningTable& table, int code, CallMeaning m) {
  if (code >= 0 && code < kCallCodes) table[static_cast<std::size_t>(code)] = Code(m);
}

}  // namespace

CallMeaningTable BuildCallMeaningTable(const BiddingState& s) {
  CallMeaningTable table{};
  table.fill(Code(kMeaningUnassigned));
  table[0] = Code(kMeaningNone);
  const Seat seat = s.seatToAct();
  const Seat partner = PartnerOf(seat);
  const Call rho = CallBefore(s, 0);
  const Call partnerLast = PartnerLastCall(s);
  const CallMeaning partnerLastMeaning = MeaningBefore(s, 1);
  const int partnerLastSuit = CallsMade(s) >= 2 ? NamedSuit(InfoAt(s, CallsMade(s) - 2)) : kNoSuit;
  FlowchartWork suits;
  RecordPartnerSuits(s, suits);

  // Raises of partner's suits, with a preference first when partner has moved on.
  for (int i = 0; i < CallCount(s); ++i) {
    if (SeatAt(s, i) != partner) continue;
    const int suit = NamedSuit(InfoAt(s, i));
    if (suit == kNoSuit) continue;
    int from = Cheapest(s, suit);
    if (from == 0 || from >= kSevenClubs) continue;
    const bool preference =
        s.context.openerSeat != seat && suit == PartnerFirstSuit(suits) &&
        partnerLastSuit != kNoSuit && partnerLastSuit != suit &&
        (partnerLastMeaning == kMeaningNatural || partnerLastMeaning == kMeaningRebid) &&
        !rho.isBid();
    if (preference) {
      Set(table, from, kMeaningPreference);
      from += 16;
    }
    MarkSuitFrom(table, from, suit, kMeaningRaise);
  }
  // Rebids of the seat's own suits that partner has not supported.
  for (int i = 0; i < CallCount(s); ++i) {
    if (SeatAt(s, i) != seat) continue;
    const int suit = NamedSuit(InfoAt(s, i));
    if (suit == kNoSuit || PartnerMin(s, suit) > 2) continue;
    const int from = Cheapest(s, suit);
    if (from == 0) continue;
    MarkSuitFrom(table, from, suit, kMeaningJumpRebid);
    Set(table, from, kMeaningRebid);
  }
  // Bids in the opponents' suits.
  for (int i = 0; i < CallCount(s); ++i) {
    if (ArePartners(SeatAt(s, i), seat)) continue;
    const int suit = NamedSuit(InfoAt(s, i));
    if (suit != kNoSuit) MarkSuitFrom(table, Cheapest(s, suit), suit, kMeaningCueBid);
  }
  // Notrump, and the ace ask.
  for (int level = Lowest(s) >> 4; level <= 7; ++level)
    Set(table, BidCode(level, kNotrump), kMeaningNotrump);
  const int fourNotrump = BidCode(4, kNotrump);
  if (Legal(s, fourNotrump)) {
    Set(table, fourNotrump, kMeaningBlackwood);
  } else if (CallBefore(s, 3).value == fourNotrump && MeaningBefore(s, 3) == kMeaningBlackwood) {
    Set(table, BidCode(5, kNotrump), kMeaningBlackwood);
  }
  if (rho.isBid()) {
    Set(table, Call::Double().value, kMeaningPenaltyDouble);
  } else if (rho.isDouble()) {
    Set(table, Call::Redouble().value, kMeaningRedouble);
  }
  // New suits: the fourth suit when only one is left, else natural or a jump shift.
  const int fourth = FourthSuit(s);
  bool noneNamedByThem = true;
  int unbidCount = 0;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    noneNamedByThem = noneNamedByThem && !TheirSuit(s, x);
    unbidCount += Unbid(s, x) ? 1 : 0;
  }
  if (noneNamedByThem && unbidCount == 1) {
    if (fourth != kNoSuit) {
      const int bid = Cheapest(s, fourth);
      if (bid != 0 && bid < BidCode(3, kNotrump)) {
        Set(table, bid, kMeaningFourthSuit);
        if ((bid >> 4) == 2) Set(table, bid + 16, kMeaningFourthSuit);
      }
    }
  } else {
    const int low = Lowest(s);
    for (int bid = low; bid < low + 32 && bid <= kSevenNotrump; ++bid) {
      const Strain strain = bid & 15;
      if (!IsSuit(strain) || table[static_cast<std::size_t>(bid)] != Code(kMeaningUnassigned))
        continue;
      const bool fit = PartnerMin(s, strain) >= 4;
      const CallMeaning m = bid < low + 16 ? (fit ? kMeaningRaise : kMeaningNatural)
                                           : (fit ? kMeaningRaise : kMeaningJumpShift);
      Set(table, bid, m);
    }
  }
  // After answering Stayman, partner's notrump leaves the other major to be raised.
  if (CallsMade(s) > 3 && MeaningBefore(s, 3) == kMeaningStaymanAnswer && partnerLast.isBid() &&
      partnerLast.strain() == kNotrump) {
    const Call answer = CallBefore(s, 3);
    if (answer == Call::Bid(2, kHearts) || answer == Call::Bid(3, kHearts))
      Set(table, BidCode(4, kSpades), kMeaningRaise);
    if (answer == Call::Bid(2, kSpades) || answer == Call::Bid(3, kSpades))
      Set(table, BidCode(4, kHearts), kMeaningRaise);
  }
  // Over partner's unusual notrump, a three-level bid in one of the shown suits is a choice.
  if (partnerLastMeaning == kMeaningUnusualNotrump && !rho.isBid()) {
    for (Suit x : {kClubs, kDiamonds, kHearts}) {
      if (PartnerMin(s, x) >= 5) Set(table, BidCode(3, x), kMeaningPreference);
    }
  }
  return table;
}

// --- what each meaning shows ---

namespace {

enum class Forcing : std::uint8_t { kNo, kBelowGame, kToGame };
enum class By : std::uint8_t { kAnyone, kFree, kForced };
// The caller's share of a fit: three cards, or two opposite six or more.
constexpr int kFitShare = -1;
constexpr int kNoMax = kShownNoMaximum;

// The ranges of one meaning at some levels. Points are what the two hands hold together: the
// caller's total points (or high-card points) added to partner's shown minimum total points.
// The values are the lowest (and highest) the flowcharts bid each call with on their paths to
// it, so a range does not exclude a hand the charts make the call with.
struct MeaningRange {
  CallMeaning meaning;
  int lowLevel;
  int highLevel;
  By by;
  int combinedTp;      // TP + PM at least
  int combinedTpMax;   // TP + PM at most
  int tpMin;           // TP at least, whatever partner holds
  int combinedHcp;     // HCP + PM at least
  int combinedHcpMax;  // HCP + PM at most
  int suitMin;         // cards in the bid suit
  Forcing forcing;
};

// clang-format off
constexpr By kAny = By::kAnyone;
constexpr By kFree = By::kFree;
constexpr By kForced = By::kForced;
constexpr Forcing kRound = Forcing::kBelowGame;
constexpr Forcing kGame = Forcing::kToGame;
constexpr Forcing kNo = Forcing::kNo;
constexpr int kMax = kNoMax;
constexpr int kFit = kFitShare;

constexpr std::array<MeaningRange, 27> kMeaningRanges = {{
    // meaning           levels by       TP+PM min max  TP  HCP+PM min max  suit  forcing
    {kMeaningNatural,    1, 1, kAny,     0, kMax,  6,  0, kMax,    4, kRound},
    {kMeaningNatural,    2, 2, kFree,   19, kMax,  6,  0, kMax,    4, kRound},
    {kMeaningNatural,    3, 7, kFree,   25, kMax,  6,  0, kMax,    4, kRound},
    {kMeaningNatural,    2, 7, kForced,  0, kMax,  0,  0, kMax,    4, kRound},
    {kMeaningRaise,      1, 3, kAny,     0, kMax,  0,  0, kMax, kFit, kNo},
    {kMeaningRaise,      4, 4, kFree,   24, kMax,  0,  0, kMax, kFit, kNo},
    {kMeaningRaise,      4, 4, kForced, 23, kMax,  0,  0, kMax, kFit, kNo},
    {kMeaningRaise,      5, 5, kAny,    25, kMax,  0,  0, kMax, kFit, kNo},
    {kMeaningRaise,      6, 7, kAny,    32, kMax,  0,  0, kMax, kFit, kNo},
    {kMeaningPreference, 1, 7, kAny,     0, kMax,  0,  0, kMax,    2, kNo},
    {kMeaningRebid,      1, 2, kAny,     0, kMax,  0,  0, kMax,    5, kNo},
    {kMeaningRebid,      3, 7, kAny,     0, kMax,  0,  0, kMax,    6, kNo},
    {kMeaningJumpRebid,  1, 3, kFree,   24, kMax,  0,  0, kMax,    6, kNo},
    {kMeaningJumpRebid,  4, 7, kFree,   26, kMax,  0,  0, kMax,    6, kNo},
    {kMeaningJumpRebid,  1, 7, kForced,  0, kMax,  0,  0, kMax,    6, kNo},
    {kMeaningJumpShift,  1, 7, kAny,    21, kMax,  9,  0, kMax,    5, kGame},
    {kMeaningNotrump,    1, 1, kFree,    0,   25,  0,  0, kMax,    0, kNo},
    {kMeaningNotrump,    2, 2, kFree,   23,   29,  0,  0, kMax,    0, kNo},
    {kMeaningNotrump,    3, 3, kFree,   23, kMax,  0,  0, kMax,    0, kNo},
    {kMeaningNotrump,    2, 2, kForced,  0, kMax,  0, 24,   25,    0, kNo},
    {kMeaningNotrump,    3, 3, kForced,  0, kMax,  0, 26,   31,    0, kNo},
    {kMeaningNotrump,    6, 6, kAny,    32, kMax,  0,  0, kMax,    0, kNo},
    {kMeaningNotrump,    7, 7, kAny,    37, kMax,  0,  0, kMax,    0, kNo},
    {kMeaningCueBid,     1, 7, kAny,    25, kMax,  0,  0, kMax,    0, kGame},
    {kMeaningFourthSuit, 1, 1, kAny,     0, kMax,  0,  0, kMax,    0, kRound},
    {kMeaningFourthSuit, 2, 2, kAny,    25, kMax,  0,  0, kMax,    0, kRound},
    {kMeaningFourthSuit, 3, 3, kAny,    27, kMax,  0,  0, kMax,    0, kRound},
}};
// clang-format on

const MeaningRange* RangeOf(CallMeaning meaning, int level, Caller caller) {
  const By wanted = caller == Caller::kFree ? By::kFree : By::kForced;
  for (const MeaningRange& r : kMeaningRanges) {
    if (r.meaning != meaning || level < r.lowLevel || level > r.highLevel) continue;
    if (r.by == By::kAnyone || r.by == wanted) return &r;
  }
  return nullptr;
}

// The suit field a meaning gives its bid: the suit itself for natural bids and fits, none for
// the artificial ones.
int InfoSuit(CallMeaning meaning, Call call) {
  if (!call.isBid()) return kInfoNoSuit;
  if (meaning >= kMeaningNatural && meaning <= kMeaningJumpShift) return call.strain();
  if (meaning == kMeaningNotrump) return kNotrump;
  return kInfoNoSuit;
}

bool BelowGame(Call call) {
  const Strain strain = call.strain();
  const int gameLevel = strain == kNotrump ? 3 : IsMajor(strain) ? 4 : 5;
  return call.level() < gameLevel;
}

void ShowRange(const BiddingState& s, const MeaningRange& r, Call call, InferredHand& shown) {
  const int tpFromFit = r.combinedTp > 0 ? r.combinedTp - PM(s) : 0;
  shown.tpMin = std::max({shown.tpMin, r.tpMin, tpFromFit});
  if (r.combinedTpMax < kNoMax) shown.tpMax = std::max(0, r.combinedTpMax - PM(s));
  if (r.combinedHcp > 0) shown.hcpMin = std::max(shown.hcpMin, r.combinedHcp - PM(s));
  if (r.combinedHcpMax < kNoMax) shown.hcpMax = std::max(0, r.combinedHcpMax - PM(s));
  if (!IsSuit(call.strain())) return;
  const Suit suit = call.strain();
  if (r.suitMin == kFitShare) {
    shown.suitMin[suit] = PartnerMin(s, suit) >= 6 ? 2 : 3;
  } else if (r.suitMin > 0) {
    shown.suitMin[suit] = r.suitMin;
  }
}

}  // namespace

void ReadConstructiveCall(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info,
                          Caller caller) {
  if (call.value < 0 || call.value >= kCallCodes) return;
  const CallMeaningTable table = BuildCallMeaningTable(s);
  const CallMeaning meaning = table[static_cast<std::size_t>(call.value)];
  info.meaning = meaning;
  info.suit = InfoSuit(meaning, call);
  if (meaning == kMeaningBlackwood) info.forcing = 1;
  if (!call.isBid()) return;
  // A forced notrump answer is raised to the cheapest legal level whatever its strength, so
  // at that level it shows nothing; only a jump shows the range of its level.
  if (caller == Caller::kForced && meaning == kMeaningNotrump &&
      call.value == Cheapest(s, kNotrump))
    return;
  const MeaningRange* r = RangeOf(meaning, call.level(), caller);
  if (!r) return;
  ShowRange(s, *r, call, shown);
  // A game bid has reached what a game force asks for: partner may pass it. Only the side
  // that opened forces to game this way; the other side's jumps may be passed, and its bid in
  // the opener's suit forces one round.
  const Seat opener = s.context.openerSeat;
  const bool ourSideOpened = opener != kNoSeat && ArePartners(opener, s.seatToAct());
  if (r->forcing == Forcing::kToGame && BelowGame(call)) {
    if (ourSideOpened) {
      MarkGameForcing(info);
    } else if (meaning == kMeaningCueBid) {
      info.forcing = 1;
    }
  }
  // A new suit forces when the opener's partner names it freely; the opener's new suits, the
  // other side's, and any bid made because partner forced, may be passed.
  const bool newSuitForces =
      caller == Caller::kFree && s.context.openerSeat == PartnerOf(s.seatToAct());
  const bool forces = meaning != kMeaningNatural || newSuitForces;
  if (r->forcing == Forcing::kBelowGame && forces && call.value < BidCode(3, kNotrump))
    info.forcing = 1;
}

// --- decisions the charts share ---

bool DelayedSupport(const BiddingState& s, FlowchartWork& w) {
  if (MeaningBefore(s, 3) == kMeaningStaymanAnswer) return false;
  bool everySuitThree = true;
  for (Suit x = kClubs; x <= kSpades; ++x) everySuitThree = everySuitThree && Len(w, x) >= 3;
  if (everySuitThree && s.context.lastStrain == kNotrump && Legal(s, BidCode(2, kHearts)))
    return false;
  if (TP(s) + PX(s) < 25) return false;
  for (Suit m : {kHearts, kSpades}) {
    const int cheapest = Cheapest(s, m);
    if (cheapest == 0 || cheapest > BidCode(3, kSpades)) continue;
    if (m == PartnerSecondSuit(w) && CallsMade(s) >= 6) {
      const int sixBack = CallsMade(s) - 6;
      if (NamedSuit(InfoAt(s, sixBack)) != m) continue;
    }
    if (cheapest >= BidCode(3, kClubs) && HCP(s) + PX(s) < 24) continue;
    if (Len(w, m) != 3 || PartnerMin(s, m) < 4) continue;
    if (OwnShown(s).suitMax[m] != 3 || OwnMin(s, m) == 3) continue;
    Pick(w, m);
    return true;
  }
  return false;
}

int DelayedSupportCall(const BiddingState& s, const FlowchartWork& w) {
  const int m = Picked(w);
  if (!IsSuit(m)) return Call::Pass().value;
  if (TP(s) + PM(s) >= 27) return BidCode(3, m);
  return Cheapest(s, m);
}

bool StoppersForNotrump(const BiddingState& s, int notrumpBid) {
  const auto& stopper = s.evaluation.stopper;
  if (SuitsToStop(s) == 1) {
    for (Suit x = kClubs; x <= kSpades; ++x) {
      if (Unbid(s, x) || TheirSuit(s, x)) return stopper[x] >= 2;
    }
  }
  int unstoppedUnbid = 0;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (TheirSuit(s, x) && stopper[x] < 2) return false;
    if (Unbid(s, x) && stopper[x] == 0) ++unstoppedUnbid;
  }
  if (unstoppedUnbid == 0) return true;
  if (unstoppedUnbid > 1 || CallsMade(s) >= 4) return false;
  if (notrumpBid == 0 || notrumpBid > BidCode(2, kNotrump)) return false;
  const CardSet& hand = s.input.hand;
  for (Suit x = kClubs; x <= kSpades; ++x) {
    if (hand.count[x] < 2 || hand.count[x] > 5) return false;
    if (Unbid(s, x) && hand.count[x] >= 4) return false;
  }
  return true;
}

int NotrumpLevelCall(const BiddingState& s, const FlowchartWork& w) {
  int c = HCP(s) + PH(s);
  if (PM(s) > 20 && PH(s) <= 18) c -= 3;
  int bid = 0;
  if (c > 36) {
    bid = BidCode(7, kNotrump);
  } else if (c >= 33) {
    int voids = 0;
    for (Suit x = kClubs; x <= kSpades; ++x)
      voids += PartnerMin(s, x) >= 5 && Len(w, x) == 0 ? 1 : 0;
    bid = BidCode(c - voids >= 33 ? 6 : 3, kNotrump);
  } else if (c >= 25) {
    bid = BidCode(3, kNotrump);
  } else if (c <= 22) {
    bid = BidCode(1, kNotrump);
  } else {
    bid = BidCode(2, kNotrump);
  }
  return Legal(s, bid) ? bid : Call::Pass().value;
}

}  // namespace vexor::constructive
