// The table's geometry, the picture built from a position, the status texts and the start
// screen, without a window; and what the table tells the player beyond the cards: the contract
// panel, the vulnerable seats, the last trick, the bidding box's place clear of the user's hand
// at every window size, a table that fits small windows, the claim question and the reviews
// with suit symbols.

#include <gtest/gtest.h>

#include "engine/shell_support.hpp"
#include "shell/claim_text.hpp"
#include "session/frame_state.hpp"
#include "shell/start_screen.hpp"
#include "shell/suit_text.hpp"
#include "shell/table_scene.hpp"

namespace vexor::shell {
namespace {

// Skips the bidding: the contract is set at the four level in the given strain and play starts at
// once, so the next card played is the opening lead. That lead comes from the seat after the
// declarer, West when South declares.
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

// Takes the lowest legal card of the lowest suit held by the player to act: suits run up from
// clubs, and rank index 0 is the two. The choice depends on the position alone, so a test plays
// the same cards on each run.
Card FirstLegal(const EngineState& e) {
  for (Suit s = kClubs; s <= kSpades; ++s) {
    for (int r = 0; r < kRankCount; ++r) {
      // The hand is asked first, so IsLegalCard is only called for cards the player still holds.
      if (e.remaining[GetPlayerToAct(e)].holds(MakeCard(s, r)) && IsLegalCard(e, MakeCard(s, r)))
        return MakeCard(s, r);
    }
  }
  // Reached when no held card is legal, as with an empty hand. The callers play the result
  // unchecked, so they must stay within the cards of the deal.
  return Card{};
}

// Plays n cards and leaves the position as the last one made it. A trick that was already complete
// at the call is not closed here, since the test for that comes after a card is played.
void PlayCards(EngineState& e, int n) {
  for (int i = 0; i < n; ++i) {
    PlayCard(e, FirstLegal(e));
    // The trick finished by the very last card stays on the table, so a test can look at its
    // winner. With n = 4 from the start, four cards lie open; with n = 5 the first trick is
    // counted and closed and the fifth card leads to the next.
    if (IsTrickComplete(e) && i + 1 < n) {
      CountTrick(e);
      CloseTrick(e);
    }
  }
}

TEST(SuitOrder, TrumpsFirstColoursAlternate) {
  using Order = std::array<Suit, 4>;
  // With no strain known the suits stand in rank order, which puts the two red suits side by side.
  EXPECT_EQ(SuitDisplayOrder(std::nullopt), (Order{kSpades, kHearts, kDiamonds, kClubs}));
  EXPECT_EQ(SuitDisplayOrder(kClubs), (Order{kClubs, kHearts, kSpades, kDiamonds}));
  EXPECT_EQ(SuitDisplayOrder(kDiamonds), (Order{kDiamonds, kSpades, kHearts, kClubs}));
  EXPECT_EQ(SuitDisplayOrder(kHearts), (Order{kHearts, kSpades, kDiamonds, kClubs}));
  EXPECT_EQ(SuitDisplayOrder(kSpades), (Order{kSpades, kHearts, kClubs, kDiamonds}));
  // Notrump is a known strain without trumps: it takes the same alternating order as spades, not
  // the rank order used for nullopt.
  EXPECT_EQ(SuitDisplayOrder(kNotrump), (Order{kSpades, kHearts, kClubs, kDiamonds}));
}

TEST(TableMetrics, CardsAre71By96AtFullScaleAndGrowWithTheWindow) {
  // Full scale is a view of 800 by 560. The sizes with an exact scale below keep that proportion,
  // so width and height agree: 640/800 and 448/560 are both 0.8.
  EXPECT_DOUBLE_EQ(ScaleForView(800, 560), 1.0);
  EXPECT_DOUBLE_EQ(ScaleForView(300, 200), kMinScale);  // smaller cards, down to a limit
  EXPECT_DOUBLE_EQ(ScaleForView(640, 448), 0.8);
  EXPECT_DOUBLE_EQ(ScaleForView(1600, 1120), 2.0);
  const TableMetrics m = MetricsForScale(1.0);
  EXPECT_EQ(m.cardWidth, 71);
  EXPECT_EQ(m.cardHeight, 96);
  EXPECT_EQ(m.backStep, 12);
  EXPECT_EQ(MetricsForScale(2.0).cardWidth, 142);
  // The table's area does not follow the view below a minimum: a view too small in both directions
  // still gives the smallest table on each side.
  const TableArea small = AreaForView(400, 200);
  EXPECT_EQ(small.width, kMinTableWidth);
  EXPECT_EQ(small.height, kMinTableHeight);
}

TEST(TableLayout, HandsSitAtTheirEdgesCentred) {
  RandomState r{};
  const Hands hands = DealFromNumber(r, 5);
  std::array<HandView, 4> views{};
  // The second field turns the hand face up. North and South show their faces and East and West
  // their backs, so both ways of laying out a hand are measured in one picture.
  for (Seat s = kNorth; s <= kWest; ++s) views[s] = HandView{hands[s], s == kSouth || s == kNorth};
  const TableArea area{1000, 700};
  const TableLayout layout =
      LayOutTable(MetricsForScale(1.0), area, views, SuitDisplayOrder(std::nullopt));
  EXPECT_EQ(layout.cards.size(), 52u);
  const Rect& north = layout.handBounds[kNorth];
  const Rect& south = layout.handBounds[kSouth];
  EXPECT_EQ(north.y, 5);
  EXPECT_EQ(south.bottom(), 700 - 5);
  // The sum of the two edges is twice the middle, so 1000 means centred in a width of 1000. An odd
  // amount of free space can't be halved in whole pixels, hence the tolerance of one.
  EXPECT_LE(std::abs((north.x + north.right()) - 1000), 1);  // centred
  EXPECT_EQ(layout.handBounds[kWest].x, 5);
  EXPECT_EQ(layout.handBounds[kEast].right(), 1000 - 5);
  // Face-down backs overlap by the card spacing.
  EXPECT_EQ(layout.handBounds[kWest].h, 12 * 12 + 96);
  // The arrow keeps its distance from the North and South hands.
  EXPECT_EQ(layout.arrow[kNorth].y, north.bottom() + 25);
  EXPECT_EQ(layout.arrow[kSouth].bottom(), south.y - 25);
  // The arrow turns with the seat: the same 19 pixels are its width at North and its height at
  // West.
  EXPECT_EQ(layout.arrow[kNorth].w, 19);
  EXPECT_EQ(layout.arrow[kWest].h, 19);
  // The trick lies around the centre: West left of it, East right, North above, South below.
  EXPECT_LT(layout.trick[kWest].right(), 500);
  EXPECT_GT(layout.trick[kEast].x, 500);
  EXPECT_LT(layout.trick[kNorth].y, layout.trick[kSouth].y);
}

// Cards of a hand overlap, so a point can lie in several rectangles, and CardAt must give the one
// drawn on top. Each of the placed cards is probed 2 pixels in from its left edge and 10 down.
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
    // Stops the test on a miss, because the next line reads the card out of the optional.
    ASSERT_TRUE(hit) << CardText(placed.card);
    EXPECT_EQ(*hit, placed.card);
  }
  // A click on South's cards does nothing for North.
  const PlacedCard& southCard = *std::find_if(layout.cards.begin(), layout.cards.end(),
                                              [](const PlacedCard& p) { return p.seat == kSouth; });
  // CardAt looks only at the seat it is given, even where another seat's card lies under the
  // point.
  EXPECT_FALSE(CardAt(layout, kNorth, southCard.rect.x + 2, southCard.rect.y + 10));
  EXPECT_FALSE(CardAt(layout, kSouth, 450, 325));  // the middle of the table
}

