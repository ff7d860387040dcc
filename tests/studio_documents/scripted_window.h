/*
 * ScriptedWindow plays the window for a document under test. ask, chooseFileToOpen and
 * chooseFileToSave each take the front of their own queue, so a test pushes answers in the order
 * the document will ask for them. Everything the document sends back is kept in public fields:
 * messages, questions, title, the three status parts and the installed model. Counters record view
 * rebuilds, preview work and close requests. An empty dialog queue answers as a cancelled dialog,
 * while an empty answer queue fails the test and answers Cancel.
 */
#pragma once
// A DocumentHost whose person answers from a script: each question and each
// file dialog takes the next prepared answer, and everything shown is kept
// for the test to look at.
#include <deque>
#include <gtest/gtest.h>

#include "model/objects/internal.h"
#include "studio/document/document_host.h"

namespace pivora::studio::testing {

struct ShownMessage {
  MessageKind kind;
  std::string text;
};

class ScriptedWindow : public DocumentHost {
 public:
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> openChoices;
  std::deque<std::optional<SaveChoice>> saveChoices;

  std::vector<ShownMessage> messages;
  std::vector<std::string> questions;
  std::vector<std::string> saveInitialNames;
  std::string title;
  // Holds indexes 0 to 2 as setStatusPart passes them; at() throws for any other part number.
  std::array<std::string, 3> status;
  RecentFiles recent;
  int recentMenuRebuilds = 0;
  int installs = 0;
  int rebuilds = 0;
  int previewRefreshes = 0;
  int previewDeletes = 0;
  int closeRequests = 0;
  // Goes up by one with each setWaitCursor(true) and down by one with each false, so balanced
  // calls leave it at zero.
  int waitDepth = 0;
  ModelRefs installed;

  void showMessage(MessageKind kind, std::string_view text) override {
    messages.push_back({kind, std::string(text)});
  }
  Answer ask(std::string_view text, bool) override {
    questions.emplace_back(text);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return Answer::Cancel;
    }
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> chooseFileToOpen(const std::vector<FileFilter>&) override {
    if (openChoices.empty()) return std::nullopt;
    auto c = openChoices.front();
    openChoices.pop_front();
    return c;
  }
  std::optional<SaveChoice> chooseFileToSave(const std::string& initialName,
                                             const std::vector<FileFilter>&) override {
    // The suggested name is recorded even when the dialog then answers as cancelled.
    saveInitialNames.push_back(initialName);
    if (saveChoices.empty()) return std::nullopt;
    auto c = saveChoices.front();
    saveChoices.pop_front();
    return c;
  }
  void setTitle(const std::string& t) override { title = t; }
  void setStatusPart(int part, const std::string& text) override { status.at(static_cast<std::size_t>(part)) = text; }
  void setWaitCursor(bool on) override { waitDepth += on ? 1 : -1; }
  void installModel(const ModelRefs& model) override {
    installed = model;
    ++installs;
  }
  void commitPendingEdit() override {}
  void focusTree() override {}
  void rebuildViews() override { ++rebuilds; }
  void recentFilesChanged(const RecentFiles&) override { ++recentMenuRebuilds; }
  // Returns the stored list by reference so the document can change it in place;
  // recentFilesChanged only counts the calls.
  RecentFiles& recentFiles() override { return recent; }
  void deletePreviewPage() override { ++previewDeletes; }
  void refreshPreview() override { ++previewRefreshes; }
  void postCloseRequest() override { ++closeRequests; }

  // Gives empty text when nothing was shown, so tests can stream it into failure output without a
  // check.
  std::string lastMessage() const { return messages.empty() ? std::string() : messages.back().text; }
};

inline HRESULT makeModel(IUnknown** out) { return createModel(out); }

}  // namespace pivora::studio::testing
