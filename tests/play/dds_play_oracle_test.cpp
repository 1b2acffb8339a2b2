// The review of a played deal against the DDS library's play analysis: after every card the
// tricks declarer can still take, and so every card's cost, must be the same. Built only when
// libdds is installed; the program itself never links it.

#include <dds/dll.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "formats/import.hpp"
#include "model/deal.hpp"
#include "play/play_out.hpp"
#include "play/play_review.hpp"

namespace vexor {
namespace {

// DDS numbers suits from spades down and ranks from 2 to 14.
int DdsSuit(Suit s) { return 3 - s; }
int DdsStrain(Strain s) { return s == kNotrump ? 4 : DdsSuit(s); }

// DDS's declarer tricks before any card and after each card.
std::vector<int> DdsDeclarerTricks(const Hands& hands, const Contract& contract,
                                   const std::vector<Card>& cards) {
  deal d{};
  d.trump = DdsStrain(contract.strain);
  d.first = (contract.declarer + 1) & 3;
  for (Seat h = 0; h < 4; ++h)
    for (Suit s = 0; s < 4; ++s)
      d.remainCards[h][DdsSuit(s)] = static_cast<unsigned>(hands[h].mask[s]) << 2;
  playTraceBin trace{};
  trace.number = static_cast<int>(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    trace.suit[i] = DdsSuit(cards[i].suit);
    trace.rank[i] = cards[i].rankIndex() + 2;
  }
  solvedPlay solved{};
  EXPECT_EQ(AnalysePlayBin(d, trace, &solved, 0), RETURN_NO_FAULT);
  return {solved.tricks, solved.tricks + solved.number};
}

void ExpectSameAsDds(const Hands& hands, const Contract& contract, const std::vector<Card>& cards,
                     const std::string& what) {
  SCOPED_TRACE(what);
  const PlayAnalysis ours = AnalysePlay(hands, contract, cards, false);
  ASSERT_TRUE(ours.ok) << ours.error;
  const std::vector<int> theirs = DdsDeclarerTricks(hands, contract, cards);
  // DDS leaves out the last trick, whose cards are forced.
  const std::size_t forced = cards.size() == 52 ? 4 : 0;
  ASSERT_EQ(theirs.size(), cards.size() + 1 - forced);
  EXPECT_EQ(ours.doubleDummyTricks, theirs[0]);
  for (std::size_t i = 0; i + 1 < theirs.size(); ++i) {
    const CardReview& c = ours.cards[i];
    const bool declarerSide = ArePartners(c.seat, contract.declarer);
    const int ddsCost = declarerSide ? theirs[i] - theirs[i + 1] : theirs[i + 1] - theirs[i];
    EXPECT_EQ(c.declarerTricks, theirs[i + 1]) << "card " << i + 1 << " " << CardText(c.card);
    EXPECT_EQ(c.cost, ddsCost) << "card " << i + 1 << " " << CardText(c.card);
  }
}

std::vector<Card> CardsOf(const PlayRecord& play) {
  std::vector<Card> cards;
  for (int i = 0; i < play.cardsPlayed(); ++i) {
    cards.push_back(play.played[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)]);
  }
  return cards;
}

// The number of played games compared; set VEXOR_DDS_PLAYS (for example to 300) for more.
int PlaysToCompare() {
  if (const char* text = std::getenv("VEXOR_DDS_PLAYS")) {
    const long n = std::strtol(text, nullptr, 10);
    if (n > 0) return static_cast<int>(n);
  }
  return 2;
}

TEST(DdsPlayOracle, NumberedDealsPlayedByTheComputer) {
  struct Case {
    int level;
    Strain strain;
    Seat declarer;
  };
  constexpr Case kContracts[] = {
      {3, kNotrump, kSouth}, {4, kSpades, kNorth}, {2, kHearts, kEast}, {5, kClubs, kWest}};
  RandomState random;
  const int count = PlaysToCompare();
  for (int n = 1; n <= count; ++n) {
    for (const Case& c : kContracts) {
      PlayOutInput in;
      in.hands = DealFromNumber(random, n);
      in.contract = Contract{c.level, c.strain, false, false, c.declarer};
      const PlayOutResult played = PlayOutDeal(in);
      ASSERT_TRUE(played.ok) << played.error;
      ExpectSameAsDds(in.hands, in.contract, CardsOf(played.play),
                      "deal " + std::to_string(n) + " by " + SeatLetter(c.declarer));
    }
  }
}

// Real play from online and tournament records, claims and all, when the corpus is here.
TEST(DdsPlayOracle, PlayedGamesOfRealHandRecords) {
  std::filesystem::path corpus = "/work/shared/corpus";
  if (!std::filesystem::exists(corpus)) corpus = "../shared/corpus";
  if (!std::filesystem::exists(corpus)) GTEST_SKIP() << "no hand-record corpus here";
  const char* files[] = {"pbn/realbridge_online_qual_2021.pbn",
                         "pbn/bbohelper_daylong_tabs_2024.pbn", "lin/bbo_myhands_multi_boards.lin",
                         "lin/vugraph_reisinger2015_crlf.lin", "lin/bbo_wronie_claim_midtrick.lin"};
  for (const char* name : files) {
    const ImportResult file = ImportDealFile(corpus / name);
    ASSERT_TRUE(file.ok()) << name << ": " << file.error;
    int compared = 0;
    for (const ImportedGame& g : file.games) {
      if (compared >= PlaysToCompare()) break;
      if (!g.playable || !g.contract || g.cards.empty()) continue;
      ExpectSameAsDds(g.hands, *g.contract, g.cards,
                      std::string(name) + " game " + std::to_string(g.number));
      ++compared;
    }
    EXPECT_GT(compared, 0) << name;
  }
}

}  // namespace
}  // namespace vexor
