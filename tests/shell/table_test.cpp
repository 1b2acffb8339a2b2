// The table's geometry, the picture built from a position, the status texts and the start
// screen, without a window.

#include <gtest/gtest.h>

#include "engine/shell_support.hpp"
#include "shell/frame_state.hpp"
#include "shell/start_screen.hpp"
#include "shell/table_scene.hpp"

namespace vexor::shell {
namespace {

EngineState DealInPlay(Strain strain, Seat declarer, std::int32_t number = 1) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventFirstSingleDeal, DefaultEngineOptions());
  MakeNumberedDeal(e, number);
  ResetAuction(e);
  SetContractWithoutAuction(e, Call::Bid(4, strain).value);
  SetDeclarer(e, declarer);
  StartPlay(e);
  CloseTrick(e);
  return e;
}

Card FirstLegal(const EngineState& e) {
  for (Suit s = kClubs; s <= kSpades; ++s) {
    for (int r = 0; r < kRankCount; ++r) {
      if (e.remaining[GetPlayerToAct(e)].holds(MakeCard(s, r)) && IsLegalCard(e, MakeCard(s, r)))
        return MakeCard(s, r);
    }
  }
  return Card{};
}

void PlayCards(EngineState& e, int n) {
  for (int i = 0; i < n; ++i) {
    PlayCard(e, FirstLegal(e));
    if (IsTrickComplete(e) && i + 1 < n) {
      CountTrick(e);
      CloseTrick(e);
    }
  }
}

TEST(SuitOrder, TrumpsFirstColoursAlternate) {
  using Order = std::array<Suit, 4>;
  EXPECT_EQ(SuitDisplayOrder(std::nullopt), (Order{kSpades, kHearts, kDiamonds, kClubs}));
  EXPECT_EQ(SuitDisplayOrder(kClubs), (Order{kClubs, kHearts, kSpades, kDiamonds}));
  EXPECT_EQ(SuitDisplayOrder(kDiamonds), (Order{kDiamonds, kSpades, kHearts, kClubs}));
  EXPECT_EQ(SuitDisplayOrder(kHearts), (Order{kHearts, kSpades, kDiamonds, kClubs}));
  EXPECT_EQ(SuitDisplayOrder(kSpades), (Order{kSpades, kHearts, kClubs, kDiamonds}));
  EXPECT_EQ(SuitDisplayOrder(kNotrump), (Order{kSpades, kHearts, kClubs, kDiamonds}));
}

TEST(TableMetrics, CardsAre71By96AtFullScaleAndGrowWithTheWindow) {
  EXPECT_DOUBLE_EQ(ScaleForView(800, 560), 1.0);
  EXPECT_DOUBLE_EQ(ScaleForView(300, 200), 1.0);  // never smaller
  EXPECT_DOUBLE_EQ(ScaleForView(1600, 1120), 2.0);
  const TableMetrics m = MetricsForScale(1.0);
  EXPECT_EQ(m.cardWidth, 71);
  EXPECT_EQ(m.cardHeight, 96);
  EXPECT_EQ(m.backStep, 12);
  EXPECT_EQ(MetricsForScale(2.0).cardWidth, 142);
  const TableArea small = AreaForView(400, 200);
  EXPECT_EQ(small.width, kMinTableWidth);
  EXPECT_EQ(small.height, kMinTableHeight);
}

TEST(TableLayout, HandsSitAtTheirEdgesCentred) {
  RandomState r{};
  const Hands hands = DealFromNumber(r, 5);
  std::array<HandView, 4> views{};
  for (Seat s = kNorth; s <= kWest; ++s) views[s] = HandView{hands[s], s == kSouth || s == kNorth};
  const TableArea area{1000, 700};
  const TableLayout layout =
      LayOutTable(MetricsForScale(1.0), area, views, SuitDisplayOrder(std::nullopt));
  EXPECT_EQ(layout.cards.size(), 52u);
  const Rect& north = layout.handBounds[kNorth];
  const Rect& south = layout.handBounds[kSouth];
  EXPECT_EQ(north.y, 5);
  EXPECT_EQ(south.bottom(), 700 - 5);
  EXPECT_LE(std::abs((north.x + north.right()) - 1000), 1);  // centred
  EXPECT_EQ(layout.handBounds[kWest].x, 5);
  EXPECT_EQ(layout.handBounds[kEast].right(), 1000 - 5);
  // Face-down backs overlap by the card spacing.
  EXPECT_EQ(layout.handBounds[kWest].h, 12 * 12 + 96);
  // The arrow keeps its distance from the North and South hands.
  EXPECT_EQ(layout.arrow[kNorth].y, north.bottom() + 25);
  EXPECT_EQ(layout.arrow[kSouth].bottom(), south.y - 25);
  EXPECT_EQ(layout.arrow[kNorth].w, 19);
  EXPECT_EQ(layout.arrow[kWest].h, 19);
  // The trick lies around the centre: West left of it, East right, North above, South below.
  EXPECT_LT(layout.trick[kWest].right(), 500);
  EXPECT_GT(layout.trick[kEast].x, 500);
  EXPECT_LT(layout.trick[kNorth].y, layout.trick[kSouth].y);
}

