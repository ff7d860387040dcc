#include "tools/core/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/objects/process_settings.h"
#include "model/objects/root.h"
#include "tools/core/evaluator.h"

namespace pivora::cli {
namespace {

namespace fs = std::filesystem;

Failure systemFailure(const std::string& action, const std::string& path, int error) {
  Failure failure = failureFrom(E_FAIL, kClientSource, action + ": " + std::strerror(error) + ".");
  failure.where = path;
  return failure;
}

HRESULT callWithFile(IDispatch* root, const char* operation, const std::string& file,
                     Failure& failure) {
  const Variant argument = Variant::fromText(WideText::fromUtf8(file));
  Variant ignored;
  const HRESULT code = invokeByName(root, operation, {&argument, 1}, ignored, failure);
  if (failed(code)) failure.where = file;
  return code;
}

// The mode a newly created file gets under the current umask.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

Ref<IDispatch> newProjectRoot() {
  setModelLimits(kStudioLimits);
  return QVPivora::create();
}

HRESULT openProject(const std::string& path, Ref<IDispatch>& root, Failure& failure) {
  Ref<IDispatch> fresh = newProjectRoot();
  if (!fresh) {
    failure = failureFrom(E_OUTOFMEMORY, kClientSource);
    return failure.code;
  }
  const HRESULT code = callWithFile(fresh.get(), "LoadState", path, failure);
  if (failed(code)) return code;
  root = std::move(fresh);
  return S_OK;
}

HRESULT saveProject(IDispatch* root, const std::string& path, Failure& failure) {
  std::error_code error;
  // Replace the file a symbolic link names, not the link.
  fs::path target = fs::weakly_canonical(fs::path(path), error);
  if (error) target = path;
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  const mode_t mode = exists ? (existing.st_mode & 07777) : newFileMode();

  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    failure = systemFailure("Cannot create a temporary file beside it", path, errno);
    return failure.code;
  }
  ::close(fd);
  const std::string temporary(name.data());

  auto discard = [&](HRESULT code) {
    ::unlink(temporary.c_str());
    return code;
  };
  HRESULT code = callWithFile(root, "SaveState", temporary, failure);
  if (failed(code)) {
    failure.where = path;
    return discard(code);
  }
  // Durable before it replaces the old file.
  const int written = ::open(temporary.c_str(), O_RDONLY);
  if (written < 0 || ::fsync(written) != 0 || ::fchmod(written, mode) != 0) {
    const int saved = errno;
    if (written >= 0) ::close(written);
    failure = systemFailure("Cannot write the file", path, saved);
    return discard(failure.code);
  }
  ::close(written);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = systemFailure("Cannot replace the file", path, errno);
    return discard(failure.code);
  }
  return S_OK;
}

}  // namespace pivora::cli
