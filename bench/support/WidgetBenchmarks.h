#pragma once
// The main of a benchmark program that needs a QApplication: offscreen unless a platform is chosen, and no
// written document opened with the desktop's program. A program whose pages go through TEMP gives it a
// folder of its own run, removed at the end.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace selvane::bench {

inline int RunWidgetBenchmarks(int argc, char** argv, bool ownTemporaryFolder = false) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("SELVANE_NO_OPEN", "1");
    std::filesystem::path folder;
    if (ownTemporaryFolder) {
        std::string name = (std::filesystem::temp_directory_path() / "selvane_bench_XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            return 1;
        }
        folder = name;
        qputenv("TEMP", QByteArray::fromStdString(folder.string()));
    }
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (!folder.empty()) {
        std::filesystem::remove_all(folder);
    }
    return 0;
}

} // namespace selvane::bench
