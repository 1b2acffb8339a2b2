// The opener's second call after partner's natural response: notrump openings answered, strong
// and weak twos continued, raises accepted or declined, new suits, reverses and notrump rebids
// after one- and two-level responses. Interference and forcing responses go on in CONSTR1,
// SOLO and FORCED; slam hands in SLAM.

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/interpretation.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kOpenRebidChart;

// Working values: the opening (the seat's own call four back) and the response (partner's last
// call), the opponents' last calls, the hand's length in both strains, the side's 1NT range,
// and the call the strong-two rebid found.
enum Slot : std::size_t {
  kOpeningSlot,
  kOpeningMeaningSlot,
  kResponseSlot,
  kResponseMeaningSlot,
  kRhoSlot,
  kLhoSlot,
  kOwnLengthSlot,
  kSupportSlot,
  kHcpSlot,
  kTpSlot,
  kNtLimitSlot,
  kNtLimitPlusOneSlot,
  kStrongTwoCallSlot,
};

int Value(const BiddingState& s, Slot slot) { return s.work[kChart].value[slot]; }
const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }

Call Opening(const BiddingState& s) { return Call{Value(s, kOpeningSlot)}; }
Call Response(const BiddingState& s) { return Call{Value(s, kResponseSlot)}; }
Call Rho(const BiddingState& s) { return Call{Value(s, kRhoSlot)}; }
Call Lho(const BiddingState& s) { return Call{Value(s, kLhoSlot)}; }
// A call that is not a bid has no strain; it reads as notrump, so no suit test takes it.
Strain StrainOf(Call call) { return call.isBid() ? call.strain() : kNotrump; }
Strain O(const BiddingState& s) { return StrainOf(Opening(s)); }
Strain R(const BiddingState& s) { return StrainOf(Response(s)); }
int OwnLength(const BiddingState& s) { return Value(s, kOwnLengthSlot); }
int Support(const BiddingState& s) { return Value(s, kSupportSlot); }
int Hcp(const BiddingState& s) { return Value(s, kHcpSlot); }
int Tp(const BiddingState& s) { return Value(s, kTpSlot); }
int Pm(const BiddingState& s) { return s.context.partnerMinPoints; }
int NtLimit(const BiddingState& s) { return Value(s, kNtLimitSlot); }
int NtLimitPlusOne(const BiddingState& s) { return Value(s, kNtLimitPlusOneSlot); }
bool Unbid(const BiddingState& s, Suit suit) { return s.context.suitUnbid[suit] != 0; }
int Lowest(const BiddingState& s) { return s.context.lowestLegalBid; }

const int kPass = Call::Pass().value;
// The side's 1NT range when a balanced 16 to 18 opens one notrump and never rebids.
constexpr int kStandardNtLimit = 16;

// A bid the auction still allows.
bool Legal(const BiddingState& s, int bid) { return IsBidAllowed(s.context, bid); }
// The cheapest bid the auction allows in `strain`; 0 when none is.
int Cheapest(const BiddingState& s, Strain strain) { return CheapestBid(s.context, strain); }
int CheapestNotrump(const BiddingState& s) { return Cheapest(s, kNotrump); }

bool IsPassOrDouble(Call call) { return call.isPass() || call.isDouble(); }
bool OpponentCalled(const BiddingState& s) { return !Rho(s).isPass() || !Lho(s).isPass(); }
bool WeakTwos(const BiddingState& s) { return Plays(s, kConvWeakTwo); }
bool Acol(const BiddingState& s) { return Plays(s, kConvSystem2); }
bool Balanced(const CardSet& hand) {
  int doubletons = 0;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (hand.count[suit] < 2 || hand.count[suit] > 5) return false;
    doubletons += hand.count[suit] == 2 ? 1 : 0;
  }
  return doubletons <= 1;
}

// The response more than one level above `base` (a bid code).
bool MoreThanLevelsAbove(Call response, int base, int levels) {
  return response.isBid() && response.value > base + 16 * levels;
}

// Partner's response was a jump: with the left-hand opponent silent, more than one level above
// the opening; after a bid on the left, judged by the strains of the opening, of that bid and of
// the response.
bool ResponseWasJump(const BiddingState& s) {
  const Call lho = Lho(s);
  if (IsPassOrDouble(lho) || !lho.isBid())
    return MoreThanLevelsAbove(Response(s), Opening(s).value, 1);
  const Strain o = O(s);
  const Strain h = lho.strain();
  const Strain r = R(s);
  if (o < h) return Opening(s).level() < lho.level() || (o < r && r <= h);
  return Opening(s).level() + 1 < lho.level() || o < r || r <= h;
}

// Double jumps in a new suit over a major opening show support and shortness.
bool IsSplinter(const BiddingState& s) {
  const Call r = Response(s);
  const bool shape = r == Call::Bid(3, kSpades) || r == Call::Bid(4, kClubs) ||
                     r == Call::Bid(4, kDiamonds) || r == Call::Bid(4, kHearts);
  return Plays(s, kConvSplinters) && IsMajor(O(s)) && R(s) != O(s) && IsPassOrDouble(Lho(s)) &&
         shape;
}

// The responder's jump is pre-emptive: measured from `base` (the opening, or the bid on the
// left), one level is enough with weak jump shifts, two otherwise.
bool WeakJumpAbove(const BiddingState& s, int base) {
  const bool twoClubsThreeDiamonds =
      WeakTwos(s) && Opening(s) == Call::Bid(2, kClubs) && Response(s) == Call::Bid(3, kDiamonds);
  if (twoClubsThreeDiamonds || IsSplinter(s) || R(s) == O(s)) return false;
  return Plays(s, kConvWjs) ? MoreThanLevelsAbove(Response(s), base, 1)
                            : MoreThanLevelsAbove(Response(s), base, 2);
}

bool StrongTwoOpening(const BiddingState& s) {
  const int o = Opening(s).value;
  return !WeakTwos(s) && o >= BidCode(2, kClubs) && o <= BidCode(2, kSpades);
}

// --- the walk's rules for the computed calls ---

// A notrump rebid over a notrump opening's answers: `invite` is the HCP that accepts an
// invitation or a quantitative raise.
int NotrumpOpeningAnswer(const BiddingState& s, int invite, bool twoNotrumpAnswered) {
  const Call r = Response(s);
  const int hcp = Hcp(s);
  if (IsSuitBid(r) && r.level() == 3) {
    return Support(s) < 3 ? BidCode(3, kNotrump) : BidCode(4, r.strain());
  }
  if (twoNotrumpAnswered && r == Call::Bid(2, kNotrump)) {
    return hcp >= invite ? BidCode(3, kNotrump) : kPass;
  }
  if (r == Call::Bid(4, kNotrump)) return hcp >= invite ? BidCode(6, kNotrump) : kPass;
  if (r == Call::Bid(5, kNotrump))
    return hcp < invite ? BidCode(6, kNotrump) : BidCode(7, kNotrump);
  return kPass;
}

