// The LIN reader: items, boards, the deal item's seat order, calls, cards and claims.

#include <gtest/gtest.h>

#include <string>

#include "formats/import.hpp"

namespace vexor {
namespace {

// North deals and holds AKT9.AKQ.AKQ.AKQ; the deal item lists South, West, North, East and
// leaves East out, to be worked out from the others.
const std::string kDeal = "md|3S6543H876D876C876,S2H5432D5432C5432,SAKT9HAKQDAKQCAKQ,|";
// Six calls: 1N, pass, 3N, pass, pass, pass. The "!" marks an alert, and the "an" item explains
// the call before it, which is the third.
const std::string kAuction = "mb|1N|mb|p|mb|3N!|an|to play|mb|p|mb|p|mb|p|";

// The .lin name matters: for a text without a deal, it decides which error comes back.
ImportResult Read(const std::string& text) { return ImportDealBytes(text, "hands.lin"); }

TEST(LinReader, ReadsTheDealWithTheMissingHandWorkedOut) {
  // Names come in the deal item's order, South, West, North, East, so Nia is North.
  const ImportResult r =
      Read("pn|Sam,Wes,Nia,Eve|st||" + kDeal + "rh||ah|Board 9|sv|b|" + kAuction + "pg||\n");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.format, ImportFormat::kLin);
  ASSERT_EQ(r.games.size(), 1u);
  const ImportedGame& g = r.games[0];
  EXPECT_TRUE(g.playable) << g.reason;
  EXPECT_EQ(PbnHandText(g.hands[kNorth]), "AKT9.AKQ.AKQ.AKQ");
  // East holds what the other three do not. In spades they have 6543, 2 and AKT9, which leaves
  // QJ87.
  EXPECT_EQ(PbnHandText(g.hands[kEast]), "QJ87.JT9.JT9.JT9");
  EXPECT_EQ(PbnHandText(g.hands[kSouth]), "6543.876.876.876");
  EXPECT_EQ(g.dealer, kNorth);
  EXPECT_EQ(g.vulnerability, kVulBoth);
  EXPECT_EQ(g.board, "9");
  EXPECT_EQ(g.players[kNorth], "Nia");
  EXPECT_EQ(g.players[kWest], "Wes");
  ASSERT_TRUE(g.contract);
  EXPECT_EQ(ImportContractText(*g.contract), "3NT");
  EXPECT_EQ(g.contract->declarer, kNorth);
  EXPECT_EQ(g.calls.size(), 6u);
  ASSERT_EQ(g.callNotes.size(), 1u);
  // Calls are numbered from 1, so the note belongs to 3N.
  EXPECT_EQ(g.callNotes[0].call, 3);
  EXPECT_EQ(g.callNotes[0].text, "to play");
  const PplDeal record = ImportedGameToLibraryDeal(g, r.format);
  EXPECT_EQ(record.name, "9");
  EXPECT_EQ(record.footnoteBids[0], 3);
  EXPECT_EQ(record.footnotes[0], "to play");
  EXPECT_EQ(record.commentary,
            "Event: ; Board: 9; North Player: Nia; East Player: Eve; South Player: Sam; West "
            "Player: Wes; Contract: 3NT by North");
}

struct DealerCase {
  char digit;
  Seat dealer;
};

TEST(LinReader, DealerDigits) {
  const DealerCase cases[] = {{'1', kSouth}, {'2', kWest}, {'3', kNorth}, {'4', kEast}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digit);
    std::string deal = kDeal;
    // Index 3 is the digit right after "md|". It names the dealer only; the hands stay in their
    // order from South.
    deal[3] = c.digit;
    const ImportResult r = Read(deal + "sv|o|");
    ASSERT_EQ(r.games.size(), 1u);
    EXPECT_EQ(r.games[0].dealer, c.dealer);
  }
}

struct PlayCase {
  const char* what;
  std::string play;
  std::size_t cards;
  int tricks;  // -1 unknown
  const char* reason;
};