TEST(TableLayout, FaceUpSuitsFollowTheDisplayOrderAceFirst) {
  RandomState r{};
  const Hands hands = DealFromNumber(r, 2);
  std::array<HandView, 4> views{};
  // The other three views stay empty, so the layout has only South's cards to place.
  views[kSouth] = HandView{hands[kSouth], true};
  const auto order = SuitDisplayOrder(kHearts);
  const TableLayout layout = LayOutTable(MetricsForScale(1.0), TableArea{900, 650}, views, order);
  // Collects the cards in the order of layout.cards. The checks below compare neighbours in that
  // order and not their x positions.
  std::vector<Card> row;
  for (const PlacedCard& p : layout.cards) {
    if (p.seat == kSouth) row.push_back(p.card);
  }
  ASSERT_EQ(row.size(), 13u);
  for (std::size_t i = 1; i < row.size(); ++i) {
    // Despite its name this gives a suit's place in the display order, 0 for the trumps, and has
    // nothing to do with card ranks.
    const auto rankOfSuit = [&order](Suit s) {
      return std::find(order.begin(), order.end(), s) - order.begin();
    };
    if (row[i].suit == row[i - 1].suit) {
      // A higher bit is a higher rank, so falling bits within a suit mean the ace comes first.
      EXPECT_LT(row[i].bit, row[i - 1].bit);
    } else {
      // Strictly rising places mean that no suit can turn up twice in the row. The step may be
      // more than one, which allows for a hand with no card in some suit.
      EXPECT_GT(rankOfSuit(row[i].suit), rankOfSuit(row[i - 1].suit));
    }
  }
}

