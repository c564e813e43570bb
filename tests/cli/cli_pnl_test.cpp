/*
 * Checks the pnl command through cli::Run. The tests cover its tab-separated key and value lines
 * in a fixed order, the fee-rate options, the break-even price, and the range messages with exit
 * code 2 for bad arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

TEST(CliPnl, PrintsEveryKeyInOrder) {
    // Buying costs 10×1000 = 10000.00 plus 5.00 commission and a 0.10 transfer fee, for 10005.10.
    // Selling gives 11000.00 less 5.00, 0.11 and 5.50 stamp duty, for 10989.39. Net is 10989.39 −
    // 10005.10 = 984.29, which is 9.84% of cost.
    const std::vector<std::string> arguments = {"pnl", "--buy",    "10",  "--sell",
                                                "11",  "--shares", "1000"};
    const Invocation r = cli::Run(arguments);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "buy_amount\t10000.00\nbuy_commission\t5.00\nbuy_transfer_fee\t0.10\n"
              "cost\t10005.10\nsell_amount\t11000.00\nsell_commission\t5.00\n"
              "sell_transfer_fee\t0.11\nstamp_duty\t5.50\nproceeds\t10989.39\nnet\t984.29\n"
              "return_percent\t9.84\nbreak_even\t10.02\n");
}

TEST(CliPnl, RatesAreOptions) {
    // No fees at all: the net is the price difference, break-even the buy price.
    const std::vector<std::string> arguments = {
        "pnl", "--buy",   "10", "--sell",     "9.5", "--shares",         "200", "--commission",
        "0",   "--stamp", "0",  "--transfer", "0",   "--min-commission", "0"};
    const Invocation r = cli::Run(arguments);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("cost\t2000.00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("net\t-100.00\nreturn_percent\t-5.00\nbreak_even\t10.00\n"),
              std::string::npos)
        << r.out;
}

TEST(CliPnl, BreakEvenIsTheLowestPriceWhereNothingIsLost) {
    // 20500.00 loses a fen (two fees round up there), 20499.99 does not.
    const std::vector<std::string> arguments = {"pnl",      "--buy",    "20479.095", "--sell",
                                                "20499.99", "--shares", "1"};
    const Invocation r = cli::Run(arguments);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("net\t0.00\nreturn_percent\t0.00\nbreak_even\t20499.99\n"),
              std::string::npos)
        << r.out;
}

TEST(CliPnl, AValueBeyondItsLimitNamesTheLimit) {
    // The message names the allowed range and quotes the rejected value in full.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"pnl", "--buy", "10", "--sell", "11", "--shares", "1000000001"},
         "tarnvik-cli pnl: --shares must be a whole number from 1 to 1000000000, not "
         "'1000000001'\n"},
        {{"pnl", "--buy", "10", "--sell", "1000000.01", "--shares", "1"},
         "tarnvik-cli pnl: --sell must be a price from 0.001 to 1000000 with at most 3 decimals, "
         "not '1000000.01'\n"},
    };
    for (const auto& c : cases) {
        const Invocation r = cli::Run(c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, c.message);
    }
}

TEST(CliPnl, BadInputIsBadUsage) {
    // The cases cover missing --shares, a zero buy price, four decimals, a negative price,
    // fractional or zero shares, a stamp rate of 1.5 and a stray positional argument.
    const std::vector<std::vector<std::string>> cases = {
        {"pnl", "--buy", "10", "--sell", "11"},
        {"pnl", "--buy", "0", "--sell", "11", "--shares", "100"},
        {"pnl", "--buy", "10.0001", "--sell", "11", "--shares", "100"},
        {"pnl", "--buy", "10", "--sell", "-11", "--shares", "100"},
        {"pnl", "--buy", "10", "--sell", "11", "--shares", "100.5"},
        {"pnl", "--buy", "10", "--sell", "11", "--shares", "0"},
        {"pnl", "--buy", "10", "--sell", "11", "--shares", "100", "--stamp", "1.5"},
        {"pnl", "--buy", "10", "--sell", "11", "--shares", "100", "extra"},
    };
    for (const auto& arguments : cases) {
        const Invocation r = cli::Run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.size();
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("tarnvik-cli pnl: ")) << r.err;
    }
}

}  // namespace
}  // namespace tarnvik::cli
