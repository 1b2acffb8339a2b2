/*
 * Checks the text the PBN writer makes from a game, and the file it is saved to. PlayedGame builds
 * the common input: a parsed deal, a fixed auction, and a play added by the program's own
 * play-out, which needs the hands and the contract first. The tests then look for tags and lines
 * in the text, or read the deal back, rather than compare it with a stored copy.
 */
#include "formats/pbn_writer.hpp"

#include <unistd.h>
#include <string>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "play/play_out.hpp"

namespace vexor {
namespace {

constexpr const char* kHands =
    "N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ JT.Q763.A654.AT2";

// South opens and declares 3NT, so West leads; the seats expected in the tests below follow from
// that.
PbnGame PlayedGame() {
  PbnGame game;
  game.board = "7";
  game.hands = ParsePbnDeal(kHands).hands;
  game.dealer = kSouth;
  game.vulnerability = kVulEW;
  game.auction.dealer = kSouth;
  for (const char* word : {"1N", "P", "3N", "P", "P", "P"}) {
    game.auction.calls[static_cast<std::size_t>(game.auction.count++)] = *ParseCall(word);
  }
  game.contract.level = 3;
  game.contract.strain = kNotrump;
  game.contract.declarer = kSouth;
  PlayOutInput in;
  in.hands = game.hands;
  in.contract = game.contract;
  const PlayOutResult result = PlayOutDeal(in);
  EXPECT_TRUE(result.ok) << result.error;
  game.play = result.play;
  return game;
}

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PbnWriter, WritesTheMandatoryTagsInOrder) {
  const std::string text = PbnGameText(PlayedGame());
  const char* order[] = {"[Event ",
                         "[Site ",
                         "[Date ",
                         "[Round ",
                         "[Board \"7\"]",
                         "[West ",
                         "[North ",
                         "[East ",
                         "[South ",
                         "[Dealer \"S\"]",
                         "[Vulnerable \"EW\"]",
                         "[Deal \"S:",
                         "[Scoring ",
                         "[Declarer \"S\"]",
                         "[Contract \"3NT\"]",
                         "[Result \"",
                         "[Auction \"S\"]",
                         "[Play \"W\"]"};
  // Each search starts where the last tag was found, so a tag that stands too early is not found
  // again and fails the test.
  std::size_t at = 0;
  for (const char* tag : order) {
    const std::size_t found = text.find(tag, at);
    ASSERT_NE(found, std::string::npos) << tag;
    at = found;
  }
}

// The hands are compared, not the texts, because kHands starts with North and the written tag with
// South. The 7 skips the characters of [Deal and its opening quote.
TEST(PbnWriter, TheDealTagReadsBackAsTheSameHands) {
  const PbnGame game = PlayedGame();
  const std::string text = PbnGameText(game);
  const auto start = text.find("[Deal \"") + 7;
  const auto end = text.find('"', start);
  const PbnDealParse parsed = ParsePbnDeal(text.substr(start, end - start));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.hands, game.hands);
}

TEST(PbnWriter, TheAuctionAndPlaySectionsFollowTheirTags) {
  const PbnGame game = PlayedGame();
  const auto lines = Lines(PbnGameText(game));
  auto auction = std::find(lines.begin(), lines.end(), "[Auction \"S\"]");
  ASSERT_NE(auction, lines.end());
  EXPECT_EQ(*(auction + 1), "1NT Pass 3NT Pass");
  EXPECT_EQ(*(auction + 2), "Pass Pass");
  auto play = std::find(lines.begin(), lines.end(), "[Play \"W\"]");
  ASSERT_NE(play, lines.end());
  ASSERT_EQ(lines.end() - play, 14);  // the tag and thirteen tricks
  // The first trick is listed from West, the opening leader, whoever led later tricks.
  const Card lead = game.play.played[0][0];
  const std::string leadText{SuitLetter(lead.suit), RankLetter(lead.rankIndex())};
  EXPECT_EQ((play + 1)->substr(0, 2), leadText);
  // Four cards of two characters and three blanks make 11. The loop runs to the end of the text,
  // so nothing may follow the play.
  for (auto line = play + 1; line != lines.end(); ++line) EXPECT_EQ(line->size(), 11u) << *line;
  // South declares, so the tricks of North and South are the number the Result tag must give.
  const int tricks = game.play.nsTricks;
  EXPECT_NE(PbnGameText(game).find("[Result \"" + std::to_string(tricks) + "\"]"),
            std::string::npos);
}

// The contract is left at its default; the four passes are what the writer has to go by.
TEST(PbnWriter, APassedOutDealHasNoPlay) {
  PbnGame game;
  game.hands = ParsePbnDeal(kHands).hands;
  game.auction.dealer = kNorth;
  for (int i = 0; i < 4; ++i)
    game.auction.calls[static_cast<std::size_t>(game.auction.count++)] = Call::Pass();
  const std::string text = PbnGameText(game);
  EXPECT_NE(text.find("[Contract \"Pass\"]"), std::string::npos);
  EXPECT_EQ(text.find("[Play "), std::string::npos);
}

// ParseCall takes the short 7N, while PBN output spells notrump NT.
TEST(PbnWriter, CallsAndContractsInPbnSpelling) {
  EXPECT_EQ(PbnCallText(Call::Pass()), "Pass");
  EXPECT_EQ(PbnCallText(Call::Redouble()), "XX");
  EXPECT_EQ(PbnCallText(*ParseCall("7N")), "7NT");
  Contract c;
  c.level = 4;
  c.strain = kSpades;
  c.setDoubling(1);
  EXPECT_EQ(PbnContractText(c), "4SX");
}

// The text is compared with that of a second PlayedGame, so the play-out must give the same cards
// for the same deal. No .tmp file may remain after a success, and a missing folder must give false
// and a message.
TEST(PbnWriter, AFileIsWrittenWholeOrNotAtAll) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vexor_pbn_writer_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto path = dir / "deal.pbn";
  std::string error;
  ASSERT_TRUE(WritePbnGameFile(path, PlayedGame(), error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), PbnGameText(PlayedGame()));
  EXPECT_FALSE(std::filesystem::exists(dir / "deal.pbn.tmp"));
  EXPECT_FALSE(WritePbnGameFile(dir / "missing" / "deal.pbn", PlayedGame(), error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vexor
