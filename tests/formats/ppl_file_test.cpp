/*
 * Checks the 772-byte deal record of a .ppl library and the routines that append, read, replace
 * and delete such records in a file. PlayedDeal makes a sound deal with a chosen number of cards
 * played; the tests encode it, damage a field or store it, then look at bytes, messages or status
 * codes. Tests of the record alone work in memory, while those on the PplFileTest fixture write
 * into a folder made for the test and removed after it.
 */
#include "formats/ppl_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <unistd.h>

#include "model/deal.hpp"

namespace vexor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHands =
    "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ JT.Q763.A654.AT2";

// Plays the lowest legal card at every turn, `cards` cards in all.
void PlayLowest(PplDeal& d, const Hands& dealt, int cards) {
  PlayRecord play;
  Hands hands = dealt;
  play.start(d.declarer);
  for (int i = 0; i < cards; ++i) {
    const Seat seat = play.seatToPlay;
    Card chosen{};
    // Lowest goes by suit first and rank second, so a seat that cannot follow suit throws its
    // lowest club if it has one.
    for (Suit s = kClubs; s <= kSpades && !chosen.isValid(); ++s) {
      for (int r = 0; r < kRankCount; ++r) {
        const Card c = MakeCard(s, r);
        if (IsLegalPlay(play, hands[seat], c)) {
          chosen = c;
          break;
        }
      }
    }
    d.play[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] = {
        static_cast<std::uint8_t>(chosen.suit), static_cast<std::uint16_t>(chosen.bit)};
    RecordCard(play, hands[seat], chosen, d.strain, d.declarer, false);
    if (play.isTrickComplete()) {
      CreditTrick(play);
      AdvanceTrick(play);
    }
  }
  d.cardsPlayed = static_cast<std::uint8_t>(cards);
}

