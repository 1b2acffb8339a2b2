#include "shell/screenshot.hpp"

#include <QPainter>

#include "play/play_out.hpp"
#include "settings/settings.hpp"
#include "shell/table_painter.hpp"

namespace vexor::shell {

namespace {

// A fixed script for the picture: the highest legal card in display order. This is not a
// playing rule, only a repeatable way to put cards on the table.
Card ScriptedCard(const EngineState& e) {
  // Suits come first: the top legal card of the first suit that has one wins, even if a later suit
  // holds a higher rank. An empty Card is returned when nothing is legal.
  const CardSet& hand = e.remaining[GetPlayerToAct(e)];
  for (Suit suit : SuitDisplayOrder(GetContractStrain(e))) {
    for (int rank = kRankCount - 1; rank >= 0; --rank) {
      const Card c = MakeCard(suit, rank);
      if (hand.holds(c) && IsLegalCard(e, c)) return c;
    }
  }
  return Card{};
}

}  // namespace

void SetUpMidPlayDeal(EngineState& e) {
  ResetEngineState(e);
  ApplyGameEvent(e, kEventFirstSingleDeal, DefaultEngineOptions());
  MakeNumberedDeal(e, 1);
  // North-South vulnerable, so the picture shows the red seats, and a short auction for the
  // contract panel: North deals, South opens a spade and goes to game after the raise.
  SetVulnerability(e, kVulNS);
  ResetAuction(e);
  for (const char* call : {"P", "P", "1S", "P", "2S", "P", "4S", "P", "P", "P"}) {
    if (const auto c = ParseCall(call)) MakeCall(e, *c);
  }
  FinishAuction(e);
  StartPlay(e);
  CloseTrick(e);
  for (int i = 0; i < 10; ++i) {
    PlayCard(e, ScriptedCard(e));
    if (IsTrickComplete(e)) {
      CountTrick(e);
      CloseTrick(e);
    }
  }
}

void SetUpAuctionDeal(EngineState& e) {
  ResetEngineState(e);
  ApplyGameEvent(e, kEventFirstSingleDeal, DefaultEngineOptions());
  MakeNumberedDeal(e, 1);
  ResetAuction(e);
  // Every seat bids as the computer would, until South has called once and is to call again.
  for (int guard = 0; guard < 12 && !IsAuctionComplete(e); ++guard) {
    if (GetPlayerToAct(e) == kSouth && GetCallCount(e) >= 4) break;
    MakeCall(e, ChooseComputerCall(e));
  }
}

DealToReview ReviewedPlayedDeal() {
  RandomState random;
  PlayOutInput in;
  in.hands = DealFromNumber(random, 1);
  in.contract = Contract{4, kSpades, false, false, kSouth};
  const PlayOutResult played = PlayOutDeal(in);
  DealToReview deal;
  deal.hands = in.hands;
  deal.dealer = DealerForDealNumber(1, 0);
  deal.vulnerability = VulnerabilityForDealNumber(1);
  deal.contract = in.contract;
  // The flat index splits into trick and position: card 5 is trick 1, position 1, both from 0.
  for (int i = 0; i < played.play.cardsPlayed(); ++i) {
    deal.cards.push_back(
        played.play.played[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)]);
  }
  return deal;
}

QImage RenderMidPlayTable(QSize size, qreal dpr) {
  EngineState e;
  SetUpMidPlayDeal(e);
  FrameState frame;
  frame.phase = kPhasePlay;
  frame.faceUp = VisibleHands(frame, e);
  const TableScene scene = BuildTableScene(e, frame, SceneInputs{});
  const TableLayout layout = LayOutScene(scene, size);
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  const settings::Settings defaults;
  TableColors colors;
  const auto q = [](settings::ColorRef c) {
    return QColor(settings::RedOf(c), settings::GreenOf(c), settings::BlueOf(c));
  };
  colors.table = q(defaults.tableColor);
  colors.text = q(defaults.tableTextColor);
  colors.highlight = q(defaults.highlightColor);
  colors.cardBack = q(defaults.cardColor);
  CardArt art;
  QPainter painter(&image);
  PaintTable(painter, size, dpr, scene, layout, colors, art);
  return image;
}

}  // namespace vexor::shell
