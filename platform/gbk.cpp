#include "platform/gbk.h"
#include "platform/utf8_sequence.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace tarnvik {
namespace {

class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("no iconv conversion from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input`; on a sequence it cannot convert it emits `replacement` and skips
    // `skip(rest)` bytes of the input.
    template <typename Skip>
    std::string Run(std::string_view input, std::string_view replacement, Skip skip) {
        return Run(input, [&](std::string_view rest) {
            return std::pair<std::string_view, std::size_t>(replacement, skip(rest));
        });
    }

    // Converts `input`; on a sequence it cannot convert, `repair(rest)` names the text to emit
    // and the number of input bytes to skip.
    template <typename Repair>
    std::string Run(std::string_view input, Repair repair) {
        std::string output;
        char buffer[4096];
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                const auto [replacement, skip] = repair(std::string_view(in, inLeft));
                output.append(replacement);
                const std::size_t n = std::min(inLeft, skip);
                in += n;
                inLeft -= n;
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return output;
    }

  private:
    iconv_t handle_;
};

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
    Converter converter("GBK", "UTF-8");
    return converter.Run(utf8, "?", Utf8SequenceLength);
}

std::string Utf8ToGb18030(std::string_view utf8) {
    // The one character GBK writes and GB18030 writes differently (A2 E3); a search for its
    // UTF-8 bytes never matches inside another sequence.
    constexpr std::string_view kEuroSign = "\xE2\x82\xAC";
    constexpr char kGbkEuroSign = '\x80';
    Converter converter("GB18030", "UTF-8");
    std::string output;
    for (std::size_t start = 0;;) {
        const std::size_t euro = utf8.find(kEuroSign, start);
        output += converter.Run(utf8.substr(start, euro - start), "?", Utf8SequenceLength);
        if (euro == std::string_view::npos) return output;
        output += kGbkEuroSign;
        start = euro + kEuroSign.size();
    }
}

std::string Gb18030ToUtf8(std::string_view bytes) {
    // A lone 0x80 is the euro sign as the log writer keeps it (GBK's byte); GB18030 itself has
    // no such byte, so it can only be that.
    Converter converter("UTF-8", "GB18030");
    return converter.Run(bytes, [](std::string_view rest) {
        return std::pair<std::string_view, std::size_t>(
            rest.front() == '\x80' ? "\xE2\x82\xAC" : "\xEF\xBF\xBD", 1);
    });
}

std::string GbkToUtf8(std::string_view gbk) {
    Converter converter("UTF-8", "GBK");
    return converter.Run(gbk, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

}  // namespace tarnvik
