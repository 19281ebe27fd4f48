// Figures 3 and 4: saving and opening, each against the plain file work on
// the same bytes, measured side by side in one run (repetitions interleaved
// at random, medians compared) since the machines are noisy.
//
//   tavrimo_core_bench [Google Benchmark flags]
// The files go to $TAVRIMO_BENCH_DIR, or to a fresh directory in the
// system's temporary directory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "model/frame_list.h"
#include "script/file_system.h"
#include "script/game_config.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace tavrimo;

constexpr std::size_t kConfigBytes = 1 << 20;
constexpr std::size_t kConfigLines = 20000;
constexpr int kFrames = 100;

// 100 frames of a 14-character name in three or four palette colours, as a
// player would compose a colour wave.
std::vector<AnimationFrame> Frames()
{
    const std::string name = "=TVM=Wavester!";
    std::vector<AnimationFrame> frames;
    for (int f = 0; f < kFrames; ++f) {
        ColouredText text;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const std::size_t digit = (f + i / 4) % Palette().size();
            text.push_back({name[i], Palette()[digit].value});
        }
        frames.push_back({WriteNameDocument(text), std::to_string(5 + f % 20)});
    }
    return frames;
}

// A real configuration, then settings up to 20,000 lines and exactly 1 MiB.
std::string LargeConfig(const std::string& real)
{
    std::string config;
    std::size_t lines = 0;
    ForEachLine(real, [&](std::string_view line) {
        config += line;
        config += kLineBreak;
        ++lines;
        return true;
    });
    const std::size_t fixed = config.size();
    const std::size_t extra = kConfigLines - lines;
    for (std::size_t i = 0; i < extra; ++i) {
        const std::size_t end = fixed + (kConfigBytes - fixed) * (i + 1) / extra;
        std::string line = "seta tvm_bench_" + std::to_string(i) + " \"";
        line.resize(end - config.size() - kLineBreak.size() - 1, 'x');
        config += line;
        config += "\"";
        config += kLineBreak;
    }
    return config;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Workspace {
    fs::path dir;
    fs::path script;  // Main/wave.cfg, beside Main/wolfconfig_mp.cfg
    std::vector<AnimationFrame> frames;
    std::string config;
    std::string scriptBytes;
};

Workspace& Space()
{
    static Workspace space;
    return space;
}

void Prepare(const fs::path& fixtures)
{
    Workspace& w = Space();
    if (const char* dir = std::getenv("TAVRIMO_BENCH_DIR"))
        w.dir = dir;
    else
        w.dir = fs::temp_directory_path() / ("tavrimo-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(w.dir / "Main");
    fs::create_directories(w.dir / "copy");
    w.script = w.dir / "Main" / "wave.cfg";
    w.frames = Frames();
    w.config = LargeConfig(ReadFile(fixtures / "wolfconfig_mp.cfg"));
    w.scriptBytes = BuildScript(w.frames).bytes;
    // The configuration as every save after the first leaves it.
    WriteFile(w.dir / "Main" / "wolfconfig_mp.cfg", RewriteGameConfig(w.config, "F3", "wave.cfg"));
    WriteFile(w.dir / "copy" / "script.src", w.scriptBytes);
    WriteFile(w.dir / "copy" / "open.cfg", w.scriptBytes);
    WriteFile(w.dir / "copy" / "config.src", ReadFile(w.dir / "Main" / "wolfconfig_mp.cfg"));
}

// Figure 3 ------------------------------------------------------------------

void SaveScriptAndConfig(benchmark::State& state)
{
    const Workspace& w = Space();
    for (auto _ : state) {
        const ScriptWriteResult written = WriteScript(w.script, w.frames);
        const GameConfigResult updated = UpdateGameConfig(w.script, "F3");
        if (!written.ok() || !updated.ok()) {
            state.SkipWithError("saving failed");
            break;
        }
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations())
        * static_cast<std::int64_t>(w.scriptBytes.size() + fs::file_size(w.dir / "copy" / "config.src")));
}

void CopySameBytes(benchmark::State& state)
{
    const fs::path copy = Space().dir / "copy";
    for (auto _ : state) {
        fs::copy_file(copy / "script.src", copy / "script.dst", fs::copy_options::overwrite_existing);
        fs::copy_file(copy / "config.src", copy / "config.dst", fs::copy_options::overwrite_existing);
    }
}

void FlushFile(const fs::path& path, int flags)
{
    const int fd = ::open(path.c_str(), flags);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A save flushes both files and their directory, so that a power cut leaves
// the old or the new file; the fair baseline copies as durably.
void CopySameBytesDurably(benchmark::State& state)
{
    const fs::path copy = Space().dir / "copy";
    for (auto _ : state) {
        for (const char* name : {"script", "config"}) {
            const fs::path target = copy / (std::string(name) + ".dst");
            fs::copy_file(copy / (std::string(name) + ".src"), target, fs::copy_options::overwrite_existing);
            FlushFile(target, O_WRONLY);
        }
        FlushFile(copy, O_RDONLY | O_DIRECTORY);
    }
}

// Figure 4 ------------------------------------------------------------------

// The core's share of opening: each coded name becomes coloured text, and
// each frame enters the list as a name document.
class Opening final : public ScriptSink {
public:
    bool ShowCodedName(std::string_view codedName) override
    {
        auto shown = ColouredTextFromCodedName(codedName);
        if (!shown)
            return false;
        name_ = std::move(*shown);
        return true;
    }
    void SetDelayText(std::string_view delayText) override { delay_ = delayText; }
    bool AddFrame() override { return frames.add({WriteNameDocument(name_.text, name_.currentColour), delay_}); }

    FrameList frames;

private:
    ShownCodedName name_;
    std::string delay_;
};

void OpenScript(benchmark::State& state)
{
    const Workspace& w = Space();
    for (auto _ : state) {
        Opening editor;
        if (!ReadScript(w.dir / "copy" / "open.cfg", editor).ok() || editor.frames.frameCount() != kFrames) {
            state.SkipWithError("opening failed");
            break;
        }
        benchmark::DoNotOptimize(editor.frames);
    }
}

void ReadLines(benchmark::State& state)
{
    const fs::path path = Space().dir / "copy" / "open.cfg";
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(std::move(line));
        if (lines.size() != 2 * kFrames + 3) {
            state.SkipWithError("reading failed");
            break;
        }
        benchmark::DoNotOptimize(lines);
    }
}

// Results --------------------------------------------------------------------

// Keeps the median of each benchmark while the console shows everything.
class MedianCollector final : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
    struct Times {
        double real;  // microseconds
        double cpu;
    };
    std::map<std::string, Times> medians;
};