// 3NT by South after 1NT P 3NT P P P from South, `cards` cards played, every text filled.
PplDeal PlayedDeal(int cards = 52) {
  PplDeal d;
  const Hands hands = ParsePbnDeal(kHands).hands;
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      d.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
      d.hands[s].count[suit] = static_cast<std::uint8_t>(hands[s].count[suit]);
    }
  }
  d.dealer = kSouth;
  d.vulnerability = kVulEW;
  d.partScores = {40, 60};
  int n = 0;
  for (const char* word : {"1N", "P", "3N", "P", "P", "P"})
    d.calls[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(ParseCall(word)->value);
  d.callCount = static_cast<std::uint8_t>(n);
  d.level = 3;
  d.strain = kNotrump;
  d.declarer = kSouth;
  // The order matters: the play needs the strain and the declarer set above, and the leaders are
  // worked out from the cards just stored.
  PlayLowest(d, hands, cards);
  RebuildPplLeaders(d);
  SetPplName(d, "Board 7");
  SetPplDescription(d, "A notrump game");
  SetPplCommentary(d, "Duck the first heart.");
  SetPplFootnote(d, 0, 1, "15 to 17");
  SetLastCriticalTrick(d, 4);
  return d;
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file before the
// caller reads it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class PplFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder a test and a process: ctest runs tests side by side, and other checkouts too.
    dir_ = fs::temp_directory_path() /
           ("vexor_ppl_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that ended early may have left a folder of this name, since process numbers are used
    // again.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Path(const char* name) const { return dir_ / name; }
  fs::path dir_;
};

// Encoding the decoded deal again catches a field lost in decoding even when no line below names
// it. 23 cards are five tricks and three cards, so the play ends inside a trick. The two unused
// footnotes hold 255 as their call.
TEST(PplRecord, EveryFieldSurvivesTheRoundTripByteForByte) {
  const PplDeal d = PlayedDeal(23);
  const std::string bytes = EncodePplRecord(d);
  ASSERT_EQ(bytes.size(), kPplRecordSize);
  const PplDeal back = DecodePplRecord(bytes);
  EXPECT_EQ(EncodePplRecord(back), bytes);
  EXPECT_EQ(back.name, "Board 7");
  EXPECT_EQ(back.description, "A notrump game");
  EXPECT_EQ(back.commentary, "Duck the first heart.");
  EXPECT_EQ(back.footnotes[0], "15 to 17");
  EXPECT_EQ(back.footnoteBids, (std::array<std::uint8_t, 3>{1, 255, 255}));
  EXPECT_EQ(back.partScores, (std::array<std::uint8_t, 2>{40, 60}));
  EXPECT_EQ(back.cardsPlayed, 23);
  EXPECT_EQ(back.lastCriticalTrick, 4);
  EXPECT_EQ(back.level, 3);
  EXPECT_EQ(back.strain, kNotrump);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(back.playedCard(i / 4, i % 4), d.playedCard(i / 4, i % 4));
  EXPECT_EQ(CheckPplDeal(back), "");
}

TEST(PplRecord, FieldsSitAtTheirOffsets) {
  PplDeal d = PlayedDeal(1);
  d.redoubled = 1;
  d.doubled = 1;
  const std::string bytes = EncodePplRecord(d);
  // char may be signed, so without the cast a byte such as 0xFE would compare as -2.
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  EXPECT_EQ(at(45), 0);                     // reserved
  // Bit r of a mask is the rank r steps above the two, so 3 up to 9 are bits 1 to 7. The low byte
  // comes first.
  EXPECT_EQ(at(46) | (at(47) << 8), 0xFE);  // North's clubs, 9 down to 3
  EXPECT_EQ(at(78), kSouth);
  EXPECT_EQ(at(79), kVulEW);
  EXPECT_EQ(at(82), 0x14);  // 1NT
  EXPECT_EQ(at(114), 6);
  EXPECT_EQ(at(115), 0x34);  // level 3 high, notrump low
  EXPECT_EQ(at(116), 2);     // redoubled
  EXPECT_EQ(at(117), kSouth);
  EXPECT_EQ(at(170), 1);
  EXPECT_EQ(at(171), 4);
  EXPECT_EQ(at(172), 1);
  EXPECT_EQ(at(175), '1');
  // Three footnotes of 19 characters from 175 on take 57 bytes, and the commentary follows at 232.
  EXPECT_EQ(at(232), 'D');
}

// A name of ten letters fills its field and has no end mark, so reading must stop at ten
// characters and not wait for a zero.
TEST(PplRecord, TextsAtTheirFieldEdges) {
  struct Case {
    const char* name;
    const char* stored;    // as given to the setter
    const char* readBack;  // after the round trip
  };
  const Case cases[] = {
      {"ten letters", "Tenletters", "Tenletters"},
      {"cut at ten", "Elevenchars", "Elevenchar"},
      {"trailing blanks go", "Slam   ", "Slam"},
      {"inner blanks stay", "A  B", "A  B"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    PplDeal d = PlayedDeal(0);
    SetPplName(d, c.stored);
    const std::string bytes = EncodePplRecord(d);
    EXPECT_EQ(DecodePplRecord(bytes).name, c.readBack) << c.name;
  }
  PplDeal d = PlayedDeal(0);
  SetPplName(d, "Tenletters");
  SetPplDescription(d, "D");
  const std::string bytes = EncodePplRecord(d);
  EXPECT_EQ(bytes.substr(0, 11), "TenlettersD");  // no terminator before the description
}

// The high four bits are the level, and 15 there means no contract whatever the strain bits say.
// Encoding must write the same 15 back.
TEST(PplRecord, AContractByteOfLevelFifteenIsNoContract) {
  std::string bytes = EncodePplRecord(PlayedDeal(0));
  for (int byte : {0xF0, 0xF4, 0xFF}) {
    bytes[115] = static_cast<char>(byte);
    EXPECT_EQ(DecodePplRecord(bytes).level, kPplNoContract) << byte;
  }
  PplDeal none = PlayedDeal(0);
  none.level = kPplNoContract;
  none.callCount = 0;
  EXPECT_EQ(static_cast<std::uint8_t>(EncodePplRecord(none)[115]) >> 4, 15);
}

// Each row starts from a sound deal with eight cards played, and the message need only contain the
// row's text. A bid is a byte of level and strain, so 0x10 is 1C, too low after 1NT; 0 is a pass
// and 1 a double.
TEST(PplRecord, DamagedFieldsAreNamed) {
  struct Case {
    const char* name;
    std::function<void(PplDeal&)> damage;
    const char* problem;  // empty: the record is sound
  };
  const Case cases[] = {
      {"sound", [](PplDeal&) {}, ""},
      {"dealer", [](PplDeal& d) { d.dealer = 4; }, "the dealer is not a seat"},
      {"vulnerability", [](PplDeal& d) { d.vulnerability = 7; }, "the vulnerability is damaged"},
      {"critical trick", [](PplDeal& d) { d.lastCriticalTrick = 0; },
       "the last critical trick is damaged"},
      {"mask past the ace", [](PplDeal& d) { d.hands[kEast].mask[kClubs] = 0x2000; },
       "East's hand holds a card that does not exist"},
      {"a card twice",
       [](PplDeal& d) {
         // One club comes in and one goes out, so North still has 13 cards and the hand's size
         // cannot be what is reported.
         d.hands[kNorth].mask[kClubs] |= 0x1000;   // West's club ace
         d.hands[kNorth].mask[kClubs] &= ~0x0002;  // for North's club three
       },
       "a card is in two hands"},
      {"twelve cards", [](PplDeal& d) { d.hands[kSouth].mask[kSpades] &= ~0x1000; },
       "South's hand has 12 cards, not 13"},
      {"call count", [](PplDeal& d) { d.callCount = 33; }, "the record says it holds 33 calls"},
      {"unknown call", [](PplDeal& d) { d.calls[1] = 3; }, "call 2 is not a call"},
      {"insufficient bid", [](PplDeal& d) { d.calls[2] = 0x10; },
       "call 3 (1C) is not allowed there"},
      {"double of partner", [](PplDeal& d) { d.calls[2] = 1; }, "call 3 (X) is not allowed there"},
      {"after the end",
       [](PplDeal& d) {
         // Three passes after 3NT ended the auction at call 6. The count goes up too, or the extra
         // pass would not belong to the record.
         d.calls[6] = 0;
         d.callCount = 7;
       },
       "call 7 (P) follows the end of the auction"},
      {"level", [](PplDeal& d) { d.level = 9; }, "the contract's level is 9"},
      {"strain", [](PplDeal& d) { d.strain = 5; },
       "the contract's strain is not a suit or notrump"},
      {"declarer", [](PplDeal& d) { d.declarer = 7; }, "the contract has no declarer"},
      {"cards played", [](PplDeal& d) { d.cardsPlayed = 53; },
       "the record says 53 cards were played"},
      {"play without contract",
       [](PplDeal& d) {
         d.level = kPplNoContract;
         d.callCount = 0;
       },
       "cards were played without a contract"},
      {"card code",
       [](PplDeal& d) {
         d.play[0][1] = {19, 8};
       },
       "card 2 is not a card"},
      {"card of another hand",
       [](PplDeal& d) {
         d.play[0][0] = {kSpades, 0x1000};
       },
       "card 1 (SA by West) is not in that hand or does not follow suit"},
  };
  for (const Case& c : cases) {
    PplDeal d = PlayedDeal(8);
    c.damage(d);
    const std::string problem = CheckPplDeal(d);
    // An empty text is found in every string, so the sound row needs an exact comparison.
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "") << c.name;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
  }
}

// The leaders are all set to North first, so the good values can only come back from the cards,
// the strain and the declarer.
TEST(PplRecord, TrickLeadersFollowTheCardsNotTheRecord) {
  PplDeal d = PlayedDeal(52);
  const auto good = d.leaders;
  d.leaders.fill(kNorth);
  RebuildPplLeaders(d);
  EXPECT_EQ(d.leaders, good);
  EXPECT_EQ(d.leaders[0], kWest);  // the opening lead is declarer's left-hand opponent
  const PlayRecord play = ReplayPplPlay(d);
  EXPECT_EQ(play.nsTricks + play.ewTricks, 13);
  for (int t = 1; t < 13; ++t) {
    EXPECT_TRUE(IsSeat(d.leaders[static_cast<std::size_t>(t)]));
  }
}

// 2 bytes of header and 772 of record make 774. The header 1025 is 0x0401, stored low byte first
// as 01 04.
TEST_F(PplFileTest, ANewFileHoldsTheHeaderAndOneRecord) {
  const fs::path path = Path("new.ppl");
  ASSERT_TRUE(AppendPplDeal(path, PlayedDeal()).ok());
  const std::string bytes = FileBytes(path);
  ASSERT_EQ(bytes.size(), 774u);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]) | (static_cast<std::uint8_t>(bytes[1]) << 8), 1025);
  EXPECT_EQ(bytes.substr(2), EncodePplRecord(PlayedDeal()));
  EXPECT_EQ(CountPplDeals(path), 1);
}