// The four-card or longer suits of the strong-two rebid: a major other than the opening's with
// at least the opening's length less one, spades first.
int OtherSuitNearlyAsLong(const BiddingState& s, bool majors) {
  const Suit first = majors ? kSpades : kDiamonds;
  const Suit last = majors ? kHearts : kClubs;
  for (Suit suit = first; suit >= last; --suit) {
    if (suit != O(s) && Len(s, suit) >= 4 && Len(s, suit) >= OwnLength(s) - 1) return suit;
  }
  return -1;
}

// Every suit other than `except` is held three long, or stopped where the opponents bid it.
bool OtherSuitsCovered(const BiddingState& s, Strain except, bool onlyOpponentsStoppers) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (suit == except || Len(s, suit) >= 3) continue;
    const bool counts = !onlyOpponentsStoppers || s.context.opponentSuits[suit] != 0;
    if (!counts || s.evaluation.stopper[suit] < 2) return false;
  }
  return true;
}

int StrongTwoRebid(const BiddingState& s) {
  const Call r = Response(s);
  const Strain rs = R(s);
  const int combined = IsSuit(rs) ? Support(s) + PartnerShownMin(s, rs) : 0;
  const int raise = IsSuit(rs) ? BidCode(r.level() + 1, rs) : 0;
  if (IsMajor(rs) && combined >= 9 && Legal(s, raise)) return raise;
  if (const int major = OtherSuitNearlyAsLong(s, true); major >= 0 && Legal(s, BidCode(3, major)))
    return BidCode(3, major);
  if (OwnLength(s) >= 6 && Legal(s, BidCode(3, O(s)))) return BidCode(3, O(s));
  if (IsMajor(rs) && combined >= 8 && Legal(s, raise)) return raise;
  if (Support(s) >= 2 && OtherSuitsCovered(s, rs, true)) {
    if (Legal(s, BidCode(3, kNotrump))) return BidCode(3, kNotrump);
    if (Legal(s, BidCode(2, kNotrump))) return BidCode(2, kNotrump);
  }
  if (IsSuit(rs) && combined >= 8 && Legal(s, raise)) return raise;
  if (const int minor = OtherSuitNearlyAsLong(s, false); minor >= 0 && Legal(s, BidCode(3, minor)))
    return BidCode(3, minor);
  if (OwnLength(s) >= 6 && Legal(s, BidCode(4, O(s)))) return BidCode(4, O(s));
  if (OwnLength(s) >= 5 && Legal(s, BidCode(3, O(s)))) return BidCode(3, O(s));
  return kPass;
}

// The level 2, 3 or 4 by total points: up to `two`, up to `three`, beyond.
int LevelByPoints(int tp, int two, int three) { return tp <= two ? 2 : tp <= three ? 3 : 4; }

int AfterWeakJump(const BiddingState& s, bool major) {
  const Call r = Response(s);
  const Strain rs = R(s);
  const int tp = Tp(s);
  const int sup = Support(s);
  if (sup >= 2) {
    if (major) {
      if (tp >= 22 && Legal(s, BidCode(4, rs))) return BidCode(4, rs);
      if (tp >= 20 && Legal(s, BidCode(2, kNotrump))) return BidCode(2, kNotrump);
    } else {
      if (tp >= 25 && Legal(s, BidCode(5, rs))) return BidCode(5, rs);
      if (tp >= 23 && Legal(s, BidCode(4, rs))) return BidCode(4, rs);
    }
  }
  if (sup >= 3 && Legal(s, BidCode(3, rs))) return BidCode(3, rs);
  if (sup < 2 && r.value < BidCode(2, kNotrump)) {
    const Strain o = O(s);
    const bool longOpening = (IsMinor(o) && OwnLength(s) >= 5) || (IsMajor(o) && OwnLength(s) >= 6);
    const int oneAbove = r.value + 16;
    if (longOpening) {
      for (Suit suit = kClubs; suit <= kSpades; ++suit) {
        const int bid = Cheapest(s, suit);
        if (suit != o && Len(s, suit) >= 5 && bid != 0 && bid <= oneAbove) return bid;
      }
    }
    const int own = Cheapest(s, o);
    if (OwnLength(s) >= 7 && own != 0 && own <= oneAbove) return own;
  }
  return kPass;
}

int AfterOneNotrumpResponse(const BiddingState& s) {
  const CardSet& hand = Hand(s);
  const Strain o = O(s);
  const int tp = Tp(s);
  const int hcp = Hcp(s);
  const bool sixCardSuit = FirstSuitFrom(hand, kClubs, [](int n) { return n >= 6; }) >= 0;
  const bool voidSuit = FirstSuitFrom(hand, kClubs, [](int n) { return n == 0; }) >= 0;
  if (!sixCardSuit && !voidSuit) {
    if (hcp <= 15) return kPass;
    return hcp <= 18 ? BidCode(2, kNotrump) : BidCode(3, kNotrump);
  }
  const int level = tp < 20 ? 2 : 3;
  if (o == kSpades && Len(s, kHearts) >= 4) return BidCode(level, kHearts);
  for (Suit suit = o - 1; suit >= kClubs; --suit) {
    const bool clubsAfterDiamonds = o == kDiamonds && suit == kClubs;
    if (Len(s, suit) >= 4 && (!clubsAfterDiamonds || OwnLength(s) >= 5))
      return BidCode(level, suit);
  }
  if (tp >= 18) {
    for (Suit suit = o + 1; suit <= kSpades; ++suit) {
      if (Len(s, suit) >= 4) return BidCode(2, suit);
    }
  }
  if (OwnLength(s) >= 6) return BidCode(tp >= 17 ? 3 : 2, o);
  return kPass;
}

// An unbid major with four or more cards (hearts first, bidding up the line), or -1.
int UnbidFourCardMajor(const BiddingState& s, Suit above = kClubs) {
  for (const Suit major : {kHearts, kSpades}) {
    if (major > above && Unbid(s, major) && Len(s, major) >= 4) return major;
  }
  return -1;
}

