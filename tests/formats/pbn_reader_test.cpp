// The PBN reader: how games are told apart, how tags are read, and what each tag value gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/import.hpp"
#include "formats/pbn_reader.hpp"
#include "formats/text_decoding.hpp"

namespace vexor {
namespace {

// The groups AKQJ, T98, 765 and 432 move one suit along from hand to hand, so every hand has
// 4+3+3+3 = 13 cards and no card comes twice.
constexpr const char* kDeal =
    "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]";

// The deal and the tags must stay one game, so there is no empty line between them. The tags
// argument may hold none either when OneGame reads the text.
std::string Game(const std::string& tags) { return std::string(kDeal) + "\n" + tags + "\n"; }

// Runs the full import from raw bytes. EXPECT rather than ASSERT, because ASSERT returns without a
// value and does not compile in a function that returns one.
std::vector<ImportedGame> Games(const std::string& text) {
  const ImportResult r = ImportDealBytes(text, "test.pbn");
  EXPECT_TRUE(r.ok()) << r.error;
  return r.games;
}

// An empty vector has no front(), so after a failed import the caller goes on with a default game.
ImportedGame OneGame(const std::string& text) {
  auto games = Games(text);
  EXPECT_EQ(games.size(), 1u);
  return games.empty() ? ImportedGame{} : games.front();
}

struct CountCase {
  const char* what;
  std::string text;
  std::size_t games;
};

// The rows need no deal, because ReadPbnTagGames stops at the tags. Inside braces an empty line is
// part of the comment. A stretch without tags adds nothing: the row with % lines and { nothing }
// has three stretches and gives 1 game.
TEST(PbnReader, GamesEndAtASemiEmptyLineOutsideComments) {
  const std::string a = "[Board \"1\"]\n";
  const std::string b = "[Board \"2\"]\n";
  const CountCase cases[] = {
      {"two games, an empty line between", a + "\n" + b + "\n", 2},
      {"the last game without a final empty line", a + "\n" + b, 2},
      {"a line of blanks and tabs ends a game", a + " \t \n" + b, 2},
      {"CR line ends", "[Board \"1\"]\r\n\r\n[Board \"2\"]\r\n", 2},
      {"an empty line inside a {} comment does not", a + "{ note\n\n more }\n" + b, 1},
      {"several empty lines are one break", a + "\n\n\n" + b, 2},
      {"% lines and comments alone are no game", "% PBN 2.1\n\n{ nothing }\n\n" + a, 1},
      {"a game may start with a comment", "{ first } ; rest\n" + a, 1},
      {"no tags, no game", "% only a comment\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PbnTagFile f = ReadPbnTagGames(c.text);
    ASSERT_TRUE(f.ok()) << f.error;
    EXPECT_EQ(f.games.size(), c.games);
  }
}

struct TagCase {
  const char* what;
  std::string text;
  const char* name;
  const char* value;
};

TEST(PbnReader, TagsAreTokensWithAnySpacing) {
  // With the tag around it this makes a line of 410 characters. The string is declared before the
  // table because a row keeps the pointer from its c_str().
  const std::string longValue(400, 'x');
  const TagCase cases[] = {
      {"plain", "[Event \"Club night\"]", "Event", "Club night"},
      {"no space before the value", "[Event\"Club\"]", "Event", "Club"},
      {"spaces inside the brackets", "[   Event  \"Club\"   ]", "Event", "Club"},
      {"tabs", "[\tEvent\t\"Club\"\t]", "Event", "Club"},
      {"spread over lines", " [\n   Event\n      \"Club\"\n  ]", "Event", "Club"},
      {"second tag on a line", "[Event \"A\"] [Date \"1998.03.21\"]", "Date", "1998.03.21"},
      {"escaped quote and backslash", R"([East "a\"b\\c"])", "East", R"(a"b\c)"},
      {"a rest-of-line comment after the tag", "[Site \"Here\"] ; there", "Site", "Here"},
      {"a line longer than 255 characters", "[Event \"" + longValue + "\"]", "Event",
       longValue.c_str()},
      {"a repeated tag keeps the first value", "[Site \"A\"]\n[Site \"B\"]", "Site", "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PbnTagFile f = ReadPbnTagGames(c.text);
    ASSERT_TRUE(f.ok()) << f.error;
    ASSERT_EQ(f.games.size(), 1u);
    EXPECT_EQ(f.games[0].value(c.name), c.value);
  }
}

// A value of # takes what the previous game ended up with, itself inherited or not. The text after
// ## counts only while there is no earlier value, so Elsewhere in game 3 is passed over for Hall.
// Event in game 4 gives the latest value, Autumn, not Spring.
TEST(PbnReader, InheritedValuesComeFromThePreviousGames) {
  const PbnTagFile f = ReadPbnTagGames(
      "[Event \"Spring\"]\n[Site \"##Hall\"]\n\n"
      "[Event \"#\"]\n[Site \"#\"]\n\n"
      "[Event \"Autumn\"]\n[Site \"##Elsewhere\"]\n\n"
      "[Event \"#\"]\n");
  ASSERT_TRUE(f.ok()) << f.error;
  ASSERT_EQ(f.games.size(), 4u);
  EXPECT_EQ(f.games[0].value("Site"), "Hall");  // no earlier value: the text after ##
  EXPECT_EQ(f.games[1].value("Event"), "Spring");
  EXPECT_EQ(f.games[1].value("Site"), "Hall");
  EXPECT_EQ(f.games[2].value("Site"), "Hall");
  EXPECT_EQ(f.games[3].value("Event"), "Autumn");
}

struct BrokenCase {
  const char* what;
  std::string text;
  const char* error;
};

TEST(PbnReader, ATagThatCannotBeReadRefusesTheFileWithItsLine) {
  const BrokenCase cases[] = {
      {"no closing quote", "[Board \"1\"]\n[ActionTable \"Rank;Call\\\"]\n",
       "line 2: the value of the tag ActionTable has no closing quote"},
      {"value without quotes", "[Board 1]\n",
       "line 1: the value of the tag Board is not in quotes"},
      {"no closing bracket before the empty line", "[Board \"1\"\n\n",
       "line 2: the tag Board is not closed before the empty line"},
      {"a tag inside a tag", "[Board [Deal \"x\"]\n", "line 1: a tag opens inside the tag Board"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ImportResult r = ImportDealBytes(c.text, "x.pbn");
    EXPECT_EQ(r.error, c.error);
    EXPECT_TRUE(r.games.empty());
  }
}

struct VulCase {
  const char* value;
  Vulnerability vul;
};

// None, Love and - mean the same, as do All and Both, and lower-case ns is read as NS.
TEST(PbnReader, VulnerableValues) {
  const VulCase cases[] = {{"None", kVulNone}, {"Love", kVulNone}, {"-", kVulNone},
                           {"NS", kVulNS},     {"EW", kVulEW},     {"All", kVulBoth},
                           {"Both", kVulBoth}, {"ns", kVulNS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const auto g = OneGame(Game(std::string("[Vulnerable \"") + c.value + "\"]"));
    EXPECT_EQ(g.vulnerability, c.vul);
  }
}

// Dealers go round from North, so board 7 is (7 - 1) % 4 = 2 steps on, South, and both sides are
// vulnerable on it. A Dealer of ? counts as not given.
TEST(PbnReader, DealerAndVulnerabilityNotGivenFollowTheBoardNumber) {
  const auto g = OneGame(Game("[Board \"7\"]\n[Dealer \"?\"]"));
  EXPECT_EQ(g.dealer, kSouth);
  EXPECT_EQ(g.vulnerability, kVulBoth);
  // Without a Dealer tag the auction's first call names the dealer.
  const auto byAuction = OneGame(Game("[Board \"7\"]\n[Auction \"W\"]\n- - 1S AP"));
  // The two dashes pass over West and North, so 1S is East's call, and that outranks the South of
  // board 7.
  EXPECT_EQ(byAuction.dealer, kEast);
  EXPECT_TRUE(byAuction.playable) << byAuction.reason;
  const auto given = OneGame(Game("[Board \"7\"]\n[Dealer \"w\"]\n[Vulnerable \"EW\"]"));
  EXPECT_EQ(given.dealer, kWest);
  EXPECT_EQ(given.vulnerability, kVulEW);
}

struct DealCase {
  const char* what;
  const char* value;
  const char* north;  // "-" when unknown
  const char* east;
  bool playable;
  const char* reason;
};

// A card given twice or a character that is no card makes the hands unknown; a missing or short
// hand keeps what is known and just bars play. In the short-hand row East gains the spade jack and
// lacks the club jack, so East still has 13 and North's 12 are reported.
TEST(PbnReader, DealValues) {
  const DealCase cases[] = {
      {"first seat East: then South, West, North",
       "E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", "432.AKQJ.T98.765",
       "AKQJ.T98.765.432", true, ""},
      {"any spacing and lower case",
       "n:akqj.t98.765.432   T98.765.432.AKQJ\t765.432.AKQJ.T98 432.AKQJ.T98.765",
       "AKQJ.T98.765.432", "T98.765.432.AKQJ", true, ""},
      {"voids", "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432",
       "AKQJT98765432...", ".AKQJT98765432..", true, ""},
      {"an unknown hand", "N:AKQJ.T98.765.432 - 765.432.AKQJ.T98 432.AKQJ.T98.765",
       "AKQJ.T98.765.432", "-", false, "the file does not give East's hand"},
      {"a card twice", "N:AKQJ.T98.765.432 A98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", "-",
       "-", false, "the Deal tag gives the card SA twice"},
      {"a short hand", "N:AKQ.T98.765.432 JT98.765.432.AKQ 765.432.AKQJ.T98 432.AKQJ.T98.765",
       "AKQ.T98.765.432", "JT98.765.432.AKQ", false, "North holds 12 cards, not 13"},
      {"no deal at all", "", "-", "-", false, "the file gives no deal"},
      {"not a card", "N:AKQZ.T98.765.432 - - -", "-", "-", false,
       "the Deal tag has \"Z\", which is not a card"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto g = OneGame(std::string("[Board \"1\"]\n[Deal \"") + c.value + "\"]\n");
    // handKnown is asked first, so an unknown hand shows as - and is told apart from a known hand
    // that is short.
    EXPECT_EQ(g.handKnown[kNorth] ? PbnHandText(g.hands[kNorth]) : "-", c.north);
    EXPECT_EQ(g.handKnown[kEast] ? PbnHandText(g.hands[kEast]) : "-", c.east);
    EXPECT_EQ(g.playable, c.playable);
    EXPECT_EQ(g.reason, c.reason);
  }
}

struct ContractCase {
  const char* contract;
  const char* declarer;
  const char* expected;  // "" none
  bool passedOut;
};

// There is no Auction section here, so the two tags decide alone. Notrump must be spelled NT, so
// 4N gives nothing. A blank before the declarer is skipped, but ^S is not South. Only the Pass row
// sets passedOut: having no contract and being passed out are two different results.
TEST(PbnReader, ContractsComeOnlyFromABidWithADeclarer) {
  const ContractCase cases[] = {
      {"3NTX", "S", "3NTX S", false}, {"4SXX", "S", "4SXX S", false},  {"5Cx", "N", "5CX N", false},
      {"7nt", "w", "7NT W", false},   {"Pass", "", "", true},          {"4S", "", "", false},
      {"4S", "?", "", false},         {"4S", "^S", "", false},         {"?", "S", "", false},
      {"", "S", "", false},           {"8S", "S", "", false},          {"4SXXX", "S", "", false},
      {"4N", "S", "", false},         {"3NTX", " S", "3NTX S", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.contract) + " by " + c.declarer);
    const auto g = OneGame(
        Game(std::string("[Contract \"") + c.contract + "\"]\n[Declarer \"" + c.declarer + "\"]"));
    const std::string got =
        g.contract ? ImportContractText(*g.contract) + " " + SeatLetter(g.contract->declarer) : "";
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(g.passedOut, c.passedOut);
  }
}

struct ResultCase {
  const char* result;
  int tricks;  // -1 unknown
};

// East declares, so the EW number counts wherever it stands in a pair. A bare number is declarer's
// own. 14 is more than the 13 tricks of a deal and gives unknown.
TEST(PbnReader, ResultGivesDeclarersTricks) {
  const ResultCase cases[] = {{"10", 10}, {"NS 9 EW 4", 4}, {"EW 4 NS 9", 4}, {"EW 11", 11},
                              {"^5", -1}, {"?", -1},        {"14", -1},       {"", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    const auto g = OneGame(
        Game(std::string("[Contract \"4H\"]\n[Declarer \"E\"]\n[Result \"") + c.result + "\"]"));
    EXPECT_EQ(g.tricks.value_or(-1), c.tricks);
  }
}

struct DateCase {
  const char* value;
  const char* shown;
};

TEST(PbnReader, DatesNotShapedYearMonthDayShowAsTheYear3000) {
  const DateCase cases[] = {{"1998.07.16", "1998.07.16"}, {"????", "3000.01.01"},
                            {"1998.07", "3000.01.01"},    {"16/07/1998", "3000.01.01"},
                            {"1998-07-16", "3000.01.01"}, {"", "3000.01.01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PbnListDate(c.value), c.shown);
  }
}

// The full deal of the auction and play tests: North AKQJ of spades and so on.
const std::string kAuctionDeal =
    "[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
    "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n";

struct AuctionCase {
  const char* what;
  std::string section;  // after [Auction "..."]
  const char* first;
  std::size_t calls;
  const char* contract;  // "" none
  const char* reason;    // "" when playable
};

// AP adds the passes still needed: four with no bid made, three after 1S. A call against the rules
// is kept and reading goes on, so the contract can be the faulty 1H by East; a word that is no
// call stops the reading. An auction cut off by * or given the seat ? leaves the game playable,
// while the seat Z does not.
TEST(PbnReader, AuctionSections) {
  const AuctionCase cases[] = {
      {"four passes", "Pass Pass Pass Pass", "N", 4, "", ""},
      {"all pass", "AP", "N", 4, "", ""},
      {"bid then all pass", "1S AP", "N", 4, "1S N", ""},
      {"notes, suffixes and comments pass by", "1S =1= 2H! {why} X $1 ; tail\nXX Pass Pass Pass",
       "N", 7, "2HXX E", ""},
      {"leading - for the seats before the dealer", "- 1S Pass Pass Pass", "W", 4, "1S N", ""},
      {"* ends what is known", "1S Pass *", "N", 2, "", ""},
      {"an insufficient bid", "1S 1H AP", "N", 5, "1H E",
       "call 2 (East): 1H breaks the rules, it is not higher than 1S"},
      {"a double of partner", "1S Pass X AP", "N", 6, "1SX N",
       "call 3 (South): X breaks the rules, a double is not allowed here"},
      {"a call after the end", "1S Pass Pass Pass Pass", "N", 5, "1S N",
       "call 5 (North): P breaks the rules, the auction is already over"},
      {"the first call is not the dealer's", "1S AP", "E", 0, "",
       "the auction starts with East, not with the dealer North"},
      {"not a call", "1S Bang", "N", 1, "", "call 2 (East): \"Bang\" is not a call"},
      {"an auction whose seat is not known", "1S AP", "?", 0, "", ""},
      {"an auction whose seat is no seat", "1S AP", "Z", 0, "",
       "the Auction tag does not name a seat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto g = OneGame(kAuctionDeal + "[Auction \"" + c.first + "\"]\n" + c.section + "\n");
    EXPECT_EQ(g.calls.size(), c.calls);
    const std::string got =
        g.contract ? ImportContractText(*g.contract) + " " + SeatLetter(g.contract->declarer) : "";
    EXPECT_EQ(got, c.contract);
    EXPECT_EQ(g.reason, c.reason);
    EXPECT_EQ(g.playable, std::string(c.reason).empty());
  }
}

struct PlayCase {
  const char* what;
  const char* firstSeat;
  std::string section;
  std::size_t cards;
  const char* reason;
};

// One notrump by North after 1NT AP; East leads. The columns of the Play section are seats from
// the Play tag's seat on, whoever led each trick.
TEST(PbnReader, PlaySectionsArePutInTheOrderOfPlay) {
  // In the row with dashes North won trick 1 with SA, but North's column has -. Trick 2 then has
  // no first card, so South's H4 is not taken and 4 cards stay. A card against the rules is named
  // by its place in the order of play.
  const PlayCase cases[] = {
      {"a trick", "E", "S8 S7 S4 SA", 4, ""},
      {"the winner leads the next trick from its own column", "E", "S8 S7 S4 SA\nH5 H4 HA HT", 8,
       ""},
      {"- stops the known play", "E", "S8 S7 S4 SA\n- H4 - -", 4, ""},
      {"* ends the play", "E", "S8 S7 S4 SA\n*", 4, ""},
      {"a card not held", "E", "SA S7 S4 SK", 0,
       "card 1 (trick 1, East): SA breaks the rules, East does not hold it"},
      {"a revoke", "E", "S8 H2 S4 SA", 1,
       "card 2 (trick 1, South): H2 breaks the rules, South must follow Spades"},
      {"the wrong first seat", "S", "S7 S4 SA S8", 0,
       "the play starts with South, not with the opening leader East"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto g = OneGame(kAuctionDeal + "[Auction \"N\"]\n1NT AP\n[Play \"" + c.firstSeat +
                           "\"]\n" + c.section + "\n");
    EXPECT_EQ(g.reason, c.reason);
    if (std::string(c.reason).empty()) {
      EXPECT_EQ(g.cards.size(), c.cards);
    }
  }
  // The second case in order: East S8, South S7, West S4, North SA; North leads the hearts.
  const auto g = OneGame(kAuctionDeal + "[Auction \"N\"]\n1NT AP\n[Play \"E\"]\nS8 S7 S4 SA\n" +
                         "H5 H4 HA HT\n");
  ASSERT_EQ(g.cards.size(), 8u);
  // Index 4 is the first card of trick 2. HT stands last in its row, in North's column, yet it
  // comes before the H5 of the first column.
  EXPECT_EQ(CardText(g.cards[4]), "HT");
  EXPECT_EQ(CardText(g.cards[5]), "H5");
  EXPECT_EQ(g.leaders[1], kNorth);
}

// A mark such as =2= points to the Note of that number in its own section, so the Note 1 after the
// Play tag leaves the auction's Note 1 alone. Calls count from 1 with the passes: 2C is call 3 and
// 3NT is call 7.
TEST(PbnReader, NotesOnCallsBecomeTheRecordsFootnotes) {
  const auto g = OneGame(kAuctionDeal +
                         "[Auction \"N\"]\n1NT =1= Pass 2C =2= Pass\n2D =3= Pass 3NT =1= AP\n"
                         "[Note \"1: 15-17\"]\n[Note \"2:Stayman, asks for a major\"]\n"
                         "[Note \"3: no major\"]\n[Play \"E\"]\nS8 S7 S4 SA =1=\n"
                         "[Note \"1: a play note\"]\n");
  ASSERT_TRUE(g.playable) << g.reason;
  ASSERT_EQ(g.callNotes.size(), 4u);
  EXPECT_EQ(g.callNotes[1].call, 3);
  EXPECT_EQ(g.callNotes[1].text, "Stayman, asks for a major");
  EXPECT_EQ(g.callNotes[3].call, 7);
  EXPECT_EQ(g.callNotes[3].text, "15-17");
  // The record has room for three footnotes, so the fourth note, on call 7, finds no place in it.
  const PplDeal r = PbnGameToPplDeal(g);
  EXPECT_EQ(r.footnoteBids[0], 1);
  EXPECT_EQ(r.footnotes[0], "15-17");
  EXPECT_EQ(r.footnoteBids[1], 3);
  EXPECT_EQ(r.footnotes[1], "Stayman, asks for a");  // the record keeps 19 characters
  EXPECT_EQ(r.footnoteBids[2], 5);
  EXPECT_EQ(r.footnotes[2], "no major");
}

// A broken rule spoils one game, whereas a tag that cannot be read refuses the file. number counts
// from 1 in file order, unplayable games included, so the playable one here is 2.
TEST(PbnReader, ABadGameLeavesTheRestOfTheFilePlayable) {
  const auto games = Games(kAuctionDeal + "[Auction \"N\"]\n1S 1H AP\n\n" + kAuctionDeal +
                           "[Auction \"N\"]\n1S AP\n");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_FALSE(games[0].playable);
  EXPECT_TRUE(games[1].playable);
  EXPECT_EQ(games[1].number, 2);
}

// Board becomes the name and Site the description. The commentary has an order of its own: Site
// comes before Event although the file has them the other way round. A missing contract keeps its
// label with nothing after it.
TEST(PbnReader, LibraryRecordOfAGame) {
  const auto games = Games(
      "[Event \"Spring\"]\n[Site \"Club Hall\"]\n[Date \"1998.07.16\"]\n[Board \"12\"]\n"
      "[North \"Ann\"]\n[East \"Bo\"]\n[South \"Cy\"]\n[West \"Di\"]\n" +
      kAuctionDeal + "[Declarer \"S\"]\n[Contract \"3NTX\"]\n[Result \"9\"]\n\n" +
      "[Board \"13\"]\n" + kAuctionDeal + "[Date \"????\"]\n");
  ASSERT_EQ(games.size(), 2u);
  const PplDeal r = PbnGameToPplDeal(games[0]);
  EXPECT_EQ(r.name, "12");
  EXPECT_EQ(r.description, "Club Hall");
  EXPECT_EQ(r.level, 3);
  EXPECT_EQ(r.strain, kNotrump);
  EXPECT_EQ(r.doubled, 1);
  EXPECT_EQ(r.redoubled, 0);
  EXPECT_EQ(r.declarer, kSouth);
  EXPECT_EQ(r.commentary,
            "Site: Club Hall; Event: Spring; Date: 1998.07.16; Board: 12; North Player: Ann; "
            "East Player: Bo; South Player: Cy; West Player: Di; Dealer: North; "
            "Vulnerability: None; Contract: 3ntx by South; Tricks made by declarer: 9");
  // A game without a Site tag has no description, whatever the game before it had.
  const PplDeal second = PbnGameToPplDeal(games[1]);
  EXPECT_EQ(second.description, "");
  EXPECT_NE(second.commentary.find("Date: 3000.01.01"), std::string::npos);
  EXPECT_NE(second.commentary.find("Contract: ; "), std::string::npos);
}

struct EncodingCase {
  const char* what;
  std::string bytes;
  const char* text;
};

// F6 followed by r is not valid UTF-8, so the text counts as Latin-1 and the byte becomes U+00F6,
// written C3 B6. The same word already in UTF-8 must not be encoded a second time. A byte-order
// mark is dropped.
TEST(PbnReader, TextIsUtf8WhenItIsElseLatin1) {
  const EncodingCase cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF[Site \"x\"]", "[Site \"x\"]"},
      {"valid UTF-8", "\xC3\xB6rebro", "\xC3\xB6rebro"},
      {"Latin-1", "\xF6rebro", "\xC3\xB6rebro"},
      {"plain ASCII", "abc", "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeHandRecordText(c.bytes), c.text);
  }
  const auto g = OneGame(Game("[Site \"Chorz\xF3w\"]"));
  EXPECT_EQ(g.site, "Chorz\xC3\xB3w");
}

}  // namespace
}  // namespace vexor
