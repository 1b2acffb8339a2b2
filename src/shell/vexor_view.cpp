/*
 * Turns clicks, keys and three timers into card play on the frame's engine state, and paints the
 * result through an off-screen buffer. A user's card passes the checks of TryUserCard and a
 * computer's card starts from ComputerTurn; both end in PlayComputerCard, which plays the card. A
 * full trick stays on the table until FinishTrick closes it, after a click, a key or a timer tick.
 * Long searches run in thinker_: the play and hint code start one, return, and are called again by
 * a timer until the answer for the present position is ready.
 */
#include "shell/vexor_view.hpp"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "engine/capture.hpp"
#include "shell/bidding_box.hpp"
#include "shell/main_frame.hpp"
#include "shell/start_screen.hpp"
#include "shell/table_painter.hpp"

namespace vexor::shell {

namespace {

constexpr int kComputerMoveIntervalMs = 160;
constexpr int kAutoplayIntervalMs = 100;
constexpr int kHintFlashIntervalMs = 130;

std::string SeatText(Seat s) { return std::string(SeatName(s)); }

// Only the first "%1" is replaced; a text without one comes back unchanged.
std::string WithName(std::string text, Seat seat) {
  const std::size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, SeatText(seat));
  return text;
}

// Shows the wait cursor while the computer thinks.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. A copy would
  // restore a second time and take off somebody else's cursor.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The card the seat to play must play when it has only one legal card (a singleton in the suit
// led, the last card of the deal): no choice to make, so no engine needed.
std::optional<Card> OnlyLegalCard(const EngineState& e) {
  const Seat seat = GetPlayerToAct(e);
  if (!IsSeat(seat)) return std::nullopt;
  std::optional<Card> only;
  for (Suit s = kClubs; s <= kSpades; ++s) {
    for (int r = 0; r < kRankCount; ++r) {
      const Card c = MakeCard(s, r);
      if (!e.remaining[seat].holds(c) || !IsLegalCard(e, c)) continue;
      // A second legal card ends the search: there is a choice after all. A hand without any legal
      // card also gives nothing, so the caller can't tell the two cases apart.
      if (only) return std::nullopt;
      only = c;
    }
  }
  return only;
}

}  // namespace

CVexorView::CVexorView(CMainFrame& frame, bool startTimers) : QWidget(&frame), frame_(frame) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint covers everything: no background erase
  // Without tracking, Qt sends move events only while a button is held, and the start tiles could
  // not react to a free pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Below this the cards would be too small to read; the window keeps at least this much.
  setMinimumSize(kMinTableWidth, kMinTableHeight);
  computerMoveTimer_.setInterval(kComputerMoveIntervalMs);
  autoplayTimer_.setInterval(kAutoplayIntervalMs);
  hintFlashTimer_.setInterval(kHintFlashIntervalMs);
  connect(&computerMoveTimer_, &QTimer::timeout, this, [this] { OnTimer(kComputerMoveTimer); });
  connect(&autoplayTimer_, &QTimer::timeout, this, [this] { OnTimer(kAutoplayTimer); });
  connect(&hintFlashTimer_, &QTimer::timeout, this, [this] { OnTimer(kHintFlashTimer); });
  // Without startTimers the intervals and connections are still set up, but nothing ticks: the
  // caller steps the play by calling OnTimer itself.
  if (startTimers) {
    computerMoveTimer_.start();
    autoplayTimer_.start();
    hintFlashTimer_.start();
  }
}

// ---------------------------------------------------------------------------------------------
// Drawing

TableScene CVexorView::CurrentScene() const {
  SceneInputs in;
  in.showArrow = frame_.settings().doNotDisplayArrow == 0;
  // In the dark phase no flashing card is handed over, which is what makes the hint blink.
  if (flashing_ && flashPhase_) in.flashingCard = flashCard_;
  in.lastTrick = lastTrick_;
  in.playerNames = frame_.settings().names;
  TableScene scene = BuildTableScene(frame_.engine(), frame_.state(), in);
  // The card chosen with the keys is lit, but not in the dark phase of the flashing hint when it
  // is the hinted card.
  const bool flashingHere = flashing_ && keyCard_ == flashCard_;
  // A card that the scene already highlights wins over the keyboard's card, and the keyboard's
  // card shows only while the user may really play it.
  if (!scene.highlightedCard.isValid() && !flashingHere && keyCard_.isValid() && UserMayPlay())
    scene.highlightedCard = keyCard_;
  return scene;
}

