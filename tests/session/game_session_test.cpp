// The deal cycle of the game session, driven through its asker interfaces: every game type deal
// after deal with its score, the other table's replay, the "Bidding" choice, the specified
// contract and the declarer's seat at the start of the play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/deal.hpp"
#include "modes/hand_entry.hpp"
#include "session_fixture.hpp"

namespace vexor::testing {
namespace {

// Recorded messages hold the box title and its text, joined by a bar.
constexpr std::string_view kGameOver = "Bridge Vexor|You have finished the four deal game.";

// The other table bids 1NT by the dealer and three passes.
std::deque<Call> ReplayAuction() {
  // The dealer makes the first call, so the dealer also becomes declarer, and the three passes
  // close the auction at 1NT.
  return {Call::Bid(1, kNotrump), Call::Pass(), Call::Pass(), Call::Pass()};
}

// Searches from the clubs upwards and by rising rank index, so the same hand always gives the same
// card. The blank Card comes back only for an empty hand.
Card AnyCardOf(const CardSet& hand) {
  for (Suit s = kClubs; s <= kSpades; ++s) {
    for (int r = 0; r < kRankCount; ++r) {
      if (hand.holds(MakeCard(s, r))) return MakeCard(s, r);
    }
  }
  return Card{};
}

// Matches the whole text, so a message that merely contains `text` does not count.
bool Shown(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct GameCase {
  const char* name;
  int type;
  int deals;
  std::size_t sheets;      // rubber and Chicago sheets shown after the deals
  std::size_t duplicates;  // duplicate scores shown
  bool over;               // the last deal ended the game
};

// In the duplicate types each board is played twice and each playing gives a score. Four deals are
// two boards, and the eight of Chicago duplicate are the four boards of a complete game, which is
// why only the two Chicago rows end the game.
const GameCase kGames[] = {
    {"SingleDeal", kTypeSingleDeal, 3, 0, 0, false},
    {"Rubber", kTypeRubber, 3, 3, 0, false},
    {"ChicagoRubber", kTypeChicagoRubber, 4, 4, 0, true},
    {"Duplicate", kTypeDuplicate, 4, 0, 4, false},
    {"ChicagoDuplicate", kTypeChicagoDuplicate, 8, 0, 8, true},
};

class GameTypes : public SessionTest, public ::testing::WithParamInterface<GameCase> {};

// Plays c.deals deals in a row. Scoring one deal also starts the next, so the loop only checks
// where the session stands, notes what kind of deal it is, and plays on.
TEST_P(GameTypes, DealAfterDealScoredByTheGameType) {
  const GameCase& c = GetParam();
  StartGame(c.type);
  std::vector<bool> replays;
  std::vector<std::int32_t> numbers;
  for (int deal = 1; deal <= c.deals; ++deal) {
    ASSERT_EQ(phase(), kPhasePlay) << "deal " << deal;
    EXPECT_EQ(session_->GameType(), c.type);
    // These are read before PlayAndScore, which moves the engine on to the next deal.
    replays.push_back(IsReplayInProgress(engine()));
    numbers.push_back(GetDealNumber(engine()));
    // The other table's auction runs inside PlayAndScore, so its calls must be waiting beforehand.
    // Assigning rather than appending drops calls left over from a deal that was not followed by a
    // replay.
    computer_.calls = ReplayAuction();
    PlayAndScore();
  }
  EXPECT_EQ(games_.sheets.size(), c.sheets);
  EXPECT_EQ(games_.duplicates.size(), c.duplicates);
  // After the last deal the session is either back at the start or already in the next deal.
  EXPECT_EQ(phase() == kPhaseStart, c.over);
  EXPECT_EQ(Shown(ask_.messages, kGameOver), c.over);
  // Each duplicate board is replayed at the other table with the same cards; no other game
  // type replays a deal.
  for (std::size_t i = 0; i < replays.size(); ++i) {
    // The index counts from 0, so the odd entries are the second playing of a board: entry 1
    // replays entry 0, entry 3 replays entry 2.
    const bool otherTable = IsDuplicateType(c.type) && i % 2 == 1;
    EXPECT_EQ(replays[i], otherTable) << "deal " << i + 1;
    if (otherTable) {
      EXPECT_EQ(numbers[i], numbers[i - 1]) << "deal " << i + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Session, GameTypes, ::testing::ValuesIn(kGames),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SessionTest, OtherTableReplayIsBidAndPlayedByTheComputerWithoutTheChoice) {
  StartGame(kTypeDuplicate);
  // Dealer and vulnerability are kept from the first table, because a replay must repeat both
  // along with the cards.
  const Seat dealer = GetDealer(engine());
  const Vulnerability vulnerability = GetVulnerability(engine());
  int choices = 0;
  // The counter is installed after StartGame, which offers the choice for the first table, so it
  // sees only what the replay does.
  ask_.onChooseBidding = [&] { ++choices; };
  computer_.calls = ReplayAuction();
  ask_.answers = {false};  // "Quick replay?" No: the replay pauses after each trick
  PlayAndScore();
  ASSERT_TRUE(IsReplayInProgress(engine()));
  EXPECT_TRUE(Shown(ask_.questions, "Quick replay?\n(do not pause after each trick)"));
  EXPECT_TRUE(state().autobid);
  EXPECT_TRUE(state().autoplay);
  EXPECT_TRUE(state().pauseDuringReplay);
  EXPECT_EQ(GetDealer(engine()), dealer);
  EXPECT_EQ(GetVulnerability(engine()), vulnerability);
  EXPECT_EQ(GetContractLevel(engine()), 1);
  // The queued 1NT was the dealer's own call, so the dealer declares. This shows that the contract
  // came from the computer's auction and not from the specified contract.
  EXPECT_EQ(GetDeclarer(engine()), dealer);
  EXPECT_EQ(phase(), kPhasePlay);
  EXPECT_EQ(choices, 0);
  // An empty queue proves that all four calls were asked for.
  EXPECT_TRUE(computer_.calls.empty());
}

TEST_F(SessionTest, SkippedReplayGoesStraightToTheNextBoard) {
  StartGame(kTypeDuplicate);
  // Answers the offer to skip the other table. Without it the next deal would be the replay, as in
  // the test above.
  games_.skips = {true};
  PlayAndScore();
  EXPECT_FALSE(IsReplayInProgress(engine()));
  EXPECT_FALSE(state().autoplay);
}

TEST_F(SessionTest, NextDealAskedForIsANewBoardNotTheReplay) {
  StartGame(kTypeDuplicate);
  const std::int32_t first = GetDealNumber(engine());
  // PlayOut finishes the cards without scoring. Going on from there drops the board, so there is
  // no first result for the other table to be compared with and no replay follows.
  PlayOut();
  session_->FollowDealComplete(DealCompleteChoice::kNextDeal);
  EXPECT_FALSE(IsReplayInProgress(engine()));
  EXPECT_NE(GetDealNumber(engine()), first);
  EXPECT_TRUE(games_.duplicates.empty());
}

TEST_F(SessionTest, ReplayOfTheSameDealKeepsTheCards) {
  StartGame(kTypeRubber);
  const Hands dealt = engine().dealt;
  PlayOut();
  session_->FollowDealComplete(DealCompleteChoice::kReplay);
  EXPECT_EQ(engine().dealt, dealt);
  // No sheet appears, because replaying discards the finished play unscored.
  EXPECT_TRUE(games_.sheets.empty());
  EXPECT_EQ(phase(), kPhasePlay);
}

TEST_F(SessionTest, MainMenuAbandonsTheGame) {
  StartGame(kTypeRubber);
  PlayOut();
  session_->FollowDealComplete(DealCompleteChoice::kMainMenu);
  EXPECT_EQ(phase(), kPhaseStart);
  // The window must hear of the end exactly once.
  EXPECT_EQ(window_.abandoned, 1);
  EXPECT_FALSE(session_->game().inProgress);
}

// The modes that play a deal their own way give the moves; the choice picks one of them.
struct DealCompleteCase {
  const char* name;
  DealCompleteChoice choice;
  const char* move;  // empty: none, the game was abandoned
};

constexpr DealCompleteCase kDealCompleteCases[] = {
    {"ReplayPlaysTheSameDeal", DealCompleteChoice::kReplay, "replay"},
    {"ScoreScores", DealCompleteChoice::kScore, "score"},
    {"NextDealGoesOn", DealCompleteChoice::kNextDeal, "next"},
    {"MainMenuAbandons", DealCompleteChoice::kMainMenu, ""},
    {"ClosedBoxAbandons", DealCompleteChoice::kClosed, ""},
};

class DealCompleteMoves : public SessionTest,
                          public ::testing::WithParamInterface<DealCompleteCase> {};

// Replaces the session's own moves with recorders, so the test sees which move a choice leads to
// without a new deal or a score being made.
TEST_P(DealCompleteMoves, ChoiceLeadsToItsMove) {
  const DealCompleteCase& c = GetParam();
  StartGame(kTypeRubber);
  PlayOut();
  std::vector<std::string> moves;
  session_->FollowDealComplete(c.choice, GameSession::DealCompleteMoves{
                                             .replay = [&] { moves.emplace_back("replay"); },
                                             .score = [&] { moves.emplace_back("score"); },
                                             .nextDeal = [&] { moves.emplace_back("next"); },
                                         });
  const bool abandoned = std::string_view(c.move).empty();
  // Comparing the full list catches a wrong move, a missing one and one made twice.
  EXPECT_EQ(moves, abandoned ? std::vector<std::string>{} : std::vector<std::string>{c.move});
  // FollowDealComplete abandons on kClosed without a question of its own; asking is the part of
  // AskDealComplete, tested below.
  EXPECT_EQ(window_.abandoned, abandoned ? 1 : 0);
  EXPECT_EQ(session_->game().inProgress, !abandoned);
}

INSTANTIATE_TEST_SUITE_P(Session, DealCompleteMoves, ::testing::ValuesIn(kDealCompleteCases),
                         [](const auto& test) { return std::string(test.param.name); });

// `choices` are the buttons pressed in turn, `chosen` is what AskDealComplete finally returns, and
// `boxes` is how often the box was shown.
struct ClosedBoxCase {
  const char* name;
  std::vector<DealCompleteChoice> choices;
  std::vector<bool> confirms;  // the answers to the abandon question, in turn
  DealCompleteChoice chosen;
  std::size_t boxes;
};

// In the last row the box is closed and the abandoning refused twice before Replay is taken: three
// boxes, two questions. A confirmed close is returned as kMainMenu, so the caller does not see
// kClosed.
const ClosedBoxCase kClosedBoxCases[] = {
    {"AChoiceIsTaken", {DealCompleteChoice::kScore}, {}, DealCompleteChoice::kScore, 1},
    {"ClosedAndConfirmedIsTheMainMenu",
     {DealCompleteChoice::kClosed},
     {true},
     DealCompleteChoice::kMainMenu,
     1},
    {"ClosedAndKeptAsksAgain",
     {DealCompleteChoice::kClosed, DealCompleteChoice::kClosed, DealCompleteChoice::kReplay},
     {false, false},
     DealCompleteChoice::kReplay,
     3},
};

class ClosedDealCompleteBox : public SessionTest,
                              public ::testing::WithParamInterface<ClosedBoxCase> {};

TEST_P(ClosedDealCompleteBox, AsksUntilTheGameEndsOrAChoiceIsMade) {
  const ClosedBoxCase& c = GetParam();
  StartGame(kTypeRubber);
  PlayOut();
  ask_.dealCompleteChoices = {c.choices.begin(), c.choices.end()};
  ask_.answers = {c.confirms.begin(), c.confirms.end()};
  // Questions and boxes are counted from here, so anything asked while the deal was set up and
  // played does not matter.
  const std::size_t asked = ask_.questions.size();
  const int boxesBefore = ask_.dealCompletes;
  EXPECT_EQ(session_->AskDealComplete(DealCompleteOffer{}), c.chosen);
  // Nothing may be left over: an unused choice would mean that the loop stopped too early.
  EXPECT_TRUE(ask_.dealCompleteChoices.empty());
  EXPECT_EQ(ask_.questions.size() - asked, c.confirms.size());
  EXPECT_EQ(static_cast<std::size_t>(ask_.dealCompletes - boxesBefore), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Session, ClosedDealCompleteBox, ::testing::ValuesIn(kClosedBoxCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// The "Bidding" choice

struct ChoiceCase {
  const char* name;
  std::deque<BiddingChoice> choices;  // then "Specify the Contract"
  std::deque<bool> answers;           // then Yes
  bool biddingBox;
  int phase;
  int auctionsOpened;
  int deals;   // deals dealt
  int offers;  // times the choice was offered
};

// Where a row offers the choice twice, the second offer takes the default and the play starts.
// NextDealDealsAgain thus has two deals and two offers, while BidWithoutABoxChoosesAgain offers
// twice over the same cards.
const ChoiceCase kChoices[] = {
    {"BidOpensTheBox", {BiddingChoice::kBid}, {}, true, kPhaseAuction, 1, 1, 1},
    {"BidWithoutABoxChoosesAgain", {BiddingChoice::kBid}, {}, false, kPhasePlay, 0, 1, 2},
    {"SpecifyStartsThePlay", {BiddingChoice::kSpecify}, {}, true, kPhasePlay, 0, 1, 1},
    {"NextDealDealsAgain", {BiddingChoice::kNextDeal}, {}, true, kPhasePlay, 0, 2, 2},
    {"AbandonEndsTheGame", {BiddingChoice::kAbandon}, {}, true, kPhaseStart, 0, 1, 1},
    {"ClosedAndKeptChoosesAgain", {BiddingChoice::kClosed}, {false}, true, kPhasePlay, 0, 1, 2},
    {"ClosedAndConfirmedEndsTheGame", {BiddingChoice::kClosed}, {true}, true, kPhaseStart, 0, 1, 1},
};

class BiddingChoices : public SessionTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(BiddingChoices, LeadWhereTheChoiceSays) {
  const ChoiceCase& c = GetParam();
  Features features = ScoringFeatures();
  features.biddingBox = c.biddingBox;
  // The features are handed over when the session is made, so they must be complete before this
  // call.
  MakeSession(features);
  ask_.biddingChoices = c.choices;
  ask_.answers = c.answers;
  std::vector<Hands> offered;
  // Copies the hands at each offer, which later tells a new deal from a repeated question.
  ask_.onChooseBidding = [&] { offered.push_back(engine().dealt); };
  StartGame(kTypeSingleDeal);
  EXPECT_EQ(phase(), c.phase);
  EXPECT_EQ(window_.auctionsOpened, c.auctionsOpened);
  EXPECT_EQ(ask_.dealDialogs, c.deals);  // a single deal asks dealer and vulnerability
  // ASSERT rather than EXPECT, since front() and back() below need at least one entry.
  ASSERT_EQ(static_cast<int>(offered.size()), c.offers);
  // With a single offer both ends are the same entry, so the hands can differ only if a second
  // deal was made.
  EXPECT_EQ(offered.front() != offered.back(), c.deals > 1);
  EXPECT_EQ(ask_.biddingAvailable, c.biddingBox);
  EXPECT_EQ(window_.abandoned, c.phase == kPhaseStart ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Session, BiddingChoices, ::testing::ValuesIn(kChoices),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SessionTest, AlwaysBidGoesStraightToTheAuction) {
  Features features = ScoringFeatures();
  features.biddingBox = true;
  MakeSession(features);
  settings_.alwaysBid = 1;
  int choices = 0;
  ask_.onChooseBidding = [&] { ++choices; };
  StartGame(kTypeRubber);
  EXPECT_EQ(phase(), kPhaseAuction);
  EXPECT_EQ(window_.auctionsOpened, 1);
  // The auction is open but still empty: going straight to it must not make a call for anyone.
  EXPECT_EQ(GetCallCount(engine()), 0);
  EXPECT_EQ(choices, 0);
}

TEST_F(SessionTest, RotationGivesSouthTheChosenHand) {
  // The same deal twice from the same seed: once as dealt, once with North turned to South.
  std::vector<Hands> offered;
  // The hook runs at each offer, so entry 0 holds the hands as dealt and entry 1 the hands after
  // the rotation.
  ask_.onChooseBidding = [&] { offered.push_back(engine().dealt); };
  // Only the rotation is queued; the second offer falls back to specifying the contract, which
  // starts the play.
  ask_.biddingChoices = {BiddingChoice::kRotate};
  ask_.rotation = 2;
  StartGame(kTypeRubber);
  ASSERT_EQ(phase(), kPhasePlay);
  ASSERT_EQ(offered.size(), 2U);  // the choice comes back after the rotation
  EXPECT_EQ(offered[1][kSouth], offered[0][kNorth]);
  EXPECT_EQ(offered[1][kNorth], offered[0][kSouth]);
  // A turn by two seats swaps both pairs, so East and West must change places too.
  EXPECT_EQ(offered[1][kWest], offered[0][kEast]);
}

// ---------------------------------------------------------------------------------------------
// "Specify the Contract" and the start of the play

TEST_F(SessionTest, LeadFromTheWrongHandIsRefused) {
  // The refusal brings the choice back, and kAbandon is queued to end it there. The default would
  // specify the same contract with another wrong lead.
  ask_.biddingChoices = {BiddingChoice::kSpecify, BiddingChoice::kAbandon};
  settings_.gameType = kTypeRubber;
  // The lead is a card of the declarer's own hand, not the defender's on lead.
  ask_.onChooseBidding = [this] { ask_.contract.lead = AnyCardOf(engine().dealt[kSouth]); };
  // The empty lead is filled in by the hook above, which has to wait until the choice is offered
  // because the cards are not dealt before then.
  ask_.contract = SpecifiedContract{3, kNotrump, kSouth, 0, std::nullopt};
  session_->NewDeal(DealStep::kNewGame);
  EXPECT_EQ(ask_.refusal, "The specified opening lead is not in the defender's hand.");
  EXPECT_EQ(phase(), kPhaseStart);
}

TEST_F(SessionTest, LeadFromTheDefendersHandIsPlayedFirst) {
  settings_.gameType = kTypeRubber;
  ask_.contract = SpecifiedContract{3, kNotrump, kSouth, 1, std::nullopt};
  // West sits to the left of the declarer South and is therefore the defender on lead.
  ask_.onChooseBidding = [this] { ask_.contract.lead = AnyCardOf(engine().dealt[kWest]); };
  session_->NewDeal(DealStep::kNewGame);
  ASSERT_EQ(phase(), kPhasePlay);
  EXPECT_TRUE(ask_.refusal.empty());
  const std::optional<Card> lead = session_->TakeSpecifiedLead();
  ASSERT_TRUE(lead.has_value());
  EXPECT_TRUE(engine().dealt[kWest].holds(*lead));
  // The lead is cleared when it is taken, so a second request cannot play the same card again.
  EXPECT_FALSE(session_->TakeSpecifiedLead().has_value());  // handed out once
  EXPECT_EQ(GetContractLevel(engine()), 3);
  EXPECT_EQ(GetDeclarer(engine()), kSouth);
  EXPECT_EQ(window_.playsStarted, 1);
}

// `declarer` is the seat as specified, `playedBy` the declarer's seat during the play, and
// `rotation` the number of seats the hands were turned. The last two agree with the first when
// nothing is rotated.
struct DeclarerCase {
  const char* name;
  Seat user;  // the one human seat
  Seat declarer;
  int doNotRotate;
  const char* message;  // "" for none
  int rotation;
  Seat playedBy;
};

// Only North as the user's partner leads to a rotation: two seats bring North's cards to South.
// East declaring for a user in West is announced but played from East.
const DeclarerCase kDeclarers[] = {
    {"NorthRotatesToSouth", kSouth, kNorth, 0,
     "Bridge Vexor|North is declarer.  Rotating all 4 hands. You will be playing for North.", 2,
     kSouth},
    {"NorthUnrotatedWhenAsked", kSouth, kNorth, 1, "", 0, kNorth},
    {"EastIsPlayedForTheUserWest", kWest, kEast, 0,
     "Bridge Vexor|East is declarer.  You will be playing for East.", 0, kEast},
    {"SouthDeclaresHimself", kSouth, kSouth, 0, "", 0, kSouth},
    {"OpponentsDeclare", kSouth, kWest, 0, "", 0, kWest},
};

class Declarers : public SessionTest, public ::testing::WithParamInterface<DeclarerCase> {};

TEST_P(Declarers, UserPlaysForTheDeclaringSide) {
  const DeclarerCase& c = GetParam();
  settings_.gameType = kTypeRubber;
  // Moves the one human player from South to the case's seat. When that seat is South, the swap
  // changes nothing.
  std::swap(settings_.playerType[kSouth], settings_.playerType[c.user]);
  settings_.doNotRotateHands = c.doNotRotate;
  ask_.contract = SpecifiedContract{2, kHearts, c.declarer, 0, std::nullopt};
  session_->NewDeal(DealStep::kNewGame);
  ASSERT_EQ(phase(), kPhasePlay);
  // back() must not be called on an empty list, so no message at all is compared as the empty
  // text.
  EXPECT_EQ(ask_.messages.empty() ? std::string() : ask_.messages.back(), std::string(c.message));
  EXPECT_EQ(state().handsRotated, c.rotation);
  EXPECT_EQ(GetDeclarer(engine()), c.playedBy);
  // The score sees the deal as dealt again.
  PlayOut();
  session_->ScoreThisDeal();
  EXPECT_EQ(state().handsRotated, 0);
  // Scoring has to turn the hands back first, or North's contract would be entered as South's.
  EXPECT_EQ(GetDeclarer(engine()), c.declarer);
}

INSTANTIATE_TEST_SUITE_P(Session, Declarers, ::testing::ValuesIn(kDeclarers),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------------------------------------
// Deal sources and the end of a game

TEST_F(SessionTest, NumberedDealIsTheNumberChosen) {
  settings_.dealSource = kSourceNumbered;
  ask_.dealNumber = 4711;
  StartGame(kTypeRubber);
  EXPECT_EQ(GetDealNumber(engine()), 4711);
  // The number is asked for once, when the deal is made.
  EXPECT_EQ(ask_.dealNumberDialogs, 1);
}

TEST_F(SessionTest, GeneratedDealsRunOutAndTheGameEnds) {
  Features features = ScoringFeatures();
  features.generatedDeals = true;
  MakeSession(features);
  settings_.dealSource = kSourceGenerated;
  // Two numbers are enough to see one deal follow the other and then the list run out.
  session_->SetGeneratedDeals({5, 6}, 0);
  StartGame(kTypeRubber);
  EXPECT_EQ(GetDealNumber(engine()), 5);
  PlayAndScore();
  EXPECT_EQ(GetDealNumber(engine()), 6);
  // Scoring the second deal asks for a third, which does not exist. The game ends, and the deal
  // source falls back to numbered deals so that the next game does not start from the used-up
  // list.
  PlayAndScore();
  EXPECT_TRUE(Shown(ask_.messages, "Bridge Vexor|No more generated deals!"));
  EXPECT_EQ(settings_.dealSource, static_cast<int>(kSourceNumbered));
  EXPECT_EQ(phase(), kPhaseStart);
}

struct AbandonCase {
  int type;
  const char* question;
};

// A single deal is called a deal and the other types a game, since abandoning those also gives up
// the score so far.
TEST_F(SessionTest, AbandonAsksForTheDealOrTheGame) {
  const AbandonCase cases[] = {
      {kTypeSingleDeal, "Are you sure you want to abandon the current deal?"},
      {kTypeRubber, "Are you sure you want to abandon the current game?"},
      {kTypeDuplicate, "Are you sure you want to abandon the current game?"},
  };
  for (const AbandonCase& c : cases) {
    StartGame(c.type);
    ask_.answers = {false};
    EXPECT_FALSE(session_->ConfirmAbandon());
    EXPECT_EQ(ask_.questions.back(), c.question);
    // ConfirmAbandon only asks. AbandonGame ends the game without a question and leaves the
    // session at the start for the next round of the loop.
    session_->AbandonGame();
    EXPECT_EQ(phase(), kPhaseStart);
  }
}

TEST_F(SessionTest, AbandonedChicagoGameStartsAgainFromAnEmptySheet) {
  StartGame(kTypeChicagoRubber);
  PlayAndScore();
  // One deal has been scored and the second is on the table, so there is a sheet and a position
  // that must be cleared.
  ASSERT_EQ(session_->game().chicagoPosition, 2);
  session_->AbandonGame();
  EXPECT_EQ(engine().chicago.dealsScored, 0);
  EXPECT_EQ(session_->game().chicagoPosition, 0);
  StartGame(kTypeChicagoRubber);
  // Back at the first deal of four, where North deals and neither side is vulnerable. A position
  // left at 2 would show in the dealer and vulnerability.
  EXPECT_EQ(session_->game().chicagoPosition, 1);
  EXPECT_EQ(GetDealer(engine()), kNorth);
  EXPECT_EQ(GetVulnerability(engine()), kVulNone);
}

TEST_F(SessionTest, CardsLeftOutOfAUserDealAreDealtFromTheSessionClock) {
  HandEntry entry;
  // Gives North all thirteen spades and leaves the other 39 cards for the session to deal.
  for (int rank = 0; rank < 13; ++rank) entry.Place(kNorth, MakeCard(kSpades, rank));
  games_.entry = entry;
  Features features = ScoringFeatures();
  features.userEnteredDeals = true;
  std::vector<Hands> dealt;
  for (const std::uint32_t now : {1000U, 2000U}) {
    int reads = 0;
    // The clock given to the session returns a fixed time and counts its readings.
    MakeSession(features, [&reads, now] {
      ++reads;
      return now;
    });
    settings_.dealSource = kSourceUserEntered;
    StartGame(kTypeRubber);
    // Repeats the completion by hand, with the same entry, a fresh random state and the same time,
    // to get the deal the session must arrive at.
    Hands expected = entry.ToHands();
    RandomState random{};
    CompleteUserDeal(expected, random, now);
    EXPECT_EQ(engine().dealt, expected);
    // A single reading means that the whole deal comes from one time.
    EXPECT_EQ(reads, 1);
    dealt.push_back(engine().dealt);
  }
  // The entry was the same both times, so only the clock can have changed the remaining cards.
  EXPECT_NE(dealt.front(), dealt.back());
}

TEST_F(SessionTest, StoredDealIsAGameOfOneDealUntilAbandoned) {
  settings_.gameType = kTypeRubber;
  // A copy, because options() below gives access to the session's own values and the test changes
  // them.
  const EngineOptions before = session_->options();
  session_->StartSingleDealGame(kSourceUserEntered);
  EXPECT_EQ(session_->GameType(), kTypeSingleDeal);  // whatever the setting
  EXPECT_TRUE(session_->game().inProgress);
  session_->options().playerType[kNorth] = kHumanPlayer;  // as a lesson mode would
  // Abandoning must undo both the forced game type and the player types changed during the game,
  // or the next ordinary game would start with them.
  session_->AbandonGame();
  EXPECT_EQ(session_->GameType(), kTypeRubber);
  EXPECT_EQ(session_->options().playerType, before.playerType);
}

}  // namespace
}  // namespace vexor::testing
