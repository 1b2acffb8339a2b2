// vexor import: one line a game, or one JSON object a line with fixed keys; a file refused whole
// exits 2 with its reason; what vexor play writes reads back the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "file_fixture.hpp"
#include "formats/import.hpp"
#include "model/deal.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

class ImportCommand : public FileFixture {};

// The first game lists its hands from East and shortens the closing passes to AP. The second gives
// North's hand alone and has no dealer or vulnerability tag.
const std::string kTwoGames =
    "[Board \"1\"]\n[Dealer \"N\"]\n[Vulnerable \"EW\"]\n"
    "[Deal \"E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"
    "[Declarer \"N\"]\n[Contract \"3NTX\"]\n[Result \"9\"]\n"
    "[Auction \"N\"]\n1NT Pass 3NT X\nAP\n[Play \"E\"]\nHT H5 H2 HA\n*\n\n"
    "[Board \"2\"]\n[Deal \"N:AKQJ.T98.765.432 - - -\"]\n";

// The deal is turned to start with North, whose hand stands last in the file, and AP becomes three
// passes, making seven calls. Game 2 takes dealer E and NS from its board number, as it has no
// tags for them. What is unknown is written as null or an empty list, so the keys stay the same
// for every game.
TEST_F(ImportCommand, JsonGivesOneObjectAGameWithTheFixedKeys) {
  const CliResult r = RunCli({"import", write("two.pbn", kTwoGames), "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\"game\": 1, \"deal\": \"N:432.AKQJ.T98.765 AKQJ.T98.765.432 T98.765.432.AKQJ "
            "765.432.AKQJ.T98\", \"dealer\": \"N\", \"vul\": \"EW\", \"contract\": \"3NTX\", "
            "\"declarer\": \"N\", \"tricks\": 9, \"calls\": [\"1NT\", \"P\", \"3NT\", \"X\", "
            "\"P\", \"P\", \"P\"], \"cards\": [\"HT\", \"H5\", \"H2\", \"HA\"], \"playable\": "
            "true, \"reason\": null}\n"
            "{\"game\": 2, \"deal\": \"N:AKQJ.T98.765.432 - - -\", \"dealer\": \"E\", \"vul\": "
            "\"NS\", \"contract\": null, \"declarer\": null, \"tricks\": null, \"calls\": [], "
            "\"cards\": [], \"playable\": false, \"reason\": \"the file does not give East's "
            "hand\"}\n");
}

// The counts match the lists in the JSON form. A game without a contract leaves out declarer and
// tricks, and a game that cannot be played ends with its reason.
TEST_F(ImportCommand, TextGivesOneLineAGame) {
  const CliResult r = RunCli({"import", write("two.pbn", kTwoGames)});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "game 1: board 1, dealer N, vul EW, 3NTX by N, 9 tricks, 7 calls, 4 cards, playable\n"
            "game 2: board 2, dealer E, vul NS, no contract, 0 calls, 0 cards, not playable: the "
            "file does not give East's hand\n");
}

// `what` just labels the failure trace; `reason` is compared in full, after the command's name and
// the path.
struct RefusedCase {
  const char* what;
  const char* name;
  const char* text;  // nullptr: no file at all
  const char* reason;
};