TableLayout CVexorView::CurrentLayout() const { return LayOutScene(CurrentScene(), size()); }

std::optional<QRect> CVexorView::CardRect(Seat seat, Card card) const {
  const TableLayout layout = CurrentLayout();
  // Searched from the end, so if the same card of a seat is placed twice, the later placing gives
  // the rectangle.
  for (auto it = layout.cards.rbegin(); it != layout.cards.rend(); ++it) {
    if (it->seat == seat && it->card == card)
      return QRect(it->rect.x, it->rect.y, it->rect.w, it->rect.h);
  }
  return std::nullopt;
}

// The index must be that of an existing tile; it is not checked here, unlike in StartTileNotice.
QPoint CVexorView::StartButtonCentre(int index) const {
  const StartScreenLayout layout = LayOutStartScreen(width(), height());
  const Rect r = layout.toView(kStartButtons[static_cast<std::size_t>(index)].rect);
  return QPoint(r.x + r.w / 2, r.y + r.h / 2);
}

// Gives a text only for an existing tile whose command is disabled. An index outside the tiles,
// such as the negative one for a point on no tile, gives an empty string, so event() can pass its
// hit on unchecked.
QString CVexorView::StartTileNotice(int index) const {
  if (index < 0 || index >= static_cast<int>(kStartButtons.size())) return {};
  const StartButton& b = kStartButtons[static_cast<std::size_t>(index)];
  if (frame_.IsCommandEnabled(b.command)) return {};
  return QString::fromLatin1(b.title.data(), static_cast<qsizetype>(b.title.size())) +
         " is coming in a later version: this mode is still being built.";
}

bool CVexorView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && frame_.state().phase == kPhaseStart) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int hit =
        StartButtonAt(LayOutStartScreen(width(), height()), help->pos().x(), help->pos().y());
    const QString notice = StartTileNotice(hit);
    if (notice.isEmpty()) {
      // Takes down a tip still showing from another tile when the pointer rests where there is
      // nothing to say.
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), notice, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void CVexorView::PaintInto(QPixmap& buffer) {
  QPainter painter(&buffer);
  if (frame_.state().phase == kPhaseStart) {
    // One bit per tile, and indexing past the end is undefined: kStartButtons may have at most six
    // entries unless this grows with it.
    std::bitset<6> enabled;
    for (std::size_t i = 0; i < kStartButtons.size(); ++i) {
      enabled[i] = frame_.IsCommandEnabled(kStartButtons[i].command);
    }
    PaintStartScreen(painter, size(), palette().color(QPalette::Button),
                     LayOutStartScreen(width(), height()), hoveredButton_, enabled);
    return;
  }
  const TableScene scene = CurrentScene();
  PaintTable(painter, size(), devicePixelRatioF(), scene, LayOutScene(scene, size()),
             frame_.Colors(), art_);
}

void CVexorView::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  const QSize device = size() * dpr;
  // The buffer is kept in device pixels: a view of 800 x 600 at a ratio of 1.5 needs 1200 x 900.
  // The ratio is compared too, because 600 x 450 at a ratio of 2 needs the same pixels but a
  // different scale.
  if (buffer_.size() != device || buffer_.devicePixelRatio() != dpr) {
    buffer_ = QPixmap(device);
    buffer_.setDevicePixelRatio(dpr);
  }
  PaintInto(buffer_);
  QPainter painter(this);
  painter.drawPixmap(0, 0, buffer_);
}

