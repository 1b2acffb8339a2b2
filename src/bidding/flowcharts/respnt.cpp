// Responding to partner's natural notrump: an opening of one, two or three notrump, a
// one-notrump overcall or balancing bid, a two-notrump overcall of a weak two-bid, and the
// two-notrump rebid after a strong two clubs. Stayman, Jacoby and Texas transfers, invitations
// and games by the combined strength, and competing or doubling when an opponent steps in.

#include <algorithm>
#include <array>
#include <optional>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

// Picks a response by walking a table of yes/no tests that ends in a fixed or computed call, and
// later turns a response back into the ranges and suit lengths it shows. PrepareNotrumpResponse
// must fill the chart's work area first, because the tests, the computed calls and the Show
// functions read the hand or the intervening call from there. The entry condition reads the
// auction itself and needs no such preparation. Strength limits appear twice, as sums with
// partner's minimum in the tests and as the seat's own points in the Show functions, so a change
// on one side usually needs its match on the other.
constexpr FlowchartId kChart = kRespNtChart;

// Working values: the right-hand opponent's call just before the seat, and whether partner's
// notrump was a balancing bid.
enum Slot : std::size_t { kInterveningSlot, kBalancingSlot };

// The hand comes from the chart's own work area, so Len and Mask give meaningful answers only
// after PrepareNotrumpResponse has copied it there.
const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }
// Holds a pass when the auction had no call to store, so callers can ask isBid or isDouble without
// checking for a missing call.
Call Intervening(const BiddingState& s) { return Call{s.work[kChart].value[kInterveningSlot]}; }
bool PartnerBalanced(const BiddingState& s) { return s.work[kChart].value[kBalancingSlot] != 0; }

// The call n back from the seat to act: 1 the right-hand opponent's last call, 2 partner's,
// 3 the left-hand opponent's, 4 the seat's own, 5 the right-hand opponent's before that. None
// before the first call, so a short auction never reads as passes it never had.
std::optional<Call> Back(const BiddingState& s, int n) { return s.input.auction.callBack(n - 1); }
// A call that was never made counts as no pass, which keeps PartnerInBalancingSeat from matching
// an auction that is too short.
bool PassedBack(const BiddingState& s, int n) {
  const auto call = Back(s, n);
  return call && call->isPass();
}
// Counts n as Back does, with 1 for the latest call; the helper counts from zero, hence the
// subtraction.
bool NaturalOpeningBack(const BiddingState& s, int n) {
  return MeaningBefore(s, n - 1) == kMeaningNaturalOpening;
}
// The right-hand opponent opened, then the seat and the left-hand opponent passed: partner's
// call came in the balancing seat.
bool PartnerInBalancingSeat(const BiddingState& s) {
  return NaturalOpeningBack(s, 5) && PassedBack(s, 4) && PassedBack(s, 3);
}
// An absent call becomes a pass, which equals none of the notrump constants, so comparisons
// against them simply fail.
Call PartnerLast(const BiddingState& s) { return Back(s, 2).value_or(Call::Pass()); }

constexpr Call kOneNotrump = Call::Bid(1, kNotrump);
constexpr Call kTwoNotrump = Call::Bid(2, kNotrump);
constexpr Call kThreeNotrump = Call::Bid(3, kNotrump);
// Initialised from a constant expression, so it can also be used inside the constexpr node table.
const int kPass = Call::Pass().value;

// Partner's shown high-card minimum added to the seat's own points.
int HcpWithPartner(const BiddingState& s) {
  return s.evaluation.hcpTotal + s.context.partnerMinHcp;
}
// Only the seat's side of the sum uses total points; partner still counts by high cards. The
// result is therefore not comparable with HcpWithPartner, and the tests keep separate limits for
// the two.
int TpWithPartner(const BiddingState& s) {
  return s.evaluation.totalPoints + s.context.partnerMinHcp;
}

// Majors: a 4-card major is exactly four cards, a 5- or 6-card major that many or more.
bool FourCardMajor(const BiddingState& s) { return Len(s, kHearts) == 4 || Len(s, kSpades) == 4; }
bool FiveCardMajor(const BiddingState& s) { return Len(s, kHearts) >= 5 || Len(s, kSpades) >= 5; }
bool SixCardMajor(const BiddingState& s) { return Len(s, kHearts) >= 6 || Len(s, kSpades) >= 6; }
bool FourCardsInAMajor(const BiddingState& s) {
  return Len(s, kHearts) >= 4 || Len(s, kSpades) >= 4;
}

// A transfer shows one long major; a hand with exactly four cards in the other major looks
// for a four-four fit through Stayman first.
bool LongMajorForTransfer(const BiddingState& s, int length) {
  // With length 5, five spades and four hearts fail and go on towards Stayman, while five-five
  // passes. With length 6 the limit of three cards also turns away six spades with five hearts.
  const int hearts = Len(s, kHearts);
  const int spades = Len(s, kSpades);
  if (hearts < length) return spades >= length && hearts <= 3;
  return spades >= length || spades <= 3;
}
bool JacobyShape(const BiddingState& s) { return LongMajorForTransfer(s, 5); }
bool TexasShape(const BiddingState& s) { return LongMajorForTransfer(s, 6); }

// When Jacoby is played too, Texas is kept for 24 to 29 points together; from 30 up the hand goes
// through the Jacoby test instead. ShowOverOneNotrump and ShowOverTwoNotrump cap the shown points
// at the same 29, so these limits must move together.
bool TexasValues(const BiddingState& s) {
  const int strength = TpWithPartner(s);
  return strength >= 24 && Plays(s, kConvTexas) &&
         !(Plays(s, kConvJacobyTransfer) && strength >= 30) && TexasShape(s);
}

// The jack or the ten: a suit with them plays better in notrump than its points say.
constexpr int kJackOrTen = (1 << 9) | (1 << 8);
// Five small cards qualify by length alone. A shorter suit needs three cards including the jack or
// ten, so jack-third counts and jack-doubleton does not.
bool SuitWorthAPoint(const BiddingState& s, Suit suit) {
  return Len(s, suit) >= 5 || (Len(s, suit) >= 3 && (Mask(s, suit) & kJackOrTen) != 0);
}