TEST(TableScene, TrickWinnerAndArrow) {
  EngineState e = DealInPlay(kSpades, kSouth);
  FrameState frame;
  frame.phase = kPhasePlay;
  // West leads against South's contract, so North is next to act and should have the arrow.
  PlayCards(e, 1);
  TableScene scene = BuildTableScene(e, frame, SceneInputs{});
  EXPECT_EQ(scene.winningSeat, kNoSeat);  // one card: nothing to highlight yet
  EXPECT_TRUE(scene.trick[kWest].isValid());
  EXPECT_EQ(scene.arrowSeat, kNorth);
  // Completes the trick started above. PlayCards leaves it open because its last card finished it,
  // and both the highlight and the arrow depend on that.
  PlayCards(e, 3);
  scene = BuildTableScene(e, frame, SceneInputs{});
  EXPECT_EQ(scene.winningSeat, GetTrickWinner(e));
  EXPECT_EQ(scene.arrowSeat, GetTrickWinner(e));  // after four cards, at the winner
  // The first input switched off takes the arrow away though the position is unchanged; so does
  // autoplay below.
  EXPECT_EQ(BuildTableScene(e, frame, SceneInputs{false, {}}).arrowSeat, kNoSeat);
  frame.autoplay = true;
  EXPECT_EQ(BuildTableScene(e, frame, SceneInputs{}).arrowSeat, kNoSeat);
}

TEST(TableScene, FinishedDealShowsTheHandsAsDealt) {
  EngineState e = DealInPlay(kHearts, kSouth);
  // One trick is closed and two cards of the next are on the table, so the hands still held are
  // short of 13 cards. The scene can reach 13 for each seat only from the cards as dealt.
  PlayCards(e, 6);
  FrameState frame;
  frame.phase = kPhaseFinished;
  const TableScene scene = BuildTableScene(e, frame, SceneInputs{});
  for (Seat s = kNorth; s <= kWest; ++s) EXPECT_EQ(scene.hands[s].cards.length(), 13);
  // The contract was in hearts, yet a finished deal goes back to the order without trumps.
  EXPECT_EQ(scene.suitOrder, SuitDisplayOrder(std::nullopt));
}

// The arrays run North, East, South, West. South is visible throughout as the user's hand; the
// show mode, the dummy and the end of the deal each add others.
TEST(VisibleHands, FollowHumansShowModeAndDummy) {
  EngineState e = DealInPlay(kNotrump, kEast);
  FrameState frame;
  frame.phase = kPhasePlay;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{false, false, true, false}));
  frame.showMode = kShowEastWest;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{false, true, true, true}));
  // Showing none takes back only what the show mode had added. South stays visible, and dummy
  // appears by the rules of play once the lead is made.
  frame.showMode = kShowNone;
  PlayCards(e, 1);  // the opening lead: dummy West turns face up
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{false, false, true, true}));
  frame.phase = kPhaseFinished;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{true, true, true, true}));
}

// With two users at one screen, neither hand may be open by default, or one would see the other's
// cards.
TEST(VisibleHands, TwoHumansShowNothingUnlessAsked) {
  EngineState e;
  ResetEngineState(e);
  EngineOptions block = DefaultEngineOptions();
  // A 1 marks a human seat, in the order North, East, South, West, so here North and South are
  // played by people and the other two by the computer.
  block.playerType = {1, 0, 1, 0};
  ApplyGameEvent(e, kEventFirstSingleDeal, block);
  MakeNumberedDeal(e, 4);
  FrameState frame;
  frame.phase = kPhaseDealt;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{}));
  frame.showMode = kShowNorthSouth;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{true, false, true, false}));
}

// Walks through the order of precedence: a message set on the frame beats autoplay, autoplay beats
// the text for the position, and a frame with no phase set gives an empty text.
TEST(StatusText, ByPhase) {
  EngineState e = DealInPlay(kSpades, kSouth, 3);
  FrameState frame;
  EXPECT_EQ(StatusMessageText(frame, e), "");
  frame.phase = kPhasePlay;
  // With no card played the seat is said to be on lead; from the first card on it is that seat's
  // play, until the trick is complete.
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
  // A fresh frame is needed here, since the message and the autoplay flag set above would
  // otherwise hide the auction's text.
  frame = FrameState{};
  frame.phase = kPhaseAuction;
  // The state never went through an auction, so the expected seat is read from it instead of being
  // written out.
  EXPECT_EQ(StatusMessageText(frame, e), std::string(SeatName(e.auction.seatToAct)) + "'s Bid");
  frame.autobid = true;
  EXPECT_EQ(StatusMessageText(frame, e), "Autobid in Progress");
}

