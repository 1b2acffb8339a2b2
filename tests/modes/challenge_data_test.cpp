// The challenge sets and tournament sessions installed with the program: every file opens, and
// every challenge's line of play really makes its contract against any defence.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "modes/challenges.hpp"
#include "modes/tournament.hpp"
#include "play/solver/solver.hpp"

namespace vexor {
namespace {

// VEXOR_DATA_DIR is a macro that has to be defined when this test is compiled; the tests below
// open all index files and sets relative to this path.
const std::filesystem::path kData = VEXOR_DATA_DIR;

// Rebuilds the hands from the deal's rank masks, one mask per seat and suit, by testing the bit of
// each rank and adding the matching card. Walk and the solver work on the result.
Hands HandsOf(const PplDeal& deal) {
  Hands hands{};
  for (int seat = 0; seat < 4; ++seat) {
    for (int suit = 0; suit < 4; ++suit) {
      const auto mask = static_cast<int>(
          deal.hands[static_cast<std::size_t>(seat)].mask[static_cast<std::size_t>(suit)]);
      for (int rank = 0; rank < 13; ++rank) {
        if (mask & RankBit(rank)) hands[static_cast<std::size_t>(seat)].add(MakeCard(suit, rank));
      }
    }
  }
  return hands;
}

// Seats run clockwise from North as 0 to West as 3, so partners differ by two and share the lowest
// bit: North 0 and South 2 match, East 1 does not.
bool SameSide(Seat a, Seat b) { return (a & 1) == (b & 1); }

// The play walked card by card: hands left, the trick so far and the declarer's tricks.
struct Walk {
  Hands hands;
  Strain trump = kNotrump;
  Seat toPlay = kNorth;
  std::vector<Card> trick;
  std::vector<Seat> trickSeats;
  int declarerTricks = 0;
  int tricksDone = 0;
  Seat declarer = kSouth;

  // The card must be in the hand of the seat to play, since nothing here checks it. The fourth
  // card closes the trick, which sets the next leader and the counts; until then the turn just
  // passes clockwise.
  void play(Card card) {
    hands[static_cast<std::size_t>(toPlay)].remove(card);
    trick.push_back(card);
    trickSeats.push_back(toPlay);
    toPlay = (toPlay + 1) & 3;
    if (trick.size() < 4) return;
    std::size_t best = 0;
    for (std::size_t i = 1; i < 4; ++i) {
      const Card c = trick[i];
      const Card b = trick[best];
      // Only a higher card of the same suit, or a trump on another suit, takes over the trick. A
      // discard therefore never wins, and a higher trump beats a lower one through the same-suit
      // test. At notrump no suit equals the trump.
      const bool beats = c.suit == b.suit ? c.bit > b.bit : c.suit == trump;
      if (beats) best = i;
    }
    // The winner leads next, which replaces the clockwise step made above.
    toPlay = trickSeats[best];
    if (SameSide(toPlay, declarer)) ++declarerTricks;
    ++tricksDone;
    trick.clear();
    trickSeats.clear();
  }

