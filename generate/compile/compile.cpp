/*
 * Writes a project's compiled output into a folder resolved from its compile path: the loader
 * script, the snippets file and one include script per entry of kIncludeFiles. compileProject
 * first checks that the project was saved and that a compile path and every file name are set. It
 * then generates the shared texts under CompileSwitches and writes each file through writeFile.
 * Every file is attempted even after one fails. The reporter learns the outcome only after the
 * switches are restored.
 */
#include "generate/compile/compile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "generate/compile/compiled_files.h"
#include "generate/text_builder.h"
#include "model/base/codepage.h"
#include "model/objects/process_settings.h"

namespace pivora {
namespace {

using Settings = QVPivora::ProjectSettings;

// The include scripts in the order they are written, each with its file.
struct IncludeFile {
  std::int32_t type;
  // This is a pointer to the Settings field that holds this script's file name.
  Text Settings::*file;
};
// qvPivoraGenerateNone pairs with FallbackFile, so the fallback script is generated and written
// like the browser scripts.
constexpr IncludeFile kIncludeFiles[] = {
    {qvPivoraGenerateIE6DHTML, &Settings::IE6File},   {qvPivoraGenerateIE7DHTML, &Settings::IE7File},
    {qvPivoraGenerateIE8DHTML, &Settings::IE8File},   {qvPivoraGenerateIE9DHTML, &Settings::IE9File},
    {qvPivoraGenerateIE10DHTML, &Settings::IE10File}, {qvPivoraGenerateMoz1DHTML, &Settings::Moz1File},
    {qvPivoraGenerateOp7DHTML, &Settings::Op7File},   {qvPivoraGenerateOp8DHTML, &Settings::Op8File},
    {qvPivoraGenerateOp9DHTML, &Settings::Op9File},   {qvPivoraGenerateNone, &Settings::FallbackFile},
};

// The longest path the file system accepts.
constexpr std::size_t kMaxPath = 4096;

// Design output off and compile mode on for the compile; the previous
// switches come back however the compile ends.
class CompileSwitches {
 public:
  // The current switches are saved before anything is changed, and the destructor sets them back
  // in the reverse order.
  CompileSwitches() : saved_(generationSwitches()) {
    setDesignMode(false);
    setCompileMode(true);
  }
  ~CompileSwitches() {
    setCompileMode(saved_.compileMode);
    setDesignMode(saved_.designMode);
  }
  CompileSwitches(const CompileSwitches&) = delete;
  CompileSwitches& operator=(const CompileSwitches&) = delete;