TEST(TableLayout, ClickFindsTheCardOnTop) {
  RandomState r{};
  const Hands hands = DealFromNumber(r, 9);
  std::array<HandView, 4> views{};
  for (Seat s = kNorth; s <= kWest; ++s) views[s] = HandView{hands[s], true};
  const TableLayout layout =
      LayOutTable(MetricsForScale(1.0), TableArea{900, 650}, views, SuitDisplayOrder(kSpades));
  for (const PlacedCard& placed : layout.cards) {
    // The left strip of every card is its own: the next card covers the rest.
    const auto hit = CardAt(layout, placed.seat, placed.rect.x + 2, placed.rect.y + 10);
    ASSERT_TRUE(hit) << CardText(placed.card);
    EXPECT_EQ(*hit, placed.card);
  }
  // A click on South's cards does nothing for North.
  const PlacedCard& southCard = *std::find_if(layout.cards.begin(), layout.cards.end(),
                                              [](const PlacedCard& p) { return p.seat == kSouth; });
  EXPECT_FALSE(CardAt(layout, kNorth, southCard.rect.x + 2, southCard.rect.y + 10));
  EXPECT_FALSE(CardAt(layout, kSouth, 450, 325));  // the middle of the table
}

TEST(TableLayout, FaceUpSuitsFollowTheDisplayOrderAceFirst) {
  RandomState r{};
  const Hands hands = DealFromNumber(r, 2);
  std::array<HandView, 4> views{};
  views[kSouth] = HandView{hands[kSouth], true};
  const auto order = SuitDisplayOrder(kHearts);
  const TableLayout layout = LayOutTable(MetricsForScale(1.0), TableArea{900, 650}, views, order);
  std::vector<Card> row;
  for (const PlacedCard& p : layout.cards) {
    if (p.seat == kSouth) row.push_back(p.card);
  }
  ASSERT_EQ(row.size(), 13u);
  for (std::size_t i = 1; i < row.size(); ++i) {
    const auto rankOfSuit = [&order](Suit s) {
      return std::find(order.begin(), order.end(), s) - order.begin();
    };
    if (row[i].suit == row[i - 1].suit) {
      EXPECT_LT(row[i].bit, row[i - 1].bit);
    } else {
      EXPECT_GT(rankOfSuit(row[i].suit), rankOfSuit(row[i - 1].suit));
    }
  }
}

TEST(TableScene, TrickWinnerAndArrow) {
  EngineState e = DealInPlay(kSpades, kSouth);
  FrameState frame;
  frame.phase = kPhasePlay;
  PlayCards(e, 1);
  TableScene scene = BuildTableScene(e, frame, SceneInputs{});
  EXPECT_EQ(scene.winningSeat, kNoSeat);  // one card: nothing to highlight yet
  EXPECT_TRUE(scene.trick[kWest].isValid());
  EXPECT_EQ(scene.arrowSeat, kNorth);
  PlayCards(e, 3);
  scene = BuildTableScene(e, frame, SceneInputs{});
  EXPECT_EQ(scene.winningSeat, GetTrickWinner(e));
  EXPECT_EQ(scene.arrowSeat, GetTrickWinner(e));  // after four cards, at the winner
  EXPECT_EQ(BuildTableScene(e, frame, SceneInputs{false, {}}).arrowSeat, kNoSeat);
  frame.autoplay = true;
  EXPECT_EQ(BuildTableScene(e, frame, SceneInputs{}).arrowSeat, kNoSeat);
}

TEST(TableScene, FinishedDealShowsTheHandsAsDealt) {
  EngineState e = DealInPlay(kHearts, kSouth);
  PlayCards(e, 6);
  FrameState frame;
  frame.phase = kPhaseFinished;
  const TableScene scene = BuildTableScene(e, frame, SceneInputs{});
  for (Seat s = kNorth; s <= kWest; ++s) EXPECT_EQ(scene.hands[s].cards.length(), 13);
  EXPECT_EQ(scene.suitOrder, SuitDisplayOrder(std::nullopt));
}

TEST(VisibleHands, FollowHumansShowModeAndDummy) {
  EngineState e = DealInPlay(kNotrump, kEast);
  FrameState frame;
  frame.phase = kPhasePlay;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{false, false, true, false}));
  frame.showMode = kShowEastWest;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{false, true, true, true}));
  frame.showMode = kShowNone;
  PlayCards(e, 1);  // the opening lead: dummy West turns face up
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{false, false, true, true}));
  frame.phase = kPhaseFinished;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{true, true, true, true}));
}

TEST(VisibleHands, TwoHumansShowNothingUnlessAsked) {
  EngineState e;
  ResetEngineState(e);
  EngineOptions block = DefaultEngineOptions();
  block.playerType = {1, 0, 1, 0};
  ApplyGameEvent(e, kEventFirstSingleDeal, block);
  MakeNumberedDeal(e, 4);
  FrameState frame;
  frame.phase = kPhaseDealt;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{}));
  frame.showMode = kShowNorthSouth;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{true, false, true, false}));
}

