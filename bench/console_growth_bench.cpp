// How the console model's time grows with a long line: command splitting,
// and Import's reading of the name, each on one line of n, 2n, 4n and 8n
// bytes. A linear model takes about twice as long for twice the bytes: the
// growth factors printed are each time over the one before.
//
//   tavrimo_console_growth_bench [n in bytes, 1 MB by default]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "colour/game_console.h"
#include "script/game_variables.h"

namespace {

using namespace tavrimo;
using Clock = std::chrono::steady_clock;

// One line that the console cuts every 1023 bytes, with comments opening
// past the cuts, then the name.
std::string LongLine(std::size_t bytes)
{
    std::string line = "seta name \"^1Wolf\" ";
    const std::string piece = std::string(700, 'a') + "/*" + std::string(500, 'b') + "*/ ";
    while (line.size() < bytes)
        line += piece;
    line += "\r\nseta name \"^2Last\"\r\n";
    return line;
}

// The best of three runs, in seconds.
double Seconds(const std::function<void()>& run)
{
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const Clock::time_point start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

void Figure(const char* title, std::size_t n, const std::function<void(const std::string&)>& work)
{
    std::printf("%s\n", title);
    std::vector<double> times;
    for (std::size_t size = n; size <= 8 * n; size *= 2) {
        const std::string text = LongLine(size);
        times.push_back(Seconds([&] { work(text); }));
        std::printf("  %9zu bytes  %9.4f s\n", size, times.back());
    }
    for (std::size_t i = 1; i < times.size(); ++i)
        std::printf("  growth x%zu -> x%zu: %.2f\n", std::size_t{1} << (i - 1), std::size_t{1} << i,
                    times[i] / std::max(times[i - 1], 1e-9));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::size_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : std::size_t{1} << 20;
    volatile std::size_t sink = 0;
    Figure("Command splitting of one long line", n,
           [&](const std::string& text) { sink = sink + console::SplitCommands(text).commands.size(); });
    Figure("Import Name from a configuration of one long line", n, [&](const std::string& text) {
        const std::optional<std::string> name = PlayerName(text);
        sink = sink + (name ? name->size() : 0);
    });
    return 0;
}