TEST(StatusText, Panes) {
  EngineState e = DealInPlay(kHearts, kWest, 6);
  // A doubling of 1 is a doubled contract, which the contract pane marks with a star.
  SetDoubling(e, 1);
  FrameState frame;
  frame.phase = kPhaseDealt;
  auto panes = StatusPaneTexts(frame, e);
  EXPECT_EQ(panes[0], "Deal: 6");
  EXPECT_EQ(panes[1], "Dealer: " + std::string(SeatName(GetDealer(e))));
  EXPECT_EQ(panes[2], "Vul: " + std::string(VulnerabilityName(GetVulnerability(e))));
  // The state already has a contract, but the pane stays empty in this phase and is filled once
  // the play begins.
  EXPECT_EQ(panes[3], "");
  frame.phase = kPhasePlay;
  panes = StatusPaneTexts(frame, e);
  EXPECT_EQ(panes[3], "4 H* by West");
  EXPECT_EQ(panes[4], "NS Tricks: 0");
  EXPECT_EQ(panes[5], "EW Tricks: 0");
  // A default frame shows no deal number although the state holds deal 6: the phase decides, not
  // the state.
  EXPECT_EQ(StatusPaneTexts(FrameState{}, e)[0], "");
}

TEST(StartScreen, ButtonsAreHitStrictlyInside) {
  const StartScreenLayout layout = LayOutStartScreen(640, 500);
  // The points below are in unscaled units, so they are only right at scale 1; any other scale
  // must stop the test here.
  ASSERT_DOUBLE_EQ(layout.scale, 1.0);
  // Moves a point from the start screen's own coordinates to the view's by adding the origin,
  // where the centred picture begins.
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
  // StartButtonAt answers with an index into kStartButtons, so the order of that table ties each
  // place on the screen to its command.
  EXPECT_EQ(kStartButtons[1].command, kCmdPlayNewDeal);
  EXPECT_EQ(kStartButtons[5].command, kCmdDealGenerator);
}

TEST(StartScreen, ScalesAndCentresInALargeView) {
  const StartScreenLayout layout = LayOutStartScreen(2000, 1400);
  EXPECT_GT(layout.scale, 2.0);
  const Rect play = layout.toView(kStartButtons[1].rect);
  // Half of 2000 is 1000. Scaling and halving both round to whole pixels, so the middle may be off
  // by two.
  EXPECT_LE(std::abs(play.x + play.w / 2 - 1000), 2);
  // The drawn rectangle and the click test must use the same scale and origin: the middle of the
  // button as drawn has to lead back to index 1.
  EXPECT_EQ(StartButtonAt(layout, play.x + play.w / 2, play.y + play.h / 2), 1);
}

TEST(HandRotation, UndoGivesTheDealAsDealt) {
  EngineState e = DealInPlay(kSpades, kNorth, 8);
  // Copied before RotateHands changes the state, as this is what the undo is measured against.
  const Hands asDealt = e.dealt;
  // As the frame does when partner North declares: turn by two, South declares.
  ResetAuction(e);
  SetContractWithoutAuction(e, Call::Bid(4, kSpades).value);
  RotateHands(e, 2);
  SetDeclarer(e, kSouth);
  StartPlay(e);
  CloseTrick(e);
  // One trick is closed and one card is led to the second, so the undo has to turn a finished
  // trick, a trick under way and the hands still held.
  PlayCards(e, 5);
  // Read before the undo, while West is still the leader of the first trick.
  const Card westLead = GetPlayedCard(e, 0, 0);
  UndoHandRotation(e, 2);
  EXPECT_EQ(e.dealt, asDealt);
  EXPECT_EQ(GetDeclarer(e), kNorth);
  // Two seats on from West is East: (3 + 2) & 3 = 1. The leader turns along with the hands, and
  // the next check finds the card led in East's original hand.
  EXPECT_EQ(GetTrickLeader(e, 0), kEast);
  EXPECT_TRUE(asDealt[kEast].holds(westLead));
  EXPECT_EQ(GetDummy(e), kSouth);
  // One card of the second trick is on the table, so the seat after its leader is to act. The mask
  // takes West round to North.
  EXPECT_EQ(GetPlayerToAct(e), (e.play.leaders[1] + 1) & 3);
  // Every card still held is held by the seat that was dealt it.
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      // Any bit left over would be a card in a hand that was never dealt it.
      EXPECT_EQ(e.remaining[s].mask[suit] & ~asDealt[s].mask[suit], 0);
    }
  }
}

