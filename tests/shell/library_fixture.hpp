#pragma once
// A LibraryAsker answering from a script for the window tests of the personal play library: it
// keeps every list and text it was shown and gives the files, choices and texts put in.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "session/library_asker.hpp"

namespace vexor::shell::testing {

class ScriptedLibraryAsker : public LibraryAsker {
 public:
  LibraryChoice Menu() override {
    ++menus;
    if (choices.empty()) return LibraryChoice::kReturn;
    const LibraryChoice c = choices.front();
    choices.pop_front();
    return c;
  }
  std::optional<int> ChooseDeal(const std::vector<std::string>& shown) override {
    lists.push_back(shown);
    // Like the dialog: an empty list offers nothing to choose.
    if (shown.empty()) return std::nullopt;
    return deal;
  }
  std::optional<LibraryTexts> EditDeal(const LibraryTexts& given,
                                       const LibraryDealViews& views) override {
    offered.push_back(given);
    if (openViews) {
      if (views.viewBidding) views.viewBidding();
      if (views.viewPlay) views.viewPlay();
    }
    if (!texts) return given;
    LibraryTexts t = *texts;
    if (keepGivenNotes) {
      t.footnoteBids = given.footnoteBids;
      t.footnotes = given.footnotes;
      t.lastCriticalTrick = given.lastCriticalTrick;
    }
    return t;
  }
  std::optional<std::string> SaveFile(LibraryFiles files, std::string_view) override {
    savedKinds.push_back(files);
    return files == LibraryFiles::kPbn ? pbnFile : file;
  }
  std::optional<std::string> OpenFile(LibraryFiles files, std::string_view) override {
    openedKinds.push_back(files);
    return file;
  }
  void ShowRecording(std::optional<std::string> fileName) override { recording = fileName; }

  std::deque<LibraryChoice> choices;
  int menus = 0;
  std::optional<int> deal = 0;
  std::vector<std::vector<std::string>> lists;
  std::optional<LibraryTexts> texts;  // nothing: the texts given come back unchanged
  bool keepGivenNotes = false;
  bool openViews = false;  // presses "View &Bidding" and "View &Play" before answering
  std::vector<LibraryTexts> offered;
  std::optional<std::string> file;
  std::optional<std::string> pbnFile;
  std::vector<LibraryFiles> savedKinds;
  std::vector<LibraryFiles> openedKinds;
  std::optional<std::string> recording;
};

}  // namespace vexor::shell::testing
