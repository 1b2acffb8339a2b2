/*
 * Reads an auction into the ranges each seat has shown and turns those ranges and meanings into
 * text. Replay is the core: for each call it rebuilds the context, picks a flowchart, lets it
 * state what the call shows, corrects that statement, merges it into the caller's record and only
 * then appends the call. The order matters, because the context and the choice of flowchart both
 * draw on what the earlier calls were read to mean. InterpretAuction and InterpretAuctionSteps
 * share that loop and differ in what they keep, while ReadCall runs a single statement with
 * neither corrections nor merging.
 */
#include "bidding/interpretation.hpp"

#include <algorithm>
#include <array>

#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr bool IsSuit(int s) { return s >= kClubs && s <= kSpades; }
constexpr bool IsMajor(int s) { return s == kHearts || s == kSpades; }
// Notrump passes here but not in IsSuit: a reading may name notrump as its strain, yet only real
// suits may index the four-entry suit tables.
constexpr bool IsStrain(int s) { return s >= kClubs && s <= kNotrump; }

// Meanings after which a bid says nothing about the majors partner has shown: ace asks and
// their answers, completions of transfers and the conventional answers artificial by nature.
constexpr std::array<CallMeaning, 13> kMeaningsKeepingMajors = {kMeaningBlackwood,
                                                                kMeaningBlackwoodAnswer,
                                                                kMeaningGerberAnswer,
                                                                kMeaningJacobyCompletion,
                                                                kMeaningTexasCompletion,
                                                                kMeaningFlanneryResponse,
                                                                kMeaningDrury,
                                                                kMeaningDruryAnswer,
                                                                kMeaningDruryNext,
                                                                kMeaningReverseDrury,
                                                                kMeaningReverseDruryAnswer,
                                                                kMeaningReverseDruryNext,
                                                                kMeaningSplinter};

// A bid's code is level times 16 plus strain, clubs being 0, so one club is 16, one diamond 17 and
// seven notrump 116.
constexpr int kOneClub = 16;
constexpr int kOneDiamond = 17;

// The longest early pass: a pass made with fewer than this many calls before it caps the total
// points, since with an opening hand the seat would have opened.
constexpr int kEarlyPassCalls = 4;
constexpr int kEarlyPassMaxPoints = 14;

// Limits the value before the cast, which would otherwise wrap: 256 would become 0.
std::uint8_t ClampToByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// A working copy for reading calls: the same auction, settings and reading so far, but no
// hand and a blank evaluation, so nothing a flowchart states can come from the cards.
BiddingState CardFreeCopy(const BiddingState& state) {
  BiddingState copy;
  copy.input = state.input;
  // Has to follow the copy of the input, which brings the hand along with the auction and
  // settings.
  copy.input.hand = CardSet{};
  copy.inference = state.inference;
  copy.context = state.context;
  return copy;
}

// The flowchart's prepare and interpretCall. The prepare may rewrite the longest suit of the
// evaluation; it is put back so a reading never disturbs the evaluation it runs beside.
void StateCall(BiddingState& cardFree, const Flowchart& flowchart, Call call, InferredHand& shown,
               CallInfo& info) {
  const Suit longest = cardFree.evaluation.longestSuit;
  const int longestLength = cardFree.evaluation.longestLength;
  if (flowchart.prepare) flowchart.prepare(cardFree);
  // Put back before interpretCall runs, so the statement too works from the longest suit as it
  // stood before prepare.
  cardFree.evaluation.longestSuit = longest;
  cardFree.evaluation.longestLength = longestLength;
  if (flowchart.interpretCall) flowchart.interpretCall(cardFree, call, shown, info);
}

// An opener of one of a minor who later shows four of the other minor has a longer first suit.
void LengthenMinorOpening(const BiddingContext& context, InferredHand& shown) {
  if (context.openerSeat != context.seat) return;
  if (context.openingBid == kOneClub) {
    // Only this call's statement is tested, not the seat's earlier record. After a one club
    // opening, a call showing four diamonds lifts the club minimum to five; after one diamond,
    // four clubs lift diamonds to four.
    if (shown.suitMin[kDiamonds] >= 4 && shown.suitMin[kClubs] < 5) shown.suitMin[kClubs] = 5;
  } else if (context.openingBid == kOneDiamond) {
    if (shown.suitMin[kClubs] >= 4 && shown.suitMin[kDiamonds] < 4) shown.suitMin[kDiamonds] = 4;
  }
}