void CVexorView::resizeEvent(QResizeEvent*) {
  if (BiddingBox* box = frame_.biddingBox(); box != nullptr && box->isVisible()) {
    box->PlaceOverTable();
  }
  update();
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

void CVexorView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (frame_.state().phase == kPhaseStart) {
    ClickStartScreen(at);
  } else if (frame_.state().phase == kPhasePlay) {
    ClickTable(at);
  }
}

void CVexorView::mouseMoveEvent(QMouseEvent* event) {
  if (frame_.state().phase != kPhaseStart) return;
  const QPoint at = event->position().toPoint();
  const int hit = StartButtonAt(LayOutStartScreen(width(), height()), at.x(), at.y());
  if (hit != hoveredButton_) {
    hoveredButton_ = hit;
    update();
  }
}

void CVexorView::leaveEvent(QEvent*) {
  if (hoveredButton_ != -1) {
    hoveredButton_ = -1;
    update();
  }
}

void CVexorView::ClickStartScreen(QPoint at) {
  const int hit = StartButtonAt(LayOutStartScreen(width(), height()), at.x(), at.y());
  if (hit < 0) return;
  // A tile of a mode still to come says so rather than do nothing.
  if (const QString notice = StartTileNotice(hit); !notice.isEmpty()) {
    frame_.SetStatusMessage(notice.toStdString());
    return;
  }
  // Cleared before the command runs: mouseMoveEvent ignores moves outside the start phase, so a
  // mark left here could outlast the start screen.
  hoveredButton_ = -1;
  frame_.ExecuteCommand(kStartButtons[static_cast<std::size_t>(hit)].command);
}

// False while four cards lie on the table, because the trick must be closed first, and during
// autoplay even at a human's seat. IsHumanToPlay gets the same singleton setting here as in
// ComputerTurn, so the two agree on whose turn it is.
bool CVexorView::UserMayPlay() const {
  const EngineState& e = frame_.engine();
  return frame_.state().phase == kPhasePlay && GetCardsInTrick(e) < 4 &&
         IsHumanToPlay(e, frame_.settings().autoPlaySingletons != 0) && !frame_.state().autoplay;
}

bool CVexorView::IsWaitingForTrickClose() const {
  return frame_.state().phase == kPhasePlay && GetCardsInTrick(frame_.engine()) == 4;
}

void CVexorView::ToggleLastTrick() {
  const bool available = CurrentScene().panel.lastTrickAvailable;
  // Availability matters only for putting the last trick up. When it is already up, the result is
  // false either way, so it can be taken down at any time.
  lastTrick_ = !lastTrick_ && available;
  update();
}

// Each click does one thing, tested in this order: the last-trick button, taking the last trick
// down, closing a full trick, and only then playing a card. A click that clears the table
// therefore never plays a card as well.
void CVexorView::ClickTable(QPoint at) {
  const TableLayout layout = CurrentLayout();
  if (layout.lastTrickButton.contains(at.x(), at.y())) {
    ToggleLastTrick();
    return;
  }
  // A click while the last trick is up puts the table back first.
  if (lastTrick_) {
    ToggleLastTrick();
    return;
  }
  if (IsWaitingForTrickClose()) {
    FinishTrick();
    return;
  }
  if (!UserMayPlay()) return;
  const Seat seat = GetPlayerToAct(frame_.engine());
  const auto card = CardAt(layout, seat, at.x(), at.y());
  if (card) TryUserCard(*card);
}

void CVexorView::TryUserCard(Card card) {
  // CheckUserCard comes last because it may consult the computer and open a message; that should
  // happen only for a card that could otherwise be played.
  if (!IsLegalCard(frame_.engine(), card) || !frame_.AcceptsUserCard(card) || !CheckUserCard(card))
    return;
  keyCard_ = Card{};
  PlayComputerCard(card);
  frame_.UpdateCommands();
}

// Takes the order from the layout rather than from the engine's hand, so the arrow keys step
// through the cards as they were placed.
std::vector<Card> CVexorView::PlayableCardsInOrder() const {
  std::vector<Card> out;
  const Seat seat = GetPlayerToAct(frame_.engine());
  for (const PlacedCard& placed : CurrentLayout().cards) {
    if (placed.seat == seat && placed.card.isValid() && IsLegalCard(frame_.engine(), placed.card))
      out.push_back(placed.card);
  }
  return out;
}

