// The main frame's part in the personal play library: its menu, saving the deal just played,
// retrieving a stored deal and playing it (bid afresh or as entered), entering, editing and
// deleting stored deals, recording every deal played, and the export of a deal to PBN.

#include <QDateTime>
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "engine/capture.hpp"
#include "formats/import.hpp"
#include "formats/pbn_writer.hpp"
#include "formats/ppl_export.hpp"
#include "formats/ppl_file.hpp"
#include "shell/main_frame.hpp"
#include "shell/qt_settings.hpp"
#include "shell/review_rows.hpp"
#include "shell/vexor_view.hpp"

namespace vexor::shell {

namespace {

// Runs stored deals from the library menu through to the table and back to disk. Menu actions pick
// a file and a deal; the chosen record goes into storedDeal_, and StartStoredDeal loads it into
// the engine and decides whether it is bid, followed call by call or played at once. Members such
// as storedStart_, enteringOnTable_ and editing_ steer that choice and must be set before
// StartStoredDeal runs. Saving goes the other way: the deal is captured from the engine, given its
// texts and then appended to a library or put in place of the record being edited.
constexpr std::string_view kTitle = "Bridge Vexor";
constexpr std::string_view kAsEnteredQuestion = "Do you wish to bid and play the hands as entered?";
constexpr std::string_view kNoAuctionSaved = "There is no auction saved!";
constexpr std::string_view kIncorrectFormatTitle = "Incorrect file format";
constexpr std::string_view kIncorrectFormatText =
    "The selected file can not be read because\n it has an incorrect file name extention.";
constexpr std::string_view kRecordingPattern = "MM-dd-yyyy_HHmm";
constexpr std::string_view kEnterOnTableQuestion =
    "Do you wish to enter the bidding and the play on the table?\n(No: give the contract only)";
constexpr std::string_view kEditOnTableQuestion =
    "Do you wish to bid and play the deal again on the table?\n(No: edit its texts only)";
constexpr std::array<std::int16_t, 4> kEverySeatHuman{1, 1, 1, 1};

// Gathers the editable part of a record for the texts dialog. ApplyTexts is its counterpart, so a
// field added to one belongs in the other, or an edit would lose it.
LibraryTexts TextsOf(const PplDeal& d) {
  LibraryTexts t;
  t.name = d.name;
  t.description = d.description;
  t.commentary = d.commentary;
  for (std::size_t i = 0; i < 3; ++i) {
    t.footnoteBids[i] = d.footnoteBids[i];
    t.footnotes[i] = d.footnotes[i];
  }
  t.lastCriticalTrick = d.lastCriticalTrick;
  return t;
}

// Every text and number cut to what its field holds.
void ApplyTexts(PplDeal& d, const LibraryTexts& t) {
  SetPplName(d, t.name);
  SetPplDescription(d, t.description);
  SetPplCommentary(d, t.commentary);
  for (int i = 0; i < kPplFootnoteCount; ++i) {
    const int bid = t.footnoteBids[static_cast<std::size_t>(i)];
    // A bid number must fit the record's single byte. Anything outside 0 to 255 becomes
    // kPplNoFootnote instead of wrapping: 12 stays 12, while 300 would otherwise be stored as 44.
    SetPplFootnote(d, i, static_cast<std::uint8_t>(bid >= 0 && bid <= 255 ? bid : kPplNoFootnote),
                   t.footnotes[static_cast<std::size_t>(i)]);
  }
  SetLastCriticalTrick(d, t.lastCriticalTrick);
}

// The last three characters of the name, in lower case, choose the reader.
std::string ExtensionOf(const std::string& path) {
  std::string tail = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail;
}

// Makes one line per entry in the library's own order, with nothing left out, so the row the user
// picks is also the index into entries.
std::vector<std::string> ListLines(const PplLibrary& library) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < library.entries.size(); ++i)
    lines.push_back(PplListLine(static_cast<int>(i), library.entries[i].deal));
  return lines;
}

