// Database-file sinks for the scenery readers.
#include "builder/scenery_output.h"

#include <cstring>

namespace {

void AppendToString(void* ctx, const char* text, size_t len) {
  static_cast<std::string*>(ctx)->append(text, len);
}

void WriteWithCrLf(void* ctx, const char* text, size_t len) {
  FILE* f = static_cast<FILE*>(ctx);
  const char* end = text + len;
  while (text < end) {
    const char* lf = static_cast<const char*>(std::memchr(text, '\n', end - text));
    size_t run = lf ? static_cast<size_t>(lf - text) : static_cast<size_t>(end - text);
    if (run > 0) std::fwrite(text, 1, run, f);
    if (!lf) break;
    std::fwrite("\r\n", 1, 2, f);
    text = lf + 1;
  }
}

}  // namespace

LineSink StringSink(std::string* out) { return LineSink{AppendToString, out}; }

LineSink FileSink(FILE* file) { return LineSink{WriteWithCrLf, file}; }

void EmitRecord(SceneryOutput* out, DatabaseFile file, const std::string& text) {
  LineSink& sink = out->files[file];
  if (sink.write) sink.write(sink.ctx, text.data(), text.size());
  ++out->counts[file];
}
