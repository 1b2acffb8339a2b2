#pragma once
// What the auction has shown: the meaning of every call and the ranges each seat has shown.
// Plain records, so the bidding engine that builds them and the card play that reads them
// share one definition; the reading of the auction itself lives with the bidding engine.

#include <array>
#include <cstdint>

#include "model/auction.hpp"
#include "model/cards.hpp"

namespace vexor {

// Meaning codes of a call. The numbers are fixed: the flowchart tables name them.
using CallMeaning = std::int32_t;
inline constexpr CallMeaning kMeaningNone = 0;
inline constexpr CallMeaning kMeaningNaturalOpening = 1;
inline constexpr CallMeaning kMeaningNatural = 2;
inline constexpr CallMeaning kMeaningRaise = 3;
inline constexpr CallMeaning kMeaningPreference = 4;
inline constexpr CallMeaning kMeaningRebid = 5;
inline constexpr CallMeaning kMeaningJumpRebid = 6;
inline constexpr CallMeaning kMeaningJumpShift = 7;
inline constexpr CallMeaning kMeaningNotrump = 8;
inline constexpr CallMeaning kMeaningCueBid = 9;
inline constexpr CallMeaning kMeaningFourthSuit = 11;
inline constexpr CallMeaning kMeaningStayman = 12;
inline constexpr CallMeaning kMeaningStaymanAnswer = 13;
inline constexpr CallMeaning kMeaningBlackwood = 14;
inline constexpr CallMeaning kMeaningBlackwoodAnswer = 15;
inline constexpr CallMeaning kMeaningGerber = 16;
inline constexpr CallMeaning kMeaningGerberAnswer = 17;
inline constexpr CallMeaning kMeaningSimpleOvercall = 20;
inline constexpr CallMeaning kMeaningJumpOvercall = 21;
inline constexpr CallMeaning kMeaningUnusualNotrump = 22;
inline constexpr CallMeaning kMeaningTwoBidNegative = 23;
inline constexpr CallMeaning kMeaningTakeoutDouble = 24;
inline constexpr CallMeaning kMeaningPenaltyDouble = 25;
inline constexpr CallMeaning kMeaningNegativeDouble = 26;
inline constexpr CallMeaning kMeaningRedouble = 27;
inline constexpr CallMeaning kMeaningForcingNotrump = 29;
inline constexpr CallMeaning kMeaningUnassigned = 31;
inline constexpr CallMeaning kMeaningJacoby = 32;
inline constexpr CallMeaning kMeaningJacobyCompletion = 33;
inline constexpr CallMeaning kMeaningJacobyNext = 34;
inline constexpr CallMeaning kMeaningCappelletti = 35;
inline constexpr CallMeaning kMeaningCappellettiAnswer = 36;
inline constexpr CallMeaning kMeaningCappellettiRebid = 37;
inline constexpr CallMeaning kMeaningTexas = 38;
inline constexpr CallMeaning kMeaningTexasCompletion = 39;
inline constexpr CallMeaning kMeaningTexasPass = 40;
inline constexpr CallMeaning kMeaningFlannery = 41;
inline constexpr CallMeaning kMeaningFlanneryResponse = 42;
inline constexpr CallMeaning kMeaningFlanneryRebid = 43;
inline constexpr CallMeaning kMeaningDrury = 44;
inline constexpr CallMeaning kMeaningDruryAnswer = 45;
inline constexpr CallMeaning kMeaningDruryNext = 46;
inline constexpr CallMeaning kMeaningReverseDrury = 47;
inline constexpr CallMeaning kMeaningReverseDruryAnswer = 48;
inline constexpr CallMeaning kMeaningReverseDruryNext = 49;
inline constexpr CallMeaning kMeaningSplinter = 50;

// The suit field of a call's meaning: a suit, notrump, or none.
inline constexpr std::int32_t kInfoNoSuit = 5;

// The meaning of one call of the auction, indexed like the calls.
struct CallInfo {
  CallMeaning meaning = kMeaningNone;
  std::int32_t suit = kInfoNoSuit;  // 0..3 a suit, 4 notrump, 5 none
  std::uint8_t forcing = 0;         // partner must not pass
  std::uint8_t gameForcing = 0;     // the partnership must reach game

  friend constexpr bool operator==(const CallInfo&, const CallInfo&) = default;
};

// Bounds meaning "nothing shown": a minimum of 0, a maximum of 99, a counter of 255.
inline constexpr std::int32_t kShownNoMinimum = 0;
inline constexpr std::int32_t kShownNoMaximum = 99;
inline constexpr std::int32_t kShownUnknownCount = 255;

// What one seat's calls have shown about its hand. Playing tricks are in half tricks.
struct InferredHand {
  std::int32_t tpMin = kShownNoMinimum;
  std::int32_t tpMax = kShownNoMaximum;
  std::int32_t hcpMin = kShownNoMinimum;
  std::int32_t hcpMax = kShownNoMaximum;
  std::int32_t ptMin = kShownNoMinimum;
  std::int32_t ptMax = kShownNoMaximum;
  std::array<std::int32_t, 4> suitMin{kShownNoMinimum, kShownNoMinimum, kShownNoMinimum,
                                      kShownNoMinimum};
  std::array<std::int32_t, 4> suitMax{kShownNoMaximum, kShownNoMaximum, kShownNoMaximum,
                                      kShownNoMaximum};
  std::int32_t aces = kShownUnknownCount;
  std::int32_t kings = kShownUnknownCount;
  std::int32_t keycards = kShownUnknownCount;

  friend constexpr bool operator==(const InferredHand&, const InferredHand&) = default;
};

// The whole reading of an auction: one CallInfo per call made, one InferredHand per seat.
// Default-built it states nothing, which is also what an auction with no calls shows.
struct AuctionInference {
  std::array<CallInfo, kMaxCalls> calls{};
  std::array<InferredHand, 4> hands{};

  friend constexpr bool operator==(const AuctionInference&, const AuctionInference&) = default;
};

}  // namespace vexor