// Levels 1 to 7 are real contracts. Any other value, 0 included, counts as no contract, and
// StartStoredDeal then has the deal bid.
bool HasContract(const PplDeal& d) { return d.level >= 1 && d.level <= 7; }

}  // namespace

// A PBN, LIN or ACBL-notation file's games as the list shows them: every game, those that can
// not be played with the reason.
std::optional<std::vector<PplEntry>> CMainFrame::ReadForeignDeals(const std::string& path,
                                                                  std::string& error,
                                                                  bool& bidsAtOnce) {
  // A file that can't be read gives nullopt with the reason in error. A single bad game doesn't
  // fail the file; it becomes an entry whose problem text says why.
  const ImportResult result = ImportDealFile(path);
  if (!result.ok()) {
    error = result.error;
    return std::nullopt;
  }
  // Tells the caller that deals from this format go straight to the bidding. It is kept in
  // storedDealBidsAtOnce_ and makes StartStoredDeal skip the as-entered question.
  bidsAtOnce = result.format == ImportFormat::kAcbl;
  std::vector<PplEntry> entries;
  for (const ImportedGame& game : result.games) {
    PplEntry entry;
    if (game.playable) {
      // A game the importer calls playable must still pass the library's own check, so problem can
      // be filled on this path too.
      entry.deal = ImportedGameToLibraryDeal(game, result.format);
      entry.problem = CheckPplDeal(entry.deal);
    } else {
      // An unplayable game gets only a label and a reason, never hands. The label is the board
      // name or, when that is empty, the game's number in the file.
      entry.deal.name =
          FitText(game.board.empty() ? std::to_string(game.number) : game.board, kPplNameWidth);
      entry.deal.description = FitText(game.event, kPplDescriptionWidth);
      entry.problem = game.reason;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string CMainFrame::LibraryFolder() const { return UserDataFolder().toStdString(); }

// ---------------------------------------------------------------------------------------------
// The library menu

void CMainFrame::LibraryMenu() {
  // The menu returns after each action until the user leaves it or an action reports true, meaning
  // a deal has taken over the table. A cancelled or failed action reports false and so leads back
  // here.
  for (;;) {
    LibraryChoice choice;
    {
      // The inner block ends the modal scope before the chosen action runs, so each action opens
      // scopes of its own.
      ModalScope scope(*this);
      choice = libraryAsker_->Menu();
    }
    switch (choice) {
      case LibraryChoice::kRetrieve:
        if (RetrieveStoredDeal()) return;  // the deal is on the table
        break;
      case LibraryChoice::kEnter:
        if (EnterStoredDeal()) return;  // the deal is on the table for its bidding and play
        break;
      case LibraryChoice::kDelete:
        DeleteStoredDeal();
        break;
      case LibraryChoice::kEdit:
        if (EditStoredDeal()) return;  // the deal is on the table for its bidding and play
        break;
      case LibraryChoice::kReturn:
        return;
    }
  }
}

// Asks for a path to save to or to open, starting in the library folder. The callers take nullopt
// as a cancel and stop without changing a file.
std::optional<std::string> CMainFrame::AskLibraryFile(LibraryFiles files, bool save) {
  ModalScope scope(*this);
  return save ? libraryAsker_->SaveFile(files, LibraryFolder())
              : libraryAsker_->OpenFile(files, LibraryFolder());
}

std::optional<int> CMainFrame::AskDealFromList(const PplLibrary& library,
                                               const std::function<void(int)>& analyse) {
  ModalScope scope(*this);
  // The analysing list is used only when a callback was given. An empty std::function tests as
  // false, which gives the plain list.
  const auto index = analyse ? libraryAsker_->ChooseDealToAnalyse(ListLines(library), analyse)
                             : libraryAsker_->ChooseDeal(ListLines(library));
  // An answer outside the list is treated like a cancel. Callers rely on this and index entries
  // without checking again.
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= library.entries.size())
    return std::nullopt;
  return index;
}

// Asks for the texts of a deal that is on the table or newly entered. The view buttons show the
// bidding and play of the current game, so a deal that was never played is passed with views
// false.
std::optional<LibraryTexts> CMainFrame::AskDealTexts(const LibraryTexts& texts, bool views) {
  LibraryDealViews buttons;
  if (views) {
    buttons.viewBidding = [this] { ReviewBidding(); };
    buttons.viewPlay = [this] { ReviewPlay(); };
  }
  ModalScope scope(*this);
  return libraryAsker_->EditDeal(texts, buttons);
}

// Asks for the texts of a record that isn't on the table. Its views are built from the record
// itself, and only for a sound one; a damaged record can still have its texts edited.
std::optional<LibraryTexts> CMainFrame::AskStoredDealTexts(const PplDeal& deal, bool sound) {
  LibraryDealViews buttons;
  if (sound) {
    // The deal is captured by value, so the button owns its copy and doesn't depend on the
    // caller's reference.
    buttons.viewBidding = [this, deal] {
      ask().ShowReview("Auction", {"West", "North", "East", "South"}, StoredAuctionRows(deal));
    };
    buttons.viewPlay = [this, deal] {
      ask().ShowReview("Play", {"", "West", "North", "East", "South"}, StoredPlayRows(deal));
    };
  }
  ModalScope scope(*this);
  return libraryAsker_->EditDeal(TextsOf(deal), buttons);
}

// Reports a file that can't be read and returns nullopt, so callers just stop. Success concerns
// the file as a whole: single entries may still carry a problem, which callers check before
// playing them.
std::optional<PplLibrary> CMainFrame::OpenLibrary(const std::string& path) {
  PplLibrary library = ReadPplLibrary(path);
  if (!library.status.ok()) {
    ask().Message(kTitle, library.status.message + ".");
    return std::nullopt;
  }
  return library;
}

// Removes what the previous board left behind: bidding box, rotation, automatic bidding and play,
// shown hands, specified lead and status text. StartStoredDeal calls it first, since settings made
// for the new deal, such as showing all hands, would be undone by a later call.
void CMainFrame::ClearTableForStoredBoard() {
  CloseBiddingBox();
  UndoRotation();
  state().autobid = false;
  state().autoplay = false;
  state().pauseDuringReplay = false;
  state().showMode = kShowNone;
  session_->ForgetSpecifiedLead();
  view_->StopFlashing();
  SetStatusMessage("");
}

// Lets the user pick a file and a deal, then hands a sound deal to StartStoredDeal. It returns
// true only when that call does, which closes the library menu.
bool CMainFrame::RetrieveStoredDeal() {
  const auto path = AskLibraryFile(LibraryFiles::kRetrieve, false);
  if (!path) return false;
  const std::string extension = ExtensionOf(*path);
  std::vector<PplEntry> entries;
  bool bidsAtOnce = false;
  if (extension == kPplExtension) {
    const auto library = OpenLibrary(*path);
    if (!library) return false;
    entries = library->entries;
  } else if (extension == "pbn" || extension == "dat" || extension == "lin") {
    std::string error;
    auto read = ReadForeignDeals(*path, error, bidsAtOnce);
    if (!read) {
      ask().Message(kTitle, std::filesystem::path(*path).filename().string() +
                                " can not be read: " + error + ".");
      return false;
    }
    entries = std::move(*read);
  } else {
    ask().Message(kIncorrectFormatTitle, kIncorrectFormatText);
    return false;
  }
  // Foreign games are wrapped as a library so that both kinds of file go through the same list
  // dialog.
  PplLibrary listed;
  listed.entries = entries;
  // Called while the list is open, with the zero-based row; messages show the row plus one, so row
  // 0 is Deal 1. It refers to entries, which must stay alive and unchanged until AskDealFromList
  // returns.
  const auto analyse = [this, &entries](int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= entries.size()) return;
    const PplEntry& entry = entries[static_cast<std::size_t>(i)];
    if (!entry.problem.empty()) {
      ask().Message(
          kTitle, "Deal " + std::to_string(i + 1) + " can not be analysed: " + entry.problem + ".");
      return;
    }
    AnalyseDeal(entry.deal);
  };
  const auto index = AskDealFromList(listed, analyse);
  if (!index) return false;
  const PplEntry& entry = entries[static_cast<std::size_t>(*index)];
  if (!entry.problem.empty()) {
    ask().Message(kTitle, "Deal " + std::to_string(*index + 1) +
                              " can not be played: " + entry.problem + ".");
    return false;
  }
  // The record is copied because entries ends with this method, while the stored deal is needed
  // again for replay, commentary and saving.
  storedDeal_ = entry.deal;
  storedDealBidsAtOnce_ = bidsAtOnce;
  return StartStoredDeal();
}

// ---------------------------------------------------------------------------------------------
// Playing a stored deal

bool CMainFrame::StartStoredDeal() {
  // Every route to the table ends here, replay included. False means that no deal was started;
  // true means the request was dealt with, even if the user then gave the deal up at the bidding
  // choice.
  if (!storedDeal_) return false;
  // Working on a copy keeps the record steady for the whole method, whatever the calls below do to
  // storedDeal_.
  const PplDeal deal = *storedDeal_;
  ClearTableForStoredBoard();
  session_->StartSingleDealGame(kSourceUserEntered);
  // A deal being entered is bid and played by the user for every seat, all hands face up.
  if (enteringOnTable_) {
    session_->options().playerType = kEverySeatHuman;
    state().showMode = kShowAllHands;
  }
  // The start kind picks the play mode: bid afresh is a tournament, as stored is a challenge, and
  // anything else is a library deal.
  const int mode = storedStart_ == StoredStart::kBidAfresh  ? kModeTournament
                   : storedStart_ == StoredStart::kAsStored ? kModeChallenge
                                                            : kModeLibrary;
  SetPlayMode(engine(), mode);
  // A challenge is played in its stored contract after its stored auction.
  const bool asStored = storedStart_ == StoredStart::kAsStored && HasContract(deal);
  // The event decides whether the record is loaded with its stored auction or for its contract. A
  // challenge deal with no contract takes the second way and is bid further down.
  const LoadOutcome loaded = LoadDealRecord(
      engine(), asStored ? kEventStoredAuction : kEventStoredContract, session_->options(), deal);
  // A refused record ends the game and returns false, so a calling library menu opens again.
  if (loaded.result == LoadResult::kRefused) {
    ask().Message(kTitle, "This deal can not be played: its record is damaged.");
    AbandonGame();
    return false;
  }
  engine().dealKind = kDealUserEntered;
  state().mode = mode;
  state().phase = kPhaseDealt;
  view_->UpdateVisibleHands();
  Repaint();
  RefreshStatus();
  UpdateCommands();

  if (asStored) {
    ExecuteCommand(kCmdAuctionOver);
    return true;
  }
  // A tournament board is bid afresh, as the field bid it.
  const bool asEntered = storedStart_ == StoredStart::kAskAsEntered && !storedDealBidsAtOnce_ &&
                         !enteringOnTable_ && ask().Question(kTitle, kAsEnteredQuestion);
  // The loaded auction survives in one case only: the user wants the hands as entered, no calls
  // are stored and there is a contract, for example level 4 with callCount 0. With stored calls
  // the auction is cleared so that they can be made again.
  if (!asEntered || deal.callCount > 0 || !HasContract(deal)) ResetAuction(engine());
  if (asEntered && deal.callCount > 0) {
    // The user makes the stored calls again; the bidding box holds them to the record.
    SetFollowDeal(deal);
    state().phase = kPhaseAuction;
    OpenBiddingBox();
    return true;
  }
  // Only deals without stored calls get this far as entered, so the contract alone starts the
  // play.
  if (asEntered && HasContract(deal)) {
    ExecuteCommand(kCmdAuctionOver);
    return true;
  }
  // The user asked for the hands as entered, but there are neither calls nor a contract. After the
  // message the deal is bid like any other.
  if (asEntered) ask().Message(kTitle, kNoAuctionSaved);
  // The bidding box opens without asking for deals that are bid at once, or when the user chose to
  // always bid and the box is available. Otherwise RunBiddingChoice decides how to go on.
  if (storedDealBidsAtOnce_ || (settings_.alwaysBid != 0 && features_.biddingBox)) {
    state().phase = kPhaseAuction;
    OpenBiddingBox();
    return true;
  }
  if (session_->RunBiddingChoice() == GameSession::ChoiceOutcome::kNextDeal) {
    // The start kind is read before AbandonGame, so the test doesn't depend on what that call
    // resets. Only library deals lead back to the menu. It runs nested here, and the true returned
    // below keeps an outer LibraryMenu from opening again.
    const bool library = storedStart_ == StoredStart::kAskAsEntered;
    AbandonGame();
    if (library) LibraryMenu();
  }
  return true;
}

// Supplies the stored-deal versions of the moves offered after a deal; the session picks the one
// that fits the choice.
void CMainFrame::FinishStoredDeal(DealCompleteChoice choice) {
  session_->FollowDealComplete(choice, GameSession::DealCompleteMoves{
                                           .replay =
                                               [this] {
                                                 // The phase leaves the finished deal before the same
                                                 // record in storedDeal_ is started again.
                                                 state().phase = kPhaseBetween;
                                                 StartStoredDeal();
                                               },
                                           .score =
                                               [this] {
                                                 // If scoring reports false, the game stays as it is
                                                 // and the menu doesn't open.
                                                 if (!ScoreThisDeal()) return;
                                                 AbandonGame();
                                                 LibraryMenu();
                                               },
                                           // "Play Another Deal"
                                           .nextDeal = [this] { PlayAnotherStoredDeal(); },
                                       });
}

void CMainFrame::PlayAnotherStoredDeal() {
  if (challengeSet_) {
    // Another deal of the same challenge set.
    const IndexEntry set = *challengeSet_;
    AbandonGame();
    challengeSet_ = set;
    if (!ChooseChallengeDeal()) AbandonGame();
    return;
  }
  AbandonGame();
  LibraryMenu();
}

void CMainFrame::ReadCommentary() {
  // A match has a commentary of its own, which takes precedence over that of a stored deal.
  if (match_) {
    matchAsker_->ShowCommentary(match_->match().commentary);
    return;
  }
  if (!storedDeal_) return;
  std::string text = storedDeal_->commentary;
  // The footnotes explain calls of the stored auction, numbered as the bidding shows them.
  for (int i = 0; i < kPplFootnoteCount; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    // A footnote needs both a call and a text. Skipped ones keep their number: with only the first
    // and third filled, the list shows 1 and 3.
    if (storedDeal_->footnoteBids[n] == kPplNoFootnote || storedDeal_->footnotes[n].empty())
      continue;
    text += "\n" + std::to_string(i + 1) + ". " + storedDeal_->footnotes[n];
  }
  ask().Message("Commentary", text.empty() ? "There is no commentary for this deal." : text);
}

// ---------------------------------------------------------------------------------------------
// Saving, entering, editing and deleting

void CMainFrame::SaveDealToLibrary() {
  // The deal is captured before any dialog opens. handsRotated goes along because the hands on the
  // table may have been turned from their real seats.
  PplDeal deal = CaptureDeal(engine(), state().handsRotated);
  LibraryTexts texts;
  // A stored deal keeps its own texts, footnotes and last critical trick.
  if (storedDeal_) texts = TextsOf(*storedDeal_);
  // A deal opened for editing goes back to its own place, so no file is asked for. Cancelling the
  // texts leaves the stored record untouched.
  if (editing_) {
    const auto edited = AskDealTexts(texts, true);
    if (!edited) return;
    ApplyTexts(deal, *edited);
    const PplStatus status = ReplacePplDeal(editing_->path, editing_->index, deal);
    if (!status.ok()) ask().Message(kTitle, "The deal was not saved: " + status.message + ".");
    return;
  }
  const auto path = AskLibraryFile(LibraryFiles::kLibrary, true);
  if (!path) return;
  const auto edited = AskDealTexts(texts, true);
  if (!edited) return;
  ApplyTexts(deal, *edited);
  AppendToLibrary(*path, deal);
}

bool CMainFrame::AppendToLibrary(const std::string& path, const PplDeal& deal) {
  const PplStatus status = AppendPplDeal(path, deal);
  if (!status.ok()) ask().Message(kTitle, "The deal was not saved: " + status.message + ".");
  return status.ok();
}

// Takes a new deal from the user. It returns true only when the deal goes to the table; saving it
// directly returns false, like a cancel, so the library menu comes back.
bool CMainFrame::EnterStoredDeal() {
  std::optional<HandEntry> entry;
  {
    ModalScope scope(*this);
    entry = gameAsker_->EnterHand(ask());
  }
  if (!entry) return false;
  Hands hands = entry->ToHands();
  // Cards the user didn't place are dealt at random. With only one hand of 13 entered, the other
  // 39 cards are filled in.
  if (CountPlacedCards(hands) < 52) CompleteUserDeal(hands, engine().random, session_->Now());
  const auto setting = ask().DealerAndVulnerability(DealSetting{});
  if (!setting) return false;
  PplDeal deal;
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      deal.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
      deal.hands[s].count[suit] = static_cast<std::uint8_t>(hands[s].count[suit]);
    }
  }
  deal.dealer = static_cast<std::uint8_t>(setting->dealer);
  deal.vulnerability = static_cast<std::uint8_t>(setting->vulnerability);
  if (ask().Question(kTitle, kEnterOnTableQuestion)) {
    // Saved with "&Save Deal in PPL" or the toolbar's Save to PPL, at any point of the play.
    storedDeal_ = deal;
    storedDealBidsAtOnce_ = false;
    // Makes StartStoredDeal give all four seats to the user with the hands open, and skip the
    // as-entered question.
    enteringOnTable_ = true;
    return StartStoredDeal();
  }
  // The contract may be given; without one the deal is bid afresh when played.
  const auto noCheck = [](const SpecifiedContract&) { return std::string(); };
  // The callback raises no objection to any contract; the whole deal is checked below, once the
  // contract is in the record.
  if (const auto contract = ask().SpecifyContract(SpecifiedContract{}, noCheck)) {
    deal.level = static_cast<std::uint8_t>(contract->level);
    deal.strain = static_cast<std::uint8_t>(contract->strain);
    deal.declarer = static_cast<std::uint8_t>(contract->declarer);
    // A redoubled contract sets both flags: doubling 0 gives 0 and 0, 1 gives 1 and 0, 2 gives 1
    // and 1.
    deal.doubled = contract->doubling >= 1 ? 1 : 0;
    deal.redoubled = contract->doubling >= 2 ? 1 : 0;
  }
  // Checked before the texts are asked for, so the user doesn't type them for a deal that can't be
  // stored.
  if (const std::string problem = CheckPplDeal(deal); !problem.empty()) {
    ask().Message(kTitle, "The deal was not saved: " + problem + ".");
    return false;
  }
  const auto edited = AskDealTexts(TextsOf(deal), false);
  if (!edited) return false;
  ApplyTexts(deal, *edited);
  const auto path = AskLibraryFile(LibraryFiles::kLibrary, true);
  if (!path) return false;
  AppendToLibrary(*path, deal);
  return false;
}