// The zero test comes first so that an empty bid code cannot pass as a bid, whatever the lowest
// legal bid is.
bool Legal(const BiddingState& s, int bid) { return bid != 0 && bid >= s.context.lowestLegalBid; }

// At `level`: the longest suit when it has five cards and the bid is legal, otherwise the
// first five-card suit from spades down whose bid is legal; pass when there is none.
int FiveCardSuitAt(const BiddingState& s, int level) {
  // With six clubs and five spades over their two hearts, level 2 rejects two clubs as too low,
  // and the loop then finds two spades. IsSuit is checked before Len because the longest suit is
  // used there as an array index.
  const Suit longest = s.evaluation.longestSuit;
  if (IsSuit(longest) && Len(s, longest) >= 5 && Legal(s, BidCode(level, longest)))
    return BidCode(level, longest);
  for (Suit t = kSpades; t >= kClubs; --t) {
    if (Len(s, t) >= 5 && Legal(s, BidCode(level, t))) return BidCode(level, t);
  }
  return kPass;
}

// The cue bid in the opponents' suit: the intervening suit one level higher, or, over an
// intervening notrump, the cheapest bid in the suit they opened.
int CueBid(const BiddingState& s) {
  const Call i = Intervening(s);
  if (IsSuitBid(i)) return BidCode(i.level() + 1, i.strain());
  const Call opening{s.context.openingBid};
  // The opener's seat is compared with kNoSeat before ArePartners is asked about it. If partner's
  // side opened, their notrump bid leaves no suit to cue, and the result is a pass.
  const bool theyOpened =
      s.context.openerSeat != kNoSeat && !ArePartners(s.context.openerSeat, s.seatToAct());
  if (theyOpened && IsSuitBid(opening)) return CheapestBid(s.context, opening.strain());
  return kPass;
}

// --- tests ---

std::int16_t PartnerBidOneNotrump(BiddingState& s) {
  return NodeTest(PartnerLast(s) == kOneNotrump);
}

// Node 1 asks this before node 24 asks about two notrump in general, so overcalls take their own
// branch. That branch wants eight high-card points to go on where the other wants three, and
// reversing the two tests would send overcalls down the wrong one.
std::int16_t PartnerTwoNotrumpOverTheirOpening(BiddingState& s) {
  return NodeTest(PartnerLast(s) == kTwoNotrump &&
                  (NaturalOpeningBack(s, 3) || PartnerInBalancingSeat(s)));
}

std::int16_t PartnerBidTwoNotrump(BiddingState& s) {
  return NodeTest(PartnerLast(s) == kTwoNotrump);
}

std::int16_t PartnerBidThreeNotrump(BiddingState& s) {
  return NodeTest(PartnerLast(s) == kThreeNotrump);
}

std::int16_t InterveningDouble(BiddingState& s) { return NodeTest(Intervening(s).isDouble()); }

std::int16_t InterveningBid(BiddingState& s) { return NodeTest(Intervening(s).isBid()); }

// With k the level of their bid and c = k + (P + HCP - 16) / 3, the tricks the side expects to
// take against it: double notrump when c > 6, a suit when c and the seat's trumps exceed 7.
std::int16_t PenaltyDouble(BiddingState& s) {
  const Call i = Intervening(s);
  if (!i.isBid()) return NodeTest(false);
  // The division drops the remainder. Over two spades with 24 points together, c is 2 + 8 / 3 = 4,
  // so four spades in hand reach 8 and double, while three reach only 7 and do not.
  const int c = i.level() + (HcpWithPartner(s) - 16) / 3;
  if (i.strain() == kNotrump) return NodeTest(c > 6);
  return NodeTest(c + Len(s, i.strain()) > 7);
}

std::int16_t TwentyFourHcpTogether(BiddingState& s) { return NodeTest(HcpWithPartner(s) >= 24); }

std::int16_t TwentyOneHcpTogether(BiddingState& s) { return NodeTest(HcpWithPartner(s) >= 21); }

// A long suit whose three-level bid still outranks their bid: six in a minor, five in a major.
std::int16_t LongSuitAboveTheirBid(BiddingState& s) {
  // Over three hearts, six diamonds do not qualify because three diamonds ranks below their bid,
  // but five spades do. One qualifying suit is enough here; HighestLongSuitAtThree makes the
  // choice.
  const int theirs = Intervening(s).value;
  for (Suit t = kClubs; t <= kSpades; ++t) {
    const int needed = IsMajor(t) ? 5 : 6;
    if (Len(s, t) >= needed && BidCode(3, t) > theirs) return NodeTest(true);
  }
  return NodeTest(false);
}

// The ceiling keeps a cue bid one level above their suit at four diamonds or lower, which leaves
// four hearts and four spades free for partner's answer.
std::int16_t BothMajorsUnderThreeDiamonds(BiddingState& s) {
  return NodeTest(Intervening(s).value <= BidCode(3, kDiamonds) && Len(s, kHearts) >= 4 &&
                  Len(s, kSpades) >= 4);
}

std::int16_t LongestSix(BiddingState& s) { return NodeTest(s.evaluation.longestLength >= 6); }

std::int16_t LongestFive(BiddingState& s) { return NodeTest(s.evaluation.longestLength >= 5); }

std::int16_t PlaysJacoby(BiddingState& s) { return NodeTest(Plays(s, kConvJacobyTransfer)); }

std::int16_t TransferShape(BiddingState& s) { return NodeTest(JacobyShape(s)); }

// Counts the seat's own points, not the combined ones. Nodes 17 and 21 use it after a two-notrump
// overcall, once the transfer or the natural six-card major has had its chance, so long-suited
// hands can bid with less.
std::int16_t EightHcp(BiddingState& s) { return NodeTest(s.evaluation.hcpTotal >= 8); }

// The counterpart of EightHcp for partner's two-notrump opening or rebid.
// ShowNaturalOverTwoNotrump relies on the same limit when it reads a pass as at most two points.
std::int16_t ThreeHcp(BiddingState& s) { return NodeTest(s.evaluation.hcpTotal >= 3); }

std::int16_t HasFourCardMajor(BiddingState& s) { return NodeTest(FourCardMajor(s)); }

