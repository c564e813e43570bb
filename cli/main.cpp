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
    const tarnvik::cli::Invocation result = tarnvik::cli::Run(arguments);
    const std::string lost = tarnvik::cli::WriteAndFlush(stdout, result.out);
    if (!lost.empty()) {
        tarnvik::cli::WriteAndFlush(stderr, tarnvik::cli::LostOutputMessage(lost));
        return 1;
    }
    tarnvik::cli::WriteAndFlush(stderr, result.err);
    return result.exitCode;
}
