// Database-file sinks for the scenery readers.
#include "builder/scenery_output.h"

#include <cstring>

namespace {

void AppendToString(void* ctx, const char* text, size_t len) {
  static_cast<std::string*>(ctx)->append(text, len);
}

void WriteToFile(void* ctx, const char* text, size_t len) {
  FileText* f = static_cast<FileText*>(ctx);
  // Once set, failed stays set; a FileText without a file marks every write failed.
  if (f->file == nullptr || std::fwrite(text, 1, len, f->file) != len) f->failed = true;
}

}  // namespace

// A gather of 0 makes EndRecord hand over every record, since any written record has size above 0.
LineSink StringSink(std::string* out) { return LineSink{AppendToString, out, 0}; }

LineSink FileSink(FileText* file) { return LineSink{WriteToFile, file, kFileTextChunk}; }

void HandOverRecords(SceneryOutput* out, DatabaseFile file) {
  RecordText& text = out->text[file];
  const LineSink& sink = out->files[file];
  if (sink.write != nullptr && text.size > 0) sink.write(sink.ctx, text.bytes.get(), text.size);
  // Cleared even when the sink drops the text, so dropped records never pile up.
  text.size = 0;
}

void HandOverAllRecords(SceneryOutput* out) {
  for (int k = 0; k < kDatabaseFileCount; ++k) HandOverRecords(out, static_cast<DatabaseFile>(k));
}

void EmitRecord(SceneryOutput* out, DatabaseFile file, const RecordText& text) {
  if (text.size > 0) {
    RecordText* into = StartRecord(out, file);
    // RecordRoom may move the bytes, so the room is taken first and size grows only after the
    // copy.
    std::memcpy(RecordRoom(into, text.size), text.bytes.get(), text.size);
    into->size += text.size;
  }
  EndRecord(out, file);
}