std::int16_t HasFiveCardMajor(BiddingState& s) { return NodeTest(FiveCardMajor(s)); }

std::int16_t HasSixCardMajor(BiddingState& s) { return NodeTest(SixCardMajor(s)); }

std::int16_t Texas(BiddingState& s) { return NodeTest(TexasValues(s)); }

std::int16_t Jacoby(BiddingState& s) {
  return NodeTest(Plays(s, kConvJacobyTransfer) && JacobyShape(s));
}

// Opposite a 15-point minimum, ten high-card points make 25 and are enough alone. Nine high-card
// points worth eleven in total make only 24 by the first sum but 26 by the second, and count as
// game when a major has four cards.
std::int16_t GameValues(BiddingState& s) {
  return NodeTest(HcpWithPartner(s) >= 25 || (TpWithPartner(s) >= 26 && FourCardsInAMajor(s)));
}

std::int16_t InvitationalValues(BiddingState& s) {
  // GameValues is asked first and takes every hand with 25 or more, so on this path the first
  // check catches exactly 24. Exactly 23 depends on the suits, and anything lower fails.
  const int together = HcpWithPartner(s);
  if (together >= 24) return NodeTest(true);
  if (together != 23) return NodeTest(false);
  return NodeTest(SuitWorthAPoint(s, kClubs) || SuitWorthAPoint(s, kDiamonds) ||
                  SuitWorthAPoint(s, kHearts));
}

// Stayman with a weak hand that passes any answer: both majors, or long diamonds with
// three cards in each major.
std::int16_t GarbageStayman(BiddingState& s) {
  // Four-four in the majors is not enough for the first shape, which needs nine cards, as in
  // five-four. In the diamond shape three-three fails as well, because the majors must hold seven
  // cards together, as in four-three.
  const int hearts = Len(s, kHearts);
  const int spades = Len(s, kSpades);
  const bool bothMajors = hearts >= 4 && spades >= 4 && hearts + spades >= 9;
  const bool diamondsAndMajors =
      Len(s, kDiamonds) >= 5 && hearts >= 3 && spades >= 3 && hearts + spades >= 7;
  return NodeTest(bothMajors || diamondsAndMajors);
}

// These invitational hands are sent on to the game nodes rather than to Stayman or two notrump.
// Six-five is already covered by the first half, so the second needs to match only exact
// five-five.
std::int16_t SixCardMajorOrFiveFive(BiddingState& s) {
  return NodeTest(SixCardMajor(s) || (Len(s, kHearts) == 5 && Len(s, kSpades) == 5));
}

std::int16_t FourCardsInMajor(BiddingState& s) { return NodeTest(FourCardsInAMajor(s)); }

std::int16_t BothMajorsFiveFive(BiddingState& s) {
  return NodeTest(Len(s, kHearts) >= 5 && Len(s, kSpades) >= 5);
}

// At 30 or more the six-card major is not jumped to game; the hand moves on to HasFiveCardMajor
// and bids three of the major. ShowNaturalOverOneNotrump marks that bid as game forcing, so the
// auction stays open.
std::int16_t SixCardMajorBelowSlamZone(BiddingState& s) {
  return NodeTest(TpWithPartner(s) < 30 && SixCardMajor(s));
}

std::int16_t BelowTwentySixTogether(BiddingState& s) { return NodeTest(TpWithPartner(s) < 26); }

std::int16_t AtMostThirtyTogether(BiddingState& s) { return NodeTest(TpWithPartner(s) <= 30); }

std::int16_t SixCardMinor(BiddingState& s) {
  return NodeTest(Len(s, kClubs) >= 6 || Len(s, kDiamonds) >= 6);
}

// Only length is asked, not TexasShape, because no Stayman node follows on this branch: a hand
// with six spades and four hearts transfers too. The limit of three clubs matches the one
// ShowOverInterferedOneNotrump uses to recognise the call.
std::int16_t TexasOverTheirBid(BiddingState& s) {
  return NodeTest(Plays(s, kConvTexas) && TpWithPartner(s) >= 24 &&
                  Intervening(s).value <= BidCode(3, kClubs) && SixCardMajor(s));
}

// Node 85 has already redoubled with 24 high-card points together, so a hand that gets here
// reaches 24 only through its total points. ShowOverDoubledOneNotrump depends on that order.
std::int16_t TexasAfterDouble(BiddingState& s) {
  return NodeTest(TpWithPartner(s) >= 24 && Plays(s, kConvTexas) && SixCardMajor(s));
}

std::int16_t BalancingNotrump(BiddingState& s) { return NodeTest(PartnerBalanced(s)); }

// --- computed calls ---

int CompeteAt(const BiddingState& s, int level) {
  // When even spades at this level would be too low, no suit can be bid, so the search is skipped.
  if (s.context.lowestLegalBid > BidCode(level, kSpades)) return kPass;
  return FiveCardSuitAt(s, level);
}

std::int16_t CompeteAtThree(BiddingState& s) { return NodeCall(CompeteAt(s, 3)); }

std::int16_t CompeteAtTwo(BiddingState& s) { return NodeCall(CompeteAt(s, 2)); }

std::int16_t CueBidTheirSuit(BiddingState& s) { return NodeCall(CueBid(s)); }

// The chart gets here from 24 points together, so 24 and 25 pass and 26 bids, provided their bid
// is still below three notrump.
std::int16_t ThreeNotrumpWithGameValues(BiddingState& s) {
  if (HcpWithPartner(s) <= 25) return NodeCall(kPass);
  return NodeCall(Intervening(s) < kThreeNotrump ? kThreeNotrump.value : kPass);
}

// Used after two notrump is doubled, where a double leaves every three-level suit bid legal, so no
// check is made. LongestSix comes first and guarantees the length.
std::int16_t ThreeOfLongest(BiddingState& s) {
  return NodeCall(BidCode(3, s.evaluation.longestSuit));
}

// Runs after one notrump is doubled, so any two-level suit bid is still legal. The nodes before it
// require at least a five-card suit.
std::int16_t TwoOfLongest(BiddingState& s) {
  return NodeCall(BidCode(2, s.evaluation.longestSuit));
}