int AfterOneLevelResponse(const BiddingState& s) {
  const Strain o = O(s);
  const Strain rs = R(s);
  const int tp = Tp(s);
  const int hcp = Hcp(s);
  const int own = OwnLength(s);
  auto legal = [&s](int bid) { return Legal(s, bid); };
  // 1. Four-card support for a major.
  if (IsMajor(rs) && Support(s) >= 4 && legal(BidCode(LevelByPoints(tp, 16, 19), rs)))
    return BidCode(LevelByPoints(tp, 16, 19), rs);
  // 2. An unbid major: a jump with 20 or more, otherwise at the one level.
  if (const int major = UnbidFourCardMajor(s); major >= 0) {
    if (tp >= 20) {
      for (const int level : {2, 3}) {
        const int bid = BidCode(level, major);
        if (legal(bid) && bid >= Lowest(s) + 16) return bid;
      }
    } else if (legal(BidCode(1, major))) {
      return BidCode(1, major);
    }
  }
  // 3. A reverse into a higher major.
  if (tp >= 17) {
    if (const int major = UnbidFourCardMajor(s, o);
        major >= 0 && !legal(BidCode(1, major)) && legal(BidCode(2, major)))
      return BidCode(2, major);
  }
  // 4. A six-card major.
  if (IsMajor(o) && own >= 6 && legal(BidCode(LevelByPoints(tp, 16, 19), o)))
    return BidCode(LevelByPoints(tp, 16, 19), o);
  // 5. Four-card support for a minor.
  if (Support(s) >= 4 && IsSuit(rs) && legal(BidCode(tp < 17 ? 2 : 3, rs)))
    return BidCode(tp < 17 ? 2 : 3, rs);
  // 6. A jump shift into a minor.
  if (tp >= 20) {
    for (const Suit minor : {kClubs, kDiamonds}) {
      if (Unbid(s, minor) && Len(s, minor) >= 4 && legal(BidCode(3, minor)))
        return BidCode(3, minor);
    }
  }
  // 7. A six-card minor.
  if (own >= 6 && legal(BidCode(tp < 17 ? 2 : 3, o))) return BidCode(tp < 17 ? 2 : 3, o);
  // 8. A lower minor at the two level.
  if (tp < 20) {
    for (Suit minor = kDiamonds; minor >= kClubs; --minor) {
      const bool clubsAfterDiamonds = o == kDiamonds && minor == kClubs;
      if (minor < o && Unbid(s, minor) && Len(s, minor) >= 4 && (!clubsAfterDiamonds || own >= 4) &&
          legal(BidCode(2, minor)))
        return BidCode(2, minor);
    }
  }
  // 9. Two diamonds over one club with extras.
  if (tp >= 17 && o == kClubs && Unbid(s, kDiamonds) && Len(s, kDiamonds) >= 4 &&
      legal(BidCode(2, kDiamonds)))
    return BidCode(2, kDiamonds);
  // 10. Notrump by strength.
  if (hcp <= 15 && legal(BidCode(1, kNotrump))) return BidCode(1, kNotrump);
  if (hcp >= 19 && legal(BidCode(2, kNotrump))) return BidCode(2, kNotrump);
  // 11. A five-card suit rebid.
  if (own >= 5 && legal(BidCode(2, o))) return BidCode(2, o);
  // 12. A balanced 16 to 18 that a 1NT range other than 16-18 did not open in notrump: the
  // notrump rebid above the one notrump that shows 15 or less, rather than passing a forcing
  // new suit.
  if (NtLimit(s) != kStandardNtLimit && Balanced(Hand(s)) && hcp >= 16 && hcp <= 18 &&
      legal(BidCode(2, kNotrump)))
    return BidCode(2, kNotrump);
  return kPass;
}

int AfterTwoLevelResponse(const BiddingState& s) {
  const Call r = Response(s);
  const Strain o = O(s);
  const Strain rs = R(s);
  const int tp = Tp(s);
  const int hcp = Hcp(s);
  const int own = OwnLength(s);
  const bool minimum = tp <= 16;
  auto legal = [&s](int bid) { return Legal(s, bid); };
  // 1. Support for two hearts.
  if (r == Call::Bid(2, kHearts) && Support(s) >= 3 && legal(BidCode(minimum ? 3 : 4, kHearts)))
    return BidCode(minimum ? 3 : 4, kHearts);
  // 2. Hearts after one spade; a major after one diamond with extras.
  if (o == kSpades && Len(s, kHearts) >= 4 && legal(BidCode(tp < 20 ? 2 : 3, kHearts)))
    return BidCode(tp < 20 ? 2 : 3, kHearts);
  if (o == kDiamonds && tp >= 16) {
    for (const Suit major : {kHearts, kSpades}) {
      if (Len(s, major) >= 4 && Len(s, major) >= own - 1 && legal(BidCode(tp < 20 ? 2 : 3, major)))
        return BidCode(tp < 20 ? 2 : 3, major);
    }
  }
  // 3. A minimum with a six-card suit.
  if (hcp < 15 && own >= 6 && legal(BidCode(minimum ? 2 : 3, o)))
    return BidCode(minimum ? 2 : 3, o);
  // 4. Notrump with the other suits held.
  const int fit = hcp >= 15 ? 2 : 1;
  if (Support(s) >= fit && OtherSuitsCovered(s, rs, false)) {
    const int bid = BidCode(hcp < 15 ? 2 : 3, kNotrump);
    if (legal(bid)) return bid;
  }
  // 5. A suit between the response and the opening.
  for (Suit suit = rs + 1; suit < o; ++suit) {
    if (Len(s, suit) >= (own >= 7 ? 5 : 4) && legal(BidCode(tp < 20 ? 2 : 3, suit)))
      return BidCode(tp < 20 ? 2 : 3, suit);
  }
  // 6. A new suit with extras.
  if (tp >= 18 || tp + Pm(s) >= 26) {
    for (Suit suit = rs + 1; suit <= kSpades; ++suit) {
      if (suit != o && Unbid(s, suit) && Len(s, suit) >= 4 && legal(BidCode(r.level(), suit)))
        return BidCode(r.level(), suit);
    }
    for (Suit suit = kClubs; suit < o; ++suit) {
      if (Unbid(s, suit) && Len(s, suit) >= 4 && legal(BidCode(r.level() + 1, suit)))
        return BidCode(r.level() + 1, suit);
    }
  }
  // 7. A six-card major.
  if (IsMajor(o) && own >= 6 && legal(BidCode(LevelByPoints(tp, 16, 19), o)))
    return BidCode(LevelByPoints(tp, 16, 19), o);
  // 8. Four-card support.
  if (Support(s) >= 4 && legal(BidCode(minimum ? 3 : 4, rs))) return BidCode(minimum ? 3 : 4, rs);
  // 9. The opening suit again.
  if (own >= 6 || (own == 5 && minimum)) {
    const int level = minimum || own < 6 ? 2 : 3;
    if (legal(BidCode(level, o))) return BidCode(level, o);
  }
  // 10. Notrump by strength.
  if (hcp >= 17 && legal(BidCode(3, kNotrump))) return BidCode(3, kNotrump);
  if (hcp <= 15 && legal(BidCode(2, kNotrump))) return BidCode(2, kNotrump);
  // 11. The cheapest four-card suit, else the cheapest notrump.
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (Unbid(s, suit) && Len(s, suit) >= 4 && Cheapest(s, suit) != 0) return Cheapest(s, suit);
  }
  return CheapestNotrump(s);
}

// --- tests ---