// Plays `n` cards, closing every complete trick.
void PlayAndCloseCards(EngineState& e, int n) {
  for (int i = 0; i < n; ++i) {
    PlayCard(e, FirstLegal(e));
    // Unlike PlayCards this also closes a trick finished by the last card, so calls can follow one
    // another and no complete trick is left open: 13 cards make three closed tricks and one lead.
    if (IsTrickComplete(e)) {
      CountTrick(e);
      CloseTrick(e);
    }
  }
}

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge are apart. An empty
  // rectangle overlaps nothing, wherever it lies.
  return !a.isEmpty() && !b.isEmpty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() &&
         b.y < a.bottom();
}

// The table as the view lays it out for a view of this size, every hand face up.
TableLayout FullTable(int width, int height, std::int32_t deal) {
  RandomState r{};
  const Hands hands = DealFromNumber(r, deal);
  std::array<HandView, 4> views{};
  for (Seat s = kNorth; s <= kWest; ++s) views[s] = HandView{hands[s], true};
  TableLayout layout = LayOutTable(MetricsForScale(ScaleForView(width, height)),
                                   AreaForView(width, height), views, SuitDisplayOrder(kSpades));
  // Comes after LayOutTable because it works on the finished layout; the overlap checks then read
  // the panel from it.
  PlaceContractPanel(layout, 3);
  return layout;
}

struct ViewSize {
  int width;
  int height;
};
// The minimum, the factory window's table at 100% and 200%, a wide laptop, a large screen.
constexpr ViewSize kViewSizes[] = {{560, 340},  {640, 400},  {1024, 625}, {512, 312},
                                   {1366, 625}, {1440, 825}, {2560, 1340}};

TEST(SmallWindows, CardsShrinkAndNothingOverlaps) {
  for (const ViewSize& v : kViewSizes) {
    // Suit lengths differ from deal to deal and change the shape of a hand laid face up, so each
    // size is tried with four deals.
    for (std::int32_t deal : {1, 2, 3, 4}) {
      const TableLayout layout = FullTable(v.width, v.height, deal);
      SCOPED_TRACE(std::to_string(v.width) + "x" + std::to_string(v.height));
      for (Seat a = kNorth; a <= kWest; ++a) {
        const Rect& hand = layout.handBounds[a];
        EXPECT_GE(hand.x, 0);
        EXPECT_GE(hand.y, 0);
        // The limit is the table's area, which AreaForView may hold at its minimum, and not the
        // size of the view.
        EXPECT_LE(hand.right(), layout.area.width);
        EXPECT_LE(hand.bottom(), layout.area.height);
        EXPECT_FALSE(Overlap(hand, layout.panel)) << SeatName(a);
        // Starting at a + 1 compares each pair of hands once and never a hand with itself.
        for (Seat b = a + 1; b <= kWest; ++b) EXPECT_FALSE(Overlap(hand, layout.handBounds[b]));
        // The places for the trick are part of the layout even with no card played, so they can be
        // checked here.
        for (const Rect& card : layout.trick) EXPECT_FALSE(Overlap(hand, card)) << SeatName(a);
      }
    }
  }
  // A view smaller than the full scale gets smaller cards, not a cut-off table.
  EXPECT_LT(FullTable(560, 340, 1).metrics.cardWidth, kCardWidth);
}

// The box's foot stays above the user's South hand, or the box goes beside the window, for
// every window size and for screens that are roomy, just large enough and cramped.
TEST(BiddingBoxPlace, NeverCoversTheUsersHand) {
  constexpr int kBoxWidth = 330;
  constexpr int kBoxHeight = 470;
  const Rect screens[] = {{0, 0, 1920, 1080}, {0, 0, 1366, 768}, {0, 0, 1024, 700}};
  for (const Rect& screen : screens) {
    for (const ViewSize& v : kViewSizes) {
      // A window larger than the screen is no case for this test. For example, 1440 by 825 is
      // tried only on the widest screen.
      if (v.width > screen.w || v.height > screen.h) continue;
      const Rect view{screen.x + (screen.w - v.width) / 2, screen.y + 60, v.width, v.height};
      const Rect south = FullTable(v.width, v.height, 1).handBounds[kSouth];
      // The layout gives South's hand relative to the view, while the box comes back in screen
      // coordinates, so the hand is moved by the view's corner before the two are compared.
      const Rect southOnScreen{view.x + south.x, view.y + south.y, south.w, south.h};
      const Rect box = PlaceBiddingBox(view, south, kBoxWidth, kBoxHeight, screen);
      SCOPED_TRACE(std::to_string(v.width) + "x" + std::to_string(v.height) + " on " +
                   std::to_string(screen.w));
      EXPECT_FALSE(Overlap(box, southOnScreen));
      EXPECT_GE(box.x, screen.x);
      EXPECT_GE(box.y, screen.y);
      EXPECT_LE(box.right(), screen.right());
    }
  }
}