// Transfers bid the suit below the long major.
std::int16_t JacobyOverTwoNotrump(BiddingState& s) {
  return NodeCall(BidCode(3, Len(s, kHearts) < 5 ? kHearts : kDiamonds));
}

std::int16_t JacobyOverOneNotrump(BiddingState& s) {
  // Hearts are looked at first, so five-five in the majors bids two diamonds and shows hearts. The
  // caller must already know there is a long major, because a hand without one would bid two
  // hearts here.
  return NodeCall(BidCode(2, Len(s, kHearts) < 5 ? kHearts : kDiamonds));
}

std::int16_t TexasTransfer(BiddingState& s) {
  return NodeCall(BidCode(4, Len(s, kHearts) < 6 ? kHearts : kDiamonds));
}

// Spades win when both majors have five cards. Hearts are the fallback without a check of their
// own, so a test for a long major must come first.
std::int16_t NaturalMajorAtThree(BiddingState& s) {
  return NodeCall(BidCode(3, Len(s, kSpades) >= 5 ? kSpades : kHearts));
}

// Falls back to hearts unchecked, so it may be reached only after a six-card major has been found.
std::int16_t MajorGame(BiddingState& s) {
  return NodeCall(BidCode(4, Len(s, kSpades) >= 6 ? kSpades : kHearts));
}

// Needs a six-card minor established beforehand; clubs are the unchecked fallback, and diamonds
// win when both are that long.
std::int16_t MinorAtThree(BiddingState& s) {
  return NodeCall(BidCode(3, Len(s, kDiamonds) >= 6 ? kDiamonds : kClubs));
}

std::int16_t PassCall(BiddingState&) { return NodeCall(kPass); }

std::int16_t WeakTakeout(BiddingState& s) {
  if (Len(s, kClubs) >= 6) return NodeCall(BidCode(2, kClubs));
  // With Jacoby in play, two diamonds and two hearts are read as transfers by ShowOverOneNotrump,
  // so the natural bids below would give partner the wrong suit.
  if (Plays(s, kConvJacobyTransfer)) return NodeCall(kPass);
  if (Len(s, kDiamonds) >= 6) return NodeCall(BidCode(2, kDiamonds));
  if (Len(s, kHearts) >= 5) return NodeCall(BidCode(2, kHearts));
  if (Len(s, kSpades) >= 5) return NodeCall(BidCode(2, kSpades));
  return NodeCall(kPass);
}

// The notrump level the combined high cards reach; five notrump asks partner to choose
// between six and seven.
int NotrumpLevelFor(int together) {
  // The level does not rise steadily with strength: 34 together bids six at once, 35 drops to five
  // to leave the choice open, and 37 goes straight to seven. ShowNaturalOverOneNotrump carries the
  // same bands, with five notrump above six.
  if (together <= 30) return 3;
  if (together <= 32) return 4;
  if (together <= 34) return 6;
  if (together <= 36) return 5;
  return 7;
}

std::int16_t NotrumpByCombinedStrength(BiddingState& s) {
  // The comparison turns a level partner has already reached into a pass. After three notrump, 30
  // together gives three and passes, while 31 gives four and bids.
  const int bid = BidCode(NotrumpLevelFor(HcpWithPartner(s)), kNotrump);
  return NodeCall(bid > PartnerLast(s).value ? bid : kPass);
}

std::int16_t QuietlyOverTheirBid(BiddingState& s) {
  // With 24 or 25 together the target is two notrump, from 26 three. Over their three clubs, 25
  // therefore passes because two notrump is too low, while 26 still bids game.
  const int together = HcpWithPartner(s);
  const Call i = Intervening(s);
  if (together <= 23) return NodeCall(kPass);
  const Call game = together >= 26 ? kThreeNotrump : kTwoNotrump;
  return NodeCall(i < game ? game.value : kPass);
}

std::int16_t HighestLongSuitAtThree(BiddingState& s) {
  // No comparison with their bid is needed, since the earlier test found some long suit that
  // outranks it. At a fixed level a higher suit gives a higher bid, so the highest long suit must
  // outrank it too.
  for (Suit t = kSpades; t >= kClubs; --t) {
    if (Len(s, t) >= (IsMajor(t) ? 5 : 6)) return NodeCall(BidCode(3, t));
  }
  return NodeCall(kPass);
}

std::int16_t AfterBalancingNotrump(BiddingState& s) {
  // Works from the seat's own points rather than the combined sum. Ten high-card points invite if
  // two notrump is legal; otherwise a five-card suit is needed together with exactly nine
  // high-card points or at least twelve in total. Nine points worth ten with five hearts bid two
  // hearts if they can, but pass over two spades, because the three level needs twelve.
  const HandEvaluation& ev = s.evaluation;
  if (ev.hcpTotal >= 10 && Legal(s, kTwoNotrump.value)) return NodeCall(kTwoNotrump.value);
  if (ev.longestLength < 5) return NodeCall(kPass);
  if (ev.hcpTotal != 9 && ev.totalPoints <= 11) return NodeCall(kPass);
  const int two = FiveCardSuitAt(s, 2);
  if (two != kPass) return NodeCall(two);
  if (ev.totalPoints >= 12) return NodeCall(FiveCardSuitAt(s, 3));
  return NodeCall(kPass);
}