std::int16_t OpponentHasCalled(BiddingState& s) { return NodeTest(OpponentCalled(s)); }
std::int16_t OpenedOneNotrump(BiddingState& s) {
  return NodeTest(Opening(s) == Call::Bid(1, kNotrump));
}
std::int16_t OpenedTwoNotrump(BiddingState& s) {
  return NodeTest(Opening(s) == Call::Bid(2, kNotrump));
}
std::int16_t OpenedThreeNotrump(BiddingState& s) {
  return NodeTest(Opening(s) == Call::Bid(3, kNotrump));
}
std::int16_t ArtificialTwoClubs(BiddingState& s) {
  return NodeTest(Opening(s) == Call::Bid(2, kClubs) && (WeakTwos(s) || Acol(s)));
}
std::int16_t WeakTwoOpening(BiddingState& s) {
  const int o = Opening(s).value;
  return NodeTest(WeakTwos(s) && o >= BidCode(2, kDiamonds) && o <= BidCode(2, kSpades));
}
std::int16_t SlamTryOverThreeNotrump(BiddingState& s) {
  const Call r = Response(s);
  return NodeTest(IsSuitBid(r) && r.level() == 4 && Support(s) >= 2 &&
                  Pm(s) + Tp(s) + Support(s) >= 34);
}
std::int16_t PenaltyDoubleOrRedoubleStands(BiddingState& s) {
  const bool penalty = Value(s, kResponseMeaningSlot) == kMeaningPenaltyDouble;
  return NodeTest((penalty || Response(s).isRedouble()) && Rho(s).isPass());
}
std::int16_t ResponseWasPass(BiddingState& s) { return NodeTest(Response(s).isPass()); }
std::int16_t ForcingResponse(BiddingState& s) {
  const auto info = CallInfoBack(s, 1);
  const bool negative = Value(s, kResponseMeaningSlot) == kMeaningNegativeDouble;
  const bool forcingJump = info && info->forcing != 0 && ResponseWasJump(s);
  return NodeTest((Rho(s).isPass() && negative) || forcingJump);
}
std::int16_t CompetitiveOrJump(BiddingState& s) {
  return NodeTest(Rho(s).isBid() || ResponseWasJump(s));
}
std::int16_t HighResponse(BiddingState& s) {
  const Call r = Response(s);
  const bool high = r == Call::Bid(3, kNotrump) || r.value > BidCode(4, kDiamonds);
  return NodeTest(r.isBid() && high && !IsSplinter(s));
}
std::int16_t SlamValues(BiddingState& s) {
  const int longMajor = s.evaluation.longerMajorLength >= 7 ? 1 : 0;
  return NodeTest(Pm(s) + Tp(s) + longMajor >= 32);
}
std::int16_t StrongTwo(BiddingState& s) { return NodeTest(StrongTwoOpening(s)); }
std::int16_t StrongTwoRebidFound(BiddingState& s) {
  const int call = StrongTwoRebid(s);
  s.work[kChart].value[kStrongTwoCallSlot] = call;
  return NodeTest(call != kPass);
}
std::int16_t ForcingRaiseAnswered(BiddingState& s) {
  const int o = Opening(s).value;
  return NodeTest(Plays(s, kConvLimitRaises) &&
                  (o == BidCode(1, kHearts) || o == BidCode(1, kSpades)) &&
                  Response(s) == Call::Bid(2, kNotrump));
}
std::int16_t PartnerRaised(BiddingState& s) {
  return NodeTest(Response(s).isBid() && R(s) == O(s));
}
std::int16_t MajorOpening(BiddingState& s) { return NodeTest(IsMajor(O(s))); }
std::int16_t RaiseToTwo(BiddingState& s) { return NodeTest(Response(s).level() == 2); }
std::int16_t PassedHandOrLhoCalled(BiddingState& s) {
  return NodeTest(CallsMade(s) > 5 || !Lho(s).isPass());
}
std::int16_t NineteenPoints(BiddingState& s) { return NodeTest(Tp(s) >= 19); }
std::int16_t TwoNotrumpResponse(BiddingState& s) {
  return NodeTest(Response(s) == Call::Bid(2, kNotrump));
}
std::int16_t JumpResponse(BiddingState& s) {
  return NodeTest(MoreThanLevelsAbove(Response(s), Opening(s).value, 1));
}
std::int16_t SplinterResponse(BiddingState& s) { return NodeTest(IsSplinter(s)); }
std::int16_t WeakJumpResponse(BiddingState& s) {
  return NodeTest(WeakJumpAbove(s, Opening(s).value));
}
std::int16_t MajorResponse(BiddingState& s) { return NodeTest(IsMajor(R(s))); }
std::int16_t WeakJumpOverInterference(BiddingState& s) {
  if (!IsSuitBid(Response(s))) return NodeTest(false);
  const Call lho = Lho(s);
  const int base = lho.isBid() ? lho.value : Opening(s).value;
  return NodeTest(WeakJumpAbove(s, base));
}
std::int16_t OneNotrumpResponse(BiddingState& s) {
  return NodeTest(Response(s) == Call::Bid(1, kNotrump));
}
std::int16_t BothAtOneLevel(BiddingState& s) {
  return NodeTest(IsSuitBid(Opening(s)) && Opening(s).level() == 1 && IsSuitBid(Response(s)) &&
                  Response(s).level() == 1);
}
std::int16_t OneLevelOpeningTwoLevelResponse(BiddingState& s) {
  return NodeTest(IsSuitBid(Opening(s)) && Opening(s).level() == 1 && IsSuitBid(Response(s)) &&
                  Response(s).level() == 2);
}

// --- computed calls ---

std::int16_t AfterOneNotrumpOpening(BiddingState& s) {
  return NodeCall(NotrumpOpeningAnswer(s, NtLimitPlusOne(s), true));
}
std::int16_t AfterTwoNotrumpOpening(BiddingState& s) {
  constexpr int kAcceptsOverTwoNotrump = 23;
  return NodeCall(NotrumpOpeningAnswer(s, kAcceptsOverTwoNotrump, false));
}
std::int16_t AfterThreeNotrumpOpening(BiddingState& s) {
  constexpr int kAcceptsOverThreeNotrump = 27;
  const Call r = Response(s);
  if (r == Call::Bid(4, kNotrump))
    return NodeCall(Hcp(s) >= kAcceptsOverThreeNotrump ? BidCode(6, kNotrump) : kPass);
  if (r == Call::Bid(5, kNotrump))
    return NodeCall(BidCode(Hcp(s) < kAcceptsOverThreeNotrump ? 6 : 7, kNotrump));
  return NodeCall(kPass);
}

std::int16_t AfterTwoClubs(BiddingState& s) {
  const Call r = Response(s);
  const HandEvaluation& ev = s.evaluation;
  if (IsSuitBid(r) && r != Call::Bid(2, kDiamonds) && Support(s) >= 3)
    return NodeCall(Cheapest(s, R(s)));
  if (ev.longestLength >= 5) {
    const bool majorNearlyAsLong = IsMinor(ev.longestSuit) && ev.longerMajorLength >= 5 &&
                                   ev.longerMajorLength == ev.longestLength - 1;
    return NodeCall(Cheapest(s, majorNearlyAsLong ? ev.longerMajor : ev.longestSuit));
  }
  constexpr int kSmallSlamTogether = 32;
  constexpr int kGameAlone = 25;
  if (Pm(s) + Hcp(s) >= kSmallSlamTogether) return NodeCall(BidCode(6, kNotrump));
  if (Hcp(s) >= kGameAlone) return NodeCall(BidCode(3, kNotrump));
  return NodeCall(CheapestNotrump(s));
}

