#pragma once
// Replacing a file of the writable folder so that a crash, a full disk or a
// failing call never leaves it torn or lost. The new text goes to a
// temporary file that is flushed to disk; the old file becomes the previous
// copy ("<name>.prev"), the new one is renamed into place and the folder is
// synced. A reader that finds the file missing or damaged reads the previous
// copy instead, so at every moment one whole game (old or new) is on disk.
#include <functional>
#include <string>

namespace safefile {

// The calls a replacement makes, in order.
enum class Step { Open, Write, Sync, Close, KeepPrevious, SetAside, Rename, SyncFolder };
const char* StepName(Step step);

// Test seam: asked before every step; false makes the step fail as the
// system call would. An empty hook (the default) lets every step run.
using FaultHook = std::function<bool(Step step, const std::string& path)>;
void SetFaultHook(FaultHook hook);

// Why the last write of this module failed, for what the player is told.
// NotThere: the file cannot be written at that place at all (a folder, a FIFO
// or a link where the file or its temporary should be, no permission, a
// read-only disk); Other: anything else, most often a full disk.
enum class Failure { None, NotThere, Other };
Failure LastFailure();

// "<path>.prev": the last good file before the current one.
std::string PreviousOf(const std::string& path);

// True for a regular file only: a folder, a FIFO or a device where a save
// should be is never opened (a FIFO would block the first read for ever).
bool IsRegularFile(const std::string& path);

// Judges whether the file now at a path is worth keeping as the previous copy.
using GoodFile = std::function<bool(const std::string& path)>;

// Writes `bytes` to `path` as described above. When `isGood` says the
// current file is damaged it is not made the previous copy (which would push
// out the last good one) but set aside as "<path>.damaged-N". Without
// `isGood` every current file is kept as the previous copy. Returns false,
// with the files on disk as they were, when anything fails.
bool Replace(const std::string& path, const std::string& bytes, const GoodFile& isGood = GoodFile());

// Writes `bytes` to `path` through "<path>.tmp", flushed and renamed over
// whatever was there; no previous copy is kept. False, with `path` as it was,
// on any failure.
bool Overwrite(const std::string& path, const std::string& bytes);

// Writes `bytes` to a new file `path` through a hidden temporary beside it
// (".<name>.tmp", flushed) that is linked into place, so a kill leaves the
// whole file or none. An existing file is never replaced: false with errno
// EEXIST. False, with nothing left behind, on any failure.
bool CreateNew(const std::string& path, const std::string& bytes);

// The hidden temporary CreateNew uses for `path`.
std::string HiddenTemporaryOf(const std::string& path);

}  // namespace safefile