// The node table is constexpr and takes plain call values, so these must be compile-time
// constants.
constexpr int kDouble = Call::Double().value;
constexpr int kRedouble = Call::Redouble().value;

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 99> kNodes = NumberNodeTexts<99>({{
    /*  0 */ TestNode(&PartnerBidOneNotrump, 27, 1),
    /*  1 */ TestNode(&PartnerTwoNotrumpOverTheirOpening, 2, 24),
    /*  2 */ TestNode(&InterveningDouble, 11, 3),
    /*  3 */ TestNode(&InterveningBid, 4, 14),
    /*  4 */ TestNode(&PenaltyDouble, 91, 5),
    /*  5 */ TestNode(&TwentyFourHcpTogether, 8, 6),
    /*  6 */ ComputedCallNode(&CompeteAtThree),         // a five-card suit at three
    /*  7 */ TestNode(&LongSuitAboveTheirBid, 83, 10),  // 6 in a minor, 5 in a major
    /*  8 */ TestNode(&BothMajorsUnderThreeDiamonds, 9, 7),
    /*  9 */ ComputedCallNode(&CueBidTheirSuit),  // both majors
    /* 10 */ ComputedCallNode(&ThreeNotrumpWithGameValues),
    /* 11 */ TestNode(&TwentyFourHcpTogether, 92, 12),  // doubled: redouble
    /* 12 */ TestNode(&LongestSix, 13, 93),
    /* 13 */ ComputedCallNode(&ThreeOfLongest),
    /* 14 */ TestNode(&PlaysJacoby, 15, 19),
    /* 15 */ TestNode(&TransferShape, 16, 17),
    /* 16 */ ComputedCallNode(&JacobyOverTwoNotrump),  // 3D or 3H
    /* 17 */ TestNode(&EightHcp, 18, 93),
    /* 18 */ TestNode(&HasFourCardMajor, 94, 47),  // Stayman three clubs
    /* 19 */ TestNode(&HasSixCardMajor, 20, 21),
    /* 20 */ ComputedCallNode(&NaturalMajorAtThree),
    /* 21 */ TestNode(&EightHcp, 22, 93),
    /* 22 */ TestNode(&HasFiveCardMajor, 20, 23),
    /* 23 */ TestNode(&HasFourCardMajor, 94, 47),
    /* 24 */ TestNode(&PartnerBidTwoNotrump, 51, 25),
    /* 25 */ TestNode(&PartnerBidThreeNotrump, 74, 26),
    /* 26 */ ComputedCallNode(&PassCall),
    /* 27 */ TestNode(&InterveningDouble, 85, 28),  // partner's one notrump
    /* 28 */ TestNode(&InterveningBid, 76, 29),
    /* 29 */ TestNode(&Texas, 30, 31),
    /* 30 */ ComputedCallNode(&TexasTransfer),  // 4D or 4H
    /* 31 */ TestNode(&Jacoby, 32, 33),
    /* 32 */ ComputedCallNode(&JacobyOverOneNotrump),  // 2D or 2H
    /* 33 */ TestNode(&GameValues, 40, 34),
    /* 34 */ TestNode(&InvitationalValues, 38, 35),
    /* 35 */ TestNode(&GarbageStayman, 95, 36),
    /* 36 */ TestNode(&LongestFive, 37, 93),
    /* 37 */ ComputedCallNode(&WeakTakeout),
    /* 38 */ TestNode(&SixCardMajorOrFiveFive, 40, 39),
    /* 39 */ TestNode(&FourCardsInMajor, 95, 96),
    /* 40 */ TestNode(&BothMajorsFiveFive, 97, 41),
    /* 41 */ TestNode(&HasFourCardMajor, 95, 42),
    /* 42 */ TestNode(&SixCardMajorBelowSlamZone, 48, 43),
    /* 43 */ TestNode(&HasFiveCardMajor, 49, 44),
    /* 44 */ TestNode(&BelowTwentySixTogether, 96, 45),
    /* 45 */ TestNode(&AtMostThirtyTogether, 98, 46),
    /* 46 */ TestNode(&SixCardMinor, 50, 47),
    /* 47 */ ComputedCallNode(&NotrumpByCombinedStrength),
    /* 48 */ ComputedCallNode(&MajorGame),
    /* 49 */ ComputedCallNode(&NaturalMajorAtThree),
    /* 50 */ ComputedCallNode(&MinorAtThree),
    /* 51 */ TestNode(&InterveningDouble, 61, 52),  // partner's two notrump
    /* 52 */ TestNode(&InterveningBid, 54, 53),
    /* 53 */ TestNode(&Texas, 30, 64),
    /* 54 */ TestNode(&PenaltyDouble, 91, 55),
    /* 55 */ TestNode(&TwentyFourHcpTogether, 58, 56),
    /* 56 */ ComputedCallNode(&CompeteAtThree),
    /* 57 */ TestNode(&LongSuitAboveTheirBid, 83, 60),
    /* 58 */ TestNode(&BothMajorsUnderThreeDiamonds, 59, 57),
    /* 59 */ ComputedCallNode(&CueBidTheirSuit),
    /* 60 */ ComputedCallNode(&ThreeNotrumpWithGameValues),
    /* 61 */ TestNode(&TwentyFourHcpTogether, 92, 62),
    /* 62 */ TestNode(&LongestSix, 63, 93),
    /* 63 */ ComputedCallNode(&ThreeOfLongest),
    /* 64 */ TestNode(&PlaysJacoby, 65, 69),
    /* 65 */ TestNode(&TransferShape, 66, 67),
    /* 66 */ ComputedCallNode(&JacobyOverTwoNotrump),
    /* 67 */ TestNode(&ThreeHcp, 68, 93),
    /* 68 */ TestNode(&HasFourCardMajor, 94, 47),
    /* 69 */ TestNode(&HasSixCardMajor, 70, 71),
    /* 70 */ ComputedCallNode(&NaturalMajorAtThree),
    /* 71 */ TestNode(&ThreeHcp, 72, 93),
    /* 72 */ TestNode(&HasFiveCardMajor, 70, 73),
    /* 73 */ TestNode(&HasFourCardMajor, 94, 47),
    /* 74 */ TestNode(&HasSixCardMajor, 75, 47),  // partner's three notrump
    /* 75 */ ComputedCallNode(&MajorGame),
    /* 76 */ TestNode(&PenaltyDouble, 91, 77),  // one notrump, then their bid
    /* 77 */ TestNode(&TexasOverTheirBid, 30, 78),
    /* 78 */ TestNode(&TwentyFourHcpTogether, 82, 79),
    /* 79 */ TestNode(&BalancingNotrump, 80, 81),
    /* 80 */ ComputedCallNode(&AfterBalancingNotrump),
    /* 81 */ ComputedCallNode(&CompeteAtTwo),
    /* 82 */ TestNode(&LongSuitAboveTheirBid, 83, 84),
    /* 83 */ ComputedCallNode(&HighestLongSuitAtThree),
    /* 84 */ ComputedCallNode(&QuietlyOverTheirBid),    // two or three notrump
    /* 85 */ TestNode(&TwentyFourHcpTogether, 92, 86),  // one notrump doubled
    /* 86 */ TestNode(&TexasAfterDouble, 30, 87),
    /* 87 */ TestNode(&LongestSix, 90, 88),
    /* 88 */ TestNode(&TwentyOneHcpTogether, 93, 89),
    /* 89 */ TestNode(&LongestFive, 90, 93),
    /* 90 */ ComputedCallNode(&TwoOfLongest),
    /* 91 */ FixedCallNode(kDouble),
    /* 92 */ FixedCallNode(kRedouble),
    /* 93 */ FixedCallNode(kPass),
    /* 94 */ FixedCallNode(BidCode(3, kClubs)),
    /* 95 */ FixedCallNode(BidCode(2, kClubs)),
    /* 96 */ FixedCallNode(BidCode(2, kNotrump)),
    /* 97 */ FixedCallNode(BidCode(3, kSpades)),
    /* 98 */ FixedCallNode(BidCode(3, kNotrump)),
}});