std::int16_t AfterWeakTwo(BiddingState& s) {
  const auto info = CallInfoBack(s, 1);
  if (!info || info->forcing == 0) return NodeCall(kPass);
  const Strain rs = R(s);
  const Strain o = O(s);
  constexpr int kMinimumWeakTwo = 7;
  constexpr int kMaximumWeakTwo = 9;
  constexpr int kAceKingQueen = 0x1C00;
  if (IsSuit(rs) && Support(s) >= 3) {
    if (Hcp(s) <= kMinimumWeakTwo) return NodeCall(Cheapest(s, rs));
    return NodeCall(IsMinor(rs) ? CheapestPlusLevels(s.context, rs, 1) : BidCode(4, rs));
  }
  if (Mask(s, o) > kAceKingQueen) return NodeCall(BidCode(3, kNotrump));
  if (Hcp(s) >= kMaximumWeakTwo) {
    const HandEvaluation& ev = s.evaluation;
    if (ev.longestLength >= 7) return NodeCall(CheapestPlusLevels(s.context, ev.longestSuit, 1));
    constexpr int kKingAndMore = 0x0800;
    constexpr int kQueenAndMore = 0x03FF;
    for (Suit suit = kSpades; suit >= kClubs; --suit) {
      if (suit == o) continue;
      if (Mask(s, suit) > kKingAndMore || (Mask(s, suit) > kQueenAndMore && Len(s, suit) >= 3))
        return NodeCall(Cheapest(s, suit));
    }
  }
  return NodeCall(Cheapest(s, o));
}

std::int16_t StrongTwoCall(BiddingState& s) { return NodeCall(Value(s, kStrongTwoCallSlot)); }

std::int16_t AfterForcingRaise(BiddingState& s) {
  const Strain o = O(s);
  const int tp = Tp(s);
  const HandEvaluation& ev = s.evaluation;
  if (tp <= 16) return NodeCall(BidCode(3, o));
  if (ev.shortestLength <= 1 && ev.shortestSuit != o) return NodeCall(BidCode(3, ev.shortestSuit));
  for (Suit suit = kSpades; suit >= kClubs; --suit) {
    if (suit != o && Len(s, suit) >= 5) return NodeCall(BidCode(4, suit));
  }
  return NodeCall(tp <= 18 ? BidCode(3, kNotrump) : BidCode(4, o));
}

std::int16_t AfterRaiseToTwo(BiddingState& s) {
  const int tp = Tp(s);
  if (tp < 16) return NodeCall(kPass);
  return NodeCall(BidCode(tp <= 18 ? 3 : 4, O(s)));
}
std::int16_t AfterHigherRaise(BiddingState& s) {
  return NodeCall(Tp(s) < 15 ? kPass : BidCode(4, O(s)));
}
std::int16_t GameInTheMajor(BiddingState& s) { return NodeCall(BidCode(4, O(s))); }

std::int16_t AfterTwoNotrumpResponse(BiddingState& s) {
  const Strain o = O(s);
  if (OwnLength(s) >= 6) return NodeCall(BidCode(3, o));
  for (Suit suit = o - 1; suit >= kClubs; --suit) {
    const int needed = IsMinor(suit) ? 5 : 4;
    if (Unbid(s, suit) && Len(s, suit) >= needed) return NodeCall(BidCode(3, suit));
  }
  return NodeCall(BidCode(3, kNotrump));
}

std::int16_t AfterWeakJumpInMajor(BiddingState& s) { return NodeCall(AfterWeakJump(s, true)); }
std::int16_t AfterWeakJumpInMinor(BiddingState& s) { return NodeCall(AfterWeakJump(s, false)); }

std::int16_t AfterStrongJump(BiddingState& s) {
  const Call r = Response(s);
  const Strain rs = R(s);
  const Strain o = O(s);
  if (IsSuit(rs) && Support(s) >= 3) return NodeCall(BidCode(r.level() + 1, rs));
  if (IsSuit(rs)) {
    for (Suit suit = rs + 1; suit <= kSpades; ++suit) {
      if (Unbid(s, suit) && Len(s, suit) >= 4) return NodeCall(BidCode(r.level(), suit));
    }
    for (Suit suit = kClubs; suit < rs; ++suit) {
      if (Unbid(s, suit) && Len(s, suit) >= 4) return NodeCall(BidCode(r.level() + 1, suit));
    }
  }
  if (OwnLength(s) >= (IsMinor(o) ? 5 : 6)) return NodeCall(BidCode(Opening(s).level() + 2, o));
  return NodeCall(BidCode(r.value < BidCode(2, kNotrump) ? 2 : 3, kNotrump));
}

std::int16_t RebidAfterOneNotrump(BiddingState& s) { return NodeCall(AfterOneNotrumpResponse(s)); }
std::int16_t RebidAfterOneLevel(BiddingState& s) { return NodeCall(AfterOneLevelResponse(s)); }
std::int16_t RebidAfterTwoLevel(BiddingState& s) { return NodeCall(AfterTwoLevelResponse(s)); }

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 52> kNodes = NumberNodeTexts<52>({{
    /*  0 */ TestNode(&OpponentHasCalled, 12, 1),                 // an opponent has called
    /*  1 */ TestNode(&OpenedOneNotrump, 6, 2),                   // opened 1NT
    /*  2 */ TestNode(&OpenedTwoNotrump, 7, 3),                   // opened 2NT
    /*  3 */ TestNode(&OpenedThreeNotrump, 8, 4),                 // opened 3NT
    /*  4 */ TestNode(&ArtificialTwoClubs, 10, 5),                // an artificial two clubs
    /*  5 */ TestNode(&WeakTwoOpening, 11, 20),                   // a weak two
    /*  6 */ ComputedCallNode(&AfterOneNotrumpOpening),           // answer over 1NT
    /*  7 */ ComputedCallNode(&AfterTwoNotrumpOpening),           // answer over 2NT
    /*  8 */ TestNode(&SlamTryOverThreeNotrump, 19, 9),           // a slam after 3NT
    /*  9 */ ComputedCallNode(&AfterThreeNotrumpOpening),         // answer over 3NT
    /* 10 */ ComputedCallNode(&AfterTwoClubs),                    // rebid after two clubs
    /* 11 */ ComputedCallNode(&AfterWeakTwo),                     // rebid after a weak two
    /* 12 */ TestNode(&PenaltyDoubleOrRedoubleStands, 51, 13),    // partner's penalty double
    /* 13 */ TestNode(&ResponseWasPass, 17, 43),                  // partner passed
    /* 14 */ TestNode(&ForcingResponse, 18, 15),                  // a forcing response
    /* 15 */ TestNode(&CompetitiveOrJump, 16, 1),                 // RHO bid, or a jump
    /* 16 */ JumpNode(&kConstr1Flowchart),                        // continue in CONSTR1
    /* 17 */ JumpNode(&kSoloFlowchart),                           // continue in SOLO
    /* 18 */ JumpNode(&kForcedFlowchart),                         // continue in FORCED
    /* 19 */ JumpNode(&kSlamFlowchart),                           // continue in SLAM
    /* 20 */ TestNode(&HighResponse, 21, 22),                     // response 3NT or above 4D
    /* 21 */ TestNode(&SlamValues, 19, 51),                       // slam values together
    /* 22 */ TestNode(&StrongTwo, 23, 25),                        // a strong two
    /* 23 */ TestNode(&StrongTwoRebidFound, 24, 19),              // strong-two rebid found
    /* 24 */ ComputedCallNode(&StrongTwoCall),                    // the call it found
    /* 25 */ TestNode(&ForcingRaiseAnswered, 26, 27),             // Limit Raises' 2NT
    /* 26 */ ComputedCallNode(&AfterForcingRaise),                // answer the forcing raise
    /* 27 */ TestNode(&PartnerRaised, 28, 35),                    // partner raised
    /* 28 */ TestNode(&MajorOpening, 29, 16),                     // in a major
    /* 29 */ TestNode(&RaiseToTwo, 30, 31),                       // to the two level
    /* 30 */ ComputedCallNode(&AfterRaiseToTwo),                  // pass, three or four
    /* 31 */ TestNode(&PassedHandOrLhoCalled, 32, 33),            // passed hand or LHO called
    /* 32 */ ComputedCallNode(&AfterHigherRaise),                 // pass or four
    /* 33 */ TestNode(&NineteenPoints, 19, 34),                   // TP 19
    /* 34 */ ComputedCallNode(&GameInTheMajor),                   // four of the major
    /* 35 */ TestNode(&TwoNotrumpResponse, 36, 38),               // partner bid 2NT
    /* 36 */ ComputedCallNode(&AfterTwoNotrumpResponse),          // rebid over 2NT
    /* 37 */ TestNode(&JumpResponse, 39, 45),                     // partner jumped
    /* 38 */ TestNode(&SplinterResponse, 33, 37),                 // a splinter
    /* 39 */ TestNode(&WeakJumpResponse, 40, 44),                 // a weak jump
    /* 40 */ TestNode(&MajorResponse, 41, 42),                    // in a major
    /* 41 */ ComputedCallNode(&AfterWeakJumpInMajor),             // over a weak major jump
    /* 42 */ ComputedCallNode(&AfterWeakJumpInMinor),             // over a weak minor jump
    /* 43 */ TestNode(&WeakJumpOverInterference, 40, 14),         // a weak jump over a bid
    /* 44 */ ComputedCallNode(&AfterStrongJump),                  // over a strong jump
    /* 45 */ TestNode(&OneNotrumpResponse, 46, 47),               // partner bid 1NT
    /* 46 */ ComputedCallNode(&RebidAfterOneNotrump),             // rebid over 1NT
    /* 47 */ TestNode(&BothAtOneLevel, 48, 49),                   // a one-level response
    /* 48 */ ComputedCallNode(&RebidAfterOneLevel),               // rebid over it
    /* 49 */ TestNode(&OneLevelOpeningTwoLevelResponse, 50, 51),  // a two-level response
    /* 50 */ ComputedCallNode(&RebidAfterTwoLevel),               // rebid over it
    /* 51 */ FixedCallNode(Call::Pass().value),                   // pass
}});

