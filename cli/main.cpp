#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/program_io.h"

int main(int argc, char** argv) {
    tarnvik::cli::WriteStandardStreamsUnchanged();
    const std::vector<std::string> arguments = tarnvik::cli::Utf8Arguments(argc, argv);
    const tarnvik::cli::Invocation result = tarnvik::cli::Run(arguments);
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    std::fwrite(result.err.data(), 1, result.err.size(), stderr);
    return result.exitCode;
}