TEST(StatusText, ByPhase) {
  EngineState e = DealInPlay(kSpades, kSouth, 3);
  FrameState frame;
  EXPECT_EQ(StatusMessageText(frame, e), "");
  frame.phase = kPhasePlay;
  EXPECT_EQ(StatusMessageText(frame, e), "West is on Lead");
  PlayCards(e, 1);
  EXPECT_EQ(StatusMessageText(frame, e), "North's Play");
  PlayCards(e, 3);
  EXPECT_EQ(StatusMessageText(frame, e),
            std::string(SeatName(GetTrickWinner(e))) + " Won the Trick");
  frame.autoplay = true;
  EXPECT_EQ(StatusMessageText(frame, e), "Autoplay in Progress");
  frame.statusMessage = "Computing card ...";
  EXPECT_EQ(StatusMessageText(frame, e), "Computing card ...");
  frame = FrameState{};
  frame.phase = kPhaseAuction;
  EXPECT_EQ(StatusMessageText(frame, e), std::string(SeatName(e.auction.seatToAct)) + "'s Bid");
  frame.autobid = true;
  EXPECT_EQ(StatusMessageText(frame, e), "Autobid in Progress");
}

TEST(StatusText, Panes) {
  EngineState e = DealInPlay(kHearts, kWest, 6);
  SetDoubling(e, 1);
  FrameState frame;
  frame.phase = kPhaseDealt;
  auto panes = StatusPaneTexts(frame, e);
  EXPECT_EQ(panes[0], "Deal: 6");
  EXPECT_EQ(panes[1], "Dealer: " + std::string(SeatName(GetDealer(e))));
  EXPECT_EQ(panes[2], "Vul: " + std::string(VulnerabilityName(GetVulnerability(e))));
  EXPECT_EQ(panes[3], "");
  frame.phase = kPhasePlay;
  panes = StatusPaneTexts(frame, e);
  EXPECT_EQ(panes[3], "4 H* by West");
  EXPECT_EQ(panes[4], "NS Tricks: 0");
  EXPECT_EQ(panes[5], "EW Tricks: 0");
  EXPECT_EQ(StatusPaneTexts(FrameState{}, e)[0], "");
}

TEST(StartScreen, ButtonsAreHitStrictlyInside) {
  const StartScreenLayout layout = LayOutStartScreen(640, 500);
  ASSERT_DOUBLE_EQ(layout.scale, 1.0);
  const auto at = [&layout](int x, int y) {
    return StartButtonAt(layout, layout.originX + x, layout.originY + y);
  };
  EXPECT_EQ(at(80, 100), 0);    // tournament
  EXPECT_EQ(at(300, 100), 1);   // play a new deal
  EXPECT_EQ(at(550, 100), 2);   // match
  EXPECT_EQ(at(100, 300), 3);   // library
  EXPECT_EQ(at(300, 300), 4);   // challenges
  EXPECT_EQ(at(500, 300), 5);   // deal generator
  EXPECT_EQ(at(20, 100), -1);   // on the edge
  EXPECT_EQ(at(150, 100), -1);  // between buttons
  EXPECT_EQ(at(300, 228), -1);  // between the rows
  EXPECT_EQ(kStartButtons[1].command, kCmdPlayNewDeal);
  EXPECT_EQ(kStartButtons[5].command, kCmdDealGenerator);
}

TEST(StartScreen, ScalesAndCentresInALargeView) {
  const StartScreenLayout layout = LayOutStartScreen(2000, 1400);
  EXPECT_GT(layout.scale, 2.0);
  const Rect play = layout.toView(kStartButtons[1].rect);
  EXPECT_LE(std::abs(play.x + play.w / 2 - 1000), 2);
  EXPECT_EQ(StartButtonAt(layout, play.x + play.w / 2, play.y + play.h / 2), 1);
}

TEST(HandRotation, UndoGivesTheDealAsDealt) {
  EngineState e = DealInPlay(kSpades, kNorth, 8);
  const Hands asDealt = e.dealt;
  // As the frame does when partner North declares: turn by two, South declares.
  ResetAuction(e);
  SetContractWithoutAuction(e, Call::Bid(4, kSpades).value);
  RotateHands(e, 2);
  SetDeclarer(e, kSouth);
  StartPlay(e);
  CloseTrick(e);
  PlayCards(e, 5);
  const Card westLead = GetPlayedCard(e, 0, 0);
  UndoHandRotation(e, 2);
  EXPECT_EQ(e.dealt, asDealt);
  EXPECT_EQ(GetDeclarer(e), kNorth);
  EXPECT_EQ(GetTrickLeader(e, 0), kEast);
  EXPECT_TRUE(asDealt[kEast].holds(westLead));
  EXPECT_EQ(GetDummy(e), kSouth);
  EXPECT_EQ(GetPlayerToAct(e), (e.play.leaders[1] + 1) & 3);
  // Every card still held is held by the seat that was dealt it.
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      EXPECT_EQ(e.remaining[s].mask[suit] & ~asDealt[s].mask[suit], 0);
    }
  }
}

}  // namespace
}  // namespace vexor::shell