 private:
  GenerationSwitches saved_;
};

// Writes one file of the compile folder, replacing an existing one. False
// when the name is refused or the file cannot be opened or written.
bool writeFile(const std::string& folder, const Text& name, const WideText& text) {
  // The name is checked before any path is formed, so a name such as "../x" or "a/b" writes
  // nothing and counts as a failed write.
  if (!isPlainFileName(name.bytes())) return false;
  std::ofstream file(folder + "/" + std::string(name.bytes()), std::ios::binary | std::ios::trunc);
  if (!file.is_open()) return false;
  const std::string bytes = encodeModelText(text.view());
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so checking fail() after close also catches a failed flush.
  file.close();
  return !file.fail();
}

// The loader, the snippets file and every include script need a name. One empty name stops the
// whole compile before anything is written.
bool allFileNamesPresent(const Settings& settings) {
  if (settings.LoaderFile.empty() || settings.SnippetsFile.empty()) return false;
  for (const IncludeFile& include : kIncludeFiles) {
    if ((settings.*include.file).empty()) return false;
  }
  return true;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  // Only an exact "." or ".." is refused, so "..x" or ".hidden" pass as plain names.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::string resolveCompileFolder(std::string_view compilePath, const std::string& projectFile) {
  std::string path(compilePath);
  // Backslashes are turned into slashes first, so a stored ".\out" is handled like "./out".
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // Only a leading '.' is resolved against the project. A path such as "out" is returned as given
  // and so depends on the process's current directory.
  if (!path.empty() && path.front() == '.') {
    std::error_code error;
    const std::string project = std::filesystem::absolute(projectFile, error).string();
    const std::size_t slash = project.rfind('/');
    // A project path with no slash in it cannot give a folder, so the result is empty.
    if (error || slash == std::string::npos) return {};
    const std::string projectFolder = project.substr(0, slash);
    if (path == ".") {
      path = projectFolder;
    } else if (path.starts_with("./")) {
      // With the project at "/home/p/menu.pvx", the path "./out" becomes "/home/p" + "/out" =
      // "/home/p/out".
      path = projectFolder + path.substr(1);
    } else {  // "..", ".hidden": relative to the project folder as well
      // "../out" becomes "/home/p/../out". The path is joined but not normalised.
      path = projectFolder + "/" + path;
    }
  }
  // The length limit applies to the resolved path, not to the stored one.
  if (path.size() > kMaxPath) return {};
  return path;
}

CompileResult compileProject(QVPivora& root, const std::string& projectFile, const CompileOptions& options,
                             CompileReporter& reporter) {
  if (projectFile.empty()) {
    if (!options.unattended) {
      reporter.message("You need to save your current project,\r\nbefore continuing with this feature.",
                       MessageIcon::Warning);
    }
    return CompileResult::NotSaved;
  }
  // The settings are read again after the edit, because the person may have filled in the path.
  if (root.projectSettings().LocalCompilePath.empty() && !options.unattended) reporter.editProjectSettings();
  const Settings& settings = root.projectSettings();
  if (settings.LocalCompilePath.empty()) return CompileResult::Stopped;
  const std::string folder = resolveCompileFolder(settings.LocalCompilePath.bytes(), projectFile);
  // These stops write nothing and show no message.
  if (folder.empty() || !allFileNamesPresent(settings)) return CompileResult::Stopped;

  reporter.status("Compiling...");
  bool allWritten = true;
  {
    // The switches stay set only for this block, so the messages below come after they are
    // restored.
    const CompileSwitches switches;
    std::error_code ignored;  // an existing folder is fine; a missing one fails at the files
    // The error is ignored. An existing folder is fine, and a missing one makes every writeFile
    // fail.
    std::filesystem::create_directories(folder, ignored);

    WideText prefix;
    root.get_GeneratedPrefix(&prefix);
    WideText styleSheet;
    root.GenerateStyleSheet(&styleSheet);
    WideText onLoad;
    root.GenerateOnLoadEvent(&onLoad);
    WideText onResize;
    root.GenerateOnResizeEvent(&onResize);

    // The style sheet is escaped once here, and the loader embeds it inside a JavaScript string.
    TextBuilder escaped;
    escaped.appendEscaped(styleSheet.view());
    WideText escapedStyleSheet;
    escaped.take(escapedStyleSheet);

    TextBuilder loader;
    writeLoaderFile(settings, escapedStyleSheet.view(), loader);
    WideText loaderText;
    loader.take(loaderText);
    allWritten &= writeFile(folder, settings.LoaderFile, loaderText);

    TextBuilder snippets;
    writeSnippetsFile({prefix, onLoad, onResize, settings.ServerIncludePath, settings.LoaderFile}, snippets);
    WideText snippetsText;
    snippets.take(snippetsText);
    allWritten &= writeFile(folder, settings.SnippetsFile, snippetsText);

    for (const IncludeFile& include : kIncludeFiles) {
      WideText script;  // a failed generation writes an empty file
      // A failed generation still writes an empty file, which counts as written.
      if (failed(root.GenerateIncludeScript(include.type, &script))) script = WideText();
      allWritten &= writeFile(folder, settings.*include.file, script);
    }
  }

  // The write-failure message is shown even for an unattended compile.
  if (!allWritten) {
    reporter.message("Error writing to destination file", MessageIcon::Error);
    reporter.status("Done");
    return CompileResult::WriteFailed;
  }
  // With the message option on and an unattended compile, neither a message nor the final status
  // is reported.
  if (!options.compileMessage) {
    reporter.status("Done");
  } else if (!options.unattended) {
    reporter.message("Compile finished", MessageIcon::Information);
    reporter.status("Done");
  }
  return CompileResult::Written;
}

}  // namespace pivora