// --- the flowchart's operations ---

void PrepareNotrumpResponse(BiddingState& s) {
  // Must run before a test, a computed call or a Show function reads the work area. A missing
  // previous call is stored as a pass and the balancing question is settled once, so later nodes
  // read the answer instead of searching the auction again.
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  work.value[kInterveningSlot] = Back(s, 1).value_or(Call::Pass()).value;
  work.value[kBalancingSlot] = PartnerInBalancingSeat(s) ? 1 : 0;
}

// The settings of the next seat stand for the opposing partnership; the other opponent's are not
// consulted.
bool TheyPlayWeakTwos(const BiddingState& s) {
  return s.input.settings.of(NextSeat(s.seatToAct())).flags.has(kConvWeakTwo);
}

// Their natural weak two-bid, n calls back.
bool TheirWeakTwoBack(const BiddingState& s, int n) {
  const auto call = Back(s, n);
  return call && NaturalOpeningBack(s, n) && call->level() == 2 &&
         call->value > BidCode(2, kClubs) && IsSuit(call->strain());
}

bool PartnerBidNaturalNotrump(const BiddingState& s) {
  const Call partner = PartnerLast(s);
  if (partner == kTwoNotrump) {
    // Three back is a weak two on the seat's right-hand side of partner, bid directly before two
    // notrump; five back is one by the right-hand opponent that came round to partner.
    if ((TheirWeakTwoBack(s, 3) || TheirWeakTwoBack(s, 5)) && TheyPlayWeakTwos(s)) return true;
    // Six back is partner's own first call: two clubs, then the seat's answer four back, then two
    // notrump. The weak-two convention must be in the partnership's methods for this rebid to
    // count.
    const auto opening = Back(s, 6);
    if (opening && *opening == Call::Bid(2, kClubs) && NaturalOpeningBack(s, 6) &&
        Plays(s, kConvWeakTwo))
      return true;
  }
  // A two-notrump overcall of a one-level suit opening ends up false: the opening is not in
  // notrump, and the last line accepts only one notrump.
  const Call opening{s.context.openingBid};
  if (NaturalOpeningBack(s, 2) && opening.isBid() && opening.strain() == kNotrump) return true;
  return partner == kOneNotrump && (NaturalOpeningBack(s, 3) || PartnerInBalancingSeat(s));
}

// --- what the responses show ---

// The responses' ranges are set off partner's shown minimum: a = 16 - P, so that after a
// 15-point notrump two notrump shows 9 to 10. Bounds are never negative.
struct NotrumpSituation {
  Call partner;
  Call intervening;
  int partnerHcp;
  int a;
};

// A strong partner can push a bound below zero: with a minimum of 24, a is -8 and a + 7 would give
// -1.
int Floor0(int v) { return std::max(v, 0); }

void ShowHcp(InferredHand& shown, int low, int high) {
  shown.hcpMin = Floor0(low);
  shown.hcpMax = Floor0(high);
}

// Two diamonds or two hearts over one notrump, three diamonds or three hearts over two: the
// transfer to the next suit up.
bool IsTransferBid(Call call, int level) {
  return call == Call::Bid(level, kDiamonds) || call == Call::Bid(level, kHearts);
}
// Diamonds give hearts and hearts give spades. It is meant for calls IsTransferBid has accepted;
// spades would step out of the suits.
Suit TransferSuit(Call call) { return call.strain() + 1; }

// No strength is recorded, because the chart tests shape and not points before this transfer over
// an undisturbed notrump.
void ShowJacoby(Call call, InferredHand& shown, CallInfo& info) {
  info.meaning = kMeaningJacoby;
  info.suit = TransferSuit(call);
  info.forcing = 1;
  shown.suitMin[TransferSuit(call)] = 5;
}

// The minimum arrives already reduced by partner's points: 24 together opposite 15 is passed as 9.
void ShowTexas(Call call, int tpMin, InferredHand& shown, CallInfo& info) {
  info.meaning = kMeaningTexas;
  info.suit = TransferSuit(call);
  info.forcing = 1;
  shown.suitMin[TransferSuit(call)] = 6;
  shown.tpMin = Floor0(tpMin);
}

// A major that has already been bid is left uncapped, so a pass says nothing new about its length.
void CapUnbidMajors(const BiddingState& s, InferredHand& shown) {
  for (Suit t : {kHearts, kSpades}) {
    if (s.context.suitUnbid[t] != 0) shown.suitMax[t] = 5;
  }
}

bool IsTexasBid(Call call) { return IsTransferBid(call, 4); }

