/*
 * Stands in for the player's side of a match so that a flow can run without any dialog. Most
 * overrides first record the call in a public field and then answer from another field that the
 * test filled in beforehand. Answers in deques are used up one per call, while optionals and the
 * start choice are given again on every call until the test changes them.
 */
#pragma once
// A MatchAsker answering from a script: it keeps every score, menu and text it was shown and
// gives the options, files, names, choices and commentary the test put in.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modes/match_flow.hpp"

namespace vexor::testing {

class ScriptedMatchAsker : public MatchAsker {
 public:
  MatchStart Menu() override {
    ++menus;
    return start;
  }
  std::optional<MatchOptions> Options(const MatchOptions& initial) override {
    offered.push_back(initial);
    return options;
  }
  std::optional<std::string> MatchFile(bool save, std::string_view) override {
    fileDialogs.push_back(save);
    return file;
  }
  bool Question(std::string_view text) override {
    questions.emplace_back(text);
    // With no scripted answer left, the reply is no.
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  std::optional<std::string> PlayerName() override {
    ++nameDialogs;
    // Running out of names acts as a cancelled dialog.
    if (names.empty()) return std::nullopt;
    std::string n = names.front();
    names.pop_front();
    return n;
  }
  void ShowCommentary(std::string_view text) override { shownCommentary.emplace_back(text); }
  std::optional<std::string> WriteCommentary() override { return commentary; }
  // Stores a copy, so a test can look at the match as it stood after a given board.
  void Score(const Match& match) override { scores.push_back(match); }
  MatchEndChoice EndMenu(const Match& match) override {
    endMenus.push_back(match);
    // The menu is recorded first, so a size above one means a second visit. The hook runs before
    // the choice is taken and can still change the answers for this visit.
    if (endMenus.size() > 1 && onEndMenu) onEndMenu();
    // An empty script leaves the menu, which lets a flow that keeps reopening it come to an end.
    if (endChoices.empty()) return MatchEndChoice::kMainMenu;
    const MatchEndChoice c = endChoices.front();
    endChoices.pop_front();
    return c;
  }
  std::optional<MatchReviewPick> Review(const Match&, bool play) override {
    reviewsAsked.push_back(play);
    return pick;
  }

  MatchStart start = MatchStart::kNew;
  int menus = 0;
  std::optional<MatchOptions> options = MatchOptions{};
  std::vector<MatchOptions> offered;
  std::optional<std::string> file;
  std::vector<bool> fileDialogs;
  std::deque<bool> answers;
  std::vector<std::string> questions;
  std::vector<std::string> messages;
  std::deque<std::string> names;
  int nameDialogs = 0;
  std::vector<std::string> shownCommentary;
  std::optional<std::string> commentary;
  std::vector<Match> scores;
  std::deque<MatchEndChoice> endChoices;
  std::vector<Match> endMenus;
  std::function<void()> onEndMenu;  // from the second menu on
  std::optional<MatchReviewPick> pick;
  std::vector<bool> reviewsAsked;
};

}  // namespace vexor::testing
