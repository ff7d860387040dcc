#pragma once
// Writes a file so that its old content survives any failure: the bytes go
// to a new file in the same folder, which takes the target's place (and its
// permissions) only once it is complete and on the disk. Until commit()
// succeeds the target is untouched, and an unfinished new file is removed.
#include <string>

#include "model/persist/file_stream.h"

namespace pivora {

class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // Creates the new file next to `target`. Fails with E_FAIL when the folder
  // cannot take a new file or an existing target may not be written.
  HRESULT begin(const std::string& target);
  // The new file's stream; valid after a successful begin().
  FileStream* stream() const { return stream_.get(); }
  // Writes out the buffer, syncs, closes and puts the new file in place.
  HRESULT commit();

 private:
  void discard();

  std::string target_;
  std::string temporary_;
  Ref<FileStream> stream_;
};

}  // namespace pivora