// The library has a full, a partial and an unplayed deal. The entries are appended to a new file,
// then each record is written back over itself; both ways must give the same bytes.
TEST_F(PplFileTest, ALibraryReadAndWrittenAgainIsTheSameByteForByte) {
  const fs::path path = Path("lib.ppl");
  ASSERT_TRUE(AppendPplDeal(path, PlayedDeal(52)).ok());
  ASSERT_TRUE(AppendPplDeal(path, PlayedDeal(13)).ok());
  ASSERT_TRUE(AppendPplDeal(path, PlayedDeal(0)).ok());
  const std::string before = FileBytes(path);
  const PplLibrary library = ReadPplLibrary(path);
  ASSERT_TRUE(library.status.ok());
  ASSERT_EQ(library.entries.size(), 3u);
  const fs::path copy = Path("copy.ppl");
  for (const PplEntry& entry : library.entries) {
    EXPECT_EQ(entry.problem, "");
    ASSERT_TRUE(AppendPplDeal(copy, entry.deal).ok());
  }
  EXPECT_EQ(FileBytes(copy), before);
  for (int i = 0; i < 3; ++i) {
    PplDeal d;
    ASSERT_TRUE(ReadPplDeal(path, i, d).ok());
    ASSERT_TRUE(ReplacePplDeal(path, i, d).ok());
  }
  EXPECT_EQ(FileBytes(path), before);
}

