#pragma once
// The picture of the play so far (PlayKnowledge) and the view of the position from the seat to
// play (PlayView), both rebuilt from the play record at every decision.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/cards.hpp"
#include "play/position.hpp"

namespace vexor {

inline constexpr Suit kNoSuit = 4;

// Signal codes of a seat's leads and follows in a suit.
inline constexpr int kSignalNone = 128;
inline constexpr int kSignalCardRecorded = 129;
inline constexpr int kSignalHighLow = 160;
inline constexpr int kSignalJackLead = 176;
inline constexpr int kSignalQueenLead = 184;
inline constexpr int kSignalKingLead = 192;
inline constexpr int kNoSignalCard = 0x1FFF;
inline constexpr int kThirdHandMark = 0x2000;

// The public state just before one seat played to one trick: enough to ask later how that seat
// would have played with another holding.
struct PositionSnapshot {
  bool stored = false;
  Suit suitLed = kNoSuit;  // kNoSuit at a lead
  Seat winningSeat = kNoSeat;
  Suit winningSuit = kNoSuit;
  int winningCard = 0;  // relative
  int cardsInTrick = 0;
  std::uint8_t suitsLedBefore = 0;         // bit s
  std::array<std::uint8_t, 4> shownOut{};  // per seat, bit s
  std::array<std::array<int, 4>, 4> knownLength{};
  std::array<int, 4> visible{};  // relative
  std::array<int, 4> visibleCount{};
  int tricksShort = 0;
  std::array<int, 4> played{};  // real ranks
};

struct PlayKnowledge {
  std::array<std::array<int, 4>, 4> knownLength{};  // [seat][suit]
  std::array<std::array<bool, 4>, 4> longSuit{};
  std::array<std::array<bool, 4>, 4> shownOut{};
  std::array<std::array<int, 4>, 4> signalCode{};
  std::array<std::array<int, 4>, 4> discardCode{};
  std::array<std::array<int, 4>, 4> signalCard{};
  std::array<int, 4> honourPointsShown{};
  std::array<bool, 4> suitLedBefore{};
  std::array<bool, 4> wonUnderHigherCard{};
  std::array<Seat, 4> wonUnderHigherCardLeader{kNoSeat, kNoSeat, kNoSeat, kNoSeat};
  std::array<std::array<int, 4>, 4> honourPosition{};           // [suit][ace, king, queen, jack]
  std::array<std::array<PositionSnapshot, 4>, 13> snapshots{};  // [trick][seat]
  int tricksShort = 0;
  // The state the replay ends in: cards gone per suit (real ranks, less the card winning the
  // trick in progress) and the trick in progress.
  std::array<int, 4> played{};
  Card winning{};
  Seat winningSeat = kNoSeat;
  Suit suitLed = kNoSuit;
};

struct PlayView {
  // Roles.
  Seat current = kNoSeat;
  Seat left = kNoSeat, right = kNoSeat, partner = kNoSeat;
  Seat declarer = kNoSeat, dummy = kNoSeat;  // dummy: kNoSeat before the opening lead
  Seat declarersLeft = kNoSeat, declarersRight = kNoSeat;
  bool onDeclarerSide = false;
  int declarerTricks = 0, defenceTricks = 0, tricksShort = 0;
  Strain trump = kNotrump;
  int level = 0;
  int trick = 0;
  int cardsInTrick = 0;
  int playingLevel = 1;  // clamped to the tables
  bool doubleDummy = false;

  // Holdings, relative unless said otherwise.
  std::array<int, 4> mine{}, mineCount{};
  std::array<int, 4> visible{}, visibleCount{};
  std::array<int, 4> unseen{}, unseenCount{};
  std::array<int, 4> partners{}, partnersCount{};  // Double Dummy only
  std::array<int, 4> played{};                     // real ranks, less the winning card
  std::array<int, 4> realMine{};                   // the hand to play in real ranks
  std::array<int, 4> realVisible{};                // the visible hand in real ranks

  // The trick in progress.
  Suit suitLed = kNoSuit;
  Suit winningSuit = kNoSuit;
  int winningCard = 0;  // relative
  Seat winningSeat = kNoSeat;
  int cardLed = 0;  // relative, 0 at a lead
  int trumpsOutstanding = 0;

  Suit openingLeadSuit = kNoSuit;
  Suit notrumpLeadToReturn = kNoSuit;
  bool modelBuilt = false;

  // The defender's per-suit plan flags: 0 not led, 1 led, 2 count signal started, 3 attitude
  // signal given, 4 the next card is the highest.
  std::array<int, 4> planFlags{};
  // Partner's third-hand signal is read once as such; after that its card counts as a lead.
  std::array<bool, 4> thirdHandMarkRead{};
  // Card reading asks for every card the rules think right rather than one.
  bool inference = false;
  int alternatives = 0;  // relative cards of the chosen suit

  // The result being built.
  Suit chosenSuit = kNoSuit;
  int chosenCard = 0;
  int bestScore = 0;
  // The rule that chose the card and, where one applies, the finer rule within it; read only
  // by measurements of the play.
  std::string_view rule;
  std::string_view detail;
};

// Replays the play record into the knowledge, storing a snapshot before every card.
PlayKnowledge RebuildPlayKnowledge(const PlayPosition& position);

// Fills roles, holdings and trick state for the seat to play (nothing decided yet).
PlayView BuildPlayView(const PlayPosition& position, const PlayKnowledge& knowledge);

// Writes a snapshot's fields back into a view and a knowledge, as they were then.
void RestoreSnapshot(const PositionSnapshot& snapshot, PlayView& view, PlayKnowledge& knowledge);

// The position after the first `cards` cards of the play (cards played, tricks credited and
// closed as the engine does); used to replay a seat's earlier turns.
PlayPosition PositionAfter(const PlayPosition& position, int cards);

// Small readers shared by the rules.
constexpr bool IsTrumpContract(const PlayView& v) { return v.trump != kNotrump; }
constexpr bool IsTrump(const PlayView& v, Suit s) { return v.trump != kNotrump && s == v.trump; }
constexpr bool AtOpeningLead(const PlayView& v) { return v.trick == 0 && v.cardsInTrick == 0; }
constexpr bool DefenderSeat(const PlayView& v, Seat s) { return !ArePartners(s, v.declarer); }
constexpr bool PartnerIsWinning(const PlayView& v) {
  return v.cardsInTrick > 0 && v.winningSeat == v.partner;
}

}  // namespace vexor