// Over one notrump with no one in the way (and, for calls the interference table leaves
// open, with someone in the way).
void ShowNaturalOverOneNotrump(const BiddingState& s, const NotrumpSituation& n, Call call,
                               InferredHand& shown, CallInfo& info) {
  // Adding partner's minimum back gives the chart's limits: a + 8 is 24 together, a + 10 is 26 and
  // a + 15 is 31. With a 15-point partner, a is 1 and three notrump shows 11 to 15.
  const int a = n.a;
  if (call.isPass()) {
    shown.hcpMax = Floor0(a + 7);
    CapUnbidMajors(s, shown);
    return;
  }
  if (!call.isBid()) return;
  // Two clubs asks about majors and promises no clubs, so it must not be recorded as a suit.
  if (call != Call::Bid(2, kClubs)) info.suit = call.strain();
  const Strain strain = call.strain();
  const int level = call.level();
  if (call == Call::Bid(2, kClubs)) {
    info.meaning = kMeaningStayman;
    info.forcing = 1;
  } else if (level == 2 && IsSuit(strain)) {
    info.meaning = kMeaningNatural;
    shown.hcpMax = shown.tpMax = Floor0(a + 7);
    shown.suitMin[strain] = 5;
  } else if (call == kTwoNotrump) {
    info.meaning = kMeaningNotrump;
    ShowHcp(shown, a + 8, a + 9);
  } else if (level == 3 && IsMinor(strain)) {
    info.meaning = kMeaningNatural;
    MarkGameForcing(info);
    shown.tpMin = Floor0(a + 10);
    shown.suitMin[strain] = 6;
  } else if (level == 3 && IsMajor(strain)) {
    info.meaning = kMeaningNatural;
    MarkGameForcing(info);
    shown.tpMin = Floor0(a + 8);
    shown.suitMin[strain] = 5;
  } else if (call == kThreeNotrump) {
    info.meaning = kMeaningNotrump;
    ShowHcp(shown, a + 10, a + 14);
  } else if (level == 4 && IsMajor(strain)) {
    info.meaning = kMeaningNatural;
    shown.tpMin = Floor0(a + 8);
    shown.tpMax = Floor0(a + 14);
    shown.suitMin[strain] = 6;
  } else if (call == Call::Bid(4, kNotrump)) {
    info.meaning = kMeaningNotrump;
    ShowHcp(shown, a + 15, a + 16);
  } else if (call == Call::Bid(5, kNotrump)) {
    info.meaning = kMeaningNotrump;
    info.forcing = 1;
    ShowHcp(shown, a + 19, a + 20);
  } else if (call == Call::Bid(6, kNotrump)) {
    ShowHcp(shown, a + 17, a + 18);
  } else if (call == Call::Bid(7, kNotrump)) {
    shown.hcpMin = Floor0(a + 21);
  } else {
    info.meaning = kMeaningNotrump;
  }
}

void ShowOverDoubledOneNotrump(const BiddingState& s, const NotrumpSituation& n, Call call,
                               InferredHand& shown, CallInfo& info) {
  // The redouble takes 24 high-card points together, so the other calls are capped at 23. A Texas
  // bid keeps that cap and adds a minimum in total points: opposite 15 it shows at most 8 in high
  // cards but at least 9 in all.
  const int a = n.a;
  if (call.isRedouble()) {
    info.meaning = kMeaningRedouble;
    shown.hcpMin = Floor0(a + 8);
    return;
  }
  shown.hcpMax = Floor0(a + 7);
  if (Plays(s, kConvTexas) && IsTexasBid(call)) {
    ShowTexas(call, a + 8, shown, info);
    return;
  }
  if (IsSuitBid(call)) shown.suitMin[call.strain()] = 5;
}

void ShowOverInterferedOneNotrump(const BiddingState& s, const NotrumpSituation& n, Call call,
                                  InferredHand& shown, CallInfo& info) {
  // Texas is checked first because its four-level bids would otherwise fall through to the natural
  // reading, where four hearts shows hearts instead of spades. The two-level suits match hands
  // below 24 together, and the three-level ones match the lengths of HighestLongSuitAtThree.
  const int a = n.a;
  const Strain strain = call.strain();
  if (Plays(s, kConvTexas) && n.intervening.value <= BidCode(3, kClubs) && IsTexasBid(call)) {
    ShowTexas(call, a + 8, shown, info);
  } else if (call.isPass()) {
    shown.hcpMax = Floor0(a + 7);
  } else if (call.level() == 2 && IsSuit(strain) && strain != kClubs) {
    info.suit = strain;
    shown.suitMin[strain] = 5;
    shown.hcpMax = Floor0(a + 7);
  } else if (call == kTwoNotrump) {
    ShowHcp(shown, a + 8, a + 9);
  } else if (call.level() == 3 && IsSuit(strain) && strain != kClubs) {
    info.suit = strain;
    shown.suitMin[strain] = IsMinor(strain) ? 6 : 5;
    shown.hcpMin = Floor0(a + 8);
  } else if (call == kThreeNotrump) {
    // Bid with game values over their bid (26 together), so a minimum, not a maximum.
    shown.hcpMin = Floor0(a + 10);
  } else {
    ShowNaturalOverOneNotrump(s, n, call, shown, info);
  }
}

void ShowOverOneNotrump(const BiddingState& s, const NotrumpSituation& n, Call call,
                        InferredHand& shown, CallInfo& info) {
  // Double is settled before looking at the intervening call, so the functions below need not
  // handle it. Transfers come ahead of the natural reading, which would take two hearts as hearts.
  if (call.isDouble()) {
    info.meaning = kMeaningPenaltyDouble;
    return;
  }
  if (n.intervening.isDouble()) {
    ShowOverDoubledOneNotrump(s, n, call, shown, info);
  } else if (n.intervening.isBid()) {
    ShowOverInterferedOneNotrump(s, n, call, shown, info);
  } else if (Plays(s, kConvJacobyTransfer) && IsTransferBid(call, 2)) {
    ShowJacoby(call, shown, info);
  } else if (Plays(s, kConvTexas) && IsTexasBid(call)) {
    ShowTexas(call, n.a + 8, shown, info);
    // With Jacoby available, 30 or more together would have gone that way, so a + 13, or 29
    // together, is the most this bid can hold.
    if (Plays(s, kConvJacobyTransfer)) shown.tpMax = Floor0(n.a + 13);
  } else {
    ShowNaturalOverOneNotrump(s, n, call, shown, info);
  }
}