TEST(BiddingBoxPlace, CentredJustAboveTheHandWhereThereIsRoom) {
  const Rect view{100, 80, 1024, 625};
  const Rect south{300, 500, 400, 107};
  const Rect box = PlaceBiddingBox(view, south, 300, 400, Rect{0, 0, 1920, 1080});
  // The foot is at 80 + 500 - 8 = 572, so the box of height 400 begins at 172, well inside the
  // screen.
  EXPECT_EQ(box.bottom(), view.y + south.y - 8);
  EXPECT_EQ(box.x, view.x + (1024 - 300) / 2);
  // No room above on a short screen: beside the window.
  const Rect beside = PlaceBiddingBox(Rect{0, 40, 1024, 400}, Rect{300, 290, 400, 107}, 300, 400,
                                      Rect{0, 0, 1400, 480});
  // Above the hand the foot would be at 40 + 290 - 8 = 322 and the top at -78, off the screen. To
  // the right of the window the box runs from 1032 to 1332, which fits a screen 1400 wide.
  EXPECT_EQ(beside.x, 1024 + 8);
}

// Uses a real auction instead of DealInPlay, because the panel lists the calls. South bids the 4S,
// but North named spades first and so is the declarer.
TEST(ContractPanel, ContractAuctionTricksAndVulnerableSeats) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventFirstSingleDeal, DefaultEngineOptions());
  MakeNumberedDeal(e, 3);
  SetDealer(e, kNorth);
  SetVulnerability(e, kVulEW);
  ResetAuction(e);
  for (const char* call : {"1S", "P", "4S", "P", "P", "P"})
    ASSERT_TRUE(MakeCall(e, *ParseCall(call)));
  FinishAuction(e);
  StartPlay(e);
  CloseTrick(e);
  // Four cards make the one closed trick that the tricks and the last trick are checked on; the
  // fifth is led to the next.
  PlayAndCloseCards(e, 5);
  FrameState frame;
  frame.phase = kPhasePlay;
  const TableScene scene = BuildTableScene(e, frame, SceneInputs{});
  ASSERT_TRUE(scene.panel.shown);
  EXPECT_EQ(ContractSymbolText(scene.panel.contract), "4\u2660 by North");
  // Six calls after one blank cell for West fill seven cells, and at four to a row that makes two
  // rows.
  EXPECT_EQ(scene.panel.calls.size(), 6u);
  EXPECT_EQ(scene.panel.dealer, kNorth);
  // West, North, East, South: North's opening bid starts in the second column.
  EXPECT_EQ(AuctionRows(scene.panel), 2);
  EXPECT_EQ(scene.panel.northSouthTricks + scene.panel.eastWestTricks, 1);
  EXPECT_TRUE(scene.panel.lastTrickAvailable);
  EXPECT_EQ(scene.vulnerable, (std::array<bool, 4>{false, true, false, true}));
  // Turned so that the user declares, the seats keep their own side's colours.
  frame.handsRotated = 2;
  // The state itself is not turned here: the panel adds the frame's rotation to the dealer, so
  // North plus two seats is shown as South.
  EXPECT_EQ(BuildTableScene(e, frame, SceneInputs{}).panel.dealer, kSouth);
}