// Positions count from 0, so with two deals left position 2 does not exist and the file keeps its
// 2 + 2 * 772 = 1546 bytes. Deleting the only deal leaves no file with a bare header behind.
TEST_F(PplFileTest, DeletingMovesLaterDealsDownAndTheLastDealTakesTheFile) {
  const fs::path path = Path("three.ppl");
  for (const char* name : {"one", "two", "three"}) {
    PplDeal d = PlayedDeal(0);
    SetPplName(d, name);
    ASSERT_TRUE(AppendPplDeal(path, d).ok());
  }
  ASSERT_TRUE(DeletePplDeal(path, 0).ok());
  EXPECT_EQ(fs::file_size(path), 2u + 2u * 772u);
  const PplLibrary library = ReadPplLibrary(path);
  ASSERT_EQ(library.entries.size(), 2u);
  EXPECT_EQ(library.entries[0].deal.name, "two");
  EXPECT_EQ(library.entries[1].deal.name, "three");
  EXPECT_FALSE(DeletePplDeal(path, 2).ok());  // no such deal: unchanged
  EXPECT_EQ(fs::file_size(path), 2u + 2u * 772u);
  ASSERT_TRUE(DeletePplDeal(path, 1).ok());
  ASSERT_TRUE(DeletePplDeal(path, 0).ok());
  EXPECT_FALSE(fs::exists(path));
}

