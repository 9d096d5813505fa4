// The five database files a build writes, renamed into place together.
#include "builder/database_output.h"

#include <cstdio>

#include "builder/record_text.h"

namespace {

constexpr const char* kNewSuffix = ".NEW";  // the files being written until they are complete

// Opening order of the five files: NDB, intersection, supplemental, VOR, airport.
constexpr DatabaseFile kOpenOrder[kDatabaseFileCount] = {
    kNdbFile, kIntersectionFile, kSupplementalFile, kVorFile, kAirportFile};

void CloseAll(DatabaseOutput* f) {
  for (FileText& t : f->text) {
    if (t.file != nullptr) std::fclose(t.file);
    t.file = nullptr;
  }
}

void DeleteTemps(const DatabaseOutput& f) {
  for (const char* t : f.temp) {
    if (t[0] != '\0') plat::DeleteFile(t);
  }
}

// Each file's record-count trailer after its last record, handed over with the records that
// wait; then closed.
bool FinishFiles(DatabaseOutput* f, SceneryOutput* out) {
  bool ok = true;
  for (DatabaseFile k : kOpenOrder) {
    FileText& t = f->text[k];
    RecordText* text = StartRecord(out, k);
    char* trailer = RecordRoom(text, 10);
    FormatHex8(out->counts[k], trailer);
    trailer[8] = '\r';
    trailer[9] = '\n';
    text->size += 10;
    HandOverRecords(out, k);
    if (t.failed || std::ferror(t.file)) ok = false;
    if (std::fclose(t.file) != 0) ok = false;
    t.file = nullptr;
  }
  return ok;
}

}  // namespace

bool OpenDatabaseOutput(const DatabasePaths& paths, DatabaseOutput* f, SceneryOutput* out) {
  for (DatabaseFile k : kOpenOrder) {
    FileText& t = f->text[k];
    if (paths.files[k][0] != '\0') {
      std::snprintf(f->temp[k], sizeof f->temp[k], "%s%s", paths.files[k], kNewSuffix);
      t.file = plat::OpenFile(f->temp[k], "wb");
    }
    if (t.file == nullptr) {
      AbandonDatabaseOutput(f);
      return false;
    }
    // The text is handed over in pieces of a megabyte or more: no second buffer in between.
    std::setvbuf(t.file, nullptr, _IONBF, 0);
  }
  *out = SceneryOutput{};
  for (int k = 0; k < kDatabaseFileCount; ++k) {
    out->files[k] = FileSink(&f->text[k]);
    // Room for a piece and the longest record after it, so that the text never grows.
    RecordRoom(&out->text[k], kFileTextChunk + 64 * 1024);
  }
  out->crlf = true;
  return true;
}

bool CommitDatabaseOutput(DatabaseOutput* f, const DatabasePaths& paths, SceneryOutput* out) {
  bool ok = FinishFiles(f, out);
  for (int k = 0; ok && k < kDatabaseFileCount; ++k) {
    if (!plat::RenameFile(f->temp[k], paths.files[k])) ok = false;
  }
  if (!ok) AbandonDatabaseOutput(f);
  return ok;
}

void AbandonDatabaseOutput(DatabaseOutput* f) {
  CloseAll(f);
  DeleteTemps(*f);
}