// Offers two ways to edit: on the table, which returns StartStoredDeal's result, or texts only,
// which returns false so that the menu opens again.
bool CMainFrame::EditStoredDeal() {
  const auto path = AskLibraryFile(LibraryFiles::kLibrary, false);
  if (!path) return false;
  const auto library = OpenLibrary(*path);
  if (!library) return false;
  const auto index = AskDealFromList(*library);
  if (!index) return false;
  const PplEntry& entry = library->entries[static_cast<std::size_t>(*index)];
  PplDeal deal = entry.deal;
  // Only a sound record can be played again, so for a damaged one the question is skipped and just
  // its texts are edited.
  if (entry.problem.empty() && ask().Question(kTitle, kEditOnTableQuestion)) {
    // Saving replaces the record in place, with its texts, footnotes and last critical trick.
    storedDeal_ = deal;
    storedDealBidsAtOnce_ = false;
    enteringOnTable_ = true;
    // Remembers the file and position, which makes SaveDealToLibrary replace this record instead
    // of asking for a file.
    editing_ = LibraryPlace{*path, *index};
    return StartStoredDeal();
  }
  // The record is edited as it is: its hands, auction, play, footnotes and last critical trick
  // stay unless the user changes them.
  const auto edited = AskStoredDealTexts(deal, entry.problem.empty());
  if (!edited) return false;
  ApplyTexts(deal, *edited);
  const PplStatus status = ReplacePplDeal(*path, *index, deal);
  if (!status.ok()) ask().Message(kTitle, "The deal was not saved: " + status.message + ".");
  return false;
}