TEST(ContractPanel, TheLastTrickWithItsWinner) {
  EngineState e = DealInPlay(kHearts, kSouth, 2);
  FrameState frame;
  frame.phase = kPhasePlay;
  PlayAndCloseCards(e, 6);  // one trick closed, two cards of the next on the table
  SceneInputs in;
  in.lastTrick = true;
  const TableScene scene = BuildTableScene(e, frame, in);
  ASSERT_TRUE(scene.showingLastTrick);
  for (int p = 0; p < 4; ++p) {
    // Cards are stored in the order played but shown by seat. Adding the position to the leader
    // and masking with 3 gives the seat, so with West leading, position 1 is North.
    EXPECT_EQ(scene.trick[(GetTrickLeader(e, 0) + p) & 3], GetPlayedCard(e, 0, p));
  }
  // The winner of a trick leads the next one, so the leader of trick 1 is the expected winner of
  // trick 0.
  EXPECT_EQ(scene.winningSeat, GetTrickLeader(e, 1));
  EXPECT_EQ(scene.arrowSeat, kNoSeat);
  // Before the first trick is over there is none to show.
  EngineState fresh = DealInPlay(kHearts, kSouth, 2);
  PlayAndCloseCards(fresh, 2);
  // The request is still set, but with only two cards played no trick is closed, so the scene
  // keeps to the current one.
  EXPECT_FALSE(BuildTableScene(fresh, frame, in).showingLastTrick);
}

TEST(ContractPanel, NamesOfTheirOwnStandAtTheSeats) {
  // The standard name of the seat counts as no name, just like an empty one; only a name that
  // differs is shown.
  EXPECT_EQ(ShownPlayerName(kSouth, "South Player"), "");
  EXPECT_EQ(ShownPlayerName(kSouth, ""), "");
  EXPECT_EQ(ShownPlayerName(kSouth, "Anna"), "Anna");
}

TEST(SuitText, CallsAndCardsWithSymbols) {
  EXPECT_EQ(CallSymbolText(Call::Bid(1, kSpades)), "1\u2660");
  EXPECT_EQ(CallSymbolText(Call::Bid(3, kNotrump)), "3NT");
  EXPECT_EQ(CallSymbolText(Call::Bid(2, kDiamonds)), "2\u2666");
  EXPECT_EQ(CallSymbolText(Call::Pass()), "Pass");
  EXPECT_EQ(CallSymbolText(Call::Double()), "Dbl");
  // Rank index 8 is the ten, as index 0 is the two, and 11 is the king. Cards have the symbol in
  // front, while bids have it after the level.
  EXPECT_EQ(CardSymbolText(MakeCard(kHearts, 8)), "\u266510");
  EXPECT_EQ(CardSymbolText(MakeCard(kClubs, 11)), "\u2663K");
  EXPECT_TRUE(HasRedSuit("\u2665Q"));
  EXPECT_FALSE(HasRedSuit("\u2660Q"));
}

TEST(SuitText, PlayReviewHasLeaderAndWinner) {
  EngineState e = DealInPlay(kSpades, kSouth, 1);
  PlayAndCloseCards(e, 6);
  const ReviewTable review = PlayReview(e);
  // The seven columns are the trick's number, its leader, four cards and the winner.
  ASSERT_EQ(review.header.size(), 7u);
  EXPECT_EQ(review.header[1], "Led by");
  EXPECT_EQ(review.header[6], "Won by");
  ASSERT_EQ(review.rows.size(), 2u);
  EXPECT_EQ(review.rows[0][0], "1");
  EXPECT_EQ(review.rows[0][1], "West");
  // The winner is checked against the leader of the following trick.
  EXPECT_EQ(review.rows[0][6], std::string(SeatName(GetTrickLeader(e, 1))));
  EXPECT_EQ(review.rows[0][2], CardSymbolText(GetPlayedCard(e, 0, 0)));  // West led
  EXPECT_EQ(review.rows[1][6], "");  // two cards of the second trick: no winner yet
}

TEST(SuitText, AuctionReviewInTheDealersColumn) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventFirstSingleDeal, DefaultEngineOptions());
  MakeNumberedDeal(e, 3);
  SetDealer(e, kEast);
  ResetAuction(e);
  for (const char* call : {"1H", "P", "2H"}) ASSERT_TRUE(MakeCall(e, *ParseCall(call)));
  const ReviewTable review = AuctionReview(e, kEast);
  ASSERT_EQ(review.rows.size(), 2u);
  // The columns run West, North, East, South, so an auction opened by East begins with two blank
  // cells. West's 2H wraps to the second row, which is filled up with blanks to four cells.
  EXPECT_EQ(review.rows[0], (std::vector<std::string>{"", "", "1\u2665", "Pass"}));
  EXPECT_EQ(review.rows[1], (std::vector<std::string>{"2\u2665", "", "", ""}));
}

