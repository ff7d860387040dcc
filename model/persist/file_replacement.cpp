/*
 * Replaces a file through a temporary sibling. begin() follows a symbolic link to the file it
 * names, refuses an existing regular file the process may not write, and creates a hidden,
 * uniquely numbered file in the same folder with O_EXCL, giving it the old file's owner and mode.
 * commit() flushes, fsyncs and closes the stream, renames the new file over the target, then
 * fsyncs the folder so the rename reaches the disk. discard() runs from the destructor and at the
 * start of each begin(); it closes the stream and unlinks a temporary file that was not committed.
 */
#include "model/persist/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace pivora {
namespace {

// A link is followed, so that the file it names is the one replaced.
std::string resolveTarget(const std::string& target) {
  std::error_code error;
  // When the path is not a link, or the check fails, it is used as given.
  if (!std::filesystem::is_symlink(target, error)) return target;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
  // If canonicalising fails, the link path itself is replaced.
  return error ? target : resolved.string();
}

std::string folderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name lies in the current folder, so "." stands in for the empty parent path.
  return parent.empty() ? std::string(".") : parent.string();
}

void syncFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is skipped, because the rename has already happened.
  if (descriptor < 0) return;
  (void)::fsync(descriptor);
  (void)::close(descriptor);
}

}  // namespace

FileReplacement::~FileReplacement() { discard(); }

HRESULT FileReplacement::begin(const std::string& target) {
  discard();
  if (target.empty()) return E_FAIL;
  target_ = resolveTarget(target);

  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  // A file the user may not write keeps its protection.
  if (exists && S_ISREG(existing.st_mode) && ::access(target_.c_str(), W_OK) != 0) return E_FAIL;

  // Example: target /a/menu.qvp and pid 42 give /a/.menu.qvp.42.0.tmp, then .1.tmp and so on.
  // Staying in the target's folder keeps rename() within one file system.
  const std::string base = folderOf(target_) + "/." +
                           std::filesystem::path(target_).filename().string() + "." +
                           std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = base + std::to_string(attempt) + ".tmp";
    const int descriptor =
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      // A taken name or an interrupted open moves on to the next number, up to 100 tries.
      if (errno == EEXIST || errno == EINTR) continue;
      return E_FAIL;
    }
    if (exists && S_ISREG(existing.st_mode)) {
      // The new file takes the old one's owner (where allowed) and mode.
      const int ownerKept = ::fchown(descriptor, existing.st_uid, existing.st_gid);
      const int modeKept = ::fchmod(descriptor, existing.st_mode & 07777);
      (void)ownerKept;
      (void)modeKept;
    }
    temporary_ = std::move(candidate);
    stream_ = FileStream::overDescriptor(descriptor);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT FileReplacement::commit() {
  if (!stream_) return E_FAIL;
  if (HRESULT code = stream_->Sync(); failed(code)) return code;
  if (HRESULT code = stream_->Close(); failed(code)) return code;
  // If the rename fails, temporary_ is kept, so discard() later unlinks the orphaned file.
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return E_FAIL;
  temporary_.clear();
  stream_.reset();
  syncFolder(folderOf(target_));
  return S_OK;
}

void FileReplacement::discard() {
  if (stream_) (void)stream_->Close();
  stream_.reset();
  if (!temporary_.empty()) (void)::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace pivora