void ShowOverInterferedTwoNotrump(const BiddingState& s, Call call, InferredHand& shown,
                                  CallInfo& info) {
  // These limits are plain numbers, not taken from partner's actual minimum. They fit a partner
  // with 21: a pass at 4 makes 25, and three notrump from 5 makes the 26 that
  // ThreeNotrumpWithGameValues requires.
  const Strain strain = call.strain();
  if (call.isPass()) {
    shown.hcpMax = 4;
  } else if (call.isBid() && call.value == CueBid(s)) {
    info.forcing = 1;
    shown.hcpMin = 3;
    shown.suitMin[kHearts] = 4;
    shown.suitMin[kSpades] = 4;
  } else if (call.level() == 3 && IsSuit(strain) && strain != kClubs) {
    info.suit = strain;
    shown.suitMin[strain] = IsMinor(strain) ? 6 : 5;
    shown.hcpMin = 5;
  } else if (call == kThreeNotrump) {
    shown.hcpMin = 5;
  }
}

void ShowNaturalOverTwoNotrump(const BiddingState& s, Call call, InferredHand& shown,
                               CallInfo& info) {
  // The notrump bounds are NotrumpLevelFor's bands with 21 taken off: 31 to 32 becomes 10 to 11
  // for four, 33 to 34 becomes 12 to 13 for six, and 37 becomes 16 for seven. They do not follow
  // partnerMinHcp, so a different opening range would mean changing them here.
  const Strain strain = call.strain();
  if (call.isPass()) {
    shown.hcpMax = 2;
    CapUnbidMajors(s, shown);
  } else if (call == Call::Bid(3, kClubs)) {
    info.meaning = kMeaningStayman;
    MarkGameForcing(info);
    shown.tpMin = 3;
  } else if (call.level() == 3 && IsSuit(strain)) {
    info.meaning = kMeaningNatural;
    MarkGameForcing(info);
    shown.tpMin = 3;
    shown.suitMin[strain] = 5;
  } else if (call == kThreeNotrump) {
    info.meaning = kMeaningNotrump;
    ShowHcp(shown, 3, 9);
  } else if (call.level() == 4 && IsMajor(strain)) {
    info.meaning = kMeaningNatural;
    shown.tpMin = 3;
    shown.suitMin[strain] = 6;
  } else if (call == Call::Bid(4, kNotrump)) {
    ShowHcp(shown, 10, 11);
  } else if (call == Call::Bid(5, kNotrump)) {
    info.forcing = 1;
    ShowHcp(shown, 14, 15);
  } else if (call == Call::Bid(6, kNotrump)) {
    ShowHcp(shown, 12, 13);
  } else if (call == Call::Bid(7, kNotrump)) {
    shown.hcpMin = 16;
  }
}

void ShowOverTwoNotrump(const BiddingState& s, const NotrumpSituation& n, Call call,
                        InferredHand& shown, CallInfo& info) {
  if (call.isDouble()) {
    info.meaning = kMeaningPenaltyDouble;
  } else if (n.intervening.isDouble()) {
    // Returns early so that the two-point ceiling below applies only to hands that did not
    // redouble.
    if (call.isRedouble()) {
      info.meaning = kMeaningRedouble;
      shown.hcpMin = 3;
      return;
    }
    shown.hcpMax = 2;
    if (IsSuitBid(call)) shown.suitMin[call.strain()] = 5;
  } else if (n.intervening.isBid()) {
    ShowOverInterferedTwoNotrump(s, call, shown, info);
  } else if (Plays(s, kConvTexas) && IsTexasBid(call)) {
    ShowTexas(call, 24 - n.partnerHcp, shown, info);
    // The same 29-point ceiling as over one notrump, written from partner's points directly: with
    // 21 opposite, Texas shows 3 to 8.
    if (Plays(s, kConvJacobyTransfer)) shown.tpMax = Floor0(29 - n.partnerHcp);
  } else if (Plays(s, kConvJacobyTransfer) && IsTransferBid(call, 3)) {
    ShowJacoby(call, shown, info);
  } else {
    ShowNaturalOverTwoNotrump(s, call, shown, info);
  }
}

void ShowOverThreeNotrump(const NotrumpSituation& n, Call call, InferredHand& shown,
                          CallInfo& info) {
  const int a = n.a;
  // No strength is recorded because node 74 bids this game on a six-card major alone, whatever the
  // points.
  if (call.level() == 4 && IsMajor(call.strain())) {
    info.meaning = kMeaningNatural;
    shown.suitMin[call.strain()] = 6;
  } else if (call == Call::Bid(4, kNotrump)) {
    ShowHcp(shown, a + 15, a + 16);
  } else if (call == Call::Bid(5, kNotrump)) {
    ShowHcp(shown, a + 17, a + 18);
  } else if (call == Call::Bid(6, kNotrump)) {
    ShowHcp(shown, a + 19, a + 20);
  } else if (call == Call::Bid(7, kNotrump)) {
    shown.hcpMin = Floor0(a + 21);
  }
}

void InterpretNotrumpResponse(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (call == Call::Bid(4, kClubs)) {
    info.meaning = kMeaningGerber;
    return;
  }
  const int p = s.context.partnerMinHcp;
  // The Show functions read only this snapshot for partner's call, the interference and the scale.
  // A partner with 20 gives a = -4, so a + 8 comes to 4, again 24 together. If partner's last call
  // is not one, two or three notrump, nothing is added to the shown hand.
  const NotrumpSituation n{PartnerLast(s), Intervening(s), p, 16 - p};
  if (n.partner == kOneNotrump) {
    ShowOverOneNotrump(s, n, call, shown, info);
  } else if (n.partner == kTwoNotrump) {
    ShowOverTwoNotrump(s, n, call, shown, info);
  } else if (n.partner == kThreeNotrump) {
    ShowOverThreeNotrump(n, call, shown, info);
  }
}

}  // namespace

// Ties the operations and the node table to the chart's entry in kFlowchartSpecs. The title,
// introduction index, file name and box count come from that entry through kChart, so they cannot
// drift from the work area the tests use.
constexpr Flowchart kRespNtFlowchart{kFlowchartSpecs[kChart].title,
                                     static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
                                     &PrepareNotrumpResponse,
                                     &PartnerBidNaturalNotrump,
                                     &InterpretNotrumpResponse,
                                     kNodes,
                                     kFlowchartSpecs[kChart].fileName,
                                     static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
