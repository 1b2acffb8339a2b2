#pragma once
// Card reading: a probability model of the two hands the seat to play cannot see. Every split
// of each suit's unseen cards between the two hidden hands is weighed by how well it agrees
// with the auction and with the cards each hidden seat has played (the engine's own rules
// re-run at the earlier positions, assuming the others play as it would), and a factor for the
// honour points keeps whole layouts within the point ranges shown. Internal to the card-play
// engine; read by the declarer's rules and the sampling search.

#include <array>
#include <vector>

#include "play/decision.hpp"

namespace vexor {

struct LayoutOdds;

// One way a suit's unseen cards may lie: what the first hidden hand holds of them.
struct LayoutRecord {
  int mask = 0;      // relative, against all cards of the suit played
  int realMask = 0;  // the same cards in real ranks
  double weight = 0;
  int length = 0;
  int honourClass = 0;  // ace 4, king 3, queen 2, jack 1 of the real honours held
};

struct SuitLayouts {
  std::vector<LayoutRecord> records;
  int unseen = 0;          // the hidden hands' cards of the suit now, real ranks
  int lastTrick = kNever;  // the last trick in which either hidden seat played the suit
  std::array<double, 14> lengthWeight{};
  std::array<int, 14> lengthRecords{};
  // [n][ace, king, queen, jack, ten]: the weight of the records of length n holding that card.
  std::array<std::array<double, 5>, 14> honourWeight{};

  static constexpr int kNever = 255;
};

// The per-suit cap on records by the number of unseen cards; past it records that agree in
// length and in the top five cards are kept as one.
inline constexpr std::array<int, 14> kLayoutRecordCap{1,   2,   4,   8,   16,  32,  64,
                                                      128, 128, 160, 192, 224, 256, 288};
inline constexpr int kHonourPointTotals = 38;

struct LayoutModel {
  Seat first = kNoSeat, second = kNoSeat;
  bool defends = false;
  int firstCards = 0;      // cards the first hidden hand holds now
  bool restarted = false;  // the play contradicted every layout: all weighed alike
  std::array<SuitLayouts, 4> suits{};
  std::array<std::array<double, 14>, 4> lengthProbability{};
  std::array<std::array<double, 5>, 4> honourProbability{};  // ace .. ten, relative
  std::array<std::array<double, 13>, 4> holdsProbability{};  // every relative position
  std::array<double, kHonourPointTotals> honourPointFactor{};
};

// Builds the model of the hidden seats `first` and `second` for the seat to play in `d`;
// `defends` when that seat is a defender (the hidden seats are then partner and declarer).
// The decision is read, never changed.
LayoutModel BuildLayoutModel(const Decision& d, Seat first, Seat second, bool defends);

// The weight of a seat's dealt holding of a suit (real ranks) as declarer's side reads a
// defender: zero outside the length shown in the auction, else the chance that the defender's
// rules would have played, from that holding, each card it did play of the suit.
double PlayLikelihood(const Decision& d, Seat seat, Suit s, int dealtHolding);

// A defender's reading of declarer's dealt holding (real ranks) in a suit.
double DeclarerWeight(const Decision& d, Suit s, int dealtHolding);

// Whether partner's dealt holding (real ranks) fits the auction and every card partner played
// of the suit is one the defender's own rules would have played in partner's place.
bool PartnerHoldingConsistent(const Decision& d, Suit s, int dealtHolding);

// The model's odds in the form the declarer's rules read (the first hidden hand is the
// left-hand defender).
void FillLayoutOdds(const LayoutModel& model, LayoutOdds& odds);

}  // namespace vexor