// --- the flowchart's operations ---

void PrepareRebid(BiddingState& s) {
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  const Call opening = CallBefore(s, 3);
  const Call response = CallBefore(s, 1);
  work.value[kOpeningSlot] = opening.value;
  work.value[kOpeningMeaningSlot] = MeaningBefore(s, 3);
  work.value[kResponseSlot] = response.value;
  work.value[kResponseMeaningSlot] = MeaningBefore(s, 1);
  work.value[kRhoSlot] = CallBefore(s, 0).value;
  work.value[kLhoSlot] = CallBefore(s, 2).value;
  // A pass, double, redouble or notrump names no suit: the hand holds no cards "in" it.
  const Strain o = StrainOf(opening);
  const Strain r = StrainOf(response);
  work.value[kOwnLengthSlot] = IsSuit(o) ? work.hand.count[o] : 0;
  work.value[kSupportSlot] = IsSuit(r) ? work.hand.count[r] : 0;
  work.value[kHcpSlot] = s.evaluation.hcpTotal;
  work.value[kTpSlot] = s.evaluation.totalPoints;
  work.value[kNtLimitSlot] = OwnNtLimit(s);
  work.value[kNtLimitPlusOneSlot] = OwnNtLimit(s) + 1;
  work.value[kStrongTwoCallSlot] = kPass;
}

// Responses that other flowcharts continue: Stayman, the ace asks, the forcing one notrump,
// transfers and their completions, Cappelletti, Drury.
constexpr std::array<CallMeaning, 14> kConventionalResponses = {
    kMeaningStayman,      kMeaningBlackwood,         kMeaningGerber,      kMeaningForcingNotrump,
    kMeaningJacoby,       kMeaningJacobyCompletion,  kMeaningCappelletti, kMeaningCappellettiAnswer,
    kMeaningTexas,        kMeaningTexasCompletion,   kMeaningDrury,       kMeaningDruryAnswer,
    kMeaningReverseDrury, kMeaningReverseDruryAnswer};

bool OpenerRebidsNow(const BiddingState& s) {
  if (CallsMade(s) <= 3) return false;
  const CallMeaning response = MeaningBefore(s, 1);
  for (const CallMeaning conventional : kConventionalResponses) {
    if (response == conventional) return false;
  }
  if (MeaningBefore(s, 3) == kMeaningNaturalOpening) return true;
  // A one notrump overcall of a natural opening is rebid like an opening.
  return CallBefore(s, 3) == Call::Bid(1, kNotrump) &&
         MeaningBefore(s, 4) == kMeaningNaturalOpening && CallsMade(s) >= 5;
}

// --- what the rebids show ---

void ShowSuit(InferredHand& shown, CallInfo& info, Call call, CallMeaning meaning, int length) {
  info.meaning = meaning;
  info.suit = call.strain();
  if (length > shown.suitMin[call.strain()]) shown.suitMin[call.strain()] = length;
}
void ShowPoints(InferredHand& shown, int tpMin, int tpMax) {
  shown.tpMin = tpMin;
  shown.tpMax = tpMax;
}
void ShowHcp(InferredHand& shown, int hcpMin, int hcpMax) {
  shown.hcpMin = hcpMin;
  shown.hcpMax = hcpMax;
}
void ShowNotrump(InferredHand& shown, CallInfo& info, int hcpMin, int hcpMax) {
  info.meaning = kMeaningNotrump;
  info.suit = kNotrump;
  ShowHcp(shown, hcpMin, hcpMax);
}

// TP ranges of the level a rebid or a raise reaches: 2 up to `two`, 3 up to `three`, 4 beyond.
void ShowLevelRange(InferredHand& shown, int level, int two, int three) {
  if (level <= 2) {
    shown.tpMax = two;
  } else if (level == 3) {
    ShowPoints(shown, two + 1, three);
  } else {
    shown.tpMin = three + 1;
  }
}

// Hands the reading to the flowchart the walk continues in.
void ReadAs(const Flowchart& chart, BiddingState& s, Call call, InferredHand& shown,
            CallInfo& info) {
  if (chart.prepare) chart.prepare(s);
  if (chart.interpretCall) chart.interpretCall(s, call, shown, info);
}