// A natural, non-forcing bid that does not raise partner's major denies a fit in it.
void DenyUnraisedMajors(const BiddingState& state, Call call, const CallInfo& info,
                        InferredHand& shown) {
  // A forcing bid keeps the auction open, so the fit may still be shown on the next round and
  // nothing is denied yet.
  if (!call.isBid() || info.forcing != 0) return;
  if (std::find(kMeaningsKeepingMajors.begin(), kMeaningsKeepingMajors.end(), info.meaning) !=
      kMeaningsKeepingMajors.end())
    return;
  const InferredHand& mine = state.inference.hands[state.context.seat];
  const InferredHand& partner = state.inference.hands[state.context.partner];
  // The caller's record does not yet hold this call, so the caller's known length is the larger of
  // the record and the new statement.
  const auto callerMin = [&](Suit s) { return std::max(mine.suitMin[s], shown.suitMin[s]); };
  // The suit the flowchart stated takes precedence over the strain named, since an artificial bid
  // can show a different suit.
  const int suit = IsStrain(info.suit) ? info.suit : call.strain();
  // Eight cards between the two hands make a fit: partner's five and the caller's three count as a
  // raise, and then the other major is not capped either.
  if (IsMajor(suit) && partner.suitMin[suit] + callerMin(suit) >= 8) return;
  for (Suit major : {kHearts, kSpades}) {
    if (major == suit) continue;
    const int partnerMin = partner.suitMin[major];
    // The cap leaves the pair one card short of eight: facing five shown hearts the caller has at
    // most two, facing four at most three. The test on the sum also keeps the cap from dropping
    // below the caller's own minimum or below zero.
    if (partnerMin >= 4 && callerMin(major) + partnerMin < 8) shown.suitMax[major] = 7 - partnerMin;
  }
}

// A double of a bid at the three level or higher is for penalty unless it doubles a natural
// opening (a pre-empt, which is doubled for take-out) or answers partner's ace or king ask
// (the answer the opponent's bid took away).
void ReadHighDoubleAsPenalty(const BiddingState& state, Call call, CallInfo& info) {
  if (!call.isDouble() || state.context.lastLevel < 3) return;
  if (info.meaning == kMeaningBlackwoodAnswer || info.meaning == kMeaningGerberAnswer) return;
  const auto rho = CallBack(state, 0);
  // The doubled bid is either the right-hand opponent's last call or, when that was not a bid, the
  // left-hand opponent's, three calls ago and so index 2.
  const int back = rho && rho->isBid() ? 0 : 2;
  const auto doubled = CallInfoBack(state, back);
  if (doubled && doubled->meaning != kMeaningNaturalOpening) info.meaning = kMeaningPenaltyDouble;
}

// Must run before the call is merged, because the fit test reads the caller's record as it stood
// before this call. Replay applies it to whichever flowchart read the call; ReadCall returns the
// bare statement.
void AdjustAfterReading(const BiddingState& state, Call call, InferredHand& shown, CallInfo& info) {
  LengthenMinorOpening(state.context, shown);
  DenyUnraisedMajors(state, call, info, shown);
  ReadHighDoubleAsPenalty(state, call, info);
}

// Raises the minimum but stops at the known maximum, so a contradictory statement cannot turn the
// range inside out: with a maximum of 14, a shown 16 gives 14.
void MergeMinimum(std::int32_t& minimum, std::int32_t shownMinimum, std::int32_t maximum) {
  minimum = std::min(std::max(minimum, shownMinimum), maximum);
}
// The mirror image: with a minimum of 12, a shown maximum of 10 gives 12.
void MergeMaximum(std::int32_t& maximum, std::int32_t shownMaximum, std::int32_t minimum) {
  maximum = std::max(std::min(maximum, shownMaximum), minimum);
}
// The first count stated stays; later ones are ignored.
void MergeCounter(std::int32_t& counter, std::int32_t shown) {
  if (counter == kShownUnknownCount) counter = shown;
}

