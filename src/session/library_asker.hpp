#pragma once
// The dialogs of the personal play library: its menu, the list of a file's deals, the deal's
// texts, footnotes and last critical trick, and the library file choices. The windows answer
// with real dialogs (library_dialogs.hpp); tests answer from a script.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

enum class LibraryChoice { kRetrieve, kEnter, kDelete, kEdit, kReturn };

// What the user may write into a stored deal.
struct LibraryTexts {
  std::string name;         // "Deal name:", at most 10 characters
  std::string description;  // "Description", 35
  std::string commentary;   // "Commentary:", 540
  std::array<int, 3> footnoteBids{255, 255, 255};
  std::array<std::string, 3> footnotes;
  int lastCriticalTrick = 13;
  friend bool operator==(const LibraryTexts&, const LibraryTexts&) = default;
};

// The buttons of the deal dialog that show the deal without closing it.
struct LibraryDealViews {
  std::function<void()> viewBidding;
  std::function<void()> viewPlay;
};

// Which files a file dialog offers.
enum class LibraryFiles {
  kLibrary,   // "Personal Play Library (*.ppl)", then all files
  kRetrieve,  // ACBL notation, the library (preselected), PBN, then all files
  kPbn,       // "Portable Bridge Notation (*.pbn)", for exports
};

class LibraryAsker {
 public:
  virtual ~LibraryAsker() = default;
  // "Personal Play Library": the user's choice; kReturn also when the dialog is closed.
  virtual LibraryChoice Menu() = 0;
  // "Deals List": the chosen line (0-based), or nothing on Cancel. With no lines there is
  // nothing to choose and OK is not offered.
  virtual std::optional<int> ChooseDeal(const std::vector<std::string>& lines) = 0;
  // The same list with "Ana&lyse", which calls `analyse` with the highlighted line (0-based)
  // and leaves the list open.
  virtual std::optional<int> ChooseDealToAnalyse(const std::vector<std::string>& lines,
                                                 const std::function<void(int)>& analyse) {
    (void)analyse;
    return ChooseDeal(lines);
  }
  // "Edit Personal Play Library Deal": the texts on "&Save", or nothing on Cancel.
  virtual std::optional<LibraryTexts> EditDeal(const LibraryTexts& texts,
                                               const LibraryDealViews& views) = 0;
  virtual std::optional<std::string> SaveFile(LibraryFiles files, std::string_view directory) = 0;
  virtual std::optional<std::string> OpenFile(LibraryFiles files, std::string_view directory) = 0;
  // The small window shown while plays are recorded: shown with the file's name, or hidden.
  virtual void ShowRecording(std::optional<std::string> fileName) = 0;
};

}  // namespace vexor