// The count is of the tricks still to play, and the question says what the rest comes to.
TEST(ClaimQuestion, SaysWhatYesGives) {
  const Contract fourSpades{4, kSpades, false, false, kSouth};
  struct Case {
    // Given in the order: tricks that can be claimed, tricks still to play, tricks the claimer's
    // side has won, the contract, and whether that side declares.
    ClaimFacts facts;
    const char* text;
  };
  // Four spades needs 10 tricks. In the first case 3 claimed and 3 won make 6, so it goes down 4.
  // In the defender's case the defenders end with 5 + 1 = 6, which leaves the declarer 13 - 6 = 7,
  // down 3.
  const Case cases[] = {
      {{3, 10, 3, fourSpades, true},
       "You can claim 3 tricks of the 10 still to play and concede the other 7, which gives your "
       "side 6 tricks in all (4\u2660 goes down 4). Do you wish to claim?"},
      {{10, 10, 3, fourSpades, true},
       "You can claim all 10 tricks still to play, which gives your side 13 tricks in all (4\u2660 "
       "makes with 3 overtricks). Do you wish to claim?"},
      // A defender's claim: the declarer's result follows from the rest.
      {{5, 8, 1, fourSpades, false},
       "You can claim 5 tricks of the 8 still to play and concede the other 3, which gives your "
       "side 6 tricks in all (4\u2660 goes down 3). Do you wish to claim?"},
      {{1, 2, 9, fourSpades, true},
       "You can only claim one trick of the 2 still to play and concede the other 1, which gives "
       "your side 10 tricks in all (4\u2660 makes exactly). Do you wish to claim?"},
      {{0, 4, 9, fourSpades, true},
       "You can't claim any tricks. Conceding gives the other side all 4 tricks still to play, and "
       "your side 9 tricks in all (4\u2660 goes down 1). Do you wish to concede the remaining "
       "tricks?"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClaimQuestion(c.facts), c.text);
}

TEST(ClaimQuestion, FactsFromThePosition) {
  EngineState e = DealInPlay(kSpades, kSouth, 1);
  PlayAndCloseCards(e, 13);  // three tricks closed and one card led to the fourth
  const ClaimFacts facts = ClaimFactsFor(e, 4);
  // Thirteen tricks less the three closed ones: the trick under way still counts as one to play.
  EXPECT_EQ(facts.stillToPlay, 10);
  EXPECT_EQ(facts.claimable, 4);
  const Seat toPlay = GetPlayerToAct(e);
  // The claim is made for the side of the player to act, and side 0 is North-South. Who that is
  // depends on the cards played, so the expected values are worked out from the position.
  EXPECT_EQ(facts.wonSoFar, SideOf(toPlay) == 0 ? GetNorthSouthTricks(e) : GetEastWestTricks(e));
  EXPECT_EQ(facts.claimerDeclares, SideOf(toPlay) == SideOf(kSouth));
}

TEST(StatusText, NoBidderOnceTheAuctionIsOverAndTheDealerTurnsWithTheHands) {
  EngineState e;
  ResetEngineState(e);
  ApplyGameEvent(e, kEventFirstSingleDeal, DefaultEngineOptions());
  MakeNumberedDeal(e, 3);
  SetDealer(e, kWest);
  ResetAuction(e);
  FrameState frame;
  frame.phase = kPhaseAuction;
  EXPECT_EQ(StatusMessageText(frame, e), "West's Bid");
  for (const char* call : {"1S", "P", "P", "P"}) ASSERT_TRUE(MakeCall(e, *ParseCall(call)));
  // The phase still says auction, but three passes after the bid have ended it, so no seat is
  // named as the next bidder.
  EXPECT_EQ(StatusMessageText(frame, e), "");
  frame.phase = kPhasePlay;
  frame.handsRotated = 2;
  EXPECT_EQ(StatusPaneTexts(frame, e)[1], "Dealer: East");
}

TEST(VisibleHands, TwoHumansSeeTheHandWhoseTurnItIs) {
  EngineState e;
  ResetEngineState(e);
  EngineOptions block = DefaultEngineOptions();
  // North and South are human, so the open hand must change with the turn instead of staying with
  // South.
  block.playerType = {1, 0, 1, 0};
  ApplyGameEvent(e, kEventFirstSingleDeal, block);
  MakeNumberedDeal(e, 4);
  SetDealer(e, kSouth);
  ResetAuction(e);
  FrameState frame;
  frame.phase = kPhaseAuction;
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{false, false, true, false}));
  ASSERT_TRUE(MakeCall(e, Call::Pass()));  // West, a computer seat, to call: both down
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{}));
  ASSERT_TRUE(MakeCall(e, Call::Pass()));
  EXPECT_EQ(VisibleHands(frame, e), (std::array<bool, 4>{true, false, false, false}));
}

}  // namespace
}  // namespace vexor::shell