void CVexorView::MoveKeyboardCard(int step) {
  if (!UserMayPlay()) return;
  const auto cards = PlayableCardsInOrder();
  if (cards.empty()) return;
  const auto it = std::find(cards.begin(), cards.end(), keyCard_);
  // With no card chosen yet, the start is set so that one step lands on an end. Of five cards,
  // step 1 goes from -1 to 0, the first; step -1 goes from 0 to -1, which wraps to 4, the last.
  // The extra "+ n" is needed because % keeps the sign in C++.
  int index = it == cards.end() ? (step > 0 ? -1 : 0) : static_cast<int>(it - cards.begin());
  const int n = static_cast<int>(cards.size());
  index = ((index + step) % n + n) % n;
  keyCard_ = cards[static_cast<std::size_t>(index)];
  update();
}

void CVexorView::keyPressEvent(QKeyEvent* event) {
  if (frame_.state().phase != kPhasePlay) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_L && event->modifiers() == Qt::NoModifier) {
    ToggleLastTrick();
    return;
  }
  // While the last trick is up, any other key only puts the table back; it does not also move the
  // choice or play a card.
  if (lastTrick_) {
    ToggleLastTrick();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      MoveKeyboardCard(-1);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      MoveKeyboardCard(1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (IsWaitingForTrickClose()) {
        FinishTrick();
      } else if (keyCard_.isValid() && UserMayPlay()) {
        TryUserCard(keyCard_);
      }
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// ---------------------------------------------------------------------------------------------
// The play

void CVexorView::StopFlashing() {
  hintPending_ = false;
  flashing_ = false;
  flashPhase_ = false;
  flashCard_ = Card{};
}

// Plays for the user and the computer alike. Without a given card it tries the specified lead on
// the first card, then a challenge's required card, then the computer. False means that nothing
// was played, which includes a search still under way; the next timer tick simply asks again.
bool CVexorView::PlayComputerCard(std::optional<Card> card, bool quiet) {
  EngineState& e = frame_.engine();
  // Noted before the steps below fill in the card; afterwards a computer's card would look like a
  // given one and would not be spoken.
  const bool chosenByComputer = !card.has_value();
  StopFlashing();
  warned_ = false;
  warnedCard_ = Card{};
  if (!card && e.play.cardsPlayed() == 0) card = frame_.TakeSpecifiedLead();
  // A challenge's defenders play the recorded defence, so the taught position arises.
  if (!card) card = frame_.RequiredChallengeCardNow();
  if (!card) {
    const int position = e.play.cardsPlayed();
    if (!frame_.computer().CanChooseCards() || noCardAt_ == position) return false;
    if (frame_.computer().ThinksLong(e) && !e.cachedCard) {
      // The search thinks off the window thread; the timers come back for its answer.
      std::optional<std::optional<Card>> answer = thinker_.TakeResult(e);
      // The outer optional says whether an answer is ready, the inner one whether it holds a card.
      // Starting only when this position is not already being thought about lets repeated ticks
      // pass here without beginning the search anew.
      if (!answer) {
        if (!thinker_.IsThinkingAbout(e)) thinker_.Start(e, frame_.computer());
        frame_.SetStatusMessage("Computing card ...", true);
        return false;
      }
      card = *answer;
    } else {
      // The message is on the screen before the computer starts thinking.
      frame_.SetStatusMessage("Computing card ...", true);
      WaitCursor wait;
      card = frame_.computer().ChooseCard(e);
    }
    // Tried before the failure is recorded, so a forced card is played even if the computer offers
    // none. With two or more legal cards there is still none, and noCardAt_ then stops further
    // asking at this position.
    if (!card) card = OnlyLegalCard(e);
    if (!card) noCardAt_ = position;
  }
  if (!card || !IsLegalCard(e, *card)) {
    frame_.SetStatusMessage("");
    return false;
  }
  noCardAt_ = -1;
  lastTrick_ = false;
  // Read before PlayCard, which changes the count of cards played.
  const bool openingLead = e.play.cardsPlayed() == 0;
  PlayCard(e, *card);
  if (chosenByComputer && !quiet) frame_.SpeakCard(*card);
  keyCard_ = Card{};
  RestartPlayTimers();
  // In bridge the dummy goes down after the opening lead, and with two or more humans the hands on
  // view can depend on whose turn it is.
  if (GetHumanCount(e) >= 2 || openingLead) UpdateVisibleHands();
  if (frame_.settings().hintDisplay == settings::kHintAlwaysDisplay && GetCardsInTrick(e) < 4 &&
      IsHumanToPlay(e, frame_.settings().autoPlaySingletons != 0)) {
    ShowHint();
  }
  // The trick is counted as soon as it is full, but its cards stay on the table until FinishTrick.
  if (IsTrickComplete(e)) CountTrick(e);
  frame_.SetStatusMessage("");
  update();
  return true;
}

// Runs twice for a long search: the first call starts it and sets hintPending_, and OnTimer calls
// again once the result is there.
void CVexorView::ShowHint() {
  if (!frame_.computer().CanChooseCards()) return;
  flashing_ = true;
  flashPhase_ = true;
  frame_.SetStatusMessage("Computing hint ...", true);
  EngineState& e = frame_.engine();
  std::optional<Card> hint;
  if (frame_.computer().ThinksLong(e) && !e.cachedCard) {
    // The search thinks off the window thread; the flashing timer shows the card once known.
    std::optional<std::optional<Card>> answer = thinker_.TakeResult(e);
    if (!answer) {
      if (!thinker_.IsThinkingAbout(e)) thinker_.Start(e, frame_.computer());
      hintPending_ = true;
      // Nothing is lit until the answer comes, although flashing_ is already true; OnTimer needs
      // both flags to follow the pending hint.
      flashCard_ = Card{};
      return;
    }
    hint = *answer;
  } else {
    WaitCursor wait;
    hint = frame_.computer().ChooseCard(e);
  }
  hintPending_ = false;
  frame_.SetStatusMessage("");
  if (!hint) {
    StopFlashing();
    return;
  }
  flashCard_ = *hint;
  // The hinted card is also the keyboard's choice: Enter plays it, the arrows move on from it.
  if (UserMayPlay() && e.remaining[GetPlayerToAct(e)].holds(*hint)) keyCard_ = *hint;
  update();
}

// Tells whether the user's card may be played now. False means the user was warned and must choose
// again; PlayComputerCard clears the warning once a card is played.
bool CVexorView::CheckUserCard(Card card) {
  const int mode = frame_.settings().hintDisplay;
  if (mode == settings::kHintOnRequest || !frame_.computer().CanChooseCards()) return true;
  const std::optional<Card> computer = frame_.computer().ChooseCard(frame_.engine());
  if (!computer || *computer == card) return true;
  if (mode == settings::kHintAnnounceIfDifferent) {
    // Trying the same card again counts as insisting. Only the latest card is remembered: after a
    // warning about one card, a different one is warned about in its turn, and going back to the
    // first warns once more.
    if (warned_ && warnedCard_ == card) return true;
    warned_ = true;
    warnedCard_ = card;
    frame_.ask().Message("Hint Display", "The Bridge Vexor would play differently.");
    return false;
  }
  if (mode == settings::kHintDisplayIfDifferent) {
    // Here one warning serves for the whole turn: with the better play flashing, whichever card
    // comes next is let through.
    if (warned_) return true;
    warned_ = true;
    warnedCard_ = card;
    frame_.ask().Message("Hint Display", "The Bridge Vexor would make the flashing play.");
    ShowHint();
    return false;
  }
  return true;
}

// Starting a running QTimer begins its interval afresh, so the next card comes a full interval
// after this one. Stopped timers are left alone, which keeps a view built without timers still.
void CVexorView::RestartPlayTimers() {
  if (computerMoveTimer_.isActive()) computerMoveTimer_.start();
  if (autoplayTimer_.isActive()) autoplayTimer_.start();
}

void CVexorView::FinishTrick() {
  EngineState& e = frame_.engine();
  if (!IsTrickComplete(e)) return;
  // Tricks count from 0, so 12 is the thirteenth and last: the deal ends instead of the trick
  // being closed.
  if (GetTrickNumber(e) == 12) {
    EndOfDeal();
    return;
  }
  CloseTrick(e);
  update();
  if (frame_.settings().hintDisplay == settings::kHintAlwaysDisplay &&
      IsHumanToPlay(e, frame_.settings().autoPlaySingletons != 0)) {
    ShowHint();
  }
  frame_.SetStatusMessage("");
  RestartPlayTimers();
  frame_.UpdateCommands();
}

void CVexorView::EndOfDeal() {
  StopFlashing();
  frame_.SetStatusMessage("");
  // Set before any question opens: OnTimer plays only in kPhasePlay, so no tick can play on while
  // the dialogs below are up.
  frame_.state().phase = kPhaseFinished;
  UpdateVisibleHands();
  frame_.RefreshStatus();
  frame_.UpdateCommands();
  // Paints at once; update() would wait for the event loop, and the final table should be on view
  // before the questions come.
  repaint();

  frame_.RecordFinishedDeal();
  frame_.PraiseMadeContract();
  // A match scored at once and a tournament board finish without the offer below. For the rest the
  // user's choice goes to the match first, then to a stored deal, and otherwise to the session.
  if (frame_.MatchScoresAtOnce()) {
    frame_.FinishMatchBoard(DealCompleteChoice::kScore);
    return;
  }
  if (frame_.PlayingTournament()) {
    frame_.FinishTournamentBoard();
    return;
  }
  DealCompleteOffer offer;
  offer.score = frame_.CanScoreDeals();
  offer.saveToLibrary = frame_.features().library;
  offer.print = frame_.features().printing;
  offer.onPrint = [this] { frame_.ExecuteCommand(kCmdPrintDeal); };
  offer.reviewBidding = GetCallCount(frame_.engine()) > 0;
  offer.reviewPlay = frame_.engine().play.cardsPlayed() > 0;
  offer.onReviewBidding = [this] { frame_.ExecuteCommand(kCmdReviewBidding); };
  offer.onReviewPlay = [this] { frame_.ExecuteCommand(kCmdReviewPlay); };
  offer.onSaveToLibrary = [this] { frame_.ExecuteCommand(kCmdSaveToPpl); };
  offer.storedDeal = frame_.PlayingStoredDeal();
  offer.challenge = frame_.PlayingChallenge();
  offer.onReadCommentary = [this] { frame_.ExecuteCommand(kCmdReadCommentary); };
  // The deal is captured when the callback runs, not when the offer is put together.
  offer.onAnalyse = [this] { frame_.AnalyseDeal(CaptureDeal(frame_.engine())); };
  const DealCompleteChoice choice = frame_.session().AskDealComplete(offer);
  if (frame_.PlayingMatch()) {
    frame_.FinishMatchBoard(choice);
    return;
  }
  if (frame_.PlayingStoredDeal()) {
    frame_.FinishStoredDeal(choice);
    return;
  }
  frame_.session().FollowDealComplete(choice);
}

void CVexorView::TakeBackPlay() {
  StopFlashing();
  // The number of cards played does not identify a position. If the computer had no card at 20,
  // taking one back and playing another gives 20 again, and without this reset it would not be
  // asked.
  noCardAt_ = -1;
  thinker_.Cancel();
  TakeBackCard(frame_.engine());
  UpdateVisibleHands();
  frame_.RefreshStatus();
  update();
}

void CVexorView::ForwardPlay() {
  StopFlashing();
  noCardAt_ = -1;
  ForwardCard(frame_.engine());
  // ForwardCard goes round PlayComputerCard, so a trick it fills has to be counted here too.
  if (IsTrickComplete(frame_.engine())) CountTrick(frame_.engine());
  UpdateVisibleHands();
  frame_.RefreshStatus();
  update();
}

void CVexorView::UpdateVisibleHands() {
  // Replaces the whole set, so a hand turned up by ShowCurrent stays up only until the next call.
  frame_.state().faceUp = VisibleHands(frame_.state(), frame_.engine());
  if (frame_.state().phase != kPhaseStart) update();
}

void CVexorView::ShowCurrent() {
  const Seat seat = frame_.state().phase == kPhaseAuction ? frame_.engine().auction.seatToAct
                                                          : GetPlayerToAct(frame_.engine());
  if (IsSeat(seat)) frame_.state().faceUp[seat] = true;
  update();
}

bool CVexorView::AskComputerClaim() {
  EngineState& e = frame_.engine();
  const Seat declarer = GetDeclarer(e);
  frame_.state().showMode = kShowAllHands;
  UpdateVisibleHands();
  // The question blocks, so the opened hands must be painted first for the user to judge the claim
  // by them.
  repaint();
  const bool allow = frame_.ask().Question(
      "Bridge Vexor",
      WithName("%1 wants to claim the remaining tricks. Do you wish to allow the claim?",
               declarer));
  frame_.computer().SettleComputerClaim(e, allow);
  if (allow) {
    EndOfDeal();
    return true;
  }
  frame_.state().showMode = kShowNone;
  UpdateVisibleHands();
  return false;
}

void CVexorView::ComputerTurn() {
  EngineState& e = frame_.engine();
  const FrameState& state = frame_.state();
  const int cards = GetCardsInTrick(e);
  const bool computerToPlay = !IsHumanToPlay(e, frame_.settings().autoPlaySingletons != 0);
  if (!computerToPlay && !state.autoplay) return;
  // A claim is considered only on the declarer's own turn with at most one card in the trick, and
  // not in autoplay or online.
  if (!state.autoplay && !state.online && cards < 2 && GetPlayerToAct(e) == GetDeclarer(e) &&
      frame_.computer().WantsToClaim(e)) {
    AskComputerClaim();
    return;
  }
  // False is an ordinary result here, for instance while a search runs; the frame is refreshed
  // only after a card was really played.
  if (PlayComputerCard(std::nullopt)) {
    frame_.RefreshStatus();
    frame_.UpdateCommands();
  }
}

void CVexorView::OnTimer(int timer) {
  // Handled before the test for open questions, so a hint goes on flashing behind a message.
  if (timer == kHintFlashTimer) {
    // A hint thought out off the window thread is shown when it is ready, for the position it
    // was asked about.
    if (hintPending_ && flashing_) {
      // Three cases: a result is ready and ShowHint takes it; the search still runs and the next
      // tick looks again; or the thinker has nothing for this position and the hint is dropped.
      if (thinker_.IsThinkingAbout(frame_.engine()) || thinker_.HasResultFor(frame_.engine())) {
        if (thinker_.HasResultFor(frame_.engine())) ShowHint();
      } else {
        hintPending_ = false;
        StopFlashing();
      }
    }
    if (flashing_) {
      flashPhase_ = !flashPhase_;
      update();
    }
    return;
  }
  // Nothing is played while any question or message of the play is open.
  if (frame_.state().phase != kPhasePlay || frame_.IsModalOpen()) return;
  // The computer-move timer also plays in autoplay, but both restart after every card, so the 100
  // ms timer comes due before the 160 ms one and sets the faster pace.
  if (timer == kAutoplayTimer && !frame_.state().autoplay) return;
  EngineState& e = frame_.engine();
  if (GetCardsInTrick(e) < 4) {
    ComputerTurn();
    return;
  }
  const FrameState& state = frame_.state();
  const bool replay = IsReplayInProgress(e);
  const bool lastTrick = GetTrickNumber(e) == 12;
  if (state.pauseDuringReplay) return;
  // In ordinary play the last trick stays until the user closes it, since closing it ends the deal
  // and brings up the questions.
  if (lastTrick && !(replay || state.autoplay || state.online)) return;
  if (frame_.settings().pauseAfterTrick == 0 || state.autoplay || replay) FinishTrick();
}

}  // namespace vexor::shell
