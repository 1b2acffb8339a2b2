/*
 * Feeds recorded auctions and card sequences to the replay command and checks the contract, trick
 * counts, result and score it reports, or the message with which it refuses them. One helper
 * drives the engine directly to produce a full legal card list for deal 1, and the command must
 * then accept that list under the same auction. Refusals give status 2 and name the call or card
 * at fault by its position and seat.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "run_cli.hpp"

namespace vexor::cli {
namespace {

// The cards of a whole legal play of deal 1 in 2S by North: each seat plays its lowest legal card.
std::string LowestCardPlay() {
  EngineState e;
  MakeNumberedDeal(e, 1);
  ResetAuction(e);
  for (const char* c : {"1S", "P", "2S", "P", "P", "P"}) MakeCall(e, *ParseCall(c));
  FinishAuction(e);
  StartPlay(e);
  // CloseTrick is also called here, before any card is played, as the engine fixture does when it
  // starts the play.
  CloseTrick(e);
  std::string cards;
  while (!IsPlayComplete(e)) {
    Card chosen{};
    // The search goes by suit number first and rank second, so a seat that cannot follow suit
    // discards from its lowest-numbered suit. The validity test ends the suit loop, since the
    // break below leaves only the rank loop.
    for (Suit s = 0; s < 4 && !chosen.isValid(); ++s) {
      for (int r = 0; r < 13; ++r) {
        // No hand is consulted here, so this relies on IsLegalCard refusing cards the seat does
        // not hold.
        if (IsLegalCard(e, MakeCard(s, r))) {
          chosen = MakeCard(s, r);
          break;
        }
      }
    }
    cards += CardText(chosen) + " ";
    PlayCard(e, chosen);
    if (IsTrickComplete(e)) {
      // The trick is counted before it is closed, and the last one is counted but not closed.
      CountTrick(e);
      if (!IsPlayComplete(e)) CloseTrick(e);
    }
  }
  return cards;
}

// The auction must be the one LowestCardPlay uses. Another declarer would change who leads, and
// the cards would then belong to the wrong seats.
TEST(ReplayCommand, WholeDealReportsContractTricksAndResult) {
  const CliResult r =
      RunCli({"replay", "1", "--calls", "1S P 2S P P P", "--cards", LowestCardPlay()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Contract: 2S by North"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Tricks: North-South "), std::string::npos);
  EXPECT_NE(r.out.find("Result: 2S by N "), std::string::npos);
  EXPECT_NE(r.out.find("Score: North-South "), std::string::npos);
}

TEST(ReplayCommand, ScoresTheResultForTheDeclaringSide) {
  // North takes all thirteen tricks in one notrump, nobody vulnerable: 40 + 6 x 30 + 50.
  const CliResult r = RunCli(
      {"replay", "--pbn", "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432",
       "--contract", "1N", "--declarer", "N", "--cards",
       "ST S3 S2 SA HA HT H8 H2 HK HJ H7 H3 HQ H9 H6 H4 DA DT D8 D2 DK DJ D7 D3 DQ D9 D6 D4 "
       "CA CT C8 C2 CK CJ C7 C3 CQ C9 C6 C4 SK S9 S6 H5 SQ S8 S5 D5 SJ S7 S4 C5"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Tricks: North-South 13, East-West 0"), std::string::npos) << r.out;
  // One notrump needs seven tricks, so thirteen are six over.
  EXPECT_NE(r.out.find("Result: 1N by N made +6"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Score: North-South +270"), std::string::npos) << r.out;
}

TEST(ReplayCommand, RevokeIsRefusedWithItsPosition) {
  // Deal 1: East (on lead against 2S by North) holds KQ4 of spades; after the spade king, South
  // holds spades, so a heart from South is a revoke.
  const CliResult r = RunCli({"replay", "1", "--calls", "1S P 2S P P P", "--cards", "SK H8"});
  EXPECT_EQ(r.status, 2);
  // Positions count from 1: East's king is card 1, so South's heart is card 2 of trick 1.
  EXPECT_EQ(r.err,
            "vexor replay: card 2 (trick 1, South): H8 is not legal, South must follow Spades\n")
      << r.err;
}

TEST(ReplayCommand, RefusesBadCallsAndIncompleteAuctions) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // North deals, so the third call is South's. 1H ranks below 1S, a double cannot follow a double,
  // 1S needs three passes after it to end the auction, and four opening passes end it before a
  // fifth.
  const std::vector<Case> cases = {
      {{"replay", "1", "--calls", "1S P 1H"}, "call 3 (South): 1H is not legal"},
      {{"replay", "1", "--calls", "1S X X"}, "call 3 (South): X is not legal"},
      {{"replay", "1", "--calls", "1S P 9Z"}, "\"9Z\" is not a call"},
      {{"replay", "1", "--calls", "1S P P"}, "not complete"},
      {{"replay", "1", "--calls", "P P P P P"}, "after the end of the auction"},
      {{"replay", "1"}, "give the auction"},
      {{"replay", "--pbn", "N:AKQ... - - -", "--calls", "P P P P"}, "all four hands"},
      {{"replay", "1", "--contract", "4S"}, "--declarer"},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(ReplayCommand, SpecifiedContractAndPassedOut) {
  const CliResult given =
      RunCli({"replay", "1", "--contract", "3NX", "--declarer", "S", "--cards", "S9"});
  ASSERT_EQ(given.status, 0) << given.err;
  EXPECT_NE(given.out.find("Contract: 3NX by South"), std::string::npos);
  // The card list may stop anywhere, and one card is enough for a report.
  EXPECT_NE(given.out.find("(1 cards played)"), std::string::npos);
  const CliResult passed = RunCli({"replay", "1", "--calls", "P P P P"});
  // Four passes make a complete auction with no contract, so no cards are asked for.
  EXPECT_NE(passed.out.find("passed out"), std::string::npos);
}

}  // namespace
}  // namespace vexor::cli
