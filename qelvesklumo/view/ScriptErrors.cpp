#include <qelvesklumo/view/ScriptErrors.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <istream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace qelvesklumo {
namespace {

// Works on the stream's buffer, so that the stream's own state stays as it is.
std::string CopyRemainingText(std::istream& stream) {
  QEL_ASSERT(stream.good());
  if (!stream) return {};

  std::streambuf& buffer = *stream.rdbuf();
  const std::streampos start = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
  const bool canRewind =
      start != std::streampos(-1) && buffer.pubseekpos(start, std::ios::in) == start;
  if (!canRewind) return {};

  // As long as the rest at once where the buffer can tell, rather than grown chunk by chunk and
  // copied again at each growth.
  std::string text;
  const std::streampos end = buffer.pubseekoff(0, std::ios::end, std::ios::in);
  if (buffer.pubseekpos(start, std::ios::in) != start) return {};
  if (end != std::streampos(-1) && end > start) text.reserve(static_cast<std::size_t>(end - start));
  char chunk[4096];
  for (std::streamsize read; (read = buffer.sgetn(chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(read));
  }
  buffer.pubseekpos(start, std::ios::in);
  return text;
}

}  // namespace

tamrel::line_position_t make_stream_error_formatter(std::istream& stream, std::string_view name) {
  return {tamrel::name_t(name), tamrel::make_line_reader(CopyRemainingText(stream))};
}

void ThrowFormatted(const tamrel::stream_error_t& error) {
  // The message of an error that a nested view restates shows that view's places already, and ends
  // its last line.
  std::string text = error.what();
  if (!text.ends_with('\n')) text += '\n';
  for (const tamrel::line_position_t& position : error.positions()) {
    std::ostringstream place;
    tamrel::format_stream_error_text(place, position);
    if (text.find(place.view()) == std::string::npos) text += place.view();
  }
  throw std::runtime_error(text);
}

}  // namespace qelvesklumo