void CMainFrame::DeleteStoredDeal() {
  const auto path = AskLibraryFile(LibraryFiles::kLibrary, false);
  if (!path) return;
  const auto library = OpenLibrary(*path);
  if (!library) return;
  const auto index = AskDealFromList(*library);
  if (!index) return;
  const PplStatus status = DeletePplDeal(*path, *index);
  if (!status.ok()) ask().Message(kTitle, "The deal was not deleted: " + status.message + ".");
}

// ---------------------------------------------------------------------------------------------
// Recording and export

void CMainFrame::BeginRecording() {
  // The name carries the start time to the minute: a recording begun at 21:07 has 2107 before the
  // extension.
  const std::string name =
      QDateTime::currentDateTime().toString(QString::fromLatin1(kRecordingPattern)).toStdString() +
      "." + std::string(kPplExtension);
  // A failure to create the folder isn't reported here. It shows when the first deal is appended,
  // through the message in AppendToLibrary.
  std::error_code ignored;
  std::filesystem::create_directories(LibraryFolder(), ignored);
  recording_ = (std::filesystem::path(LibraryFolder()) / name).string();
  recordedDeals_ = 0;
  libraryAsker_->ShowRecording(name);
}

void CMainFrame::StopRecording() {
  // An empty recording_ is what turns RecordFinishedDeal off. Deals already written stay in their
  // file.
  recording_.reset();
  libraryAsker_->ShowRecording(std::nullopt);
}