// Replays the auction call by call on a card-free copy whose auction grows one call at a
// time, so every flowchart sees the auction exactly as it stood when the call was made and
// the state's own auction (with its stored forward calls and cached answer) is never touched.
template <typename Visit>
AuctionInference Replay(const BiddingState& state, const FlowchartSet& flowcharts, Visit&& visit) {
  const Auction& full = state.input.auction;
  BiddingState scratch = CardFreeCopy(state);
  // Drops the reading that came with the copy, so the records are rebuilt from the first call and
  // a repeated run does not merge old results twice.
  scratch.inference = AuctionInference{};
  scratch.input.auction = Auction{};
  scratch.input.auction.reset(full.dealer);
  const int count = std::clamp(full.count, 0, kMaxCalls);
  for (int i = 0; i < count; ++i) {
    const Call call = full.calls[i];
    const Seat caller = scratch.input.auction.seatToAct;
    // A reference into the scratch reading, so what the flowchart and the corrections write is
    // stored at once. Its index equals the current call count, so the context and the look-backs
    // do not yet see this call.
    CallInfo& info = scratch.inference.calls[i];
    info = CallInfo{};
    InferredHand shown{};
    // Rebuilt for each call, since the seat to act moves on and the last merge may have changed
    // what partner has shown. It must precede the choice of flowchart, whose tests can read the
    // context.
    PrepareBiddingContext(scratch);
    const Flowchart* reader = ReadingFlowchart(scratch, flowcharts);
    if (reader) {
      StateCall(scratch, *reader, call, shown, info);
      AdjustAfterReading(scratch, call, shown, info);
    }
    InferredHand& hand = scratch.inference.hands[caller];
    // Runs even when no flowchart applied, so an early pass still caps the points. The index
    // counts calls by all seats: a pass directly over the dealer's opening is early as well.
    MergeShownHand(hand, shown, call.isPass() && i < kEarlyPassCalls);
    visit(InterpretedCall{caller, call, reader, info, shown, hand});
    // A call the auction refuses ends the replay; by then its own reading has been merged and
    // visited, and the calls after it stay unread.
    if (!scratch.input.auction.append(call)) break;
  }
  return scratch.inference;
}

// Playing tricks are kept in half tricks: 7 reads "3 1/2" and 8 reads "4".
std::string PlayingTrickText(int halves) {
  return std::to_string(halves / 2) + (halves % 2 != 0 ? " 1/2" : "");
}

// "%d+ %s", "%d %s" or "%d-%d %s"; empty when nothing is shown.
std::string RangeLine(int minimum, int maximum, std::string_view label, bool halves) {
  // Dropped only when both ends are open. Otherwise 12 with no maximum gives "12+", equal ends
  // give one number, and half tricks 9 to 12 give "4 1/2-6".
  if (minimum <= kShownNoMinimum && maximum >= kShownNoMaximum) return {};
  const auto number = [&](int v) { return halves ? PlayingTrickText(v) : std::to_string(v); };
  std::string text = number(minimum);
  if (maximum >= kShownNoMaximum) {
    text += "+";
  } else if (maximum != minimum) {
    text += "-" + number(maximum);
  }
  return text + " " + std::string(label);
}

constexpr std::array<std::string_view, 4> kSuitLabels = {"Clubs", "Diamonds", "Hearts", "Spades"};
constexpr std::size_t kMaxRangeLines = 6;

