/*
 * Gives each document test a fresh ProjectDocument in its own temporary folder, driven through a
 * ScriptedWindow whose queued answers, open choices and save choices act for the person at the
 * keyboard. SetUp builds the document, hands it a model made by createModel through adoptModel,
 * and starts it with no file. Tests then call document methods and read back what the window
 * recorded. The byte helpers compare saved files exactly.
 */
#pragma once
// A document in a temporary folder, driven through a scripted window.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "scripted_window.h"
#include "studio/document/project_document.h"

namespace pivora::studio::testing {

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
inline std::string readBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Truncates first, and binary mode keeps the bytes unchanged, so the file holds exactly `bytes`.
inline void writeBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string groupCaption(const QVPivora& root, int index) {
  return std::string(root.groups()->at(index)->values().Caption.bytes());
}

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { startDocument(false); }

  // The old document goes before the window it was built on is replaced. QueryInterface adds a
  // reference, which adopt takes over, so the root is not counted twice.
  void startDocument(bool dotNet) {
    document.reset();
    window = ScriptedWindow{};
    ProjectDocument::Options options;
    options.dotNetEdition = dotNet;
    options.executablePath = path("pivora-studio");
    document = std::make_unique<ProjectDocument>(window, options, makeModel);
    ModelRefs initial;
    Ref<IUnknown> object;
    ASSERT_TRUE(succeeded(createModel(object.put())));
    void* out = nullptr;
    ASSERT_TRUE(succeeded(object->QueryInterface(IID_IQVPivora, &out)));
    initial.root = Ref<QVPivora>::adopt(static_cast<QVPivora*>(static_cast<IDispatch*>(out)));
    initial.internal = queryInterface<IQVPivoraInternal>(object.get(), IID_IQVPivoraInternal);
    initial.hosted = object;
    document->adoptModel(initial);
    ASSERT_TRUE(succeeded(document->start("")));
  }

  // Joins with "/" and does not check that the name exists.
  std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
  QVPivora& root() { return *document->model().root; }

  // Saves the open document as `name` through Save As.
  void saveAs(const std::string& name, int filter = 0) {
    window.saveChoices.push_back(SaveChoice{path(name), filter});
    document->saveAs();
  }

  // Names of the files in the folder (the program's folder too).
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
      names.push_back(e.path().filename().string());
    // Sorted so that results do not depend on the order the folder is listed in.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Members are destroyed in reverse order, so the document goes first, then the window, then the
  // folder.
  QTemporaryDir dir;
  ScriptedWindow window;
  std::unique_ptr<ProjectDocument> document;
};

}  // namespace pivora::studio::testing
