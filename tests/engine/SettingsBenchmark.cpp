// The cost of reading language texts and settings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/LangText.h"
#include "engine/Settings.h"
#include "support/TempFolder.h"

namespace {

// A language file of about 20 KB and a settings file, in a folder of their own.
class Files {
public:
    Files() : mFolder(MakeTempFolder()) {
        std::filesystem::current_path(mFolder);
        std::string language = "[ENGLISH]\n";
        for (int i = 0; language.size() < 20 * 1024; ++i) {
            language += "Text number " + std::to_string(i) + "=The translated text " +
                        std::to_string(i) + "\n";
        }
        // Comes after all the filler lines, so a search from the top of the section has to pass
        // every one of them.
        language += "Welcome=Welcome\n";
        WriteTextFile("language.ini", language);
        WriteTextFile("config.ini", "[LANGUAGE]\nName=ENGLISH\n[GAMEPLAY]\nLives=3\n");
        SetLanguageName("ENGLISH");
    }
    ~Files() { std::filesystem::remove_all(mFolder); }

private:
    std::string mFolder;
};

void BM_GetLangText(benchmark::State& state) {
    Files files;
    // DoNotOptimize keeps the compiler from dropping a call whose result is not used.
    for (auto _ : state) benchmark::DoNotOptimize(GetLangText("Welcome"));
}
BENCHMARK(BM_GetLangText);

void BM_ReadSetting(benchmark::State& state) {
    Files files;
    char text[255];
    for (auto _ : state) benchmark::DoNotOptimize(ReadSetting("GAMEPLAY", "Lives", text));
}
BENCHMARK(BM_ReadSetting);

}  // namespace

BENCHMARK_MAIN();
