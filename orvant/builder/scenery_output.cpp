// Database-file sinks for the scenery readers.
#include "builder/scenery_output.h"

namespace {

void AppendToString(void* ctx, const char* text, size_t len) {
  static_cast<std::string*>(ctx)->append(text, len);
}

void AppendToFileText(void* ctx, const char* text, size_t len) {
  FileText* f = static_cast<FileText*>(ctx);
  f->pending.append(text, len);
  if (f->pending.size() >= kFileTextChunk) FlushFileText(f);
}

}  // namespace

LineSink StringSink(std::string* out) { return LineSink{AppendToString, out}; }

LineSink FileSink(FileText* file) { return LineSink{AppendToFileText, file}; }

bool FlushFileText(FileText* file) {
  if (!file->pending.empty()) {
    if (file->file == nullptr ||
        std::fwrite(file->pending.data(), 1, file->pending.size(), file->file) !=
            file->pending.size()) {
      file->failed = true;
    }
    file->pending.clear();
  }
  return !file->failed;
}

void EmitRecord(SceneryOutput* out, DatabaseFile file, const RecordText& text) {
  LineSink& sink = out->files[file];
  if (sink.write && text.size > 0) sink.write(sink.ctx, text.bytes.get(), text.size);
  ++out->counts[file];
}
