// Opening a diagram file: whatever a file holds, the program answers within
// a frame, so that a refusal never leaves the window unpainted. The worst
// files under the size limit: one whose single entry is a million
// characters, one cut by a missing quote, a valid file of a megabyte, and a
// named pipe that no one writes to.

#include "targets.h"

#include "model/diagramfile.h"
#include "model/filebytes.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <sys/stat.h>

using namespace Module1;

namespace {

QByteArray fileWithEntries(const QByteArray& entries) {
    return R"({"format": "quarzel-diagram", "version": 1, "system": "orthorhombic",
"start": [0.1, 0.1, 0.1], "entries": [)" +
           entries + "]}\n";
}

QByteArray kind(int which) {
    switch (which) {
    case 0: // one entry of a million characters
        return fileWithEntries('"' + QByteArray("s") + QByteArray(1000000, '0') + '"');
    case 1: { // a quote missing in a long file
        QByteArray entries;
        for (int i = 0; i < 20000; ++i)
            entries += "\"m21\",\n";
        entries += "\"m21";
        return fileWithEntries(entries);
    }
    default: { // a megabyte of valid JSON that is no diagram
        QByteArray numbers = "[";
        while (numbers.size() < 1000000)
            numbers += "0.125, ";
        return fileWithEntries("\"m21\"").replace("\"entries\"",
                                                  "\"padding\": " + numbers + "0], \"entries\"");
    }
    }
}

void BM_read_file(benchmark::State& state) {
    const QByteArray bytes = kind(int(state.range(0)));
    for (auto _ : state) {
        DiagramFileRefusal why;
        const auto read = readDiagramFile(bytes, &why);
        benchmark::DoNotOptimize(read.has_value());
        benchmark::DoNotOptimize(why.kind);
    }
}
BENCHMARK(BM_read_file)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_named_pipe(benchmark::State& state) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("pipe.quarzel"));
    ::mkfifo(QFile::encodeName(name).constData(), 0600);
    for (auto _ : state) {
        FileRefusal problem;
        benchmark::DoNotOptimize(fileBytes(name, largestDiagramFile, &problem).has_value());
    }
}
BENCHMARK(BM_named_pipe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::Targets targets;
    targets.run(argc, argv);
    constexpr double frame = 0.016;
    targets.time("a million-character entry refused", "BM_read_file/0", frame);
    targets.time("a long file with a quote missing refused", "BM_read_file/1", frame);
    targets.time("a megabyte of JSON with a key no diagram has refused", "BM_read_file/2", frame);
    targets.time("a named pipe refused", "BM_named_pipe", frame);
    return targets.verdict();
}