struct MeaningText {
  CallMeaning meaning;
  std::string_view text;
};
// Searched by code, so the rows may stand in any order, but the array size has to be kept in step
// with the number of rows.
constexpr std::array<MeaningText, 46> kMeaningTexts = {{
    {kMeaningNone, "no meaning stated"},
    {kMeaningNaturalOpening, "natural opening"},
    {kMeaningNatural, "natural bid"},
    {kMeaningRaise, "raise of partner's suit"},
    {kMeaningPreference, "preference to partner's first suit"},
    {kMeaningRebid, "rebid of own suit"},
    {kMeaningJumpRebid, "jump rebid of own suit"},
    {kMeaningJumpShift, "jump shift, forcing to game"},
    {kMeaningNotrump, "notrump bid"},
    {kMeaningCueBid, "cue bid of the opponents' suit, forcing to game"},
    {kMeaningFourthSuit, "fourth suit"},
    {kMeaningStayman, "Stayman"},
    {kMeaningStaymanAnswer, "answer to Stayman"},
    {kMeaningBlackwood, "ace ask"},
    {kMeaningBlackwoodAnswer, "answer to the ace ask"},
    {kMeaningGerber, "four-club ace ask"},
    {kMeaningGerberAnswer, "answer to the four-club ace ask"},
    {kMeaningSimpleOvercall, "simple overcall"},
    {kMeaningJumpOvercall, "jump overcall"},
    {kMeaningUnusualNotrump, "unusual notrump"},
    {kMeaningTwoBidNegative, "negative response to a strong two-bid"},
    {kMeaningTakeoutDouble, "take-out double"},
    {kMeaningPenaltyDouble, "penalty double"},
    {kMeaningNegativeDouble, "negative double"},
    {kMeaningRedouble, "redouble"},
    {kMeaningForcingNotrump, "forcing one notrump"},
    {kMeaningUnassigned, "unassigned"},
    {kMeaningJacoby, "Jacoby transfer"},
    {kMeaningJacobyCompletion, "completion of the transfer"},
    {kMeaningJacobyNext, "next call after the transfer"},
    {kMeaningCappelletti, "Cappelletti"},
    {kMeaningCappellettiAnswer, "answer to Cappelletti"},
    {kMeaningCappellettiRebid, "rebid after Cappelletti"},
    {kMeaningTexas, "Texas transfer"},
    {kMeaningTexasCompletion, "completion of the Texas transfer"},
    {kMeaningTexasPass, "pass after the Texas completion"},
    {kMeaningFlannery, "Flannery two diamonds"},
    {kMeaningFlanneryResponse, "response to Flannery"},
    {kMeaningFlanneryRebid, "rebid after Flannery"},
    {kMeaningDrury, "Drury two clubs"},
    {kMeaningDruryAnswer, "answer to Drury"},
    {kMeaningDruryNext, "next call after Drury"},
    {kMeaningReverseDrury, "reverse Drury two clubs"},
    {kMeaningReverseDruryAnswer, "answer to reverse Drury"},
    {kMeaningReverseDruryNext, "next call after reverse Drury"},
    {kMeaningSplinter, "splinter"},
}};

}  // namespace

FlowchartSet RegistryFlowcharts() {
  // Static because the returned set only holds a span over this array, which must outlive the
  // call. It is filled once, on first use, with each flowchart at the index of its id.
  static const std::array<const Flowchart*, kFlowchartCount> kOrdered = [] {
    std::array<const Flowchart*, kFlowchartCount> ordered{};
    for (int i = 0; i < kFlowchartCount; ++i) ordered[static_cast<std::size_t>(i)] = FlowchartAt(i);
    return ordered;
  }();
  return FlowchartSet{kOrdered, FlowchartAt(kSlamChart), FlowchartAt(kFreakChart)};
}

void PrepareBiddingContext(BiddingState& state) {
  const Auction& auction = state.input.auction;
  BiddingContext& c = state.context;
  // Starts from a blank context, so nothing carries over from the previous seat. Callers must run
  // this again after the auction or the reading changes.
  c = BiddingContext{};
  c.seat = auction.seatToAct;
  c.partner = PartnerOf(c.seat);
  c.lho = NextSeat(c.seat);
  c.rho = PartnerOf(c.lho);
  c.side = SideOf(c.seat);
  // Vulnerability holds one bit per side, and flipping the lowest bit of the side number gives the
  // other side: with the value 2, side 0 is not vulnerable and side 1 is.
  c.weVulnerable = static_cast<std::uint8_t>((state.input.vulnerability >> c.side) & 1);
  c.theyVulnerable = static_cast<std::uint8_t>((state.input.vulnerability >> (c.side ^ 1)) & 1);

  const int count = std::clamp(auction.count, 0, kMaxCalls);
  // Walks back only to the last bid, so the doubles and redoubles met on the way are those that
  // apply to it; a later bid cancels earlier ones.
  for (int i = count - 1; i >= 0; --i) {
    const Call call = auction.calls[i];
    if (call.isBid()) {
      c.lastBid = call.value;
      c.lastLevel = call.level();
      c.lastStrain = call.strain();
      c.declarerSoFar = FindDeclarer(auction, i);
      break;
    }
    if (call.isDouble()) c.doubled = 1;
    if (call.isRedouble()) c.redoubled = 1;
  }
  if (c.lastBid != 0) {
    // One heart (18) is followed by one spade (19), but after one notrump (20) the next bid is two
    // clubs (32), because the codes between are not bids.
    c.lowestLegalBid = c.lastStrain < kNotrump ? c.lastBid + 1
                       : c.lastLevel < 7       ? (c.lastLevel + 1) * 16
                                               : kNoBidPossible;
    for (Strain s = kClubs; s <= kNotrump; ++s) {
      // A strain at or below the last one needs the next level: after two hearts, spades cost 35
      // (two spades) and clubs 48 (three clubs). Anything above 116 would pass seven notrump and
      // is stored as 0, no bid.
      const int bid = s <= c.lastStrain ? (c.lastLevel + 1) * 16 + s : c.lastLevel * 16 + s;
      c.cheapestBid[static_cast<std::size_t>(s)] = bid > 116 ? 0 : bid;
    }
    if (ArePartners(c.seat, c.declarerSoFar)) {
      c.redoubleLegal = c.doubled != 0 && c.redoubled == 0 ? 1 : 0;
    } else {
      // A redoubled bid has its double on record too, so this one test rules out doubling in both
      // cases.
      c.doubleLegal = c.doubled == 0 ? 1 : 0;
    }
  }

  for (int i = 0; i < count; ++i) {
    if (!auction.calls[i].isPass()) {
      c.openingBid = auction.calls[i].value;
      c.openerSeat = auction.seatOfPosition(i);
      break;
    }
  }
  for (int i = 0; i < count; ++i) {
    // The suit comes from the reading, not from the strain called, so a bid whose reading names no
    // suit marks nothing. The seat's own suits count as bid but enter neither partner's table nor
    // the opponents'.
    const int suit = state.inference.calls[static_cast<std::size_t>(i)].suit;
    if (!IsSuit(suit)) continue;
    const auto s = static_cast<std::size_t>(suit);
    const Seat caller = auction.seatOfPosition(i);
    c.suitUnbid[s] = 0;
    if (caller == c.partner) c.partnerSuits[s] = 1;
    if (!ArePartners(caller, c.seat)) c.opponentSuits[s] = 1;
  }
  const InferredHand& partner = state.inference.hands[c.partner];
  c.partnerMinPoints = ClampToByte(partner.tpMin);
  c.partnerMinHcp = ClampToByte(partner.hcpMin);
}