void ShowOverNotrumpOpening(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info,
                            int accepts) {
  const Call r = Response(s);
  if (call == Call::Bid(3, kNotrump)) {
    ShowNotrump(shown, info, r == Call::Bid(2, kNotrump) ? accepts : 0, kShownNoMaximum);
    if (IsSuitBid(r)) shown.suitMax[r.strain()] = 2;
  } else if (call == Call::Bid(6, kNotrump)) {
    ShowNotrump(shown, info, r == Call::Bid(4, kNotrump) ? accepts : 0,
                r == Call::Bid(5, kNotrump) ? accepts - 1 : kShownNoMaximum);
  } else if (call == Call::Bid(7, kNotrump)) {
    ShowNotrump(shown, info, accepts, kShownNoMaximum);
  } else if (IsSuitBid(call) && IsSuitBid(r) && call.strain() == r.strain()) {
    ShowSuit(shown, info, call, kMeaningRaise, 3);
  } else if (call.isPass() && (r == Call::Bid(2, kNotrump) || r == Call::Bid(4, kNotrump))) {
    shown.hcpMax = accepts - 1;
  }
}

void ShowAfterTwoClubs(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  if (call.strain() == kNotrump) {
    ShowNotrump(shown, info, call.level() >= 3 ? 25 : 0, call.level() >= 3 ? kShownNoMaximum : 24);
    return;
  }
  if (call.strain() == R(s)) {
    ShowSuit(shown, info, call, kMeaningRaise, 3);
  } else {
    ShowSuit(shown, info, call, kMeaningNatural, 5);
  }
  info.forcing = 1;
}

// Which kind of suit rebid opener made after a two-bid: each shows its own length, and each
// opening adds its own extras.
enum class TwoBidRebid { kNoSuit, kRaise, kOwnSuit, kNewSuit };
struct TwoBidRebidLengths {
  int raise;
  int ownSuit;
  int newSuit;
};

// Notrump shows no range; a raise of responder's suit, the opening suit again or a new suit
// shows its length.
TwoBidRebid ShowRebidAfterTwoBid(const BiddingState& s, Call call, InferredHand& shown,
                                 CallInfo& info, const TwoBidRebidLengths& lengths) {
  if (!call.isBid()) return TwoBidRebid::kNoSuit;
  if (call.strain() == kNotrump) {
    ShowNotrump(shown, info, 0, kShownNoMaximum);
    return TwoBidRebid::kNoSuit;
  }
  if (call.strain() == R(s)) {
    ShowSuit(shown, info, call, kMeaningRaise, lengths.raise);
    return TwoBidRebid::kRaise;
  }
  if (call.strain() == O(s)) {
    ShowSuit(shown, info, call, kMeaningRebid, lengths.ownSuit);
    return TwoBidRebid::kOwnSuit;
  }
  ShowSuit(shown, info, call, kMeaningNatural, lengths.newSuit);
  return TwoBidRebid::kNewSuit;
}

// After a weak two the opening suit again is a minimum, a new suit shows values.
void ShowAfterWeakTwo(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const TwoBidRebid kind = ShowRebidAfterTwoBid(s, call, shown, info, {3, 6, 3});
  if (kind == TwoBidRebid::kOwnSuit) shown.hcpMax = 8;
  if (kind == TwoBidRebid::kNewSuit) shown.hcpMin = 9;
}

// After a strong two a new suit is forcing.
void ShowAfterStrongTwo(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const TwoBidRebid kind = ShowRebidAfterTwoBid(s, call, shown, info, {2, 5, 4});
  if (kind == TwoBidRebid::kNewSuit) info.forcing = 1;
}

void ShowAfterForcingRaise(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  const Strain o = O(s);
  if (call == Call::Bid(3, o)) {
    ShowSuit(shown, info, call, kMeaningRebid, 5);
    shown.tpMax = 16;
  } else if (call == Call::Bid(4, o)) {
    ShowSuit(shown, info, call, kMeaningRebid, 5);
    shown.tpMin = 19;
  } else if (call == Call::Bid(3, kNotrump)) {
    ShowNotrump(shown, info, 0, kShownNoMaximum);
    ShowPoints(shown, 17, 18);
  } else if (call.level() == 3) {
    info.meaning = kMeaningNatural;
    info.suit = call.strain();
    shown.suitMax[call.strain()] = 1;
    shown.tpMin = 17;
  } else {
    ShowSuit(shown, info, call, kMeaningNatural, 5);
    shown.tpMin = 17;
  }
}

void ShowAfterRaise(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Call r = Response(s);
  const bool raisedToTwo = r.level() == 2;
  if (call.isPass()) {
    if (raisedToTwo) shown.tpMax = 15;
    return;
  }
  if (!IsSuitBid(call) || call.strain() != O(s)) return;
  ShowSuit(shown, info, call, kMeaningRebid, 5);
  if (raisedToTwo) {
    ShowLevelRange(shown, call.level(), 15, 18);
  } else {
    shown.tpMin = 15;
  }
}

void ShowAfterTwoNotrumpResponse(const BiddingState& s, Call call, InferredHand& shown,
                                 CallInfo& info) {
  if (!call.isBid()) return;
  if (call.strain() == kNotrump) {
    ShowNotrump(shown, info, 0, kShownNoMaximum);
  } else if (call.strain() == O(s)) {
    ShowSuit(shown, info, call, kMeaningRebid, 6);
  } else {
    ShowSuit(shown, info, call, kMeaningNatural, IsMinor(call.strain()) ? 5 : 4);
  }
}

void ShowAfterWeakJump(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  const Strain rs = R(s);
  if (call.strain() == kNotrump) {
    ShowNotrump(shown, info, 0, kShownNoMaximum);
    shown.tpMin = 20;
    if (IsSuit(rs)) shown.suitMin[rs] = 2;
  } else if (call.strain() == rs) {
    ShowSuit(shown, info, call, kMeaningRaise, 2);
    if (call.level() >= 4) shown.tpMin = IsMajor(rs) ? 22 : 23;
  } else if (call.strain() == O(s)) {
    ShowSuit(shown, info, call, kMeaningRebid, 7);
  } else {
    ShowSuit(shown, info, call, kMeaningNatural, 5);
  }
}

void ShowAfterStrongJump(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!call.isBid()) return;
  const Strain o = O(s);
  if (call.strain() == kNotrump) {
    ShowNotrump(shown, info, 0, kShownNoMaximum);
  } else if (call.strain() == R(s)) {
    ShowSuit(shown, info, call, kMeaningRaise, 3);
  } else if (call.strain() == o) {
    ShowSuit(shown, info, call, kMeaningJumpRebid, IsMinor(o) ? 5 : 6);
  } else {
    ShowSuit(shown, info, call, kMeaningNatural, 4);
  }
}