TEST_F(ImportCommand, AFileRefusedWholeExitsTwoWithItsReason) {
  const RefusedCase cases[] = {
      {"an unclosed tag value", "bad.pbn", "[Board \"1\"]\n[Event \"x]\n",
       "line 2: the value of the tag Event has no closing quote"},
      {"not a hand record", "notes.txt", "shopping list\n",
       "the file is not a hand record in PBN, LIN or ACBL notation"},
      {"empty", "empty.pbn", "", "the file is empty"},
      {"no games", "comments.pbn", "% nothing but comments\n", "the file holds no PBN game"},
      {"missing", "gone.pbn", nullptr, "there is no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A null text makes a path without a file, while an empty text still writes an empty file; the
    // two must be refused for different reasons.
    const std::string path = c.text ? write(c.name, c.text) : (dir_ / c.name).string();
    const CliResult r = RunCli({"import", path, "--json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vexor import: " + path + ": " + c.reason + "\n");
  }
}

TEST_F(ImportCommand, UsageErrorsExitTwo) {
  EXPECT_EQ(RunCli({"import"}).status, 2);
  EXPECT_EQ(RunCli({"import", "a.pbn", "b.pbn"}).status, 2);
  EXPECT_EQ(RunCli({"import", "a.pbn", "--xml"}).status, 2);
}

// The extensions are swapped on purpose, LIN text under .pbn and PBN text under .lin, so going by
// the name would give the wrong format. The importer is called directly because the command's
// output does not show the format.
TEST_F(ImportCommand, ContentDecidesTheFormatWhateverTheExtension) {
  const std::string lin = "md|3S6543H876D876C876,S2H5432D5432C5432,SAKT9HAKQDAKQCAKQ,|sv|o|";
  const ImportResult r = ImportDealFile(write("hands.pbn", lin));
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.format, ImportFormat::kLin);
  const ImportResult p = ImportDealFile(write("hands.lin", kTwoGames));
  EXPECT_EQ(p.format, ImportFormat::kPbn);
}

// The items of a JSON array named `key`, from the first occurrence at or after `from`.
std::vector<std::string> JsonArray(const std::string& line, const std::string& key,
                                   std::size_t& from) {
  std::vector<std::string> items;
  const auto at = line.find("\"" + key + "\": [", from);
  if (at == std::string::npos) {
    // npos tells the caller that no such array is left. The empty list alone could not, since an
    // array that is found may be empty as well.
    from = std::string::npos;
    return items;
  }
  // The first closing bracket ends the array, so this works for flat lists of plain strings such
  // as calls and cards, not for nested arrays or strings holding a bracket or an escaped quote.
  const auto end = line.find(']', at);
  // The key's length plus 4 passes its two quotes, the colon and the space and lands on the
  // opening bracket; starting earlier would take the key's own quotes for an item. In an empty
  // array the next quote lies beyond `end`, so the loop does not run.
  std::size_t q = line.find('"', at + key.size() + 4);
  while (q != std::string::npos && q < end) {
    const auto close = line.find('"', q + 1);
    items.push_back(line.substr(q + 1, close - q - 1));
    q = line.find('"', close + 1);
  }
  from = end;
  return items;
}

// Plays the same sixteen deals twice, once into a file and once as JSON, and compares what is read
// back with the JSON and with the deal, dealer and vulnerability worked out from each number. It
// relies on play giving the same auction and cards in both runs. Sixteen boards are one full round
// of dealer and vulnerability in duplicate bridge.
TEST_F(ImportCommand, DealsWrittenByPlayReadBackTheSame) {
  constexpr int kFirst = 1;
  constexpr int kCount = 16;
  const std::string path = (dir_ / "played.pbn").string();
  const CliResult wrote =
      RunCli({"play", std::to_string(kFirst), "--count", std::to_string(kCount), "--out", path});
  ASSERT_EQ(wrote.status, 0) << wrote.err;
  const CliResult played =
      RunCli({"play", std::to_string(kFirst), "--count", std::to_string(kCount), "--json"});
  ASSERT_EQ(played.status, 0) << played.err;
  const ImportResult r = ImportDealFile(path);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.games.size(), static_cast<std::size_t>(kCount));

  std::istringstream lines(played.out);
  std::string line;
  for (const ImportedGame& g : r.games) {
    // Games and JSON lines advance together, so both outputs must hold the deals in the same
    // order.
    ASSERT_TRUE(std::getline(lines, line));
    // Games are numbered from 1 within the file, so game 1 is deal kFirst.
    const int n = kFirst + g.number - 1;
    SCOPED_TRACE(n);
    EXPECT_TRUE(g.playable) << g.reason;
    RandomState rng;
    EXPECT_EQ(g.hands, DealFromNumber(rng, n));
    EXPECT_EQ(g.dealer, DealerForDealNumber(n, 0));
    EXPECT_EQ(g.vulnerability, VulnerabilityForDealNumber(n));
    std::size_t from = 0;
    const auto calls = JsonArray(line, "auction", from);
    ASSERT_EQ(g.calls.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(CallText(g.calls[i]), calls[i]);
    std::vector<std::string> cards;
    // Each trick has a cards array of its own. The loop joins them in order of play into one list,
    // the form the imported game uses, and stops when no array is left.
    for (from = 0;;) {
      const auto trick = JsonArray(line, "cards", from);
      if (from == std::string::npos) break;
      cards.insert(cards.end(), trick.begin(), trick.end());
    }
    ASSERT_EQ(g.cards.size(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(CardText(g.cards[i]), cards[i]);

    // The library record loads into the engine with the same auction and contract.
    const PplDeal record = ImportedGameToLibraryDeal(g, r.format);
    EXPECT_EQ(record.name, std::to_string(n));
    EXPECT_EQ(record.cardsPlayed, g.cards.size());
    EngineState e;
    // An assertion rather than an expectation, because the checks after it read the state that the
    // load fills.
    ASSERT_EQ(LoadDealRecord(e, kEventStoredAuction, DefaultEngineOptions(), record).result,
              LoadResult::kAuctionLoaded);
    EXPECT_EQ(e.dealt, g.hands);
    EXPECT_EQ(e.auction.count, static_cast<int>(g.calls.size()));
    if (g.contract) {
      EXPECT_EQ(e.auction.contract, *g.contract);
    }
    // Card i belongs to trick i / 4 at place i % 4: card 6 is the third card of the second trick.
    for (int i = 0; i < record.cardsPlayed; ++i) {
      EXPECT_EQ(record.playedCard(i / 4, i % 4), g.cards[static_cast<std::size_t>(i)]);
    }
    // Covers the tricks that have at least one card: with five cards played, tricks 0 and 1 are
    // compared and trick 2 is not, as 8 is not below 5.
    for (int t = 0; t < 13 && t * 4 < record.cardsPlayed; ++t) {
      EXPECT_EQ(record.leaders[t], g.leaders[t]);
    }
  }
}

// Every game of the real files that can be played loads into the engine as its library record.
TEST(ImportCorpusRecords, EveryPlayableGameLoadsIntoTheEngine) {
  std::filesystem::path dir = VEXOR_CORPUS_DIR;
  // An environment variable of the same name replaces the built-in folder, unless it is set to
  // empty text. Without the folder the test is skipped, not failed.
  if (const char* env = std::getenv("VEXOR_CORPUS_DIR"); env && *env) dir = env;
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  for (const auto& sub : {"pbn", "lin"}) {
    if (!std::filesystem::is_directory(dir / sub)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir / sub)) {
      SCOPED_TRACE(entry.path().string());
      const ImportResult r = ImportDealFile(entry.path());
      for (const ImportedGame& g : r.games) {
        if (!g.playable) continue;
        SCOPED_TRACE(g.number);
        const PplDeal record = ImportedGameToLibraryDeal(g, r.format);
        EXPECT_TRUE(IsPlausibleDealRecord(record));
        EngineState e;
        // Any result but a refusal will do here, unlike the round trip of played deals, which
        // demands a loaded auction.
        EXPECT_NE(LoadDealRecord(e, kEventStoredAuction, DefaultEngineOptions(), record).result,
                  LoadResult::kRefused);
      }
    }
  }
}

}  // namespace
}  // namespace vexor::cli
