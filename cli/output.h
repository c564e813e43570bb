#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnvik::cli {

// Writes `bytes` to `stream` and flushes it. Returns the empty text on success, otherwise the
// one-line reason the output was lost (a full disk, a closed pipe or a closed descriptor).
std::string WriteAndFlush(std::FILE* stream, std::string_view bytes);

// True when the stream is a terminal (a person watching, so progress may be shown).
bool IsTerminal(std::FILE* stream);

// Columns UTF-8 text takes in a terminal: every character beyond ASCII in the companion's texts
// is a wide CJK one, two columns.
std::size_t TerminalColumns(std::string_view text);

// Standard error's one line for output that could not be written.
std::string LostOutputMessage(std::string_view reason);

// Output that could not be written; what() is the reason.
class OutputLost : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where standard output's bytes go as they are produced.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Throw OutputLost when the bytes cannot be written.
    virtual void Write(std::string_view bytes) = 0;
    virtual void Finish() {}
};

// Collects the bytes, for a caller that wants them whole.
class StringSink final : public ByteSink {
  public:
    void Write(std::string_view bytes) override { text_ += bytes; }
    std::string& text() { return text_; }

  private:
    std::string text_;
};

// Writes through a stream's buffer, checking every write and the final flush.
class StreamSink final : public ByteSink {
  public:
    explicit StreamSink(std::FILE* stream) : stream_(stream) {}
    void Write(std::string_view bytes) override;
    void Finish() override;

  private:
    std::FILE* stream_;
};

}  // namespace tarnvik::cli
