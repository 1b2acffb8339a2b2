// The personal play library in the window: a deal saved from "Deal Complete" and retrieved,
// stored deals played bid afresh or as entered, editing and deleting, recordings and export.

#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/clock.hpp"
#include "formats/ppl_file.hpp"
#include "frame_fixture.hpp"
#include "game_fixture.hpp"
#include "library_fixture.hpp"
#include "shell/vexor_view.hpp"

using namespace vexor;
using namespace vexor::shell;
using namespace vexor::shell::testing;

namespace {

namespace fs = std::filesystem;

// Each call starts from a new, zeroed RandomState, so nothing carries over from one call to the
// next. Tests rely on this: they build the same deal twice, once for the file and once for the
// comparison.
Hands HandsOfDeal(std::int32_t number) {
  RandomState random{};
  return DealFromNumber(random, number);
}

// Builds a stored deal that has its cards, dealer and vulnerability but no contract, calls, play
// or texts. Tests add what they need; a level left at 0 is what makes a record count as having no
// auction.
PplDeal RecordOfDeal(std::int32_t number) {
  const Hands hands = HandsOfDeal(number);
  PplDeal d;
  for (Seat s = kNorth; s <= kWest; ++s) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      d.hands[s].mask[suit] = static_cast<std::uint16_t>(hands[s].mask[suit]);
      d.hands[s].count[suit] = static_cast<std::uint8_t>(hands[s].count[suit]);
    }
  }
  d.dealer = kWest;
  d.vulnerability = kVulNS;
  return d;
}

// The hands as the user would enter them card by card.
HandEntry EntryOf(const Hands& hands) {
  HandEntry entry;
  for (Seat seat = kNorth; seat <= kWest; ++seat) {
    for (Suit suit = kClubs; suit <= kSpades; ++suit) {
      for (int rank = 0; rank < kRankCount; ++rank) {
        if (hands[seat].holds(MakeCard(suit, rank))) entry.Place(seat, MakeCard(suit, rank));
      }
    }
  }
  return entry;
}

