// Slam bidding and freak hands: the ace, king and key-card asks, the count of the answers and
// the contract they place, and the hands of eleven playing tricks or more.

#include <gtest/gtest.h>

#include "bidding/flowcharts/flowcharts.hpp"
#include "chart_situation.hpp"

namespace vexor::charts {
namespace {

// Feeds hands and auctions to the slam and freak flowcharts and compares the text of the resulting
// call with the one expected. A table row becomes a bidding state, partner's numbers are written
// over it where the row gives them, and one flowchart is walked from there without the driver. The
// tests named for the driver take the longer way, where partner's numbers come from the reading of
// the auction. Rows share only constants, so each stands by itself.
constexpr auto kRkc = kConvRkc;
// Zero cannot mean "leave alone", because it is a real answer: the row with three aces in hand and
// none opposite sets aces = 0.
constexpr int kAsShown = -1;

// What partner's answers have shown, written over the auction's reading so the count of the
// answers can be set apart from the flowchart that reads them.
struct PartnerShows {
  // In the answer rows, those with kRkc fill keycards and those without it fill aces or nothing.
  int aces = kAsShown;
  int kings = kAsShown;
  int keycards = kAsShown;
  // Partner's least points decide between a small slam and a try for a grand: with five key cards
  // together, 13 here leads to 5N and 11 to 6H.
  int tpMin = kAsShown;
};

// The expected call is compared as text, so it must be spelled as CallText writes it: "4N" and
// "P", not "4NT" or "Pass".
struct SlamCase {
  const char* why;
  Situation situation;
  PartnerShows partner;
  const char* call;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// SlamCase. Without it a failing row would be printed as raw bytes instead of its description.
void PrintTo(const SlamCase& c, std::ostream* os) { *os << c.why; }

// Builds the state in three steps whose order matters: the auction is read, partner's numbers are
// replaced, and the context is prepared again.
BiddingState StateWith(const SlamCase& c) {
  BiddingState state = StateOf(c.situation);
  // A reference, so the writes below land in the state itself. Partner is taken from the seat to
  // act, not from a fixed seat.
  InferredHand& partner = state.inference.hands[PartnerOf(state.seatToAct())];
  const auto set = [](std::int32_t& field, int value) {
    if (value != kAsShown) field = value;
  };
  set(partner.aces, c.partner.aces);
  set(partner.kings, c.partner.kings);
  set(partner.keycards, c.partner.keycards);
  set(partner.tpMin, c.partner.tpMin);
  // Runs after the overrides so that whatever the context takes from partner's hand agrees with
  // the numbers just written.
  PrepareBiddingContext(state);
  return state;
}

// Enters the slam flowchart directly, so a row can test it even though its appliesNow is false for
// the auction.
std::string SlamWalk(const SlamCase& c) {
  BiddingState state = StateWith(c);
  return CallText(Call{WalkFlowchart(kSlamFlowchart, state)});
}

// North opens (dealer North) and South, the seat to act, asked with four notrump.
const SlamCase kSlamCases[] = {
    {"hearts agreed, two aces and the heart king (three key cards), five diamonds shows one: "
     "one key card missing, small slam",
     {"AK32.KQ432.A2.32", "1H P 4N P 5D P", {kRkc}},
     {.keycards = 1},
     "6H"},
    {"the same answer with partner's values unknown counts nothing: five-level sign-off",
     {"AK32.KQ432.A2.32", "1H P 4N P 5D P", {kRkc}},
     {.keycards = kShownUnknownCount},
     "5H"},
    {"three aces and the heart king with one key card opposite: all five, grand values: ask "
     "for kings",
     {"AKQ2.KQJ32.A2.A2", "1H P 4N P 5D P", {kRkc}},
     {.keycards = 1, .tpMin = 13},
     "5N"},
    {"all key cards without grand values: small slam",
     {"AKQ2.KQJ32.A2.A2", "1H P 4N P 5D P", {kRkc}},
     {.keycards = 1, .tpMin = 11},
     "6H"},
    {"after the king ask, four kings between the hands: grand slam",
     {"AKQ2.KQJ32.A2.A2", "1H P 4N P 5D P 5N P 6H P", {kRkc}},
     {.kings = 2, .keycards = 1, .tpMin = 13},
     "7H"},
    {"after the king ask, a king missing: small slam",
     {"AKQ2.KQJ32.A2.A2", "1H P 4N P 5D P 5N P 6D P", {kRkc}},
     {.kings = 1, .keycards = 1, .tpMin = 13},
     "6H"},
    {"two key cards missing: five-level sign-off",
     {"AK32.KQ432.K2.K2", "1H P 4N P 5D P", {kRkc}},
     {.keycards = 1},
     "5H"},
    {"five hearts (two key cards, no queen) with nine trumps and the queen missing: no grand",
     {"AK32.K432.A32.K2", "1H P 4N P 5H P", {kRkc}},
     {.keycards = 2, .tpMin = 20},
     "6H"},
    {"the same holding the queen: grand values, ask for kings",
     {"AK32.KQ32.A32.K2", "1H P 4N P 5H P", {kRkc}},
     {.keycards = 2, .tpMin = 20},
     "5N"},
    {"without key cards: one ace in hand, three opposite, 10 playing tricks: grand values, ask "
     "for kings",
     {"2.KQJT98765.KQ.A", "1H P 4N P 5S P"},
     {.aces = 3},
     "5N"},
    {"without key cards: two aces missing: five-level sign-off",
     {"AK32.KQ432.K2.K2", "1H P 4N P 5D P"},
     {.aces = 1},
     "5H"},
    {"without key cards: three aces in hand, none opposite: small slam",
     {"AK32.KQ432.A2.A2", "1H P 4N P 5C P"},
     {.aces = 0},
     "6H"},
    {"no fit: a seven-card heart suit of its own after partner's spade opening",
     {"A.AKQJ987.K32.32", "1S P 4N P 5H P"},
     {.aces = 2},
     "6H"},
    {"the contract doubled in the side's fit stands",
     {"K32.Q432.K32.432", "1H P 3H P 4H X"},
     {},
     "P"},
};

class SlamAnswers : public testing::TestWithParam<SlamCase> {};

// With AK32.KQ432.A2.32 the side has two aces, the heart king and partner's one key card: four of
// five, so 6H. AK32.KQ432.K2.K2 holds two, which makes three with partner's one, so 5H. After the
// king ask, AKQ2.KQJ32.A2.A2 has two kings: partner's two make four and 7H, while one makes three
// and 6H.
TEST_P(SlamAnswers, PlaceTheContract) {
  const SlamCase& c = GetParam();
  EXPECT_EQ(SlamWalk(c), c.call) << c.situation.hand;
}

// Rows are named by their index, as in Slam/SlamAnswers.PlaceTheContract/0, so inserting a row
// renumbers those after it. The prefix Slam can serve the entry table too because the fixture
// names differ.
INSTANTIATE_TEST_SUITE_P(Slam, SlamAnswers, testing::ValuesIn(kSlamCases));

// Entered before any ask (by a jump from another flowchart): the first ask, or the contract
// by points when asking does not fit the auction.
const SlamCase kSlamEntryCases[] = {
    {"clubs agreed, two key cards: the answer could pass five clubs, so no ask; 36 points "
     "together: six clubs",
     {"AK.AKQ.KQJ.QJ432", "1C P 3C P", {kRkc}, kSouth},
     {.tpMin = 8},
     "6C"},
    {"the same with 33 points together: five clubs",
     {"AK.AKQ.KQJ.QJ432", "1C P 3C P", {kRkc}, kSouth},
     {.tpMin = 5},
     "5C"},
    {"without key cards two aces are enough to ask in clubs",
     {"AK.AKQ.KQJ.QJ432", "1C P 3C P", {}, kSouth},
     {.tpMin = 8},
     "4N"},
    {"clubs with the club king as well: three key cards, ask",
     {"AK.AKQ.QJ2.KQJ43", "1C P 3C P", {kRkc}, kSouth},
     {.tpMin = 10},
     "4N"},
    {"combined 33 and five clubs already the contract: pass",
     {"AQ.K32.K32.KQJ32", "1C P 3C P 5C P", {}, kNorth},
     {.tpMin = 14},
     "P"},
    {"five diamonds by the opponents takes the ask away: six hearts by points",
     {"AK32.AKQ2.KQ2.32", "1H 5D", {}, kNorth},
     {.tpMin = 13},
     "6H"},
};

class SlamEntry : public testing::TestWithParam<SlamCase> {};

// The first club hand counts 28 points: partner's 8 make 36 and 6C, partner's 5 make 33 and 5C. It
// has two key cards, the major-suit aces; the hand with the club king as well has three and may
// ask.
TEST_P(SlamEntry, AsksOrBidsByPoints) {
  const SlamCase& c = GetParam();
  EXPECT_EQ(SlamWalk(c), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(Slam, SlamEntry, testing::ValuesIn(kSlamEntryCases));

// The flowchart must refuse even in the middle of an ask, as in the last auction. It is entered by
// a jump or by the driver, not by its own test of the auction.
TEST(Slam, IsNeverChosenByTheAuctionAlone) {
  for (const char* calls : {"", "1H P", "1H P 4N P 5D P"})
    EXPECT_FALSE(kSlamFlowchart.appliesNow(StateOf({"AK32.KQ432.A2.32", calls})));
}

// The asks are read from the asker's own previous call.
struct SlamReadingCase {
  const char* why;
  // Written over the asker's earlier call before the new one is read. It alone separates rows with
  // the same call: 5C asks after kMeaningGerber and is a suit after kMeaningBlackwood.
  CallMeaning previous;
  const char* call;
  CallMeaning meaning;
};

const SlamReadingCase kSlamReadings[] = {
    {"four notrump asks", kMeaningNone, "4N", kMeaningBlackwood},
    {"four notrump after a four-club ask is a contract", kMeaningGerber, "4N", kMeaningNotrump},
    {"four clubs asks", kMeaningNone, "4C", kMeaningGerber},
    {"five clubs after four clubs asks for kings", kMeaningGerber, "5C", kMeaningGerber},
    {"five clubs otherwise is a suit", kMeaningBlackwood, "5C", kMeaningNone},
    {"five notrump after four notrump asks for kings", kMeaningBlackwood, "5N", kMeaningBlackwood},
    {"five notrump otherwise is a contract", kMeaningGerber, "5N", kMeaningNotrump},
    {"six hearts says nothing more", kMeaningBlackwood, "6H", kMeaningNone},
};

TEST(Slam, ReadsItsAsks) {
  for (const SlamReadingCase& c : kSlamReadings) {
    BiddingState state = StateOf({"", "1H P 4N P 5D P"});
    // Six calls have been made, so South acts next, and South's previous call lies four places
    // back, at index 2.
    state.inference.calls[2].meaning = c.previous;  // South's four notrump
    InferredHand shown;
    CallInfo info;
    kSlamFlowchart.prepare(state);
    kSlamFlowchart.interpretCall(state, *ParseCall(c.call), shown, info);
    EXPECT_EQ(info.meaning, c.meaning) << c.why;
    // An ask tells nothing about the asker's own hand, so the shown hand must still equal a
    // default one.
    EXPECT_EQ(shown, InferredHand{}) << c.why;
  }
}

// The whole decision, with partner's answers read as the answering flowchart states them.
TEST(Slam, TheDriverCountsPartnersAnswers) {
  // The partner part stays empty in these rows: the loop passes only the situation on, so numbers
  // written there would have no effect.
  const SlamCase cases[] = {
      {"five diamonds, one key card: the small slam",
       {"AK32.KQ432.A2.32", "1H P 4N P 5D P", {kRkc}},
       {},
       "6H"},
      {"three aces opposite one: ask for kings", {"2.KQJT98765.KQ.A", "1H P 4N P 5S P"}, {}, "5N"},
      {"three aces opposite none: the small slam",
       {"AK32.KQ432.A2.A2", "1H P 4N P 5C P"},
       {},
       "6H"},
  };
  for (const SlamCase& c : cases) EXPECT_EQ(ChosenText(c.situation), c.call) << c.why;
}

// The asker's four notrump, read by the flowchart that made it, puts the asker in SLAM.
TEST(Slam, TheDriverContinuesAfterTheSeatsAsk) {
  BiddingState state = StateOf({"AK32.KQ432.A2.32", "1H P 4N P 5D P", {kRkc}});
  const CallDecision decision = DecideCall(state);
  // Checks who decided, not what was bid; the call for this same hand and auction, 6H, is checked
  // in the test above.
  EXPECT_EQ(decision.source, CallSource::kSlam);
}

struct FreakCase {
  const char* why;
  Situation situation;
  const char* call;
};

void PrintTo(const FreakCase& c, std::ostream* os) { *os << c.why; }

// The first hand has ten spades, two hearts and a diamond, 13 winners with a club void, and so
// bids 7S. Trading a spade for the club ace keeps 13 winners and closes the void, which allows 7N.
const FreakCase kFreakCases[] = {
    {"ten spades, the heart ace and king and the diamond ace: the club ace is missing, seven "
     "spades",
     {"AKQJT98765.AK.A."},
     "7S"},
    {"the club ace for a small spade: seven notrump", {"AKQJT9876.AK.A.A"}, "7N"},
    {"seven notrump already bid by the opponents: double",
     {"AKQJT98765.AK.A.", "7N", {}, kWest},
     "X"},
    {"nine hearts headed by the ace with one loser: six hearts", {"A.AQJT98765.A.K2"}, "6H"},
    {"eight spades headed by the king with one loser: six spades", {"KQJT9876.AKQ.A.2"}, "6S"},
    {"a small singleton: ask for aces", {"AKQJT98.AKQJ2.2."}, "4N"},
    {"two voids and twelve tricks opposite nothing: six spades", {"AKQJT982.AKQ32.."}, "6S"},
    {"eleven tricks with a void opposite nothing shown: pass", {"AKQJT98.AKQJ.32."}, "P"},
};

class FreakHands : public testing::TestWithParam<FreakCase> {};

TEST_P(FreakHands, BidTheirSlam) {
  const FreakCase& c = GetParam();
  EXPECT_EQ(WalkText(kFreakFlowchart, c.situation), c.call) << c.situation.hand;
}

INSTANTIATE_TEST_SUITE_P(Freak, FreakHands, testing::ValuesIn(kFreakCases));

// The second hand is tried after a 1H opening, so an earlier bid must not keep the driver from the
// grand slam.
TEST(Freak, TheDriverBidsTheGrandSlamFirst) {
  EXPECT_EQ(ChosenText({"AKQJT98765.AK.A."}), "7S");
  EXPECT_EQ(ChosenText({"AKQJT9876.AK.A.A", "1H"}), "7N");
}

// The two hands lie on either side of the limit, half a trick apart, so rounding 10 1/2 up to 11
// would fail the second check.
TEST(Freak, AppliesFromElevenPlayingTricks) {
  EXPECT_TRUE(kFreakFlowchart.appliesNow(StateOf({"A.AQJT98765.A.K2"})));   // 11 tricks
  EXPECT_FALSE(kFreakFlowchart.appliesNow(StateOf({"AKQJT98.KQ2.K2.2"})));  // 10 1/2
}

}  // namespace
}  // namespace vexor::charts