TEST(LinReader, CardsAndClaims) {
  // North declares 3NT, so East leads: the queen from East, 3 from South, 2 from West, and North's
  // ace wins the trick for declarer.
  const std::string trick1 = "pc|SQ|pc|S3|pc|S2|pc|SA|";
  // The claim gives declarer's total for the deal, not the tricks still to come, and the H6 after
  // it is dropped: 4 + 2 = 6 cards. South holds four spades, so H6 on the queen is a revoke, and
  // the offending card stays in the list. A claim of 0 is below the one trick already won.
  const PlayCase cases[] = {
      {"a claim ends the play with declarer's total", trick1 + "pc|HA|pc|H9|mc|12|pc|H6|", 6, 12,
       ""},
      {"lower-case suits, over lines", "pc|sQ|pc|s3|\r\npc|s2|pc|sA|pg||\r\n", 4, -1, ""},
      {"a revoke", "pc|SQ|pc|H6|", 2, -1,
       "card 2 (trick 1, South): H6 breaks the rules, South must follow Spades"},
      {"a claim below the tricks won", trick1 + "mc|0|", 4, 0,
       "the claim gives declarer 0 tricks, but declarer has 1 with 12 to play"},
      {"not a card", "pc|S1|", 0, -1, "card 1: \"S1\" is not a card"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ImportResult r = Read(kDeal + "sv|o|" + kAuction + c.play);
    ASSERT_EQ(r.games.size(), 1u);
    const ImportedGame& g = r.games[0];
    EXPECT_EQ(g.reason, c.reason);
    EXPECT_EQ(g.cards.size(), c.cards);
    EXPECT_EQ(g.tricks.value_or(-1), c.tricks);
  }
}

TEST(LinReader, BoardsOfAMatchEachStartAtTheirDeal) {
  // The first four names sit in the open room and the last four in the closed room. Each qx item
  // gives the room by its letter and the board by its number: board 1 in both rooms, then board 2
  // in the open one.
  const std::string text =
      "vg|Final,Set 1,I,1,16,Home,0,Away,0|\npn|a,b,c,d,e,f,g,h|pg||\n"
      "qx|o1|st||" +
      kDeal + "sv|o|" + kAuction + "pg||\n" + "qx|c1|st||" + kDeal + "sv|o|mb|1D|mb|1C|pg||\n" +
      "qx|o2|st||" + kDeal + "sv|n|" + kAuction + "pg||\n";
  const ImportResult r = Read(text);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.games.size(), 3u);
  EXPECT_EQ(r.games[0].board, "1");
  EXPECT_EQ(r.games[0].event, "Final");
  EXPECT_EQ(r.games[0].players[kSouth], "a");
  EXPECT_EQ(r.games[1].players[kSouth], "e");  // the closed room's players
  EXPECT_FALSE(r.games[1].playable);
  EXPECT_EQ(r.games[1].reason, "call 2 (East): 1C breaks the rules, it is not higher than 1D");
  // A bad auction spoils only its own game; the next one is read as usual.
  EXPECT_TRUE(r.games[2].playable);
  EXPECT_EQ(r.games[2].board, "2");
  EXPECT_EQ(r.games[2].vulnerability, kVulNS);
  // The number is the place in the file, so the third game has number 3 although its board is 2.
  EXPECT_EQ(r.games[2].number, 3);
}

struct RefusedCase {
  const char* what;
  const char* text;
  const char* error;
};

TEST(LinReader, FilesWithoutADealAreRefused) {
  const RefusedCase cases[] = {
      {"no deal item", "pn|a,b,c,d|st||", "the file holds no deal (no \"md\" item)"},
      {"empty", " \n", "the file is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Read(c.text).error, c.error);
  }
  // The same text under another name is not taken for LIN at all, so the message is about the
  // format and not the missing deal.
  EXPECT_EQ(ImportDealBytes("pn|a,b,c,d|st||", "notes.txt").error,
            "the file is not a hand record in PBN, LIN or ACBL notation");
}

TEST(LinReader, ADealWithACardTwiceCannotBePlayed) {
  // South and West both hold the spade ace. The file is still accepted and the game listed, with
  // the repeated card as the reason.
  const ImportResult r = Read("md|3SA,SA,,|");
  ASSERT_EQ(r.games.size(), 1u);
  EXPECT_EQ(r.games[0].reason, "the deal gives the card SA twice");
}

}  // namespace
}  // namespace vexor