void ShowAfterOneNotrumpResponse(const BiddingState& s, Call call, InferredHand& shown,
                                 CallInfo& info) {
  const Strain o = O(s);
  if (call.isPass()) {
    shown.hcpMax = 15;
    return;
  }
  if (!call.isBid()) return;
  if (call.strain() == kNotrump) {
    if (call.level() == 2) ShowNotrump(shown, info, 16, 18);
    if (call.level() >= 3) ShowNotrump(shown, info, 19, kShownNoMaximum);
    ShowEverySuit(shown, 2, 5);
  } else if (call.strain() == o) {
    ShowSuit(shown, info, call, call.level() >= 3 ? kMeaningJumpRebid : kMeaningRebid, 6);
    if (call.level() >= 3) {
      shown.tpMin = 17;
    } else {
      shown.tpMax = 16;
    }
  } else {
    const bool reverse = call.strain() > o && call.level() == 2;
    ShowSuit(shown, info, call, call.level() >= 3 ? kMeaningJumpShift : kMeaningNatural, 4);
    if (call.level() >= 3) {
      shown.tpMin = 20;
      MarkGameForcing(info);
    } else if (reverse) {
      shown.tpMin = 18;
      info.forcing = 1;
    } else {
      shown.tpMax = 19;
    }
  }
}

void ShowAfterOneLevelResponse(const BiddingState& s, Call call, InferredHand& shown,
                               CallInfo& info) {
  const Strain o = O(s);
  const Strain rs = R(s);
  if (!call.isBid()) return;
  if (call.strain() == kNotrump) {
    if (call.level() == 1) {
      ShowNotrump(shown, info, 0, 15);
    } else if (call.level() == 2) {
      // With a 1NT range other than 16-18 the balanced 16 to 18 rebids two notrump too.
      ShowNotrump(shown, info, NtLimit(s) != kStandardNtLimit ? 16 : 19, kShownNoMaximum);
    } else {
      ShowNotrump(shown, info, 19, kShownNoMaximum);
    }
    return;
  }
  const Strain strain = call.strain();
  const bool jump = call.value >= Lowest(s) + 16;
  if (strain == rs) {
    ShowSuit(shown, info, call, kMeaningRaise, 4);
    if (IsMajor(rs)) {
      ShowLevelRange(shown, call.level(), 16, 19);
    } else if (call.level() >= 3) {
      shown.tpMin = 17;
    } else {
      shown.tpMax = 16;
    }
    return;
  }
  if (strain == o) {
    ShowSuit(shown, info, call, jump ? kMeaningJumpRebid : kMeaningRebid, jump ? 6 : 5);
    ShowLevelRange(shown, call.level(), 16, 19);
    return;
  }
  ShowSuit(shown, info, call, jump ? kMeaningJumpShift : kMeaningNatural, 4);
  const bool reverse = strain > o && call.level() == 2 && !jump;
  if (jump) {
    shown.tpMin = 20;
    MarkGameForcing(info);
  } else if (reverse) {
    shown.tpMin = 17;
    info.forcing = 1;
  } else {
    shown.tpMax = 19;
  }
}

void ShowAfterTwoLevelResponse(const BiddingState& s, Call call, InferredHand& shown,
                               CallInfo& info) {
  const Strain o = O(s);
  const Strain rs = R(s);
  if (!call.isBid()) return;
  if (call.strain() == kNotrump) {
    if (call.level() == 2) ShowNotrump(shown, info, 0, 15);
    if (call.level() == 3) ShowNotrump(shown, info, 15, kShownNoMaximum);
    return;
  }
  const Strain strain = call.strain();
  if (strain == rs) {
    ShowSuit(shown, info, call, kMeaningRaise, rs == kHearts ? 3 : 4);
    if (call.level() >= 4) {
      shown.tpMin = 17;
    } else {
      shown.tpMax = 16;
    }
    return;
  }
  if (strain == o) {
    ShowSuit(shown, info, call, call.level() >= 3 ? kMeaningJumpRebid : kMeaningRebid,
             call.level() >= 3 ? 6 : 5);
    if (call.level() >= 3) {
      shown.tpMin = 17;
    } else {
      shown.tpMax = 16;
    }
    return;
  }
  const bool jump = call.value >= Lowest(s) + 16;
  ShowSuit(shown, info, call, jump ? kMeaningJumpShift : kMeaningNatural, 4);
  info.forcing = 1;
  if (jump) {
    shown.tpMin = 20;
    MarkGameForcing(info);
  } else if (strain > o) {
    shown.tpMin = 16;
  }
}

// The reading follows the walk's own route through the nodes that read only the auction.
void InterpretRebid(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (call == Call::Bid(4, kNotrump) || call == Call::Bid(5, kNotrump)) {
    info.meaning = kMeaningBlackwood;
    return;
  }
  if (OpponentCalled(s)) {
    if (PenaltyDoubleOrRedoubleStands(s)) return;
    if (Response(s).isPass()) {
      ReadAs(kSoloFlowchart, s, call, shown, info);
      return;
    }
    if (WeakJumpOverInterference(s)) {
      ShowAfterWeakJump(s, call, shown, info);
      return;
    }
    if (ForcingResponse(s)) {
      ReadAs(kForcedFlowchart, s, call, shown, info);
      return;
    }
    if (CompetitiveOrJump(s)) {
      ReadAs(kConstr1Flowchart, s, call, shown, info);
      return;
    }
  }
  const Call opening = Opening(s);
  if (opening == Call::Bid(1, kNotrump)) {
    ShowOverNotrumpOpening(s, call, shown, info, NtLimit(s) + 1);
  } else if (opening == Call::Bid(2, kNotrump)) {
    ShowOverNotrumpOpening(s, call, shown, info, 23);
  } else if (opening == Call::Bid(3, kNotrump)) {
    ShowOverNotrumpOpening(s, call, shown, info, 27);
  } else if (ArtificialTwoClubs(s)) {
    ShowAfterTwoClubs(s, call, shown, info);
  } else if (WeakTwoOpening(s)) {
    ShowAfterWeakTwo(s, call, shown, info);
  } else if (HighResponse(s)) {
    return;
  } else if (StrongTwoOpening(s)) {
    ShowAfterStrongTwo(s, call, shown, info);
  } else if (ForcingRaiseAnswered(s)) {
    ShowAfterForcingRaise(s, call, shown, info);
  } else if (PartnerRaised(s)) {
    if (IsMajor(O(s))) {
      ShowAfterRaise(s, call, shown, info);
    } else {
      ReadAs(kConstr1Flowchart, s, call, shown, info);
    }
  } else if (TwoNotrumpResponse(s)) {
    ShowAfterTwoNotrumpResponse(s, call, shown, info);
  } else if (IsSplinter(s)) {
    if (IsSuitBid(call) && call.strain() == O(s)) ShowSuit(shown, info, call, kMeaningRebid, 5);
  } else if (JumpResponse(s)) {
    if (WeakJumpResponse(s)) {
      ShowAfterWeakJump(s, call, shown, info);
    } else {
      ShowAfterStrongJump(s, call, shown, info);
    }
  } else if (OneNotrumpResponse(s)) {
    ShowAfterOneNotrumpResponse(s, call, shown, info);
  } else if (BothAtOneLevel(s)) {
    ShowAfterOneLevelResponse(s, call, shown, info);
  } else if (OneLevelOpeningTwoLevelResponse(s)) {
    ShowAfterTwoLevelResponse(s, call, shown, info);
  }
}

}  // namespace

constexpr Flowchart kOpenRebidFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareRebid,
    &OpenerRebidsNow,
    &InterpretRebid,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
