/*
 * Turns a hand and an auction into one call, and can bid out a whole deal by doing so seat by
 * seat. DecideCall first fills the inference, evaluation and context in the state, then tries its
 * sources in a fixed order: the slam chart, the freak chart, the first chart that applies, a
 * fallback bid in a long fit, and a penalty double. A later source is asked only when the earlier
 * ones gave nothing. The candidate then passes through GuardContractStrain, LimitToGame and
 * LegalOrPass, so legality is settled last.
 */
#include "bidding/driver.hpp"

#include <algorithm>

#include "bidding/evaluation.hpp"

namespace vexor {

namespace {

constexpr bool IsMajor(Suit s) { return s == kHearts || s == kSpades; }
constexpr bool IsNaturalMeaning(CallMeaning m) {
  return m >= kMeaningNatural && m <= kMeaningJumpShift;
}

constexpr int kFitForFallback = 8;  // cards between the two hands before the driver competes
// A bid's value is 16 times its level plus its strain, from clubs 0 to notrump 4: 4 * 16 + 0 is 64
// and 2 * 16 + 4 is 36. The shifts, masks and steps of 16 below rely on this.
constexpr int kFourClubs = 64;
constexpr int kFourDiamonds = 65;
constexpr int kTwoNotrump = 36;
constexpr int kFourNotrump = 68;
constexpr int kFiveDiamonds = 81;

// False when the auction has no call that far back. Counting starts at 0 with the right-hand
// opponent's last call, so 1 is partner's and 2 the left-hand opponent's.
bool CallBackIs(const BiddingState& state, int k, bool (Call::*test)() const) {
  const auto call = CallBack(state, k);
  return call && ((*call).*test)();
}
bool CallBackIsBidOrRedouble(const BiddingState& state, int k) {
  return CallBackIs(state, k, &Call::isBid) || CallBackIs(state, k, &Call::isRedouble);
}
bool CallBackIsPassOrDouble(const BiddingState& state, int k) {
  return CallBackIs(state, k, &Call::isPass) || CallBackIs(state, k, &Call::isDouble);
}

std::optional<int> WalkForCall(const Flowchart* flowchart, BiddingState& state) {
  if (!flowchart) return std::nullopt;
  const int result = WalkFlowchart(*flowchart, state);
  if (result == 0) return std::nullopt;
  return result;
}

// The interpretation, then the evaluation built on it, then the context built on both. The
// evaluation reads the interpretation just made rather than replaying it a second time.
void PrepareDecision(BiddingState& state, const FlowchartSet& flowcharts) {
  InterpretAuction(state, flowcharts);
  const EvaluationFacts facts{state.seatToAct(), &state.input.auction, &state.inference,
                              state.ownSettings().aggressiveness};
  state.evaluation = EvaluateHandWith(state.input.hand, facts);
  PrepareBiddingContext(state);
}

// The opponents have bid (or redoubled) and the auction would end or stay in their contract.
bool ShouldCompete(const BiddingState& state) {
  if (CallBackIsBidOrRedouble(state, 0)) return true;
  return CallBackIs(state, 0, &Call::isPass) && CallBackIsPassOrDouble(state, 1) &&
         CallBackIsBidOrRedouble(state, 2);
}

// The side's contract stands doubled for penalty.
bool ShouldEscape(const BiddingState& state) {
  if (!CallBackIsPassOrDouble(state, 0) || state.context.redoubleLegal == 0) return false;
  return MeaningBack(state, 0) == kMeaningPenaltyDouble ||
         MeaningBack(state, 2) == kMeaningPenaltyDouble;
}

std::optional<Call> FallbackBid(const BiddingState& state, const Flowchart* governing) {
  if (state.input.auction.count == 0) return std::nullopt;
  // Excluding notrump rules out no suit, since FindBestFit looks only at suits; an escape excludes
  // the doubled strain itself.
  if (ShouldCompete(state)) return TryFallbackBid(state, governing, kNotrump);
  if (ShouldEscape(state)) return TryFallbackBid(state, governing, state.context.lastStrain);
  return std::nullopt;
}

// Aces in notrump: one for each suit headed by the ace with another card, one more for each
// headed by the ace and king with another card.
int NotrumpDefenceCount(const CardSet& hand) {
  int count = 0;
  // Bit 12 is the ace and bit 11 the king. A bare ace (0x1000) counts 0, ace and a small card 1,
  // ace-king alone 1, ace-king and a small card 2.
  for (int m : hand.mask) count += (m > 0x1000 ? 1 : 0) + (m > 0x1800 ? 1 : 0);
  return count;
}

// Masks compare as numbers, highest card first, so each lower bound is the weakest holding
// accepted: ace-king and another, king-queen-jack and another, or queen-jack-ten-nine and another.
// With four cards, ace-jack-ten-two (0x1301) is enough, and so is ace-queen with two more.
bool SmallSlamTrumpHolding(int m, int length) {
  return m >= 0x1801 || (m >= 0x0E01 && m <= 0x0FFF) || (m >= 0x0781 && m <= 0x07FF) ||
         (m >= 0x1301 && length >= 4);
}

// Any ace passes, since 0x1000 exceeds 0x0C01 (king-queen-two). Without one it takes king-queen
// and another, queen-jack-ten and another, or four cards no weaker than king-ten-nine-two
// (0x0981).
bool GrandSlamTrumpHolding(int m, int length) {
  return m >= 0x0C01 || (m >= 0x0701 && m <= 0x07FF) || (m >= 0x0981 && length >= 4);
}

// The trump holding that lets a defender double a contract played at the total-tricks level.
bool DefensiveTrumpHolding(int m, int length) {
  switch (length) {
    case 0:
      return false;
    case 1:
      return m >= kAceBit;
    case 2:
      return m >= 0x0800;
    case 3:
      return m >= 0x0400;
    case 4:
      return m >= 0x0200;
    default:
      return true;
  }
}

// The lowest level that completes a game from `partScore` below the line.
int GameLevel(Strain strain, int partScore) {
  int level = 0;
  if (strain == kNotrump) {
    level = (110 - partScore) / 30;
  } else if (IsMajor(strain)) {
    level = (120 - partScore) / 30;
  } else {
    level = (110 - partScore) / 20;
  }
  return std::max(level, 1);
}

bool GameLimitApplies(const BiddingInput& input) {
  const bool mode =
      input.playMode == kBiddingOrdinaryPlay || input.playMode == kBiddingTournamentPlay;
  const bool game = input.gameType == kBiddingRubberGame || input.gameType == kBiddingChicagoGame;
  return mode && game;
}

}  // namespace

std::optional<TrumpFit> FindBestFit(const BiddingState& state, Strain excluded) {
  const InferredHand& partner = state.inference.hands[state.context.partner];
  const CardSet& hand = state.input.hand;
  std::optional<TrumpFit> best;
  for (Suit s = kClubs; s <= kSpades; ++s) {
    if (s == excluded) continue;
    const int combined = partner.suitMin[s] + hand.count[s];
    // The longest fit wins. On equal length a major displaces a minor; otherwise the lower suit
    // stays, because the loop climbs.
    if (!best || combined > best->combined ||
        (combined == best->combined && IsMajor(s) && !IsMajor(best->suit)))
      best = TrumpFit{s, combined};
  }
  if (!best || best->combined < kFitForFallback) return std::nullopt;
  // Partner's minimum is only inferred, so the sum can pass 13; the cap keeps the level derived
  // from it at 7 or below.
  best->combined = std::min(best->combined, kRankCount);
  return best;
}

std::optional<Call> TryFallbackBid(const BiddingState& state, const Flowchart* governing,
                                   Strain excluded) {
  const auto fit = FindBestFit(state, excluded);
  if (!fit || !governing) return std::nullopt;
  // An eight-card fit allows eight tricks, the two level; nine cards allow the three level.
  const Call target = Call::Bid(fit->combined - 6, fit->suit);
  if (target.value < state.context.lowestLegalBid) return std::nullopt;
  const int cheapest = state.context.cheapestBid[static_cast<std::size_t>(fit->suit)];
  if (cheapest == 0) return std::nullopt;
  // Climbs one level at a time, 16 per step, and takes the first bid the chart reads as natural,
  // so a conventional meaning is never bid by accident.
  for (Call candidate{cheapest}; candidate.value <= target.value; candidate.value += 16) {
    if (IsNaturalMeaning(ReadCall(state, *governing, candidate).info.meaning)) return candidate;
  }
  return std::nullopt;
}

bool PenaltyDoubleByStrength(const BiddingState& state) {
  const BiddingContext& c = state.context;
  const HandEvaluation& ev = state.evaluation;
  const CardSet& hand = state.input.hand;
  const bool inSuit = c.lastStrain != kNotrump;
  const auto trumps = static_cast<std::size_t>(inSuit ? c.lastStrain : 0);
  const int length = inSuit ? hand.count[trumps] : 0;
  const int holding = inSuit ? hand.mask[trumps] : 0;
  const int quickTricks = inSuit ? ev.quickTricks[trumps] : 0;
  int pts = ev.hcpTotal;
  if (inSuit) {
    // Trump length adjusts the points: 9 points with five trumps count as 17, and with 5 from
    // partner reach the 22 needed against four of a major.
    if (length == 0) pts -= 3;
    if (length == 4) pts += 1;
    if (length >= 5) pts += 8;
  }
  const int together = c.partnerMinPoints + pts;
  switch (c.lastLevel) {
    case 3:
      return together >= 26 && pts >= 8;
    case 4:
    case 5:
      if (c.lastBid == kFourClubs || c.lastBid == kFourDiamonds) return together >= 24 && pts >= 4;
      if (c.lastLevel == 5 && inSuit && quickTricks == 0 && length < 4) return false;
      return together >= 22 && pts >= 4;
    case 6: {
      const bool holdingBeatsIt =
          inSuit ? SmallSlamTrumpHolding(holding, length) : NotrumpDefenceCount(hand) >= 2;
      // A whole quick trick (two halves) in the trump suit.
      const bool trumpDefence = !inSuit || quickTricks >= 2 || length >= 4;
      return holdingBeatsIt || (together >= 18 && pts >= 4 && trumpDefence);
    }
    case 7:
      return inSuit ? GrandSlamTrumpHolding(holding, length) : NotrumpDefenceCount(hand) >= 1;
    default:
      return false;
  }
}

bool ConsiderPenaltyDouble(const BiddingState& state) {
  const BiddingContext& c = state.context;
  if (state.ownSettings().flags.has(kConvRkc) && MeaningBack(state, 1) == kMeaningBlackwood)
    return false;
  if (c.lastStrain == kNotrump) return true;
  const CardSet& hand = state.input.hand;
  const auto& hands = state.inference.hands;
  int ourBest = 0;
  bool theyFit = false;
  for (std::size_t s = 0; s < 4; ++s) {
    const int ours = hand.count[s] + hands[c.partner].suitMin[s];
    if (ours >= kFitForFallback) ourBest = std::max(ourBest, ours);
    if (hands[c.lho].suitMin[s] + hands[c.rho].suitMin[s] >= kFitForFallback) theyFit = true;
  }
  if (ourBest == 0 || !theyFit) return true;
  // When both sides have a fit and the contract is at the level of our own, such as level 3
  // against our nine cards, the trump holding decides. Otherwise the answer is left to the
  // strength test.
  if (c.lastLevel < 2 || ourBest - 6 != c.lastLevel) return true;
  const auto trumps = static_cast<std::size_t>(c.lastStrain);
  return DefensiveTrumpHolding(hand.mask[trumps], hand.count[trumps]);
}

Call GuardContractStrain(const BiddingState& state, Call candidate) {
  // Only a candidate in the contract's own strain is held back. It becomes a pass when the
  // right-hand opponent has just doubled for penalty, when the left-hand one's double still
  // stands, or when partner redoubled and the next hand passed.
  if ((candidate.value & 15) != state.context.lastStrain) return candidate;
  if (MeaningBack(state, 0) == kMeaningPenaltyDouble) return Call::Pass();
  if (CallBackIs(state, 2, &Call::isDouble) && state.context.redoubleLegal != 0)
    return Call::Pass();
  if (CallBackIs(state, 1, &Call::isRedouble) && CallBackIs(state, 0, &Call::isPass))
    return Call::Pass();
  return candidate;
}

Call LimitToGame(const BiddingState& state, Call candidate) {
  if (!GameLimitApplies(state.input)) return candidate;
  const int v = candidate.value;
  // Within these bounds only a part score can put a bid above game: from 0 the game levels are 3,
  // 4 and 5, and no bid from 2NT to 5D other than 4NT is higher.
  if (v < kTwoNotrump || v > kFiveDiamonds || v == kFourNotrump) return candidate;
  const BiddingContext& c = state.context;
  const Strain strain = candidate.strain();
  const int game = GameLevel(strain, state.input.partScore[static_cast<std::size_t>(c.side)]);
  if (candidate.level() <= game) return candidate;
  if (c.lastBid != 0 && c.lastStrain == strain && c.lastLevel >= game) {
    const bool oneLevelSuit = c.lastBid >= 16 && c.lastBid <= 19;
    return oneLevelSuit ? Call::Bid(2, strain) : Call::Pass();
  }
  const int cheapest = c.cheapestBid[static_cast<std::size_t>(strain)];
  // With 40 below the line, game in hearts is level 2, so 4H comes down to 2H if that can still be
  // bid. Otherwise the cheapest heart bid is returned, and a 0 here ends as a pass in LegalOrPass.
  if (cheapest != 0 && (cheapest >> 4) <= game) return Call::Bid(game, strain);
  return Call{cheapest};
}

Call LegalOrPass(const BiddingState& state, Call candidate) {
  const BiddingContext& c = state.context;
  if (candidate.isBid())
    return IsValidCallValue(candidate.value) && candidate.value >= c.lowestLegalBid ? candidate
                                                                                    : Call::Pass();
  if (candidate.isDouble()) return c.doubleLegal != 0 ? candidate : Call::Pass();
  if (candidate.isRedouble()) return c.redoubleLegal != 0 ? candidate : Call::Pass();
  return Call::Pass();
}

CallDecision DecideCall(BiddingState& state) { return DecideCall(state, RegistryFlowcharts()); }

CallDecision DecideCall(BiddingState& state, const FlowchartSet& flowcharts) {
  CallDecision decision;
  PrepareDecision(state, flowcharts);
  if (state.input.auction.isComplete()) return decision;

  std::optional<int> chosen;
  if (HasAskedForAces(state)) {
    chosen = WalkForCall(flowcharts.slam, state);
    if (chosen) decision.source = CallSource::kSlam;
  }
  if (!chosen && state.evaluation.playingTricksTotal > 21) {
    chosen = WalkForCall(flowcharts.freak, state);
    if (chosen) decision.source = CallSource::kFreak;
  }
  if (!chosen) {
    // Kept even when its walk gives no call, because the fallback bid reads the meaning of its
    // candidates from this chart.
    decision.governing = FirstApplyingFlowchart(state, flowcharts);
    chosen = WalkForCall(decision.governing, state);
    if (chosen) decision.source = CallSource::kFlowchart;
  }
  if (!chosen) {
    if (const auto bid = FallbackBid(state, decision.governing)) {
      chosen = bid->value;
      decision.source = ShouldCompete(state) ? CallSource::kCompete : CallSource::kEscape;
    }
  }
  if (!chosen && state.context.doubleLegal != 0 && ConsiderPenaltyDouble(state) &&
      PenaltyDoubleByStrength(state)) {
    chosen = Call::Double().value;
    decision.source = CallSource::kPenaltyDouble;
  }

  decision.candidate = Call{chosen.value_or(0)};
  // The order matters: LimitToGame can put forward another bid, or 0, so LegalOrPass must see the
  // result last.
  Call call = GuardContractStrain(state, decision.candidate);
  call = LimitToGame(state, call);
  decision.call = LegalOrPass(state, call);
  return decision;
}

Call ChooseCall(const BiddingInput& input) {
  BiddingState state = MakeBiddingState(input);
  return DecideCall(state).call;
}

Auction BidAllSeats(const Hands& hands, const BiddingInput& table) {
  BiddingInput input = table;
  while (!input.auction.isComplete() && input.auction.count < kMaxCalls) {
    // The table is copied and its hand replaced each turn, and ChooseCall builds a fresh state, so
    // only the auction carries over from one seat to the next.
    input.hand = hands[input.auction.seatToAct];
    Call call = ChooseCall(input);
    if (!input.auction.isLegal(call)) call = Call::Pass();
    input.auction.append(call);
  }
  return input.auction;
}

}  // namespace vexor