// The figure is the ratio of wall-clock times, what the player waits for;
// the ratio of processor times, steadier on a busy machine, follows it. A
// target of 0 prints the ratio alone.
void PrintFigure(const MedianCollector& results, const char* title, const char* measured, const char* baseline,
                 const char* baselineName, double target)
{
    const auto m = results.medians.find(measured);
    const auto b = results.medians.find(baseline);
    if (m == results.medians.end() || b == results.medians.end()) {
        std::printf("%s\n   not measured (filtered out or failed)\n", title);
        return;
    }
    const double ratio = m->second.real / b->second.real;
    std::printf("%s\n   %.1f us against %.1f us for %s: %.2f times", title, m->second.real, b->second.real,
                baselineName, ratio);
    if (target > 0)
        std::printf("; target at most %.0f times: %s", target, ratio <= target ? "met" : "NOT MET");
    std::printf("\n   (processor time %.1f us against %.1f us: %.2f times)\n", m->second.cpu, b->second.cpu,
                m->second.cpu / b->second.cpu);
}

}  // namespace

int main(int argc, char** argv)
{
    // Defaults first, so that flags given on the command line win.
    std::vector<char*> args{argv[0]};
    std::string defaults[] = {"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=12",
                              "--benchmark_min_time=0.2", "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    Prepare(TAVRIMO_FIXTURES_DIR);
    for (auto* b : {benchmark::RegisterBenchmark("save/script_and_config", SaveScriptAndConfig),
                    benchmark::RegisterBenchmark("save/plain_copy", CopySameBytes),
                    benchmark::RegisterBenchmark("save/durable_copy", CopySameBytesDurably),
                    benchmark::RegisterBenchmark("open/script", OpenScript),
                    benchmark::RegisterBenchmark("open/read_lines", ReadLines)})
        b->Unit(benchmark::kMicrosecond)->UseRealTime();

    MedianCollector results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    if (!std::getenv("TAVRIMO_BENCH_DIR"))
        fs::remove_all(Space().dir);

    std::printf("\nFigures (medians of interleaved repetitions)\n");
    PrintFigure(results, "3. Saving: 100-frame script and the update of a 1 MiB, 20,000-line configuration",
                "save/script_and_config", "save/durable_copy", "copying the same bytes, flushed as a save flushes", 2);
    PrintFigure(results, "   for comparison, against a copy that flushes nothing", "save/script_and_config",
                "save/plain_copy", "copying the same bytes", 0);
    PrintFigure(results, "4. Opening a 100-frame script", "open/script", "open/read_lines",
                "reading the same file's lines", 3);
    return 0;
}
