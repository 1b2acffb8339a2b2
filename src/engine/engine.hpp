#pragma once
// The engine: the one current deal, its auction and play, and the game events that start each
// deal. Every function is a verb on an EngineState; the game session owns the program's one,
// and tests, the search and claim play-outs work on their own copies.

#include <cstdint>
#include <memory>
#include <optional>

#include "bidding/conventions.hpp"
#include "model/auction.hpp"
#include "model/deal.hpp"
#include "model/game_event.hpp"
#include "model/options.hpp"
#include "model/play.hpp"
#include "model/ppl_deal.hpp"
#include "play/position.hpp"
#include "scoring/chicago.hpp"
#include "scoring/duplicate.hpp"
#include "scoring/player_stats.hpp"
#include "scoring/rubber.hpp"

namespace vexor {

// Game types as the engine keeps them.
enum EngineGameType : int {
  kGameSingle = 0,
  kGameRubber = 1,
  kGameDuplicate = 2,
  kGameChicago = 3
};

// Play modes.
enum PlayMode : int {
  kModeOrdinary = 1,
  kModeMatch = 2,
  kModeChallenge = 3,
  kModeLibrary = 4,
  kModeTournament = 5,
};

// The first human seat when there is none.
inline constexpr Seat kNoHumanSeat = 4;

struct EngineState {
  // The deal.
  std::int32_t dealNumber = 0;
  RandomState random{};
  int dealKind = kDealRandom;
  int playMode = kModeOrdinary;
  int gameType = kGameSingle;
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
  Hands dealt{};
  Hands remaining{};

  // Players and per-deal options.
  std::array<bool, 4> human{false, false, true, false};
  int humanCount = 1;
  Seat firstHuman = kSouth;  // kNoHumanSeat when the computer holds every seat
  int dealerOption = 0;
  int bestHandOption = 0;
  int playingLevel = 1;
  int doubleDummy = 0;
  // The search's time budget per card in place of the level's (below zero the level's), and
  // the threads it solves on, made when first needed and kept from card to card.
  int thinkMs = -1;
  std::shared_ptr<ParallelSolver> searchSolvers{};
  // The search's clock in milliseconds; without one the tick count. A thought that must stop
  // is given a clock past every deadline.
  PlayClock clock{};
  EngineOptions options{};    // the block last applied, clamped
  BiddingSettings bidding{};  // both sides' conventions, packed from options

  // Auction and contract (the contract lives in auction.contract).
  Auction auction{};
  std::optional<Call> cachedCall;

  // Play.
  PlayRecord play{};
  std::optional<Card> cachedCard;
  bool claimDeclined = false;
  // The card-play engine's plan for the trick in progress: written when it chooses a lead,
  // read by the later players of the trick, cleared at every new trick and whenever the lead
  // differs from the card it proposed.
  int trickPlan = 0;

  // Shared by auction and play: how many stored entries beyond the current position a
  // Forward may replay.
  int forwardCounter = 0;
  // The computer is replaying the board at the other table. This one field is also the
  // duplicate board's "table 2" mark.
  bool replayInProgress = false;

  // The score of the current game: the sheets of rubber and Chicago games with their state
  // before the last deal was entered (for take-back), and the duplicate board, whose table
  // is replayInProgress.
  RubberSheet rubber{};
  ChicagoSheet chicago{};
  RubberSheet rubberBeforeLastDeal{};
  ChicagoSheet chicagoBeforeLastDeal{};
  DuplicateBoard duplicate{};

