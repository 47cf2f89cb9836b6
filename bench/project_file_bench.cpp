// Opening a project file whose [terval] block holds a great many keys (a file of 1 MiB, the most
// Open reads, holds about 140,000): reading them must take time in proportion to their number.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "batch/stream_prompts.h"
#include "io/project_commands.h"
#include "project/project.h"
#include "project/project_file_access.h"

namespace {

using namespace terval;

// The drained two-layer project of the tests, then `keys` different keys the program does not
// know.
QByteArray fileWithKeys(int keys) {
    QByteArray bytes =
        "Impresa Bianchi\r\nCapannone\r\nPrati\r\n\r\n100\r\n300\r\n50\r\n500\r\n50\r\n200\r\n"
        "50\r\n3\r\n\r\n\r\n\r\n\r\n\r\n\r\n 2 \r\n1\r\n 300 \r\n 50 \r\n 3000 \r\n 185 \r\n"
        " 100000000000 \r\n 0 \r\n 3500 \r\n 200 \r\n[terval]\r\nmethod=vesic\r\n";
    // Four letters or digits and an empty value: 140,000 different keys fit in the 1 MiB.
    for (int i = 0; i < keys; ++i) bytes += QByteArray::number(36 * 36 * 36 + i, 36) + "=\r\n";
    return bytes;
}

void BM_OpenFileWithManyKeys(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keys.qam");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(fileWithKeys(static_cast<int>(state.range(0)))) < 0) {
        state.SkipWithError("the file could not be written");
        return;
    }
    file.close();
    std::ostringstream err;
    StreamPrompts prompts(err);
    for (auto _ : state) {
        Project project(prompts, QLocale(QLocale::Italian, QLocale::Italy));
        ProjectFileAccess access(project);
        benchmark::DoNotOptimize(LoadProject(access, path));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenFileWithManyKeys)
    ->RangeMultiplier(4)
    ->Range(2000, 140000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
