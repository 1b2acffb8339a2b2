/*
 * Prepares an EngineState for a deal: it takes in the options, starts a game event, a match deal
 * or a stored record, places the hands and answers simple questions about seats and cards. The
 * order matters. An event first applies the clamped options, then empties contract and play, sets
 * the game type and adjusts the score sheets. Random and numbered dealing come after that, because
 * the dealer and vulnerability they derive depend on the deal number, the dealer option and the
 * game type. A stored record brings its own hands, dealer and vulnerability, and is checked
 * completely before the state is touched.
 */
#include "engine/engine.hpp"

#include <algorithm>

#include "bidding/evaluation.hpp"
#include "engine/clock.hpp"

namespace vexor {

// Replaces the state as a whole, so cached answers, score sheets, statistics and this state's hold
// on the search threads all go with it.
void ResetEngineState(EngineState& e) { e = EngineState{}; }

// ---------------------------------------------------------------------------------------------
// Start-up, options and mode

void StartEngine(EngineState& e, std::uint32_t seed) {
  e.dealNumber = PickFirstDealNumber(e.random, seed);
  e.stats = PlayerStatsBook{};
}

// Everything below is derived from the clamped copy, never from the raw block. The human flags,
// their count and the first human seat are rebuilt together and must stay in agreement.
void ApplyOptions(EngineState& e, const EngineOptions& block) {
  e.options = ClampedOptions(block);
  e.bidding = PackConventions(e.options);
  e.dealerOption = e.options.dealerOption;
  e.bestHandOption = e.options.bestHandOption;
  e.playingLevel = e.options.playingLevel;
  e.doubleDummy = e.options.doubleDummy;
  e.humanCount = 0;
  e.firstHuman = kNoHumanSeat;
  // Runs downwards so that the last write leaves the lowest human seat: with humans at 0 and 2,
  // firstHuman is first 2 and then 0. With no human it keeps kNoHumanSeat.
  for (Seat s = 3; s >= 0; --s) {
    e.human[s] = e.options.playerType[s] == kHumanPlayer;
    if (e.human[s]) {
      ++e.humanCount;
      e.firstHuman = s;
    }
  }
}

int GetPlayMode(const EngineState& e) { return e.playMode; }
void SetPlayMode(EngineState& e, int mode) { e.playMode = mode; }

// ---------------------------------------------------------------------------------------------
// Game events

namespace {

enum class BoardEffect {
  kNone,
  kResetBoard,
  kResetAndClearRubber,
  kResetAndFinishRubber,
  kClearDuplicateTotals,
  kStartReplay,
  kReplayBoard,
};

// One row per event. The events that repeat a deal or replay a board leave stepDealNumber false,
// so the same number, and what is derived from it, comes up again.
struct EventRule {
  GameEvent event;
  bool known;  // matches and stored deals start by their own functions
  int gameType;
  bool stepDealNumber;
  BoardEffect effect;
};

constexpr std::array<EventRule, kGameEventCount> kGameEvents = {{
    {kEventFirstSingleDeal, true, kGameSingle, true, BoardEffect::kResetBoard},
    {kEventNextSingleDeal, true, kGameSingle, true, BoardEffect::kResetBoard},
    {kEventSameSingleDeal, true, kGameSingle, false, BoardEffect::kResetBoard},
    {kEventNewRubber, true, kGameRubber, true, BoardEffect::kResetAndClearRubber},
    {kEventNextRubberDeal, true, kGameRubber, true, BoardEffect::kResetAndFinishRubber},
    {kEventSameRubberDeal, true, kGameRubber, false, BoardEffect::kResetBoard},
    {kEventNewDuplicate, true, kGameDuplicate, true, BoardEffect::kClearDuplicateTotals},
    {kEventNextBoard, true, kGameDuplicate, true, BoardEffect::kResetBoard},
    {kEventOtherTableReplay, true, kGameDuplicate, false, BoardEffect::kStartReplay},
    {kEventSameBoard, true, kGameDuplicate, false, BoardEffect::kReplayBoard},
    {kEventMatchTableStart, false, kGameSingle, false, BoardEffect::kNone},
    {kEventMatchNextDeal, false, kGameSingle, false, BoardEffect::kNone},
    {kEventStoredContract, false, kGameSingle, false, BoardEffect::kNone},
    {kEventStoredAuction, false, kGameSingle, false, BoardEffect::kNone},
    {kEventNewChicago, true, kGameChicago, true, BoardEffect::kResetAndClearRubber},
    {kEventNextChicagoDeal, true, kGameChicago, true, BoardEffect::kResetAndFinishRubber},
    {kEventSameChicagoDeal, true, kGameChicago, false, BoardEffect::kReplayBoard},
}};

// The table is looked up by event, so each row must stand at its event's place.
constexpr bool RowsInEventOrder() {
  for (std::size_t i = 0; i < kGameEvents.size(); ++i) {
    if (kGameEvents[i].event != static_cast<int>(i)) return false;
  }
  return true;
}
// A row added or moved out of place stops the build, where otherwise an event would silently start
// with another event's rule.
static_assert(RowsInEventOrder());

// Reads e.gameType to decide whether the Chicago sheet is involved, so callers must set the game
// type first. For a Chicago game the rubber sheet is cleared or finished along with the Chicago
// one.
void ApplyBoardEffect(EngineState& e, BoardEffect effect) {
  // A Chicago game keeps its own sheet: starting one empties it, and the next deal after four
  // scored ones begins a new four.
  const bool chicago = e.gameType == kGameChicago;
  switch (effect) {
    case BoardEffect::kNone:
    case BoardEffect::kStartReplay:  // the replay flag is itself the board's table-2 mark
      return;
    case BoardEffect::kResetBoard:
      ResetBoard(e.duplicate);
      return;
    case BoardEffect::kResetAndClearRubber:
      ResetBoard(e.duplicate);
      ClearRubberSheet(e.rubber);
      if (chicago) ClearChicagoSheet(e.chicago);
      return;
    case BoardEffect::kResetAndFinishRubber:
      ResetBoard(e.duplicate);
      FinishRubberIfComplete(e.rubber);
      if (chicago) FinishChicagoIfComplete(e.chicago);
      return;
    case BoardEffect::kClearDuplicateTotals:
      ClearDuplicateTotals(e.duplicate);
      return;
    case BoardEffect::kReplayBoard:
      ReplayBoard(e.duplicate);
      return;
  }
}

// Every event and every stored-deal load starts from an empty contract and play.
void ResetContractAndPlay(EngineState& e) {
  e.auction.contract = Contract{1, kClubs, false, false, kSouth};
  e.play = PlayRecord{};
  e.play.dummy = kNoSeat;
  e.cachedCard.reset();
  // The computer's claim offer is made once a deal, so a refusal must not carry over into the next
  // one.
  e.claimDeclined = false;
  ResetAuction(e);
}

// Four hands of 13 cards that share none make exactly 52 distinct cards, so nothing needs to be
// compared with a full pack at the end.
bool IsFullDeal(const Hands& hands) {
  std::array<int, 4> seen{};
  for (const auto& h : hands) {
    if (h.length() != 13) return false;
    for (Suit s = 0; s < 4; ++s) {
      // A bit already in seen means another seat holds the same card; a bit outside kFullSuit is
      // no card at all.
      if ((seen[s] & h.mask[s]) != 0 || (h.mask[s] & ~kFullSuit) != 0) return false;
      seen[s] |= h.mask[s];
    }
  }
  return true;
}

// Both sets start equal. Play uses up the remaining cards, and taking back a card restores them
// from the dealt ones, so the two must be set together.
void SetHands(EngineState& e, const Hands& hands) {
  e.dealt = hands;
  e.remaining = hands;
}

// The game type's rule comes last because it may replace what the number gave: a rubber game its
// vulnerability, a Chicago game the dealer too.
void SetDealerAndVulnerabilityFromNumber(EngineState& e) {
  e.dealer = DealerForDealNumber(e.dealNumber, e.dealerOption);
  e.vulnerability = VulnerabilityForDealNumber(e.dealNumber);
  e.auction.reset(e.dealer);
  ApplyGameTypeVulnerability(e);
}

}  // namespace

// Sets up the game around the deal but places no hands itself; a dealing function has to follow.
// An event out of range, or one whose row is not marked known, leaves the state untouched.
void ApplyGameEvent(EngineState& e, GameEvent kind, const EngineOptions& block) {
  if (kind < 0 || kind >= kGameEventCount) return;
  const EventRule& event = kGameEvents[kind];
  if (!event.known) return;
  ApplyOptions(e, block);
  ResetContractAndPlay(e);
  e.gameType = event.gameType;
  // The addition is done in 64 bits, so stepping on from the largest 32-bit number cannot overflow
  // before NextDealNumber sees it.
  if (event.stepDealNumber)
    e.dealNumber = NextDealNumber(static_cast<std::int64_t>(e.dealNumber) + 1);
  // Only the other-table replay runs with the flag; any other event starts a fresh board or
  // game at the first table.
  e.replayInProgress = event.effect == BoardEffect::kStartReplay;
  ApplyBoardEffect(e, event.effect);
}

// The deal number is not stepped here. East and West are forced to the computer, and if North and
// South are both computers too, South becomes human, so a match deal has at least one human
// player.
void StartMatchDeal(EngineState& e, GameEvent kind, const EngineOptions& block) {
  if (kind != kEventMatchTableStart && kind != kEventMatchNextDeal) return;
  EngineOptions forced = block;
  forced.playerType[kEast] = kComputerPlayer;
  forced.playerType[kWest] = kComputerPlayer;
  if (forced.playerType[kNorth] == kComputerPlayer && forced.playerType[kSouth] == kComputerPlayer)
    forced.playerType[kSouth] = kHumanPlayer;
  forced.bestHandOption = 0;
  // Every player of a match must meet the same boards: the dealer follows the deal number as
  // the vulnerability does, whatever the dealer option says.
  forced.dealerOption = kDealerRotates;
  ApplyOptions(e, forced);
  ResetContractAndPlay(e);
  e.gameType = kGameSingle;
  e.replayInProgress = false;
  // The single game type is already set, so these two effects clear the duplicate totals and the
  // rubber sheet and leave the Chicago sheet alone.
  ApplyBoardEffect(e, BoardEffect::kClearDuplicateTotals);
  ApplyBoardEffect(e, BoardEffect::kResetAndClearRubber);
}

// ---------------------------------------------------------------------------------------------
// Stored deals

namespace {

// Below the line a side holds a part score: a hundred points there is a game, and wipes it.
constexpr int kGameBelowTheLine = 100;

// Puts bids in auction order as one number. Strains run from 0 to 4, so level 1 in strain 4 gives
// 9 and level 2 in strain 0 gives 10, and no two bids share a rank.
constexpr int Rank(int level, Strain strain) { return level * 5 + strain; }

// The calls replayed by the auction rules: each legal where it stands and none after the end;
// a contract the record names must not be below the last bid, and must be the one a finished
// auction made.
bool CallsFollowTheRules(const PplDeal& r) {
  Auction auction;
  auction.reset(r.dealer);
  for (int i = 0; i < r.callCount; ++i) {
    const Call call{r.calls[i]};
    if (!auction.isLegal(call) || !auction.append(call)) return false;
  }
  const bool named = r.level >= 1 && r.level <= 7;
  if (!named) return true;
  const Contract& made = auction.contract;
  // If the calls have reached level 3 in strain 2 (rank 17), a record naming level 2 in strain 4
  // (rank 14) is refused. An unfinished auction may still climb, so a higher contract passes.
  if (made.level > 0 && Rank(r.level, r.strain) < Rank(made.level, made.strain)) return false;
  if (!auction.isComplete()) return true;
  // A redouble outweighs the double beneath it, so a record with both marks counts as 2.
  const int doubling = r.redoubled != 0 ? 2 : r.doubled != 0 ? 1 : 0;
  return made.level == r.level && made.strain == r.strain && made.declarer == r.declarer &&
         made.doubling() == doubling;
}

}  // namespace

bool IsPlausibleDealRecord(const PplDeal& r) {
  Hands hands{};
  for (Seat s = 0; s < 4; ++s) {
    std::array<int, 4> masks{};
    for (Suit suit = 0; suit < 4; ++suit) masks[suit] = r.hands[s].mask[suit];
    for (int m : masks) {
      // Stray bits are refused before the masks are made into a CardSet.
      if ((m & ~kFullSuit) != 0) return false;
    }
    hands[s] = CardSet::FromMasks(masks);
  }
  if (!IsFullDeal(hands)) return false;
  // The call count is bounded before any loop uses it as an index limit.
  if (r.dealer > 3 || r.vulnerability > 3 || r.callCount > kPplMaxCalls) return false;
  for (int i = 0; i < r.callCount; ++i) {
    if (!IsValidCallValue(r.calls[i])) return false;
  }
  // Level 0 and kPplNoContract both stand for no contract, and then strain and declarer are not
  // looked at.
  if (r.level != kPplNoContract && r.level != 0) {
    if (r.level > 7 || r.strain > 4 || r.declarer > 3) return false;
  }
  for (const int part : r.partScores) {
    if (part >= kGameBelowTheLine) return false;
  }
  // Comes last because replaying the calls relies on the dealer, the count and the call values
  // having passed the checks above.
  return CallsFollowTheRules(r);
}

LoadOutcome LoadDealRecord(EngineState& e, GameEvent kind, const EngineOptions& block,
                           const PplDeal& record) {
  if ((kind != kEventStoredContract && kind != kEventStoredAuction) ||
      !IsPlausibleDealRecord(record)) {
    return {LoadResult::kRefused, kErrorBadRecord};
  }
  ApplyOptions(e, block);
  ResetContractAndPlay(e);
  e.gameType = kGameSingle;
  e.replayInProgress = false;
  ApplyBoardEffect(e, BoardEffect::kClearDuplicateTotals);
  ApplyBoardEffect(e, BoardEffect::kResetAndClearRubber);
  // South alone is human for a stored auction. Going through ApplyOptions again keeps the human
  // flags, count and first seat in step with the stored options.
  if (kind == kEventStoredAuction) {
    e.dealKind = kDealStored;
    EngineOptions southOnly = e.options;
    southOnly.playerType = {kComputerPlayer, kComputerPlayer, kHumanPlayer, kComputerPlayer};
    ApplyOptions(e, southOnly);
  }
  Hands hands{};
  for (Seat s = 0; s < 4; ++s) {
    hands[s] = CardSet::FromMasks({record.hands[s].mask[0], record.hands[s].mask[1],
                                   record.hands[s].mask[2], record.hands[s].mask[3]});
  }
  SetHands(e, hands);
  e.dealer = record.dealer;
  e.vulnerability = record.vulnerability;
  // The seat of each call is counted from the dealer, so the auction is reset for the record's
  // dealer before any calls are copied in.
  e.auction.reset(e.dealer);
  // Must follow the clearing of the rubber sheet above, which would otherwise wipe these part
  // scores.
  e.rubber.sides[0].belowLine = record.partScores[0];
  e.rubber.sides[1].belowLine = record.partScores[1];

  const bool hasContract = record.level >= 1 && record.level <= 7;
  const Contract contract{hasContract ? record.level : 0, record.strain, record.doubled != 0,
                          record.redoubled != 0, record.declarer};
  if (kind == kEventStoredContract) {
    // The hands, dealer and vulnerability are already loaded at this point. With no contract, or
    // with calls in the record, the calls are not copied and the auction is still to be held.
    if (!hasContract || record.callCount != 0) return {LoadResult::kAuctionNeeded, 0};
    e.auction.contract = contract;
    return {LoadResult::kContractLoaded, 0};
  }
  // The calls are written directly, since the plausibility check has already replayed them for
  // legality. Count and seat to act therefore have to be set by hand before update() works from
  // them.
  for (int i = 0; i < record.callCount; ++i) e.auction.calls[i] = Call{record.calls[i]};
  e.auction.count = record.callCount;
  e.auction.seatToAct = e.auction.seatOfPosition(record.callCount);
  e.auction.update();
  // Set after update() so that the contract the record names stands even when its calls stop at a
  // lower bid.
  if (hasContract) e.auction.contract = contract;
  return {LoadResult::kAuctionLoaded, 0};
}

// ---------------------------------------------------------------------------------------------
// Dealing

// The hand judged on its own, without the side's aggressiveness: a bidding style must never
// change which deals the filters accept.
int HandStrength(const CardSet& hand) { return DealStrength(hand); }

// The deal kind and Best Hand count in ordinary mode alone; in every other mode the cards are
// dealt as plain random ones.
void MakeRandomDeal(EngineState& e, int kind) {
  const bool ordinary = e.playMode == kModeOrdinary;
  const FilteredDeal deal =
      DealWithKindFilter(e.random, e.dealNumber, ordinary ? kind : kDealRandom, &HandStrength);
  // The number is taken back from the filter, so that the dealer and vulnerability below follow
  // the deal that was accepted.
  e.dealNumber = deal.number;
  e.dealKind = std::clamp(kind, 0, 3);
  Hands hands = deal.hands;
  if (ordinary) ApplyBestHand(hands, e.bestHandOption, &HandStrength);
  SetHands(e, hands);
  SetDealerAndVulnerabilityFromNumber(e);
}

// The hands come from the number as NextDealNumber returns it, not from n itself, so the stored
// number and the cards agree. Neither filter nor Best Hand is applied.
void MakeNumberedDeal(EngineState& e, std::int64_t n) {
  e.dealNumber = NextDealNumber(n);
  e.dealKind = kDealNumbered;
  SetHands(e, DealFromNumber(e.random, e.dealNumber));
  SetDealerAndVulnerabilityFromNumber(e);
}

// Replaces the hands alone: deal number, dealer, vulnerability and auction stay as they were, and
// the caller sets them where needed.
bool SetUserDeal(EngineState& e, const Hands& hands) {
  if (!IsFullDeal(hands)) return false;
  e.dealKind = kDealUserEntered;
  SetHands(e, hands);
  return true;
}

std::int32_t GetDealNumber(const EngineState& e) { return e.dealNumber; }
Seat GetDealer(const EngineState& e) { return e.dealer; }
// Resets the auction for the new dealer, so it belongs before the first call. A value that is no
// seat is ignored.
void SetDealer(EngineState& e, Seat seat) {
  if (!IsSeat(seat)) return;
  e.dealer = seat;
  e.auction.reset(seat);
}
Vulnerability GetVulnerability(const EngineState& e) { return e.vulnerability; }
void SetVulnerability(EngineState& e, Vulnerability v) {
  if (v >= 0 && v <= 3) e.vulnerability = v;
}
int GetDealtHolding(const EngineState& e, Seat seat, Suit suit) { return e.dealt[seat].mask[suit]; }
int GetDealtLength(const EngineState& e, Seat seat, Suit suit) { return e.dealt[seat].count[suit]; }
int GetRemainingHolding(const EngineState& e, Seat seat, Suit suit) {
  return e.remaining[seat].mask[suit];
}
int GetRemainingLength(const EngineState& e, Seat seat, Suit suit) {
  return e.remaining[seat].count[suit];
}

// Dealer and vulnerability stay with their seats while the hands move. It starts from the dealt
// hands and refills the remaining ones, so it belongs before the first card is played.
void RotateHands(EngineState& e, int k) {
  // Adding 4 keeps a negative k in range, as % keeps the sign: -1 becomes 3, and 5 becomes 1.
  const int shift = ((k % 4) + 4) % 4;
  Hands rotated{};
  // With a shift of 1, seat 0 receives the hand of seat 1 and seat 3 that of seat 0.
  for (Seat s = 0; s < 4; ++s) rotated[s] = e.dealt[(s + shift) & 3];
  SetHands(e, rotated);
}

// ---------------------------------------------------------------------------------------------
// Players

Seat GetPlayerToAct(const EngineState& e) {
  // A seat to play takes precedence, so the auction's seat is the answer just as long as the play
  // record names none.
  return e.play.seatToPlay != kNoSeat ? e.play.seatToPlay : e.auction.seatToAct;
}
// The seat check comes first so that kNoHumanSeat, which is 4, gives false and does not index past
// the four flags.
bool IsHumanSeat(const EngineState& e, Seat seat) { return IsSeat(seat) && e.human[seat]; }
int GetHumanCount(const EngineState& e) { return e.humanCount; }

// The stored options keep their player types, so the next ApplyOptions sets the seats from its
// block again; call this after the event that starts the deal.
void MakeAllSeatsComputer(EngineState& e) {
  e.human = {false, false, false, false};
  e.humanCount = 0;
  e.firstHuman = kNoHumanSeat;
}
Seat GetFirstHumanSeat(const EngineState& e) { return e.firstHuman; }
bool IsReplayInProgress(const EngineState& e) { return e.replayInProgress; }

}  // namespace vexor