// Reads in binary mode so that line ends and bytes such as 0x09 come back unaltered. A file that
// can't be opened gives an empty string, not an error.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Runs library commands in a real frame whose dialogs are replaced by scripted ones. A test fills
// the queues of answers and choices first, executes a command, and then reads back what the askers
// recorded and what is in the file.
class LibraryTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<ScriptedComputer> computer_;
  std::unique_ptr<ScriptedGameAsker> gameAsker_;
  std::unique_ptr<ScriptedLibraryAsker> library_;
  std::unique_ptr<CMainFrame> frame_;
  fs::path dir_;

  CVexorView* view() { return frame_->view(); }
  EngineState& engine() { return frame_->engine(); }
  std::string File(const char* name) const { return (dir_ / name).string(); }

  // Lets the computer play every seat to the end of the deal, the user's cards too.
  void AutoplayToTheEnd() {
    asker_->answers.push_back(true);  // quick: no pause after each trick
    frame_->ExecuteCommand(kCmdAutoplay);
    const int before = asker_->dealCompletes;
    AutoplayUntil(*view(), 100, [&] { return asker_->dealCompletes != before; });
    QCOMPARE(asker_->dealCompletes, before + 1);
  }

  // Runs one visit to the library that picks the retrieve entry. Both queues are replaced, not
  // added to, so nothing left over from an earlier visit is used.
  void Retrieve(const std::string& path, std::deque<bool> answers) {
    library_->file = path;
    library_->choices = {LibraryChoice::kRetrieve};
    asker_->answers = std::move(answers);
    frame_->ExecuteCommand(kCmdLibrary);
  }

 private slots:
  // The scripted objects must exist before the frame, because the setup takes references or
  // pointers to them. The library feature has to be switched on in the setup, before the frame is
  // constructed from it.
  void init() {
    StartWindowTest();
    dir_ = FreshScratchFolder("vexor_library_window_test");
    asker_ = std::make_unique<ScriptedAsker>();
    computer_ = std::make_unique<ScriptedComputer>();
    gameAsker_ = std::make_unique<ScriptedGameAsker>();
    library_ = std::make_unique<ScriptedLibraryAsker>();
    FrameSetup setup = ScriptedSetup(*asker_, computer_.get());
    setup.gameAsker = gameAsker_.get();
    setup.libraryAsker = library_.get();
    setup.features.library = true;
    frame_ = std::make_unique<CMainFrame>(setup);
    ShowFrame(*frame_);
  }
  void cleanup() { EndWindowTest(frame_, dir_); }

  // No menu choice is scripted, so the menu opens once, nothing is picked and the window is still
  // on its start screen. Tile 3 is the library's.
  void theStartScreenOffersThePlayLibrary() {
    QVERIFY(frame_->IsCommandEnabled(kCmdLibrary));
    QTest::mouseClick(view(), Qt::LeftButton, {}, view()->StartButtonCentre(3));
    QCOMPARE(library_->menus, 1);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
  }

  // Follows one deal through both halves: played and saved from the Deal Complete box, then
  // retrieved from the file and played again with the contract it was saved with.
  void aDealSavedFromDealCompleteIsRetrievedAndPlayedAsEntered() {
    asker_->dealNumber = 17;
    frame_->ExecuteCommand(kCmdPlayNewDeal);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    const Hands dealt = engine().dealt;
    const std::string path = File("saved.ppl");
    library_->file = path;
    library_->texts = LibraryTexts{"Game 17", "Four spades", "Draw trumps first.", {}, {}, 9};
    library_->texts->footnoteBids = {255, 255, 255};
    bool saved = false;
    // The hook can run more than once while a box is open, so the flag lets it save a single time.
    // Without it the library could hold the deal twice and the size check would not hold.
    asker_->onModal = [&] {
      if (asker_->dealCompletes == 1 && !saved && asker_->lastOffer.onSaveToLibrary) {
        saved = true;
        QVERIFY(asker_->lastOffer.saveToLibrary);
        asker_->lastOffer.onSaveToLibrary();  // "&Save Deal in PPL" keeps the dialog open
      }
    };
    asker_->dealCompleteChoices = {DealCompleteChoice::kMainMenu};
    AutoplayToTheEnd();
    asker_->onModal = nullptr;
    QVERIFY(saved);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    // Two header bytes, as the tests below write by hand, and one record: that leaves 772 bytes
    // for the deal.
    QCOMPARE(fs::file_size(path), std::uintmax_t{774});

    PplDeal stored;
    QVERIFY(ReadPplDeal(path, 0, stored).ok());
    QCOMPARE(stored.name, std::string("Game 17"));
    QCOMPARE(stored.commentary, std::string("Draw trumps first."));
    QCOMPARE(stored.lastCriticalTrick, 9);
    QCOMPARE(stored.cardsPlayed, 52);
    // The contract was specified and not bid, so there are no calls to store. This is why the
    // retrieved deal goes straight to the play.
    QCOMPARE(stored.callCount, 0);
    QCOMPARE(stored.level, 4);
    QCOMPARE(stored.strain, kSpades);
    QCOMPARE(stored.declarer, kSouth);
    // All 52 cards had left the hands when the deal was saved, so matching masks show that the
    // record is made from the hands as dealt and not from what remains.
    for (Seat s = kNorth; s <= kWest; ++s)
      QCOMPARE(stored.hands[s].mask[kHearts], dealt[s].mask[kHearts]);

    // Back from the library: the contract as entered, without an auction.
    library_->texts.reset();
    Retrieve(path, {true});
    QCOMPARE(library_->openedKinds.back(), LibraryFiles::kRetrieve);
    QCOMPARE(library_->lists.back().size(), std::size_t{1});
    QCOMPARE(library_->lists.back().front(), PplListLine(0, stored));
    QCOMPARE(asker_->questions.back(),
             std::string("Do you wish to bid and play the hands as entered?"));
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QVERIFY(engine().dealt == dealt);
    QCOMPARE(GetContractLevel(engine()), 4);
    QCOMPARE(GetContractStrain(engine()), kSpades);
    QCOMPARE(engine().dealKind, static_cast<int>(kDealUserEntered));
    frame_->ExecuteCommand(kCmdReadCommentary);
    QCOMPARE(asker_->messages.back(), std::string("Commentary|Draw trumps first."));

    // "Play Another Deal" goes back to the library's menu.
    asker_->dealCompleteChoices = {DealCompleteChoice::kNextDeal};
    const int menus = library_->menus;
    AutoplayToTheEnd();
    QVERIFY(asker_->lastOffer.storedDeal);
    QCOMPARE(library_->menus, menus + 1);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    QVERIFY(!frame_->PlayingStoredDeal());
  }

  // Appends a record, retrieves it and checks how the deal starts, for three records. With a
  // stored contract and a yes, the contract comes from the file; with a no, or with no contract in
  // the file, it is the asker's scripted one.
  void storedDealsStartAsTheirRecordSays() {
    struct Case {
      const char* name;
      int level;  // 0: no contract stored
      int callCount;
      bool asEntered;
      int phase;
      const char* message;  // the last message, if any
    };
    const Case cases[] = {
        {"4H redoubled as entered plays at once", 4, 0, true, kPhasePlay, ""},
        {"bid afresh: the scripted contract", 4, 0, false, kPhasePlay, ""},
        {"no auction saved", 0, 0, true, kPhasePlay, "Bridge Vexor|There is no auction saved!"},
    };
    for (const Case& c : cases) {
      PplDeal d = RecordOfDeal(33);
      if (c.level > 0) {
        d.level = static_cast<std::uint8_t>(c.level);
        d.strain = kHearts;
        d.declarer = kEast;
        d.doubled = d.redoubled = 1;
      }
      const std::string path = File("stored.ppl");
      // Appending adds to a file that exists, so without this the second case would find the first
      // case's deal at the head of the list.
      fs::remove(path);
      QVERIFY(AppendPplDeal(path, d).ok());
      asker_->messages.clear();
      Retrieve(path, {c.asEntered});
      QVERIFY2(frame_->state().phase == c.phase, c.name);
      if (std::string(c.message).empty()) {
        QVERIFY2(asker_->messages.empty() ||
                     asker_->messages.back().find("auction") == std::string::npos,
                 c.name);
      } else {
        QCOMPARE(asker_->messages.back(), std::string(c.message));
      }
      if (c.level > 0 && c.asEntered) {
        QCOMPARE(GetContractLevel(engine()), 4);
        QCOMPARE(GetContractStrain(engine()), kHearts);
        // The record keeps two flags, doubled and redoubled, and both are set; the engine has one
        // number for them, here 2.
        QCOMPARE(GetDoubling(engine()), 2);
        QCOMPARE(GetTrickLeader(engine(), 0), kSouth);  // East declares
      } else {
        QCOMPARE(GetContractStrain(engine()), asker_->contract.strain);  // specified by the user
      }
      QCOMPARE(engine().dealer, kWest);
      asker_->answers = {true};
      frame_->ExecuteCommand(kCmdAbandonGame);
    }
  }

  // A record with calls opens the auction where one with a contract alone goes to the play. The
  // stored calls are not entered in advance: the box starts with none made and the dealer to act.
  void storedCallsAreReplayedInTheBiddingBox() {
    PplDeal d = RecordOfDeal(33);
    int n = 0;
    // With West as dealer the seven calls fall as West P, North 1H, East P, South 4H, West P,
    // North P, East P. North was first to name hearts, which is why North is the stored declarer.
    for (const char* w : {"P", "1H", "P", "4H", "P", "P", "P"})
      d.calls[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(ParseCall(w)->value);
    d.callCount = static_cast<std::uint8_t>(n);
    d.level = 4;
    d.strain = kHearts;
    d.declarer = kNorth;
    const std::string path = File("bid.ppl");
    QVERIFY(AppendPplDeal(path, d).ok());
    Retrieve(path, {true});
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseAuction));
    QVERIFY(frame_->biddingBox() != nullptr);
    QCOMPARE(GetCallCount(engine()), 0);  // the calls are made again, one by one
    QCOMPARE(GetPlayerToAct(engine()), kWest);
  }

  // The hands are entered in the dialog and the contract is given directly, so the deal is written
  // without being played and the window is on its start screen afterwards.
  void aDealEnteredByHandIsAppended() {
    const Hands hands = HandsOfDeal(44);
    gameAsker_->entry = EntryOf(hands);
    asker_->answers = {false};  // the contract only, not the bidding and play on the table
    asker_->contract = SpecifiedContract{3, kNotrump, kWest, 1, std::nullopt};
    library_->texts = LibraryTexts{"Entered", "By hand", "", {255, 255, 255}, {}, 13};
    const std::string path = File("entered.ppl");
    library_->file = path;
    library_->choices = {LibraryChoice::kEnter, LibraryChoice::kReturn};
    frame_->ExecuteCommand(kCmdLibrary);
    PplDeal stored;
    QVERIFY(ReadPplDeal(path, 0, stored).ok());
    QCOMPARE(stored.name, std::string("Entered"));
    QCOMPARE(stored.level, 3);
    QCOMPARE(stored.strain, kNotrump);
    QCOMPARE(stored.declarer, kWest);
    QCOMPARE(stored.doubled, 1);
    QCOMPARE(stored.callCount, 0);
    for (Seat s = kNorth; s <= kWest; ++s)
      QCOMPARE(stored.hands[s].mask[kDiamonds], hands[s].mask[kDiamonds]);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
  }

  // Here the answer is yes, so no return is scripted: the menu gives way to the table. All four
  // seats are the user's, which is why all hands lie open and the opening lead can be clicked at
  // once.
  void aDealEnteredOnTheTableIsBidAndPlayedForEverySeat() {
    const Hands hands = HandsOfDeal(45);
    gameAsker_->entry = EntryOf(hands);
    asker_->answers = {true};
    library_->choices = {LibraryChoice::kEnter};
    frame_->ExecuteCommand(kCmdLibrary);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QCOMPARE(GetHumanCount(engine()), 4);
    QCOMPARE(frame_->state().showMode, static_cast<int>(kShowAllHands));
    QVERIFY(engine().dealt == hands);
    const Card lead = LowestLegalCard(engine());
    const auto rect = view()->CardRect(GetPlayerToAct(engine()), lead);
    QVERIFY(rect.has_value());
    QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
    const std::string path = File("table.ppl");
    library_->file = path;
    frame_->ExecuteCommand(kCmdSaveToPpl);
    PplDeal stored;
    QVERIFY(ReadPplDeal(path, 0, stored).ok());
    QCOMPARE(stored.level, asker_->contract.level);
    QCOMPARE(stored.cardsPlayed, 1);
    QCOMPARE(stored.playedCard(0, 0), lead);
  }

  void aPbnFileIsListedAndItsDealsPlayed() {
    const std::string path = File("club.pbn");
    // Each hand lists spades, hearts, diamonds and clubs, and the hands run clockwise from North.
    // North's K52.2.K3.9876543 is 3+1+2+7 cards, 13 in all; East's last suit is empty. The second
    // game has a dash for every hand.
    std::ofstream(path)
        << "[Event \"Club\"]\n[Board \"1\"]\n[Dealer \"E\"]\n[Vulnerable \"All\"]\n"
           "[Deal \"N:K52.2.K3.9876543 9876.KJT98.QJT2. AQ43.A54.987.KQJ "
           "JT.Q763.A654.AT2\"]\n[Declarer \"S\"]\n[Contract \"3NT\"]\n\n"
           "[Event \"Club\"]\n[Board \"2\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n"
           "[Deal \"N:- - - -\"]\n\n";
    Retrieve(path, {true});
    QCOMPARE(library_->lists.back().size(), std::size_t{2});
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QCOMPARE(GetContractLevel(engine()), 3);
    QCOMPARE(GetContractStrain(engine()), kNotrump);
    QCOMPARE(engine().dealer, kEast);
    asker_->answers = {true};
    frame_->ExecuteCommand(kCmdAbandonGame);
    // The second game has no cards: listed, but refused with its reason when chosen.
    library_->deal = 1;
    asker_->messages.clear();
    Retrieve(path, {true});
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhaseStart));
    // rfind at position 0 tests how the message begins, so the wording of the reason that follows
    // is left open.
    QVERIFY2(asker_->messages.back().rfind("Bridge Vexor|Deal 2 can not be played: ", 0) == 0,
             asker_->messages.back().c_str());
  }

  void filesThatCanNotBeRetrievedChangeNothing() {
    struct Case {
      const char* name;
      std::string bytes;
      const char* file;
      const char* message;
    };
    PplDeal damaged = RecordOfDeal(5);
    damaged.hands[kEast].mask[kClubs] = 0;
    // The three files fail at different points: the name's extension, the two leading bytes, and
    // the cards of a deal in a file that is otherwise well formed. The second one has a sound
    // record behind its wrong header, so the header alone decides.
    const Case cases[] = {
        {"extension", "whatever", "deals.txt",
         "Incorrect file format|The selected file can not be read because\n it has an "
         "incorrect file name extention."},
        {"header", std::string("\x09\x09", 2) + EncodePplRecord(RecordOfDeal(5)), "bad.ppl",
         "Bridge Vexor|bad.ppl is not a personal play library."},
        {"damaged deal", std::string("\x01\x04", 2) + EncodePplRecord(damaged), "damaged.ppl",
         "Bridge Vexor|Deal 1 can not be played: East's hand has"},
    };
    for (const Case& c : cases) {
      const std::string path = File(c.file);
      std::ofstream(path, std::ios::binary) << c.bytes;
      Retrieve(path, {});
      QVERIFY2(frame_->state().phase == kPhaseStart, c.name);
      QVERIFY2(asker_->messages.back().rfind(c.message, 0) == 0, asker_->messages.back().c_str());
      QCOMPARE(Bytes(path), c.bytes);
    }
  }

  void deletingChecksTheFileAndTakesTheChosenDeal() {
    const std::string path = File("two.ppl");
    for (const char* name : {"first", "second"}) {
      PplDeal d = RecordOfDeal(8);
      SetPplName(d, name);
      QVERIFY(AppendPplDeal(path, d).ok());
    }
    library_->file = path;
    library_->deal = 0;
    // Both deletions pick index 0. The first takes "first", which moves "second" up to index 0;
    // the second takes that one, and with no deals left the file goes too.
    library_->choices = {LibraryChoice::kDelete, LibraryChoice::kDelete, LibraryChoice::kReturn};
    frame_->ExecuteCommand(kCmdLibrary);
    QVERIFY(!fs::exists(path));  // the second delete took the last deal and the file
    QCOMPARE(library_->lists.size(), std::size_t{2});
    QVERIFY(library_->lists[1].front().find("second") != std::string::npos);

    // An empty library offers nothing; any other file is refused unchanged.
    const std::string empty = File("empty.ppl");
    std::ofstream(empty, std::ios::binary) << std::string("\x01\x04", 2);
    const std::string text = File("text.ppl");
    std::ofstream(text, std::ios::binary) << "not a library at all";
    // The header-only file gets as far as a list with no entries, while the other is refused
    // before any list is made. So the last list seen after the loop is the empty one and the last
    // message is about text.ppl.
    for (const std::string& target : {empty, text}) {
      const std::string before = Bytes(target);
      library_->file = target;
      library_->choices = {LibraryChoice::kDelete, LibraryChoice::kReturn};
      frame_->ExecuteCommand(kCmdLibrary);
      QCOMPARE(Bytes(target), before);
    }
    QVERIFY(library_->lists.back().empty());
    QCOMPARE(asker_->messages.back(),
             std::string("Bridge Vexor|text.ppl is not a personal play library."));
  }

  // Edits the texts alone and then compares the whole encoded record, so a change to the cards,
  // calls, contract or play would show as well as a lost footnote.
  void editingKeepsFootnotesAndTheLastCriticalTrick() {
    const std::string path = File("edit.ppl");
    PplDeal d = RecordOfDeal(12);
    SetPplName(d, "Old");
    // 1S by West, North's lowest club led.
    int n = 0;
    for (const char* w : {"1S", "P", "P", "P"})
      d.calls[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(ParseCall(w)->value);
    d.callCount = static_cast<std::uint8_t>(n);
    d.level = 1;
    d.strain = kSpades;
    d.declarer = kWest;
    // West declares, so North leads. A North hand without clubs leads its lowest diamond instead.
    const int clubs = d.hands[kNorth].mask[kClubs] != 0 ? kClubs : kDiamonds;
    const Card lead{clubs, LowestBit(d.hands[kNorth].mask[static_cast<std::size_t>(clubs)])};
    d.play[0][0] = {static_cast<std::uint8_t>(lead.suit), static_cast<std::uint16_t>(lead.bit)};
    d.cardsPlayed = 1;
    SetPplFootnote(d, 1, 2, "Stayman");
    SetLastCriticalTrick(d, 5);
    QVERIFY(AppendPplDeal(path, RecordOfDeal(3)).ok());
    QVERIFY(AppendPplDeal(path, d).ok());
    library_->file = path;
    library_->deal = 1;
    // With keepGivenNotes set, the empty footnotes and the 13 given here must not reach the
    // record: it still has "Stayman" and trick 5 afterwards.
    library_->texts = LibraryTexts{"New", "Renamed", "", {}, {}, 13};
    library_->keepGivenNotes = true;
    library_->choices = {LibraryChoice::kEdit, LibraryChoice::kReturn};
    asker_->answers = {false};  // the texts only
    library_->openViews = true;
    frame_->ExecuteCommand(kCmdLibrary);
    QCOMPARE(asker_->reviews, (std::vector<std::string>{"Auction", "Play"}));
    QCOMPARE(asker_->reviewRows,
             (std::vector<std::vector<std::string>>{{"1.", "", CardText(lead), "", ""}}));
    QCOMPARE(library_->offered.back().footnotes[1], std::string("Stayman"));
    PplDeal edited;
    QVERIFY(ReadPplDeal(path, 1, edited).ok());
    QCOMPARE(edited.name, std::string("New"));
    QCOMPARE(edited.footnoteBids[1], 2);
    QCOMPARE(edited.footnotes[1], std::string("Stayman"));
    QCOMPARE(edited.lastCriticalTrick, 5);
    // The same two changes are made to the record in memory; nothing else may differ between it
    // and the one read back.
    SetPplName(d, "New");
    SetPplDescription(d, "Renamed");
    QCOMPARE(EncodePplRecord(edited), EncodePplRecord(d));
    QCOMPARE(CountPplDeals(path), 2);
  }

  // Plays a stored deal again from its record and saves it over the old one. The contract and the
  // play are the new ones, while the name, the footnote and the last critical trick come from the
  // old record.
  void aDealEditedOnTheTableReplacesItsRecordAndKeepsItsNotes() {
    const std::string path = File("replay.ppl");
    PplDeal d = RecordOfDeal(12);
    SetPplName(d, "Kept");
    SetPplFootnote(d, 0, 1, "Strong");
    SetLastCriticalTrick(d, 6);
    QVERIFY(AppendPplDeal(path, RecordOfDeal(3)).ok());
    QVERIFY(AppendPplDeal(path, d).ok());
    library_->file = path;
    library_->deal = 1;
    library_->choices = {LibraryChoice::kEdit};
    asker_->answers = {true};  // bid and play again on the table
    frame_->ExecuteCommand(kCmdLibrary);
    QCOMPARE(frame_->state().phase, static_cast<int>(kPhasePlay));
    QCOMPARE(GetHumanCount(engine()), 4);
    const Card lead = LowestLegalCard(engine());
    const auto rect = view()->CardRect(GetPlayerToAct(engine()), lead);
    QVERIFY(rect.has_value());
    QTest::mouseClick(view(), Qt::LeftButton, {}, rect->topLeft() + QPoint(4, 20));
    frame_->ExecuteCommand(kCmdSaveToPpl);
    QVERIFY(library_->savedKinds.empty());  // no file asked: the record is replaced in place
    QCOMPARE(CountPplDeals(path), 2);
    PplDeal stored;
    QVERIFY(ReadPplDeal(path, 1, stored).ok());
    QCOMPARE(stored.name, std::string("Kept"));
    QCOMPARE(stored.footnotes[0], std::string("Strong"));
    QCOMPARE(stored.footnoteBids[0], 1);
    QCOMPARE(stored.lastCriticalTrick, 6);
    QCOMPARE(stored.level, asker_->contract.level);
    QCOMPARE(stored.cardsPlayed, 1);
    QCOMPARE(stored.playedCard(0, 0), lead);
    QVERIFY(ReadPplDeal(path, 0, stored).ok());
    QCOMPARE(EncodePplRecord(stored), EncodePplRecord(RecordOfDeal(3)));
  }

  // The user sits South, so a contract by North turns the table by two seats. The save turns it
  // back: in the file North declares and East leads, while on the table South declares and West
  // led.
  void aRotatedDealIsSavedAsDealt() {
    asker_->dealNumber = 11;
    asker_->contract = SpecifiedContract{4, kHearts, kNorth, 0, std::nullopt};
    frame_->ExecuteCommand(kCmdPlayNewDeal);
    QCOMPARE(frame_->state().handsRotated, 2);
    view()->OnTimer(CVexorView::kComputerMoveTimer);  // the opening lead
    const std::string path = File("rotated.ppl");
    library_->file = path;
    frame_->ExecuteCommand(kCmdSaveToPpl);
    PplDeal stored;
    QVERIFY(ReadPplDeal(path, 0, stored).ok());
    RandomState r{};
    const Hands asDealt = DealFromNumber(r, 11);
    for (Seat s = kNorth; s <= kWest; ++s)
      QCOMPARE(stored.hands[s].mask[kSpades], asDealt[s].mask[kSpades]);
    QCOMPARE(stored.declarer, kNorth);
    QCOMPARE(stored.leaders[0], kEast);
    QCOMPARE(stored.cardsPlayed, 1);
    QCOMPARE(GetDeclarer(engine()), kSouth);  // the table stays as the user sees it
  }

  void recordingAppendsEveryDealPlayed() {
    QVERIFY(frame_->IsCommandEnabled(kCmdBeginRecording));
    QVERIFY(!frame_->IsCommandEnabled(kCmdStopRecording));
    frame_->ExecuteCommand(kCmdBeginRecording);
    QVERIFY(frame_->IsRecording());
    const std::string path = *frame_->recordingFile();
    // An older file of the same name would add its deals to the count of two checked below, as
    // recording appends.
    fs::remove(path);
    const QString name = QString::fromStdString(fs::path(path).filename().string());
    QVERIFY2(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}_\\d{4}\\.ppl$").match(name).hasMatch(),
             qPrintable(name));
    QCOMPARE(library_->recording, std::optional<std::string>(name.toStdString()));
    // The first choice goes on to a second deal, the second ends the game, so the two autoplay
    // runs below each have a deal to finish.
    asker_->dealCompleteChoices = {DealCompleteChoice::kNextDeal, DealCompleteChoice::kMainMenu};
    frame_->ExecuteCommand(kCmdPlayNewDeal);
    AutoplayToTheEnd();
    AutoplayToTheEnd();
    QCOMPARE(library_->offered.size(), std::size_t{2});
    QCOMPARE(library_->offered[1].name, std::string("Board 2"));
    QCOMPARE(library_->offered[1].description, std::string("Deal 2"));
    QCOMPARE(CountPplDeals(path), 2);
    frame_->ExecuteCommand(kCmdStopRecording);
    QVERIFY(!frame_->IsRecording());
    QVERIFY(!library_->recording);
    fs::remove(path);
  }

  // One timer tick plays West's lead, so the exported text has a play section, headed by West as
  // the leader against South's four spades. The board number is the deal number.
  void aDealOnTheTableIsExportedAsPbn() {
    asker_->dealNumber = 9;
    frame_->ExecuteCommand(kCmdPlayNewDeal);
    view()->OnTimer(CVexorView::kComputerMoveTimer);
    library_->pbnFile = File("deal.pbn");
    frame_->ExecuteCommand(kCmdExportPbn);
    const std::string text = Bytes(*library_->pbnFile);
    QVERIFY(text.find("[Board \"9\"]") != std::string::npos);
    QVERIFY(text.find("[Contract \"4S\"]") != std::string::npos);
    QVERIFY(text.find("[Play \"W\"]") != std::string::npos);
  }
};

QTEST_MAIN(LibraryTest)
#include "library_test.moc"
