/*
 * Declares a LibraryAsker whose questions are answered by Qt dialogs over one parent widget; each
 * question is settled within its call, and only the recording notice stays open between calls.
 */
#pragma once
// The personal play library's dialogs as the windows show them: the answers to LibraryAsker.

#include <QPointer>
#include <QWidget>

#include "session/library_asker.hpp"

namespace vexor::shell {

class LibraryDialogs : public LibraryAsker {
 public:
  explicit LibraryDialogs(QWidget* parent) : parent_(parent) {}
  ~LibraryDialogs() override;
  LibraryChoice Menu() override;
  std::optional<int> ChooseDeal(const std::vector<std::string>& lines) override;
  std::optional<int> ChooseDealToAnalyse(const std::vector<std::string>& lines,
                                         const std::function<void(int)>& analyse) override;
  std::optional<LibraryTexts> EditDeal(const LibraryTexts& texts,
                                       const LibraryDealViews& views) override;
  std::optional<std::string> SaveFile(LibraryFiles files, std::string_view directory) override;
  std::optional<std::string> OpenFile(LibraryFiles files, std::string_view directory) override;
  void ShowRecording(std::optional<std::string> fileName) override;

 private:
  // Borrowed, not owned; it must live as long as dialogs are asked for.
  QWidget* parent_;
  // Becomes null by itself when the parent deletes the window, so the destructor cannot delete it
  // twice.
  QPointer<QWidget> recording_;
};

}  // namespace vexor::shell
