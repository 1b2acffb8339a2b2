#pragma once
// Everything the game flow asks the user goes through this one interface: yes/no questions,
// messages, the deal and contract dialogs, file names and colours. The windows answer with
// real dialogs (dialogs.hpp); tests answer from a script. The frame wraps it so that the
// play timers stand still while any of these is open.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards.hpp"
#include "model/deal.hpp"
#include "play/deal_review.hpp"
#include "settings/settings.hpp"

namespace vexor {

// kClosed: the box was closed with Esc or its close button, which chooses nothing.
enum class BiddingChoice { kBid, kSpecify, kRotate, kNextDeal, kAbandon, kClosed };

struct SpecifiedContract {
  int level = 1;
  Strain strain = kNotrump;
  Seat declarer = kSouth;
  int doubling = 0;  // 0 "None", 1 "Doubled", 2 "Redoubled"
  std::optional<Card> lead;
  friend bool operator==(const SpecifiedContract&, const SpecifiedContract&) = default;
};

enum class DealCompleteChoice { kScore, kReplay, kNextDeal, kMainMenu, kClosed };

// Which "Deal Complete" buttons lead somewhere yet; the review buttons act without closing.
struct DealCompleteOffer {
  bool score = false;
  bool reviewBidding = false;
  bool reviewPlay = false;
  bool saveToLibrary = false;
  bool print = false;
  std::function<void()> onReviewBidding;
  std::function<void()> onReviewPlay;
  std::function<void()> onSaveToLibrary;
  std::function<void()> onPrint;
  // A deal from the library: "Play &Another Deal" takes the place of the next deal, and its
  // commentary can be read.
  bool storedDeal = false;
  std::function<void()> onReadCommentary;
  // A bridge challenge ends in "Ombrant Deal Complete": another deal of the set, the reviews, the
  // commentary, printing and the main menu, nothing else.
  bool challenge = false;
  // The deal's double-dummy table, par and play reviewed card by card.
  std::function<void()> onAnalyse;
};

struct DealSetting {
  Seat dealer = kNorth;
  Vulnerability vulnerability = kVulNone;
};

class Asker {
 public:
  virtual ~Asker() = default;
  virtual bool Question(std::string_view title, std::string_view text) = 0;
  virtual void Message(std::string_view title, std::string_view text) = 0;
  // The "Deal Number" dialog: `browse` deals each number the user moves to; the chosen number,
  // or nothing when cancelled.
  virtual std::optional<std::int32_t> DealNumber(std::int32_t current,
                                                 const std::function<void(std::int32_t)>& browse,
                                                 const std::function<void()>& showAll) = 0;
  virtual BiddingChoice ChooseBidding(bool biddingAvailable) = 0;
  // `check` returns the refusal message for a choice, or an empty text to accept it.
  virtual std::optional<SpecifiedContract> SpecifyContract(
      const SpecifiedContract& initial,
      const std::function<std::string(const SpecifiedContract&)>& check) = 0;
  virtual std::optional<int> RotateHands() = 0;  // 1 West, 2 North, 3 East to South
  virtual std::optional<DealSetting> DealerAndVulnerability(const DealSetting& current) = 0;
  virtual DealCompleteChoice DealComplete(const DealCompleteOffer& offer) = 0;
  virtual void ShowReview(std::string_view title, const std::vector<std::string>& header,
                          const std::vector<std::vector<std::string>>& rows) = 0;
  virtual std::optional<std::string> SaveFileName(std::string_view directory) = 0;
  virtual std::optional<std::string> OpenFileName(std::string_view directory) = 0;
  virtual std::optional<settings::ColorRef> ChooseColor(std::string_view title,
                                                        settings::ColorRef current) = 0;
  // "Double-Dummy Analysis" of a deal; the solving keeps off the window thread.
  virtual void ShowDealReview(const DealToReview&) {}
};

}  // namespace vexor