  // Every player's statistics and whose are collected; the shell reads and writes the file.
  PlayerStatsBook stats{};
};

// Back to the zeroed state of program start (tests call this first).
void ResetEngineState(EngineState& e);

// Start-up, options and mode.
void StartEngine(EngineState& e, std::uint32_t seed);
void ApplyOptions(EngineState& e, const EngineOptions& block);
int GetPlayMode(const EngineState& e);
void SetPlayMode(EngineState& e, int mode);

// Starting a deal.
void ApplyGameEvent(EngineState& e, GameEvent kind, const EngineOptions& block);
void StartMatchDeal(EngineState& e, GameEvent kind, const EngineOptions& block);

// Loading a stored deal: kEventStoredContract (hands, and a contract given without auction) or
// kEventStoredAuction (hands, contract and calls). Refused with an error code, leaving the state
// untouched, when the record does not describe a real deal.
enum class LoadResult { kContractLoaded, kAuctionNeeded, kAuctionLoaded, kRefused };
inline constexpr int kErrorBadRecord = 3009;
struct LoadOutcome {
  LoadResult result = LoadResult::kRefused;
  int error = 0;  // kErrorBadRecord when refused
};
LoadOutcome LoadDealRecord(EngineState& e, GameEvent kind, const EngineOptions& block,
                           const PplDeal& record);
// The checks LoadDealRecord makes; also used by the file readers before they hand a record on.
bool IsPlausibleDealRecord(const PplDeal& record);

// Strength of a hand for the deal filters and Best Hand.
int HandStrength(const CardSet& hand);

void MakeRandomDeal(EngineState& e, int kind);
void MakeNumberedDeal(EngineState& e, std::int64_t n);
// Hands given card by card; refused (false) unless they are 52 distinct cards, 13 a seat.
bool SetUserDeal(EngineState& e, const Hands& hands);
std::int32_t GetDealNumber(const EngineState& e);
Seat GetDealer(const EngineState& e);
void SetDealer(EngineState& e, Seat seat);
Vulnerability GetVulnerability(const EngineState& e);
void SetVulnerability(EngineState& e, Vulnerability v);
int GetDealtHolding(const EngineState& e, Seat seat, Suit suit);
int GetDealtLength(const EngineState& e, Seat seat, Suit suit);
int GetRemainingHolding(const EngineState& e, Seat seat, Suit suit);
int GetRemainingLength(const EngineState& e, Seat seat, Suit suit);
void RotateHands(EngineState& e, int k);

// Players.
Seat GetPlayerToAct(const EngineState& e);
bool IsHumanSeat(const EngineState& e, Seat seat);
// Every seat played by the computer, for batch runs that bid and play whole deals.
void MakeAllSeatsComputer(EngineState& e);
int GetHumanCount(const EngineState& e);
Seat GetFirstHumanSeat(const EngineState& e);
bool IsReplayInProgress(const EngineState& e);

// Auction.
void ResetAuction(EngineState& e);
bool MakeCall(EngineState& e, Call call);
// The computer's call for the seat to act, from the bidding engine; kept until the auction
// changes, so asking twice (a hint, then the call itself) gives the same call.
Call ChooseComputerCall(EngineState& e);
// The computer makes every call until the auction ends (or reaches its longest length).
void ComputerBidsToTheEnd(EngineState& e);
bool IsAuctionComplete(const EngineState& e);
bool FinishAuction(EngineState& e);
int GetLowestLegalBid(const EngineState& e);
bool IsDoubleLegal(const EngineState& e);
bool IsRedoubleLegal(const EngineState& e);
bool IsLegalCall(const EngineState& e, Call call);
int GetCallCount(const EngineState& e);
Call GetCall(const EngineState& e, int position);
bool SetContractWithoutAuction(EngineState& e, int bid);
int GetContractLevel(const EngineState& e);
Strain GetContractStrain(const EngineState& e);
Seat GetDeclarer(const EngineState& e);
void SetDeclarer(EngineState& e, Seat seat);
int GetDoubling(const EngineState& e);
void SetDoubling(EngineState& e, int d);
const Contract& GetContract(const EngineState& e);
std::optional<Call> RecordedNextCall(const EngineState& e, const PplDeal& record);

// Play.
void StartPlay(EngineState& e);
bool IsLegalCard(const EngineState& e, Card card);
bool IsHumanToPlay(const EngineState& e, bool autoSingletons);
void PlayCard(EngineState& e, Card card);
bool IsTrickComplete(const EngineState& e);
void CountTrick(EngineState& e);
void CloseTrick(EngineState& e);
bool IsPlayComplete(const EngineState& e);
int GetTrickNumber(const EngineState& e);
int GetCardsInTrick(const EngineState& e);
Seat GetDummy(const EngineState& e);
Seat GetTrickLeader(const EngineState& e, int trick);
Card GetPlayedCard(const EngineState& e, int trick, int position);
Seat GetTrickWinner(const EngineState& e);
Suit GetSuitLed(const EngineState& e);
int GetNorthSouthTricks(const EngineState& e);
int GetEastWestTricks(const EngineState& e);
int GetDeclarerTricks(const EngineState& e);
int GetTricksOverContract(const EngineState& e);
bool CanClaim(const EngineState& e);
// The card-play engine's view of the position: hands, auction, contract, play so far, level.
PlayPosition MakePlayPosition(const EngineState& e);
// The computer's card for the seat to play, kept until the next card is played or the trick
// closes, so a hint and the card then played agree. Nothing when no card is to be played.
std::optional<Card> ChooseComputerCard(EngineState& e);
// Whether a computer declarer may claim every remaining trick by the quick test.
bool ComputerCanClaimAllTricks(const EngineState& e);
// Plays the rest of the deal with the computer at every seat (at playing level 1) and returns
// the tricks the side to play wins from now on. With `restore` the position is left exactly as
// it was; without, the deal ends played out (a claim settled by play).
int CountTricksByPlayout(EngineState& e, bool restore);
// The user's claim: the tricks the side to play would take from now on (the position is left
// as it was), and ending the deal with that play-out.
int EvaluateUserClaim(EngineState& e);
void SettleUserClaim(EngineState& e);
// A computer declarer (neither declarer nor dummy human) offers to claim before the last two
// tricks, once a deal, when the quick test gives it every remaining trick.
bool ComputerWantsToClaim(const EngineState& e);
// Declined: the computer does not offer again this deal. Accepted: the deal is played out for
// the score, and the trick on the table stays the one at which the claim was made.
void SettleComputerClaim(EngineState& e, bool accepted);
std::optional<Card> RecordedCardForCurrentPlay(const EngineState& e, const PplDeal& record);
bool MatchesRecordedCard(const EngineState& e, PplDeal& record, Card card, int trick, int position);

// End of deal and the score of the game.
// Shows the finished deal in full and hands it to the scorer of the game type.
void ScoreDeal(EngineState& e);
// The scored result of the deal, as ScoreDeal enters it (for showing or printing a score).
DealResult GetDealResult(const EngineState& e);
// The deal's duplicate score for the declaring side, with the deal's own vulnerability
// (NorthSouthScore turns it into North-South's).
ContractScore GetDealScore(const EngineState& e);
// Dealing calls this after setting dealer and vulnerability from the deal number: a rubber
// game takes the vulnerability from the games won, a Chicago game dealer and vulnerability
// from the deal's place in the four.
void ApplyGameTypeVulnerability(EngineState& e);
// The duplicate table now playing: 2 during the replay at the other table, else 1.
int GetDuplicateTable(const EngineState& e);
// The place (1 to 4) of the next Chicago deal; a passed-out deal does not move it.
int GetChicagoPosition(const EngineState& e);
// A side's points below the line in the current game of a rubber or Chicago sheet (the rubber
// sheet also holds the part scores of a stored deal).
int GetPointsBelowLine(const EngineState& e, int side);
// Take-back of a scored deal: the game type's sheet as it was before the deal was entered.
void RestoreSheetsBeforeLastDeal(EngineState& e);

// History: take back and forward.
bool CanTakeBackCall(const EngineState& e);
void TakeBackCall(EngineState& e);
void ForwardCall(EngineState& e);
bool CanTakeBackCard(const EngineState& e);
void TakeBackCard(EngineState& e);
bool CanForward(const EngineState& e);
void ForwardCard(EngineState& e);

}  // namespace vexor