bool HasAskedForAces(const BiddingState& state) {
  const Auction& auction = state.input.auction;
  const int count = std::clamp(auction.count, 0, kMaxCalls);
  for (int i = 0; i < count; ++i) {
    // Partner's ask does not count, because the seat then has to answer it rather than follow up
    // its own. The test uses stored meanings, so the ask itself is read by an ordinary flowchart
    // and SLAM takes over from the seat's next call.
    if (auction.seatOfPosition(i) != auction.seatToAct) continue;
    const CallMeaning m = state.inference.calls[static_cast<std::size_t>(i)].meaning;
    if (m == kMeaningBlackwood || m == kMeaningGerber) return true;
  }
  return false;
}

const Flowchart* FirstApplyingFlowchart(const BiddingState& state, const FlowchartSet& flowcharts) {
  for (const Flowchart* f : flowcharts.ordered) {
    // Order is priority: the first match wins even if later flowcharts would apply too. Empty
    // entries and flowcharts without a test are skipped.
    if (f && f->appliesNow && f->appliesNow(state)) return f;
  }
  return nullptr;
}

const Flowchart* ReadingFlowchart(const BiddingState& state, const FlowchartSet& flowcharts) {
  // SLAM is taken here without consulting its own appliesNow.
  if (flowcharts.slam && HasAskedForAces(state)) return flowcharts.slam;
  return FirstApplyingFlowchart(state, flowcharts);
}

void InterpretAuction(BiddingState& state) { InterpretAuction(state, RegistryFlowcharts()); }

void InterpretAuction(BiddingState& state, const FlowchartSet& flowcharts) {
  // Only the reading is replaced. The context still reflects the old one until
  // PrepareBiddingContext runs.
  state.inference = Replay(state, flowcharts, [](const InterpretedCall&) {});
}

std::vector<InterpretedCall> InterpretAuctionSteps(const BiddingState& state) {
  return InterpretAuctionSteps(state, RegistryFlowcharts());
}

std::vector<InterpretedCall> InterpretAuctionSteps(const BiddingState& state,
                                                   const FlowchartSet& flowcharts) {
  std::vector<InterpretedCall> steps;
  // The steps keep pointers to the flowcharts that read them, so those must outlive the returned
  // list.
  Replay(state, flowcharts, [&](const InterpretedCall& step) { steps.push_back(step); });
  return steps;
}

// Relies on the state's reading being up to date, since the context is rebuilt from it. The given
// flowchart is used as it is, without asking whether it applies.
CallReading ReadCall(const BiddingState& state, const Flowchart& flowchart, Call call) {
  BiddingState scratch = CardFreeCopy(state);
  PrepareBiddingContext(scratch);
  CallReading reading;
  StateCall(scratch, flowchart, call, reading.shown, reading.info);
  return reading;
}