// A library needs a known header and a length of whole records; 01 04 and the old 00 00 both pass.
// An empty file counts as new, but one byte does not. A refused file must keep its bytes through
// append, replace and delete.
TEST_F(PplFileTest, OnlyALibraryOrANewFileIsWrittenInto) {
  const std::string record = EncodePplRecord(PlayedDeal());
  struct Case {
    const char* name;
    std::string bytes;
    int code;
  };
  // The explicit length 2 keeps a header of zeros, because std::string would otherwise stop at the
  // first zero byte.
  const Case cases[] = {
      {"text file", "[Event \"x\"]\n", kPplNotLibrary},
      {"short piece after the records", std::string("\x01\x04", 2) + record + "abc",
       kPplNotLibrary},
      {"one byte", "x", kPplNotLibrary},
      {"wrong header", std::string("\x02\x04", 2) + record, kPplNotLibrary},
      {"old zero header", std::string("\0\0", 2) + record, kPplOk},
      {"empty file", "", kPplOk},
  };
  for (const Case& c : cases) {
    const fs::path path = Path("target.ppl");
    WriteBytes(path, c.bytes);
    EXPECT_EQ(AppendPplDeal(path, PlayedDeal()).code, c.code) << c.name;
    if (c.code != kPplOk) {
      EXPECT_EQ(FileBytes(path), c.bytes) << c.name;
      EXPECT_EQ(ReplacePplDeal(path, 0, PlayedDeal()).code, c.code) << c.name;
      EXPECT_EQ(DeletePplDeal(path, 0).code, c.code) << c.name;
      EXPECT_EQ(FileBytes(path), c.bytes) << c.name;
    }
    fs::remove(path);
  }
}

// The call takes position 1, while the message says deal 2. Position 2 lies past the end and gives
// the same code as a missing file. A wrong header makes the count 0, though a whole record follows
// it.
TEST_F(PplFileTest, ReadingRefusesAWrongHeaderAndNamesADamagedDeal) {
  const fs::path path = Path("bad.ppl");
  PplDeal damaged = PlayedDeal();
  damaged.hands[kWest].mask[kHearts] = 0;
  WriteBytes(path,
             std::string("\x01\x04", 2) + EncodePplRecord(PlayedDeal()) + EncodePplRecord(damaged));
  PplDeal d;
  EXPECT_TRUE(ReadPplDeal(path, 0, d).ok());
  const PplStatus status = ReadPplDeal(path, 1, d);
  EXPECT_EQ(status.code, kPplDamagedRecord);
  EXPECT_NE(status.message.find("deal 2"), std::string::npos) << status.message;
  EXPECT_EQ(ReadPplDeal(path, 2, d).code, kPplIoError);

  WriteBytes(path, std::string("\x07\x07", 2) + EncodePplRecord(PlayedDeal()));
  EXPECT_EQ(ReadPplDeal(path, 0, d).code, kPplNotLibrary);
  EXPECT_EQ(CountPplDeals(path), 0);
  EXPECT_EQ(ReadPplDeal(Path("missing.ppl"), 0, d).code, kPplIoError);
}

// Position 2 is listed as 3, since the list counts from 1.
TEST(PplListLine, NumberNameAndDescriptionInColumns) {
  PplDeal d;
  SetPplName(d, "Board 3");
  SetPplDescription(d, "Squeeze");
  EXPECT_EQ(PplListLine(2, d),
            "   3                Board 3                                 Squeeze");
}

// The standard library's remove also deletes an empty folder, so DeletePplDeal has to refuse
// before it gets that far; the last check shows that the folder is still there.
TEST_F(PplFileTest, AFolderIsRefusedByEveryRoutine) {
  const fs::path folder = Path("folder.ppl");
  fs::create_directories(folder);
  PplDeal deal;
  EXPECT_FALSE(ReadPplLibrary(folder).status.ok());
  EXPECT_EQ(CountPplDeals(folder), 0);
  EXPECT_FALSE(ReadPplDeal(folder, 0, deal).ok());
  EXPECT_FALSE(AppendPplDeal(folder, PlayedDeal()).ok());
  EXPECT_FALSE(ReplacePplDeal(folder, 0, PlayedDeal()).ok());
  EXPECT_FALSE(DeletePplDeal(folder, 0).ok());
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace vexor
