/*
 * Checks how play is held to a challenge's recorded line. One fixed 7NT deal is read from PBN text
 * and given a chosen last critical trick, and a play record is built from a list of cards. From
 * these two, RequiredChallengeCard names the card that must come next, or none, and
 * CheckChallengeCard answers with a refusal text, or an empty one when the card may be played.
 */
#include "modes/challenges.hpp"

#include <gtest/gtest.h>

#include "formats/imported_game.hpp"
#include "formats/pbn_reader.hpp"

namespace vexor {
namespace {

// Only two tricks are recorded. Each row of the play section starts with West's card whoever
// leads, so the second row lists South's ace of spades last although South, having won the first
// trick, leads it.
PplDeal RecordedDeal(int lastCriticalTrick) {
  const PbnRead read = ReadPbnText(
      "[Board \"1\"]\n[Dealer \"S\"]\n[Vulnerable \"None\"]\n"
      "[Deal \"S:AKQJ.AKQ.AKQ.AKQ 2.5432.5432.5432 T987.JT9.JT9.JT9 6543.876.876.876\"]\n"
      "[Declarer \"S\"]\n[Contract \"7NT\"]\n[Auction \"S\"]\n7NT Pass Pass Pass\n"
      "[Play \"W\"]\nH2 HJ H8 HA\nS2 ST S6 SA\n\n");
  EXPECT_TRUE(read.error.empty());
  EXPECT_TRUE(read.games.at(0).playable) << read.games[0].reason;
  PplDeal deal = ImportedGameToPplDeal(read.games[0]);
  deal.lastCriticalTrick = static_cast<std::uint8_t>(lastCriticalTrick);
  return deal;
}

// The position of a letter in its string is the suit or rank number: "HJ" gives suit 2 and rank 9.
// Both letters must occur in these strings.
Card C(const char* text) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "CDHS";
  return MakeCard(static_cast<Suit>(kSuits.find(text[0])), static_cast<int>(kRanks.find(text[1])));
}

PlayRecord After(const std::vector<const char*>& cards) {
  PlayRecord play;
  play.start(kSouth);
  for (const char* c : cards) {
    play.played[static_cast<std::size_t>(play.trick)][static_cast<std::size_t>(play.cardsInTrick)] =
        C(c);
    // The fourth card opens the next trick, so four cards give trick 1 with no cards in it. In the
    // last trick, index 12, the count stays at 4 rather than running past the end.
    if (++play.cardsInTrick == 4 && play.trick < 12) {
      ++play.trick;
      play.cardsInTrick = 0;
    }
  }
  return play;
}

// North holds the ten of hearts and could follow suit with it, so the refusal comes from the
// record and not from the rules of play.
TEST(Challenge, AWrongCardIsRefusedAndTheRecordedCardAccepted) {
  const PplDeal deal = RecordedDeal(2);
  const auto play = After({"H2"});
  EXPECT_EQ(RequiredChallengeCard(deal, play), C("HJ"));
  EXPECT_EQ(CheckChallengeCard(deal, play, C("HT")), kWrongChallengeCardText);
  EXPECT_EQ(CheckChallengeCard(deal, play, C("HJ")), "");
  // Trick two's lead is asked for too.
  EXPECT_EQ(RequiredChallengeCard(deal, After({"H2", "HJ", "H8", "HA"})), C("SA"));
}

TEST(Challenge, AnyCardGoesPastTheCriticalTricksOrTheRecordedPlay) {
  const struct {
    int lastCritical;
    std::vector<const char*> played;
  } cases[] = {
      {1, {"H2", "HJ", "H8", "HA"}},                          // trick 2 is not critical
      {2, {"H2", "HJ", "H8", "HA", "S2", "ST", "S6", "SA"}},  // the record has no more cards
      {2, {"H3"}},                                            // the play left the record
  };
  for (const auto& c : cases) {
    const PplDeal deal = RecordedDeal(c.lastCritical);
    const auto play = After(c.played);
    EXPECT_FALSE(RequiredChallengeCard(deal, play)) << c.lastCritical << " " << c.played.size();
    EXPECT_EQ(CheckChallengeCard(deal, play, C("CA")), "");
  }
}

}  // namespace
}  // namespace vexor