  // The most tricks the declarer's side can take in all from here, both sides playing best.
  int bestDeclarerTricks(DoubleDummySolver& solver) const {
    DoubleDummyPosition p{hands, trump, toPlay, {}, static_cast<int>(trick.size())};
    for (std::size_t i = 0; i < trick.size(); ++i) p.trick[i] = trick[i];
    const DoubleDummyResult r = solver.solve(p);
    EXPECT_FALSE(r.invalid) << CheckDoubleDummyPosition(p);
    // The solver's count is for the side to play, so it is turned round when a defender is on
    // turn. With 4 tricks done, 9 are left, the trick in progress included; if the defenders can
    // take 3 of them, the declarer adds 6 to those already won.
    const int left = 13 - tricksDone;
    return declarerTricks + (SameSide(toPlay, declarer) ? r.tricks : left - r.tricks);
  }
};

// A seat holding the suit led must follow it; a leader, or a seat out of that suit, may choose
// from its whole hand.
std::vector<Card> LegalCards(const Walk& w) {
  std::vector<Card> cards;
  const CardSet& hand = w.hands[static_cast<std::size_t>(w.toPlay)];
  const bool mustFollow = !w.trick.empty() && SuitLength(hand, w.trick[0].suit) > 0;
  for (int suit = 0; suit < 4; ++suit) {
    if (mustFollow && suit != w.trick[0].suit) continue;
    for (int rank = 0; rank < 13; ++rank) {
      if (hand.holds(MakeCard(suit, rank))) cards.push_back(MakeCard(suit, rank));
    }
  }
  return cards;
}

// Each recorded line is replayed through Walk and the solver is asked after every card whether the
// contract still stands. A line must also hold a moment where another legal card of the declarer's
// side would lose the contract, or the challenge would have nothing to find.
TEST(ChallengeData, EveryLineMakesItsContractAndItsPointMatters) {
  const IndexFile index = ReadChallengeIndex(kData);
  ASSERT_TRUE(index.ok()) << index.error;
  ASSERT_GE(index.entries.size(), 2u);
  DoubleDummySolver solver;
  for (const IndexEntry& set : index.entries) {
    const PplLibrary library = ReadChallengeSet(kData, set);
    ASSERT_TRUE(library.status.ok()) << set.name << ": " << library.status.message;
    ASSERT_FALSE(library.entries.empty()) << set.name;
    for (const PplEntry& entry : library.entries) {
      const PplDeal& d = entry.deal;
      SCOPED_TRACE(set.name + ", " + d.name);
      ASSERT_TRUE(entry.problem.empty()) << entry.problem;
      ASSERT_NE(d.level, kPplNoContract);
      EXPECT_FALSE(d.commentary.empty());
      EXPECT_LE(d.commentary.size(), kPplCommentaryWidth);
      EXPECT_FALSE(d.footnotes[0].empty());
      // The line has to end with the last critical trick and consist of whole tricks. With 3
      // critical tricks it holds 12 cards, and card 7 is read below as trick 1, position 3, both
      // counted from zero.
      ASSERT_EQ(d.cardsPlayed, 4 * d.lastCriticalTrick);
      // The opening lead comes from the declarer's left: with South as declarer West leads, and
      // with West as declarer the mask wraps round to North.
      Walk w{HandsOf(d), d.strain,  static_cast<Seat>((d.declarer + 1) & 3), {}, {}, 0,
             0,          d.declarer};
      const int needed = 6 + d.level;
      bool pointMatters = false;
      for (int i = 0; i < d.cardsPlayed; ++i) {
        const Card card = d.playedCard(i / 4, i % 4);
        ASSERT_TRUE(card.isValid()) << i;
        if (SameSide(w.toPlay, d.declarer)) {
          // Each other legal card is tried on a copy of the walk, so the recorded line itself goes
          // on undisturbed. One losing alternative anywhere in the line is enough.
          for (const Card other : LegalCards(w)) {
            if (other == card) continue;
            Walk alternative = w;
            alternative.play(other);
            if (alternative.bestDeclarerTricks(solver) < needed) pointMatters = true;
          }
        }
        w.play(card);
        // This is checked after the defenders' cards too. The solver already assumes best defence,
        // so a drop below the contract can only come from a card of the declarer's side.
        EXPECT_GE(w.bestDeclarerTricks(solver), needed) << "after card " << i + 1;
      }
      EXPECT_TRUE(pointMatters) << "no card of the line is the only way";
    }
  }
}

// Follows the index files down three levels, from tournaments to their sessions and from each
// session to its types, and opens a TournamentSession for each type.
TEST(TournamentData, EverySessionOpensWithItsBoardsAndResults) {
  const IndexFile tournaments = ReadIndexFile(kData / kTournamentIndexFile, kNameFileGroup);
  ASSERT_TRUE(tournaments.ok()) << tournaments.error;
  // The process id keeps test runs going on at the same time from sharing one progress directory.
  const auto progress = std::filesystem::temp_directory_path() /
                        ("vexor_tournament_data_test_" + std::to_string(::getpid()));
  int sessions = 0;
  for (const auto& t : tournaments.entries) {
    const IndexFile list = ReadIndexFile(kData / t.files[0], kNameFileGroup);
    ASSERT_TRUE(list.ok()) << list.error;
    for (const auto& s : list.entries) {
      const IndexFile types = ReadIndexFile(kData / s.files[0], kSessionTypeGroup);
      ASSERT_TRUE(types.ok()) << types.error;
      for (const auto& type : types.entries) {
        std::string error;
        const auto session = TournamentSession::Open(kData, progress, type, error);
        ASSERT_TRUE(session) << error;
        EXPECT_GE(session->results().boards, 12);
        EXPECT_EQ(session->results().boardResults.size(),
                  static_cast<std::size_t>(session->results().boards));
        ++sessions;
      }
    }
  }
  // Without this minimum, empty index files would let the loops run zero times and the test pass.
  EXPECT_GE(sessions, 2);
  std::filesystem::remove_all(progress);
}

}  // namespace
}  // namespace vexor