void CMainFrame::RecordFinishedDeal() {
  if (!recording_) return;
  // Counted before the texts are asked for, so a cancelled deal still uses up its number: after
  // cancelling Board 2, the next is offered as Board 3.
  ++recordedDeals_;
  LibraryTexts texts;
  texts.name = "Board " + std::to_string(recordedDeals_);
  texts.description = "Deal " + std::to_string(recordedDeals_);
  const auto edited = AskDealTexts(texts, true);
  if (!edited) return;
  PplDeal deal = CaptureDeal(engine(), state().handsRotated);
  ApplyTexts(deal, *edited);
  AppendToLibrary(*recording_, deal);
}

void CMainFrame::ExportDealToPbn() {
  PplDeal deal = CaptureDeal(engine(), state().handsRotated);
  if (storedDeal_) deal.name = storedDeal_->name;
  const auto path = AskLibraryFile(LibraryFiles::kPbn, true);
  if (!path) return;
  PbnGame game = PbnGameFromPplDeal(deal, 1);
  // A numbered deal uses its own number as the board; otherwise the game keeps the board it was
  // given on conversion.
  if (GetDealNumber(engine()) > 0) game.board = std::to_string(GetDealNumber(engine()));
  std::string error;
  if (!WritePbnGameFile(*path, game, error))
    ask().Message(kTitle, "The deal was not exported: " + error + ".");
}

// ---------------------------------------------------------------------------------------------
// The double-dummy review of a deal

void CMainFrame::AnalyseDeal(const PplDeal& record) {
  // The record is converted first, and a failed conversion gives a message instead of the review.
  // Nothing on the table is changed here, so a deal can be analysed straight from the list.
  std::string error;
  const auto deal = DealToReviewFromRecord(record, error);
  if (!deal) {
    ask().Message(kTitle, "This deal can not be analysed: " + error + ".");
    return;
  }
  ask().ShowDealReview(*deal);
}

}  // namespace vexor::shell
