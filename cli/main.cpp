#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/output.h"
#include "cli/program_io.h"

int main(int argc, char** argv) {
    tarnvik::cli::WriteStandardStreamsUnchanged();
#ifdef SIGPIPE
    // A reader that went away must show up as a failed write, reported and counted as a failure,
    // not end the process silently.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::vector<std::string> arguments = tarnvik::cli::Utf8Arguments(argc, argv);
    // Long outputs (a line per bar or per day) go out as they are made, never held whole.
    tarnvik::cli::StreamSink out(stdout);
    const tarnvik::cli::Ending ending = tarnvik::cli::RunWritingTo(arguments, out);
    tarnvik::cli::WriteAndFlush(stderr, ending.err);
    return ending.exitCode;
}
