// The end of a deal: the finished deal goes to the scorer of the game type, and the rubber and
// Chicago sheets decide the vulnerability of the deals that follow.

#include "engine/engine.hpp"
#include "engine/par_contract.hpp"

namespace vexor {

namespace {

// The player statistics record every scored deal (declarer, level, strain, tricks over or
// under), in duplicate only the first table's play.
void HandToPlayerStatistics(EngineState& e, const DealResult& deal) {
  StatsDeal facts;
  facts.declarer = deal.contract.declarer;
  facts.level = deal.contract.level;
  facts.strain = deal.contract.strain;
  facts.overUnder = OverUnder(deal.contract.level, deal.declarerTricks);
  facts.human = e.human;
  facts.challenge = e.playMode == kModeChallenge;
  facts.par = EstimateParContract(deal.hands);
  RecordDealStats(e.stats, facts);
}

}  // namespace

DealResult GetDealResult(const EngineState& e) {
  DealResult deal;
  deal.contract = e.auction.contract;
  deal.declarerTricks = GetDeclarerTricks(e);
  deal.vulnerability = e.vulnerability;
  deal.hands = e.dealt;
  return deal;
}

ContractScore GetDealScore(const EngineState& e) {
  const DealResult deal = GetDealResult(e);
  return ScoreContract(deal.contract, deal.declarerTricks,
                       IsSeatVulnerable(deal.vulnerability, deal.contract.declarer));
}

int GetDuplicateTable(const EngineState& e) { return e.replayInProgress ? kTableTwo : kTableOne; }

void ScoreDeal(EngineState& e) {
  e.remaining = e.dealt;
  const DealResult deal = GetDealResult(e);
  switch (e.gameType) {
    case kGameRubber:
      e.rubberBeforeLastDeal = e.rubber;
      ScoreRubberDeal(e.rubber, deal);
      break;
    case kGameChicago:
      e.chicagoBeforeLastDeal = e.chicago;
      ScoreChicagoDeal(e.chicago, deal);
      break;
    case kGameDuplicate:
      ScoreDuplicateDeal(e.duplicate, deal, GetDuplicateTable(e));
      if (GetDuplicateTable(e) == kTableTwo) return;  // the computer's replay is no one's record
      break;
    default:
      break;
  }
  HandToPlayerStatistics(e, deal);
}

void ApplyGameTypeVulnerability(EngineState& e) {
  if (e.gameType == kGameRubber) {
    e.vulnerability = RubberVulnerability(e.rubber);
  } else if (e.gameType == kGameChicago) {
    const int position = ChicagoPosition(e.chicago);
    SetDealer(e, ChicagoDealer(position));
    e.vulnerability = ChicagoVulnerability(position);
  }
}

int GetChicagoPosition(const EngineState& e) { return ChicagoPosition(e.chicago); }

int GetPointsBelowLine(const EngineState& e, int side) {
  if (side != 0 && side != 1) return 0;
  if (e.gameType == kGameChicago) return e.chicago.sides[side].partScore;
  return e.rubber.sides[side].belowLine;
}

void RestoreSheetsBeforeLastDeal(EngineState& e) {
  if (e.gameType == kGameRubber) e.rubber = e.rubberBeforeLastDeal;
  if (e.gameType == kGameChicago) e.chicago = e.chicagoBeforeLastDeal;
}

}  // namespace vexor