std::optional<Call> CallBack(const BiddingState& state, int k) {
  return state.input.auction.callBack(k);
}

std::optional<CallInfo> CallInfoBack(const BiddingState& state, int k) {
  // With five calls made, k = 0 is index 4 and k = 4 is the first call; k = 5 gives -1 and so no
  // call.
  const int position = std::min(state.input.auction.count, kMaxCalls) - 1 - k;
  if (k < 0 || position < 0) return std::nullopt;
  return state.inference.calls[static_cast<std::size_t>(position)];
}

// Returns the same value for a missing call as for a call without a meaning; CallInfoBack tells
// the two apart.
CallMeaning MeaningBack(const BiddingState& state, int k) {
  const auto info = CallInfoBack(state, k);
  return info ? info->meaning : kMeaningNone;
}

// Each pair takes its minimum first, then its maximum, and each is held by the other. A record of
// 0 to 10 merged with a shown 12 to 15 ends as 10 to 10, not as an inverted range.
void MergeShownHand(InferredHand& hand, const InferredHand& shown, bool earlyPass) {
  MergeMinimum(hand.ptMin, shown.ptMin, hand.ptMax);
  MergeMaximum(hand.ptMax, shown.ptMax, hand.ptMin);
  MergeMinimum(hand.tpMin, shown.tpMin, hand.tpMax);
  MergeMaximum(hand.tpMax, shown.tpMax, hand.tpMin);
  MergeMinimum(hand.hcpMin, shown.hcpMin, hand.hcpMax);
  MergeMaximum(hand.hcpMax, shown.hcpMax, hand.hcpMin);
  if (earlyPass) MergeMaximum(hand.tpMax, kEarlyPassMaxPoints, hand.tpMin);
  for (std::size_t s = 0; s < 4; ++s) {
    MergeMinimum(hand.suitMin[s], shown.suitMin[s], hand.suitMax[s]);
    MergeMaximum(hand.suitMax[s], shown.suitMax[s], hand.suitMin[s]);
  }
  MergeCounter(hand.aces, shown.aces);
  MergeCounter(hand.kings, shown.kings);
  MergeCounter(hand.keycards, shown.keycards);
  // High cards are part of the total points, so the total is at least the high-card minimum and
  // the high cards at most the total maximum: an early pass capped at 14 caps both.
  hand.tpMin = std::max(hand.tpMin, hand.hcpMin);
  hand.hcpMax = std::min(hand.hcpMax, hand.tpMax);
  // With no high-card minimum known, up to two points of the total are put down to distribution:
  // 12 total gives 10 in high cards. The derived figure stays in the record, and later merges
  // treat it like a shown one.
  if (hand.hcpMin == 0 && hand.tpMin != 0) hand.hcpMin = std::max(0, hand.tpMin - 2);
  // The same two-point allowance upwards: a high-card maximum of 17 gives a total maximum of 19.
  if (hand.tpMax == kShownNoMaximum && hand.hcpMax != kShownNoMaximum)
    hand.tpMax = std::min(kShownNoMaximum, hand.hcpMax + 2);
}

std::vector<std::string> ShownRangeLinesOrNone(const InferredHand& hand) {
  std::vector<std::string> lines;
  const auto add = [&](std::string line) {
    // Seven lines are offered for six places, so when all seven have something to say the last
    // one, spades, is left out.
    if (!line.empty() && lines.size() < kMaxRangeLines) lines.push_back(std::move(line));
  };
  add(RangeLine(hand.tpMin, hand.tpMax, "Total Points", false));
  add(RangeLine(hand.hcpMin, hand.hcpMax, "High-Card Points", false));
  add(RangeLine(hand.ptMin, hand.ptMax, "Playing Tricks", true));
  for (std::size_t s = 0; s < 4; ++s)
    add(RangeLine(hand.suitMin[s], hand.suitMax[s], kSuitLabels[s], false));
  return lines;
}

std::vector<std::string> ShownRangeLines(const InferredHand& hand) {
  auto lines = ShownRangeLinesOrNone(hand);
  if (lines.empty()) return {"No interpretation available", "for this seat"};
  return lines;
}

std::string MeaningName(CallMeaning meaning) {
  for (const auto& entry : kMeaningTexts) {
    if (entry.meaning == meaning) return std::string(entry.text);
  }
  // A code without a row still gets a readable label made from its number.
  return "meaning " + std::to_string(meaning);
}

}  // namespace vexor
