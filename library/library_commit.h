#pragma once
// One change of a library's files (a registration, a deletion) as a single commit, so that a
// crash at any instant leaves exactly the old library or the new one:
//   1. every file to be replaced is written whole to "<name>.new" and synced;
//   2. a commit record listing the renames and removals is written and synced, and renamed into
//      place: from here on the change has happened, whatever comes next;
//   3. the renames and removals are carried out, the index last, the folder synced, and the
//      record removed.
// Whoever finds a record (at start-up, before every operation) carries it out again; whoever
// finds a "<name>.new" without a record removes it. Bytes appended to the library and image
// files before the commit lie past the last entry and are cut by the next operation.
// All of it runs under LibraryLock, which keeps a second process out.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "library/library_files.h"
#include "platform/files.h"

namespace nv {

struct LibraryFileChange {
    // Files written whole and renamed into place, in this order (the index last of all).
    std::vector<std::pair<std::string, std::vector<uint8_t>>> replace;
    std::vector<std::string> remove;  // after the renames, in this order (the index last)
};

// The lock on a folder's libraries, waited for; released when the object goes.
class LibraryLock {
  public:
    explicit LibraryLock(const LibraryFiles& files);
    bool Held() const { return lock_.Held(); }

  private:
    FileLock lock_;
};

// Carries out `change` as described above. False when it failed before the record was in
// place: then no file is changed (the temporaries are removed). Once the record is in place
// it answers true even when carrying it out fails now: the next operation completes it.
bool CommitLibraryChange(const LibraryFiles& files, const LibraryFileChange& change);

// Completes a leftover record and removes stray temporaries. False when a record is left that
// could not be carried out (the files are then still as the record found them).
bool CompleteLeftoverCommit(const LibraryFiles& files);

// The record's name, for the checks that nothing was left behind.
std::string CommitRecordPath(const LibraryFiles& files);
std::string TemporaryPath(const std::string& path);

}  // namespace nv
