/*
 * Carries three deal records through a full circle: each is appended to a library on disk, the
 * library is exported as PBN, and the PBN is imported again and compared field by field with the
 * records it came from. Played builds a record from the hands that Record fills in, then adds
 * calls, a contract and the first cards of a computer play-out of the same hands. The steps depend
 * on one another, so a failed append, export or import ends the test before anything is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "formats/import.hpp"
#include "formats/ppl_export.hpp"
#include "formats/ppl_file.hpp"
#include "model/deal.hpp"
#include "play/play_out.hpp"

namespace vexor {
namespace {

namespace fs = std::filesystem;

// In PBN the hands run clockwise from North, each as spades.hearts.diamonds.clubs; East's last
// field is empty, so the deal also covers a void.
constexpr const char* kHands =
    "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ JT.Q763.A654.AT2";

PplDeal Record(Seat dealer, Vulnerability vul) {
  const Hands hands = ParsePbnDeal(kHands).hands;
  PplDeal d;
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      d.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
      d.hands[s].count[suit] = static_cast<std::uint8_t>(hands[s].count[suit]);
    }
  }
  d.dealer = static_cast<std::uint8_t>(dealer);
  d.vulnerability = static_cast<std::uint8_t>(vul);
  return d;
}

// The contract bid from South, played out by the computer for `cards` cards.
PplDeal Played(const std::vector<const char*>& calls, Contract contract, int cards) {
  PplDeal d = Record(kSouth, kVulEW);
  int n = 0;
  for (const char* w : calls)
    d.calls[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(ParseCall(w)->value);
  d.callCount = static_cast<std::uint8_t>(n);
  d.level = static_cast<std::uint8_t>(contract.level);
  d.strain = static_cast<std::uint8_t>(contract.strain);
  d.declarer = static_cast<std::uint8_t>(contract.declarer);
  d.doubled = contract.doubled ? 1 : 0;
  PlayOutInput in;
  in.hands = ParsePbnDeal(kHands).hands;
  in.contract = contract;
  const PlayOutResult out = PlayOutDeal(in);
  EXPECT_TRUE(out.ok);
  // Card i belongs to trick i / 4 at place i % 4. With 21 cards the last index is 20, which is
  // trick 5, place 0: five whole tricks and a lone card of the sixth.
  for (int i = 0; i < cards; ++i) {
    const Card c =
        out.play.played[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)];
    d.play[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = {
        static_cast<std::uint8_t>(c.suit), static_cast<std::uint16_t>(c.bit)};
  }
  d.cardsPlayed = static_cast<std::uint8_t>(cards);
  return d;
}

TEST(PplPbnRoundTrip, ExportedDealsImportBackWithTheirAuctionsAndPlay) {
  const fs::path dir =
      fs::temp_directory_path() / ("vexor_ppl_pbn_round_trip_" + std::to_string(::getpid()));
  // Deals are appended to the library, so a file left by an earlier process with the same id would
  // add to the number imported.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path library = dir / "lib.ppl";
  const fs::path pbn = dir / "lib.pbn";
  // A complete deal, a doubled one stopped in mid-trick, and one with a contract but neither
  // auction nor play. South deals in each, so the opening 1N is South's and agrees with the
  // declarer given.
  const std::vector<PplDeal> deals = {
      Played({"1N", "P", "3N", "P", "P", "P"}, Contract{3, kNotrump, false, false, kSouth}, 52),
      Played({"1N", "X", "P", "P", "P"}, Contract{1, kNotrump, true, false, kSouth}, 21),
      Played({}, Contract{4, kSpades, false, false, kNorth}, 0),
  };
  for (const PplDeal& d : deals) {
    ASSERT_EQ(CheckPplDeal(d), "");
    ASSERT_TRUE(AppendPplDeal(library, d).ok());
  }
  const PplExport exported = ExportPplLibrary(library, pbn);
  ASSERT_TRUE(exported.ok()) << exported.error;
  const ImportResult imported = ImportDealFile(pbn);
  ASSERT_TRUE(imported.ok()) << imported.error;
  ASSERT_EQ(imported.games.size(), deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const PplDeal& d = deals[i];
    const ImportedGame& g = imported.games[i];
    EXPECT_TRUE(g.playable) << i << ": " << g.reason;
    for (Seat s = kNorth; s <= kWest; ++s) {
      for (Suit suit = kClubs; suit <= kSpades; ++suit)
        EXPECT_EQ(g.hands[s].mask[suit], d.hands[s].mask[suit]) << i;
    }
    EXPECT_EQ(g.dealer, d.dealer) << i;
    EXPECT_EQ(g.vulnerability, d.vulnerability) << i;
    ASSERT_EQ(g.calls.size(), d.callCount) << i;
    for (std::size_t c = 0; c < g.calls.size(); ++c) EXPECT_EQ(g.calls[c].value, d.calls[c]) << i;
    ASSERT_TRUE(g.contract.has_value()) << i;
    EXPECT_EQ(g.contract->level, d.level) << i;
    EXPECT_EQ(g.contract->strain, d.strain) << i;
    EXPECT_EQ(g.contract->declarer, d.declarer) << i;
    EXPECT_EQ(g.contract->doubled, d.doubled != 0) << i;
    ASSERT_EQ(g.cards.size(), d.cardsPlayed) << i;
    for (int c = 0; c < d.cardsPlayed; ++c)
      EXPECT_EQ(g.cards[static_cast<std::size_t>(c)], d.playedCard(c / 4, c % 4)) << i;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vexor
