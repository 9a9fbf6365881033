// What one save of players.xml costs the main thread: five profiles with
// sixty level records each, as after a long game. The whole save includes
// the fsync; the document alone shows what building the text costs.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/progress/game_player.h"
#include "game/progress/player_manager.h"

namespace {

void fillProfiles(ZCPlayerManager& manager) {
    for (int p = 0; p < 5; ++p) {
        gcPlayer* player = new gcPlayer();
        player->name = u"Player " + std::u16string(1, static_cast<char16_t>(u'A' + p));
        player->items = {{"error", 3}, {"hint_start", 2}, {"life", 5}};
        player->health.count = 3;
        player->health.time_refill_heart = 1800;
        player->health.stamps = {1735732800, 1735734600};
        for (int level = 0; level < 60; ++level) {
            ZCPropertyMap record;
            record.setInt("is_open", 1);
            record.setInt("score", 120 + level);
            record.setInt("stars", level % 3 + 1);
            record.setFloat("time", 61.5f + static_cast<float>(level));
            char key[32];
            std::snprintf(key, sizeof key, "pack%02d.%03d", level / 20 + 1, level % 20 + 1);
            player->setLevelRecord(key, record);
        }
        for (int pack = 1; pack <= 3; ++pack) {
            ZCPropertyMap record;
            record.setInt("is_lock", 0);
            player->setPackRecord("pack0" + std::to_string(pack), record);
        }
        manager.players.push_back(player);
    }
    manager.current = manager.players.front();
}

// The folder comes from TMPDIR, so the figure can be taken on the disk the
// saves really go to.
std::string benchFolder() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/profiles-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return std::string();
    return pattern + "/";
}

void BM_PlayersDocument(benchmark::State& state) {
    ZCPlayerManager manager;
    fillProfiles(manager);
    for (auto _ : state) benchmark::DoNotOptimize(manager.playersDocument());
}
BENCHMARK(BM_PlayersDocument)->Unit(benchmark::kMillisecond);

void BM_SavePlayers(benchmark::State& state) {
    std::string folder = benchFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    ZCPlayerManager manager;
    manager.load(folder);  // no file there: saving may begin
    fillProfiles(manager);
    for (auto _ : state)
        if (!manager.save(folder)) state.SkipWithError("save failed");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SavePlayers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
